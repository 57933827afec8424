// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the windows speak: Russian, the game's own, one of the eight
// the project translates into, or English for everyone else. Chosen once at
// start, from --language or the desktop, and kept nowhere.
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>

namespace zt::ui {

enum class Language { Russian, English, German, French, Spanish, Italian, PortugueseBrazil, Polish, Ukrainian };

// Every language, Russian first: the order of the catalogues and of --help.
std::span<const Language> AllLanguages();
// The code of its catalogue and of --language: "ru", "en", "de", ..., "pt_BR".
std::string_view LanguageCode(Language language);
// The language of a code as LanguageCode gives it (also "pt-BR"); nullopt for
// any other.
std::optional<Language> LanguageOfCode(std::string_view code);

// By the usual rules: a messages locale (LC_ALL, else LC_MESSAGES, else LANG)
// of C or POSIX, or none, keeps Russian, whatever LANGUAGE says, as gettext
// does, so that scripted runs read as they always did. Otherwise the first
// of uiLanguages (most wanted first) that is one of ours decides (Portuguese
// only as spoken in Brazil: "pt" alone or "pt-PT" read on); any other
// language reads English.
Language LanguageFor(std::string_view messagesLocale, const QStringList& uiLanguages);
// The same for this process: its environment and QLocale::uiLanguages().
Language DesktopLanguage();

// Makes language the one the windows made from now on speak: our texts from
// the translation compiled in, Qt's own (file dialog, message box buttons,
// context menus) from the system's catalogue when there is one. Russian
// needs no catalogue of ours: the sources are Russian. False when a
// catalogue was not found (Qt's are optional: Qt then speaks English).
bool UseLanguage(Language language);
// What UseLanguage chose last; Russian before any choice.
Language ShownLanguage();

}  // namespace zt::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <string>

namespace zt::ui {

namespace {

// Picks one of two languages from the locale environment and the desktop's wish list, then swaps
// the installed translators to match. DesktopLanguage hands both sources to LanguageFor, whose
// answer suits UseLanguage. UseLanguage records the choice and refills two slots that own the
// translators; after it, at most one slot is filled.
Language shown = Language::Russian;

// Ours and Qt's; replaced whole at each choice.
std::unique_ptr<QTranslator>& GameTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Without a "." or "@" the search gives npos and substr keeps the whole name. "ru_RU.UTF-8" leaves
// "ru_RU", so it is not plain.
bool IsPlainCLocale(std::string_view name) {
    // "C.UTF-8" and "POSIX" alike; a modifier ("C@x") too.
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    return base.empty() || base == "C" || base == "POSIX";
}

std::string MessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// The old translator is removed before the assignment destroys it. The slot keeps the new one
// alive, since installing takes no ownership.
void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
    if (slot) QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot) QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> Loaded(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return nullptr;
    return translator;
}

}  // namespace

Language LanguageFor(std::string_view messagesLocale, const QStringList& uiLanguages) {
    if (IsPlainCLocale(messagesLocale)) return Language::Russian;
    for (const QString& tag : uiLanguages) {
        // "en-US" and "en_GB" both give "en".
        const QString primary = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (primary == QLatin1String("ru")) return Language::Russian;
        if (primary == QLatin1String("en")) return Language::English;
    }
    return Language::English;
}

Language DesktopLanguage() { return LanguageFor(MessagesLocale(), QLocale::system().uiLanguages()); }

bool UseLanguage(Language language) {
    // Set before loading, so ShownLanguage reports the choice even when no catalogue is found.
    shown = language;
    if (language == Language::English) {
        // Qt's own texts are English already.
        Replace(QtTranslator(), nullptr);
        Replace(GameTranslator(), Loaded(QStringLiteral("zantrope_en"), QStringLiteral(":/i18n")));
        return GameTranslator() != nullptr;
    }
    Replace(GameTranslator(), nullptr);
    Replace(QtTranslator(), Loaded(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    return QtTranslator() != nullptr;
}

Language ShownLanguage() { return shown; }

}  // namespace zt::ui

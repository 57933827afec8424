// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace zt::ui {

namespace {

// Picks the language of the user interface and installs the translators for it. DesktopLanguage
// feeds the environment and the system locale to LanguageFor, which settles on one language;
// UseLanguage then records it here and swaps the catalogues in their static slots. The recorded
// value is shared state: the built-in table of Qt words reads it at each lookup, so it has to be
// set before any text is asked for in the new language.
Language shown = Language::Russian;

struct Known {
    Language language;
    std::string_view code;
};
// LanguageOfTag reads the codes through data() as C strings, so they have to stay zero-terminated
// literals.
constexpr std::array<Known, 9> kKnown = {{{Language::Russian, "ru"},
                                          {Language::English, "en"},
                                          {Language::German, "de"},
                                          {Language::French, "fr"},
                                          {Language::Spanish, "es"},
                                          {Language::Italian, "it"},
                                          {Language::PortugueseBrazil, "pt_BR"},
                                          {Language::Polish, "pl"},
                                          {Language::Ukrainian, "uk"}}};
constexpr std::array<Language, 9> kAll = {Language::Russian,          Language::English, Language::German,
                                          Language::French,           Language::Spanish, Language::Italian,
                                          Language::PortugueseBrazil, Language::Polish,  Language::Ukrainian};

// One of ours for a BCP 47 tag as Qt lists them ("de-DE", "pt-BR",
// "uk_UA"); nullopt for the rest.
std::optional<Language> LanguageOfTag(const QString& tag) {
    // "uk_UA" becomes "uk-ua" and then {"uk", "ua"}, so the primary part is "uk". An empty tag
    // gives an empty primary part, which matches nothing.
    const QStringList parts = QString(tag).replace(u'_', u'-').toLower().split(u'-');
    const QString primary = parts.value(0);
    if (primary == QLatin1String("pt")) {
        // Qt lists "pt-BR" and also "pt-Latn-BR".
        if (parts.contains(QLatin1String("br"))) return Language::PortugueseBrazil;
        return std::nullopt;
    }
    // The whole primary part is compared, so "deu" is not taken for "de". Brazilian Portuguese is
    // left out because its code carries a region and was settled above.
    for (const Known& known : kKnown)
        if (known.language != Language::PortugueseBrazil && primary == QLatin1String(known.code.data()))
            return known.language;
    return std::nullopt;
}

// Ours and Qt's; replaced whole at each choice.
std::unique_ptr<QTranslator>& GameTranslator() {
    // The application does not own the translators installed in it, so this static slot keeps the
    // current one alive until Replace swaps it.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

bool IsPlainCLocale(std::string_view name) {
    // "C.UTF-8" and "POSIX" alike; a modifier ("C@x") too.
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    return base.empty() || base == "C" || base == "POSIX";
}

std::string MessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// The words of Qt's file dialog that Debian 12's Qt catalogues lack (Qt 6
// renamed their context): the type column's "Folder" and the like. Asked
// after Qt's own catalogue, so a catalogue that has them wins.
class MissingQtWords : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        // A null string tells Qt that this translator has no answer, so the search goes on to the
        // next one or ends with the source text.
        if (std::string_view(context) != "QAbstractFileIconProvider") return {};
        struct Word {
            const char* source;
            const char* words[9];  // in the order of Language
        };
        static constexpr Word kWords[] = {
            {"Folder", {"Папка", "Folder", "Ordner", "Dossier", "Carpeta", "Cartella", "Pasta", "Folder", "Тека"}},
            {"Drive", {"Диск", "Drive", "Laufwerk", "Lecteur", "Unidad", "Unità", "Unidade", "Napęd", "Диск"}},
            {"File", {"Файл", "File", "Datei", "Fichier", "Archivo", "File", "Arquivo", "Plik", "Файл"}},
            {"%1 File",
             {"Файл %1", "%1 File", "%1-Datei", "Fichier %1", "Archivo %1", "File %1", "Arquivo %1", "Plik %1",
              "Файл %1"}},
        };
        // The enum value is the column: German is 2, so "Folder" gives "Ordner". Reordering
        // Language, or adding to it, means changing each row of kWords as well. Because shown is
        // read at each call, this translator need not be reinstalled when the language changes.
        for (const Word& word : kWords)
            if (std::string_view(source) == word.source) return QString::fromUtf8(word.words[static_cast<int>(shown)]);
        return {};
    }
    // The base class judges by loaded catalogue data, and this translator loads none.
    bool isEmpty() const override { return false; }
};

std::unique_ptr<QTranslator>& MissingQtWordsTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
    // The old translator leaves the application before the assignment destroys it. A null next
    // just leaves the slot empty.
    if (slot) QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot) QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> Loaded(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // When the exact file is absent, load also tries names cut at "_" or ".", so "qtbase_pt_BR"
    // may be met by "qtbase_pt".
    if (!translator->load(name, folder)) return nullptr;
    return translator;
}

}  // namespace

// For "de_DE.UTF-8" with {"nl-NL", "de-DE"}, Dutch is passed over and German returned; with
// {"pt-PT"} alone the list runs out and English is the answer.
Language LanguageFor(std::string_view messagesLocale, const QStringList& uiLanguages) {
    if (IsPlainCLocale(messagesLocale)) return Language::Russian;
    for (const QString& tag : uiLanguages)
        if (const std::optional<Language> language = LanguageOfTag(tag)) return *language;
    return Language::English;
}

// The view points into the temporary string from MessagesLocale, which lives until the whole call
// has returned.
Language DesktopLanguage() { return LanguageFor(MessagesLocale(), QLocale::system().uiLanguages()); }

std::span<const Language> AllLanguages() { return kAll; }

std::string_view LanguageCode(Language language) {
    for (const Known& known : kKnown)
        if (known.language == language) return known.code;
    // Reached only by a value outside the enum, since kKnown has a row for each language.
    return "ru";
}

// Codes are matched exactly, case included: "pt_BR" and "pt-BR" are known, "PT_BR" and an empty
// code are not.
std::optional<Language> LanguageOfCode(std::string_view code) {
    if (code == "pt-BR") return Language::PortugueseBrazil;
    for (const Known& known : kKnown)
        if (known.code == code) return known.language;
    return std::nullopt;
}

bool UseLanguage(Language language) {
    // Set first, as the translators installed below may cause texts to be looked up at once. It
    // stays set even when the function returns false.
    shown = language;
    const QString code = QString::fromLatin1(LanguageCode(language).data(), qsizetype(LanguageCode(language).size()));
    // Russian is the sources themselves; Qt's own texts are English already.
    // First installed, last asked.
    if (!MissingQtWordsTranslator()) {
        MissingQtWordsTranslator() = std::make_unique<MissingQtWords>();
        QCoreApplication::installTranslator(MissingQtWordsTranslator().get());
    }
    // Installed before Qt's catalogue, and after the fallback words, so Qt's catalogue is the
    // first one asked.
    Replace(GameTranslator(), language == Language::Russian
                                  ? nullptr
                                  : Loaded(QStringLiteral("zantrope_") + code, QStringLiteral(":/i18n")));
    Replace(QtTranslator(), language == Language::English ? nullptr
                                                          : Loaded(QStringLiteral("qtbase_") + code,
                                                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // An empty slot is a failure only where a catalogue was needed. Russian without qtbase_ru
    // still returns false, though the game's own texts are complete.
    const bool oursFound = language == Language::Russian || GameTranslator() != nullptr;
    const bool qtsFound = language == Language::English || QtTranslator() != nullptr;
    return oursFound && qtsFound;
}

Language ShownLanguage() { return shown; }

}  // namespace zt::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the windows speak, and the catalogues of the eight others:
// every text of the code in each, finished, really translated, and compiled
// in as it is.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "pictures/PictureCollection.h"
#include "records/BestDialogs.h"
#include "records/BestTables.h"
#include "records/Settings.h"
#include "text/Cp1251.h"
#include "ui/Application.h"
#include "ui/Best.h"
#include "ui/BundledNames.h"
#include "ui/Dialogs.h"
#include "ui/EnterName.h"
#include "ui/Language.h"
#include "ui/PhotoReasons.h"

using namespace zt::ui;

namespace {

// Checks how the language is chosen and whether what the windows show matches the catalogues.
// ReadCatalogue turns a .ts file into a list of Message entries, Fault judges one entry, and
// Faults gathers the verdicts for a whole catalogue. The tests use these on the files themselves,
// on copies refreshed by lupdate, and against what the running application translates. The tests
// share one piece of state, the language last installed by UseLanguage, so a test that depends on
// it sets it first and ends by going back to Russian.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // of the translation: "unfinished", "vanished", "obsolete" or none
};

// Walks the XML once, keeping the latest context name and a half-filled message, and appends the
// message when its translation element is reached. A message without a translation element is
// therefore left out. On failure error is set and the entries read so far are returned; on success
// error is left untouched, so callers pass in an empty string and test that, not the list.
QList<Message> ReadCatalogue(const QString& path, QString& error) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // The context name comes before its messages in a catalogue, so it is kept here and copied
        // into each message that follows until the next name.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        // Starting from empty fields keeps the source of the previous message from leaking into
        // one that has none of its own.
        if (xml.name() == QLatin1String("message")) message = {context, {}, {}, {}};
        if (xml.name() == QLatin1String("source")) message.source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read before the text: readElementText moves the reader on to
            // the end element, where the attributes are gone.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // readElementText accepts plain text only. A child element inside the translation
            // raises a reader error, which ends the loop and is reported below.
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    // Malformed XML also ends the loop, so without this check a truncated file would look like a
    // short but valid catalogue.
    if (xml.hasError()) error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// The codes of the catalogues, as the build names them.
QStringList Codes() { return QStringLiteral(ZT_LANGUAGES).split(u','); }

// The macro and the text after it are joined into one literal at compile time, so ZT_TS_DIR must
// itself be a string literal. For the code "de" the path ends in "/zantrope_de.ts".
QString CataloguePath(const QString& code) {
    return QStringLiteral(ZT_TS_DIR "/zantrope_") + code + QStringLiteral(".ts");
}

// Words that Ukrainian writes as Russian does: the one language where the
// same text can be the translation and not a copy left standing.
bool SameInUkrainian(const QString& source) {
    // Built once, on the first call. The entries are whole source texts, placeholders and dots
    // included, because the lookup compares complete strings.
    static const QStringList words = {
        QStringLiteral("ряд %1"),
        QStringLiteral("Картинки"),
        QStringLiteral("ромб"),
        QStringLiteral("король"),
        QStringLiteral("ферзь"),
        QStringLiteral("слон"),
        QStringLiteral("телефон"),
        QStringLiteral("атом"),
        QStringLiteral("конверт"),
        QStringLiteral("галочка"),
        QStringLiteral("плюс"),
        QStringLiteral("медаль"),
        QStringLiteral("ромашка"),
        QStringLiteral("ключ"),
        QStringLiteral("листок"),
        QStringLiteral("петля"),
        QStringLiteral("перо"),
        QStringLiteral("жезл"),
        QStringLiteral("шашка"),
        QStringLiteral("кубик"),
        QStringLiteral("Своя..."),
        QStringLiteral("Ширина"),
        QStringLiteral("Код: Zantrope team"),
        QStringLiteral("меню"),
    };
    // An exact, case-sensitive match: "Картинки" is accepted, while "картинки" or a longer text
    // containing the word is not.
    return words.contains(source);
}

// What is wrong with one entry of the catalogue of code; empty when nothing.
QString Fault(const Message& m, const QString& code = QStringLiteral("en")) {
    // Each verdict starts with code, context and source, so a line in a joined list of faults can
    // be traced to its entry without further data.
    const QString where = code + u' ' + m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
    // The type is tested first, so an unfinished entry with an empty text is reported as
    // "unfinished" and not as "no translation".
    if (!m.type.isEmpty()) return where + m.type;
    // Trimming makes a translation of blanks alone count as missing.
    if (m.translation.trimmed().isEmpty()) return where + QStringLiteral("no translation");
    // The exemption needs both the code "uk" and a listed word. The same "король" left standing in
    // the English catalogue is a fault.
    if (m.translation == m.source && !(code == QLatin1String("uk") && SameInUkrainian(m.source)))
        return where + QStringLiteral("a copy of the Russian");
    // Lines stay lines (the about box's two), and a trailing blank that joins
    // two labels stays.
    if (m.translation.count(u'\n') != m.source.count(u'\n')) return where + QStringLiteral("other line breaks");
    // Compares only whether a blank ends each text, so one missing and one added are both caught,
    // but the number of blanks is not.
    if (m.source.endsWith(u' ') != m.translation.endsWith(u' ')) return where + QStringLiteral("other trailing blank");
    // In "%%1" the first percent sign stays and "%1" is replaced, so n = 2 gives the mark "%2".
    // Each mark must be in both texts or in neither: "Файл %1" against "The file %2" already fails
    // at n = 1. Order and repetition are free, since a translation may need to rearrange its
    // places.
    for (int n = 1; n <= 9; ++n) {
        const QString mark = QStringLiteral("%%1").arg(n);
        if (m.source.contains(mark) != m.translation.contains(mark)) return where + QStringLiteral("other places (%n)");
    }
    return {};
}

// Gives at most one line for each message, because Fault stops at the first thing it finds.
// Mending one fault can therefore bring up another in the same entry.
QStringList Faults(const QList<Message>& messages, const QString& code) {
    QStringList faults;
    for (const Message& m : messages)
        if (const QString fault = Fault(m, code); !fault.isEmpty()) faults << fault;
    return faults;
}

// Dereferences the result unchecked, so code must be one that LanguageOfCode knows. The codes
// passed in come from the build's own list.
Language LanguageOf(const QString& code) { return *LanguageOfCode(code.toStdString()); }

}  // namespace

// QtTest runs the private slots in the order of declaration and pairs a slot with the one of the
// same name ending in _data. The check on Fault stands before the tests that rely on it, so a
// broken checker shows up first in the output.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void LanguageFollowsTheDesktop_data();
    void LanguageFollowsTheDesktop();
    void CatalogueCheckSeesEveryFault();
    void CatalogueIsFinishedAndTranslated();
    void EveryTextOfTheCodeIsInTheCatalogue();
    void CompiledCatalogueIsTheFile();
    void QtsOwnTextsFollowTheLanguage();
    void RecordsWordsAreTranslatedAndStoredInRussian();
    void SessionMessagesAreShownInTheLanguage();
    void DefaultNameIsShownInTheList();
    void BundledPicturesAreNamedInTheLanguage();
    void PhotoReasonsAreShownInTheLanguage();
    // A failed check returns from its test at once and skips the reset at the end of it. This slot
    // runs after the last test in either case, so the process ends in Russian.
    void cleanupTestCase() { UseLanguage(Language::Russian); }
};

// Each row streams its values in the order of the columns and with their exact types: the messages
// locale, the desktop's list of languages, the expected code.
void LanguageTest::LanguageFollowsTheDesktop_data() {
    QTest::addColumn<QString>("messagesLocale");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");  // the language's code
    // As QLocale::uiLanguages() gives them for the environment.
    QTest::newRow("ru_RU") << "ru_RU.UTF-8" << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << "ru";
    // The language decides here, not the territory: Russian in Ukraine stays Russian.
    QTest::newRow("ru_UA") << "ru_UA.UTF-8" << QStringList{"ru-UA", "ru"} << "ru";
    // An empty locale is treated like the C locale: with no language stated, the answer is
    // Russian, not the English given to unsupported languages.
    QTest::newRow("unset") << "" << QStringList{"C"} << "ru";
    QTest::newRow("C") << "C" << QStringList{"C"} << "ru";
    QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"C"} << "ru";
    QTest::newRow("POSIX") << "POSIX" << QStringList{"C"} << "ru";
    // gettext reads no LANGUAGE over a C locale; Qt does.
    QTest::newRow("C with LANGUAGE=de") << "C" << QStringList{"de", "de-Latn-DE", "de-DE"} << "ru";
    QTest::newRow("en_US") << "en_US.UTF-8" << QStringList{"en-US", "en-Latn-US", "en"} << "en";
    QTest::newRow("de_DE") << "de_DE.UTF-8" << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    // There is no separate entry for Austria, so the German catalogue serves it, as the French one
    // serves Canada and the Spanish one Mexico below.
    QTest::newRow("de_AT") << "de_AT.UTF-8" << QStringList{"de-AT", "de-Latn-AT", "de"} << "de";
    QTest::newRow("fr_CA") << "fr_CA.UTF-8" << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << "fr";
    QTest::newRow("es_MX") << "es_MX.UTF-8" << QStringList{"es-MX", "es-Latn-MX", "es"} << "es";
    QTest::newRow("it_IT") << "it_IT.UTF-8" << QStringList{"it-IT", "it-Latn-IT", "it"} << "it";
    // Portuguese is the exception to matching by language alone: the region has to be Brazil.
    QTest::newRow("pt_BR") << "pt_BR.UTF-8" << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    // Portugal's Portuguese is not Brazil's: English, as for any other.
    QTest::newRow("pt_PT") << "pt_PT.UTF-8" << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "en";
    // The bare "pt" is passed over and the later "pt-BR" matches, although the messages locale
    // itself names Portugal.
    QTest::newRow("LANGUAGE=pt:pt_BR") << "pt_PT.UTF-8" << QStringList{"pt", "pt-BR"} << "pt_BR";
    QTest::newRow("pl_PL") << "pl_PL.UTF-8" << QStringList{"pl-PL", "pl-Latn-PL", "pl"} << "pl";
    QTest::newRow("uk_UA") << "uk_UA.UTF-8" << QStringList{"uk-UA", "uk-Cyrl-UA", "uk"} << "uk";
    // Nothing in the list has a catalogue, so the result is English. The same holds for Belarusian
    // below, which does not fall back to Russian.
    QTest::newRow("nl_NL") << "nl_NL.UTF-8" << QStringList{"nl-NL", "nl-Latn-NL", "nl"} << "en";
    QTest::newRow("be_BY") << "be_BY.UTF-8" << QStringList{"be-BY", "be"} << "en";
    // The list outranks the messages locale: Russian stands first in it, although the locale is
    // German.
    QTest::newRow("LANGUAGE=ru:de over de_DE") << "de_DE.UTF-8" << QStringList{"ru", "ru-RU", "de", "de-DE"} << "ru";
    // The first language we have in the list counts, not the first one.
    QTest::newRow("LANGUAGE=nl:ru") << "nl_NL.UTF-8" << QStringList{"nl", "nl-NL", "ru", "ru-RU"} << "ru";
    // Dutch is skipped and Ukrainian is taken before Russian is looked at, so the order of the
    // list is kept among the languages that are supported.
    QTest::newRow("LANGUAGE=nl:uk:ru") << "nl_NL.UTF-8" << QStringList{"nl", "uk", "ru"} << "uk";
    QTest::newRow("LANGUAGE=nl:en:ru") << "nl_NL.UTF-8" << QStringList{"nl", "en", "ru"} << "en";
    // A tag written with an underscore has to be understood as well as one with a hyphen.
    QTest::newRow("underscores") << "uk_UA" << QStringList{"uk_UA"} << "uk";
}

// Runs once for each row. LanguageFor gets the locale and the list as plain arguments, so no row
// has to change the environment of the process.
void LanguageTest::LanguageFollowsTheDesktop() {
    QFETCH(QString, messagesLocale);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    // Compared as codes, so a failure prints something like "de" and "en" instead of bare
    // enumeration values.
    QCOMPARE(LanguageCode(LanguageFor(messagesLocale.toStdString(), uiLanguages)), expected.toStdString());
}

// Feeds Fault entries with one known defect each, plus sound ones. Without this, a checker that
// found nothing would let the catalogue tests pass on any content.
void LanguageTest::CatalogueCheckSeesEveryFault() {
    const QString c = QStringLiteral("zt::ui::TfrmMain");
    // fault is a part of the expected verdict, or null where the entry must pass. Only a part is
    // compared, since the full text also carries the code, context and source.
    const struct {
        Message message;
        const char* fault;
    } cases[] = {
        {{c, "Игра", "Game", {}}, nullptr},
        {{c, "Игра", {}, "unfinished"}, "unfinished"},
        {{c, "Игра", "Game", "unfinished"}, "unfinished"},
        {{c, "Игра", "Game", "vanished"}, "vanished"},
        {{c, "Игра", " ", {}}, "no translation"},
        {{c, "Игра", "Игра", {}}, "copy"},
        {{c, "король", "король", {}}, "copy"},  // the same word is Ukrainian alone
        {{c, "раз,\nдва", "one, two", {}}, "line breaks"},
        {{c, "Если их ", "If their", {}}, "trailing blank"},
        {{c, "Файл %1", "The file", {}}, "other places"},
        {{c, "Файл %1", "The file %2", {}}, "other places"},
    };
    // These two need the code "uk", while the loop below uses Fault's default of "en". Together
    // they show that the Ukrainian exemption covers listed words and nothing else.
    QVERIFY(Fault({c, "король", "король", {}}, QStringLiteral("uk")).isEmpty());
    QVERIFY(Fault({c, "Игра", "Игра", {}}, QStringLiteral("uk")).contains(QLatin1String("copy")));
    for (const auto& test : cases) {
        const QString fault = Fault(test.message);
        if (test.fault == nullptr) {
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        } else {
            QVERIFY2(fault.contains(QLatin1String(test.fault)), qPrintable(fault + QStringLiteral(" / ") + test.fault));
        }
    }
}

// Reads the catalogues as they stand in the source tree. Unreadable or empty ones stop the test at
// once, while faults in the entries are collected over all codes and shown together at the end.
void LanguageTest::CatalogueIsFinishedAndTranslated() {
    QStringList faults;
    for (const QString& code : Codes()) {
        QString error;
        const QList<Message> messages = ReadCatalogue(CataloguePath(code), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty list has no faults, so without this line a catalogue with no entries would
        // pass.
        QVERIFY(!messages.isEmpty());
        faults << Faults(messages, code);
    }
    // One less than the languages offered, because Russian is the language of the sources and has
    // no catalogue. A language added to the program but not to the build's list fails here.
    QCOMPARE(Codes().size(), static_cast<qsizetype>(AllLanguages().size()) - 1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// lupdate over ui/ into a copy of each catalogue: a text of the code that
// the catalogue lacks comes in unfinished.
void LanguageTest::EveryTextOfTheCodeIsInTheCatalogue() {
    // lupdate rewrites the file it is given, so it works on copies in a directory that is removed
    // when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList faults;
    for (const QString& code : Codes()) {
        const QString copy = dir.filePath(QStringLiteral("zantrope_") + code + QStringLiteral(".ts"));
        QVERIFY(QFile::copy(CataloguePath(code), copy));
        // QFile::copy carries the permissions over, so a copy from a read-only source tree could
        // not be updated without this.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        // Locations are switched off, so the copies hold no line numbers. The source and target
        // languages are given explicitly, and only the ui directory is scanned; ZT_SOURCE_DIR
        // serves as the include path.
        lupdate.start(QStringLiteral(ZT_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-source-language"), QStringLiteral("ru_RU"), QStringLiteral("-target-language"),
                       code, QStringLiteral("-I"), QStringLiteral(ZT_SOURCE_DIR), QStringLiteral(ZT_SOURCE_DIR "/ui"),
                       QStringLiteral("-ts"), copy});
        // Waits up to 120000 ms, two minutes. It also returns false when the program could not be
        // started, so a missing lupdate fails here.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        QString error;
        // Both reads share error. A failure in the first stays set when the second succeeds, so
        // the one check after them covers both.
        const QList<Message> before = ReadCatalogue(CataloguePath(code), error);
        const QList<Message> after = ReadCatalogue(copy, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const Message& m : after) {
            // lupdate keeps an entry whose text it no longer finds and marks it instead of
            // deleting it. These two marks are told apart from other faults because the cure
            // differs: the entry is stale, not untranslated.
            if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
                faults << code + u' ' + m.context + QStringLiteral(" \"") + m.source +
                              QStringLiteral("\": no longer in the code");
            } else if (const QString fault = Fault(m, code); !fault.isEmpty()) {
                faults << fault;
            }
        }
        // Catches an entry that lupdate added or dropped, even when no single entry looks wrong.
        QCOMPARE(after.size(), before.size());
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("run the target update_translations and translate:\n") + faults.join(u'\n')));
}

// For each catalogue, installs its language and asks the application for every source text in its
// context. An outdated compiled catalogue gives an older text, or the source itself where it lacks
// the entry, since translate returns its argument when it finds nothing.
void LanguageTest::CompiledCatalogueIsTheFile() {
    QString error;
    for (const QString& code : Codes()) {
        const QList<Message> messages = ReadCatalogue(CataloguePath(code), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const Language language = LanguageOf(code);
        // A false result means the language could not be put in place. Going on would only report
        // a mismatch for the entries that follow.
        QVERIFY2(UseLanguage(language), qPrintable(code));
        QCOMPARE(ShownLanguage(), language);
        for (const Message& m : messages) {
            // translate takes bare char pointers, so the two byte arrays are named variables that
            // live until the call has returned.
            const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8();
            QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), m.translation);
        }
    }
    // Russian reads the sources themselves, byte for byte.
    const QList<Message> messages = ReadCatalogue(CataloguePath(QStringLiteral("en")), error);
    UseLanguage(Language::Russian);
    QCOMPARE(ShownLanguage(), Language::Russian);
    for (const Message& m : messages) {
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8();
        // The comparison is on UTF-8 bytes: with Russian installed, no catalogue left over from
        // the loop above may still answer.
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()).toUtf8(), source);
    }
}

// Covers texts that belong to Qt and not to the game's windows. The Russian checks need Qt's
// translations to be installed where the test runs.
void LanguageTest::QtsOwnTextsFollowTheLanguage() {
    UseLanguage(Language::Russian);
    // Debian's qt6-translations-l10n; the game runs without it, in Qt's English.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Перейти к:"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Открыть"));
    // The file dialog's type column: a word Debian's catalogues lack but
    // German's, which stays Qt's own.
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Папка"));
    // Two of Qt's words for each language, from two contexts. Polish "Folder" equals the source
    // text, so in that row it is "Anuluj" that shows a translation took place.
    const struct {
        Language language;
        const char* cancel;
        const char* folder;
    } others[] = {{Language::German, "Abbrechen", "Verzeichnis"},    {Language::French, "Annuler", "Dossier"},
                  {Language::Spanish, "Cancelar", "Carpeta"},        {Language::Italian, "Annulla", "Cartella"},
                  {Language::PortugueseBrazil, "Cancelar", "Pasta"}, {Language::Polish, "Anuluj", "Folder"},
                  {Language::Ukrainian, "Скасувати", "Тека"},        {Language::English, "Cancel", "Folder"}};
    for (const auto& other : others) {
        QVERIFY(UseLanguage(other.language));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(other.cancel));
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QString::fromUtf8(other.folder));
    }
    // With English the source texts come back unchanged, which also shows that the Russian and the
    // other languages before it were fully taken out.
    UseLanguage(Language::English);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Open"));
    UseLanguage(Language::Russian);
}

// The words for the board sizes and the default name are Russian in the records code and are
// translated only on the way to the window.
void LanguageTest::RecordsWordsAreTranslatedAndStoredInRussian() {
    using zt::records::BoardSize;
    UseLanguage(Language::English);
    const struct {
        BoardSize size;
        const char* english;
    } nominations[] = {{BoardSize::Small, "small board (4 × 4)"},
                       {BoardSize::Medium, "medium board (6 × 6)"},
                       {BoardSize::Large, "large board (8 × 8)"}};
    // records names the tables in Russian; the window shows them translated.
    for (const auto& n : nominations) QCOMPARE(TfrmBest::tr(NominationText(n.size)), QString::fromUtf8(n.english));
    QCOMPARE(TfrmName::ShownDefaultName(), QStringLiteral("Anonymous"));
    UseLanguage(Language::Russian);
    // In Russian the shown name must equal the stored constant exactly.
    QCOMPARE(TfrmName::ShownDefaultName(), QString::fromUtf8(zt::records::kAnonymous));
}

void LanguageTest::SessionMessagesAreShownInTheLanguage() {
    // The path has Cyrillic letters, blanks and a percent sign, so a message that mangled the
    // encoding or treated the path as a format would differ from the expected text.
    const std::string path = "/home/игрок/100% мои/Quorvel.ini";
    const QString shownPath = QString::fromStdString(path);
    const zt::records::LoadProblem unreadable{zt::records::SettingsProblem::Unreadable, path};
    const zt::records::LoadProblem tooLarge{zt::records::SettingsProblem::TooLarge, path};
    UseLanguage(Language::Russian);
    QCOMPARE(ShownProblem(unreadable).toStdString(), "Не удалось прочитать файл настроек " + path);
    // The reason for a file that is too large comes after the path, so the path stands in the
    // middle of the sentence and must still come through whole.
    QCOMPARE(ShownProblem(tooLarge).toStdString(), "Не удалось прочитать файл настроек " + path + ": он больше 16 МБ");
    UseLanguage(Language::English);
    QCOMPARE(ShownProblem(unreadable), QStringLiteral("Cannot read the settings file ") + shownPath);
    QCOMPARE(ShownProblem(tooLarge), QStringLiteral("Cannot read the settings file ") + shownPath +
                                         QStringLiteral(": it is larger than 16 MB"));
    UseLanguage(Language::Russian);
}

void LanguageTest::DefaultNameIsShownInTheList() {
    const auto line = [](const std::string& name, std::int32_t moves) {
        return BestListLine(name, moves).toStdString();
    };
    // Only the exact name "Аноним" is replaced. A longer name that begins with it stays, and so
    // does "Anonymous" typed by a player. 2147483647 is the largest value moves can hold.
    const struct {
        const char* name;
        std::int32_t moves;
        bool translated;
    } rows[] = {
        {"Аноним", 16, true},    {"Аноним", 2147483647, true}, {"Аноним Петров", 16, false},
        {"Анонимус", 16, false}, {"Ольга", 16, false},         {"Anonymous", 16, false},
    };
    for (const auto& row : rows) {
        const zt::records::TBestRec rec{row.name, row.moves};
        const std::string stored = line(row.name, row.moves);
        UseLanguage(Language::Russian);
        QCOMPARE(ShownBestLine(rec).toStdString(), stored);
        UseLanguage(Language::English);
        // The expected line is built by BestListLine from "Anonymous" itself, so the result must
        // be the line such a name would get, not the stored line with a word swapped in it.
        QCOMPARE(ShownBestLine(rec).toStdString(), row.translated ? line("Anonymous", row.moves) : stored);
    }
    UseLanguage(Language::Russian);
}

// The library keeps its Russian names; every one of them is in the table, so
// each language names every picture of the set, and a name of another set
// stays as it is.
void LanguageTest::BundledPicturesAreNamedInTheLanguage() {
    zt::pictures::TPictureCollection bundled;
    bundled.LoadFromLibraryFile(ZT_GAME_DIR "/Zantrope.dxg");
    QCOMPARE(bundled.Count(), 73);  // the back and 72 faces
    // Starts at 1 because item 0 is the back of the cards; the faces are 1 to 72.
    for (int i = 1; i < bundled.Count(); ++i) {
        // The library holds names in code page 1251, while the table is looked up in UTF-8, so
        // without the conversion no Russian name would match.
        const std::string name = zt::text::Cp1251ToUtf8(bundled.Item(i).Name());
        QVERIFY2(IsBundledPictureName(name), name.c_str());
    }
    const struct {
        Language language;
        const char* star;
    } stars[] = {{Language::Russian, "звезда"},
                 {Language::English, "star"},
                 {Language::German, "Stern"},
                 {Language::French, "étoile"},
                 {Language::Spanish, "estrella"},
                 {Language::Italian, "stella"},
                 {Language::PortugueseBrazil, "estrela"},
                 {Language::Polish, "gwiazda"},
                 {Language::Ukrainian, "зірка"}};
    for (const auto& star : stars) {
        UseLanguage(star.language);
        QCOMPARE(BundledPictureName("звезда"), QString::fromUtf8(star.star));
        QCOMPARE(BundledPictureName("IMG_0042"), QStringLiteral("IMG_0042"));
        // The lookup is case-sensitive: with a capital letter it is another name and stays as it
        // is, even in languages that translate "звезда".
        QCOMPARE(BundledPictureName("Звезда"), QStringLiteral("Звезда"));
    }
    UseLanguage(Language::Russian);
}

// photos/ words its reasons in English; what they quote stays as it came.
void LanguageTest::PhotoReasonsAreShownInTheLanguage() {
    // Each row gives a language, a reason in English and the expected text. A known opening is
    // translated and what follows it is kept, such as a path or the decoder's own words. Unknown
    // reasons come back unchanged, and the match is tied to the start, so "xdamaged picture: x" is
    // not recognised. In the Polish row, "%2" and "%1" belong to the quoted text and must survive
    // the substitution.
    const struct {
        Language language;
        const char* reason;
        const char* shown;
    } cases[] = {
        {Language::English, "damaged picture: Premature end of JPEG file",
         "damaged picture: Premature end of JPEG file"},
        {Language::Russian, "damaged picture: Premature end of JPEG file",
         "повреждённая картинка: Premature end of JPEG file"},
        {Language::German, "not a picture (JPEG, PNG, BMP, GIF, WebP, TIFF, SVG or HEIC expected)",
         "kein Bild (erwartet: JPEG, PNG, BMP, GIF, WebP, TIFF, SVG oder HEIC)"},
        // The particular before the general.
        {Language::Ukrainian, "damaged picture: the file is cut short", "пошкоджена картинка: файл обрізано"},
        {Language::Ukrainian, "cannot open: it is a FIFO, not a picture file",
         "не відкривається: це канал FIFO, а не файл картинки"},
        {Language::French, "picture is too large: 9000 x 9000 is 81 megapixels, the limit is 64",
         "image trop grande : 9000 x 9000 font 81 mégapixels, la limite est 64"},
        {Language::German, "SVG picture refers to another file (/home/a/b.png); only what is inside it is read",
         "SVG-Bild verweist auf eine andere Datei (/home/a/b.png); gelesen wird nur, was es selbst enthält"},
        {Language::Russian, "HEIC pictures cannot be read here: libheif is not installed",
         "картинки HEIC здесь не читаются: не установлена libheif"},
        // A quote with a marker of its own is not read as one.
        {Language::Polish, "cannot read: 100%2 done %1", "nie można odczytać: 100%2 done %1"},
        {Language::Russian, "something photos/ may say one day", "something photos/ may say one day"},
        {Language::Russian, "xdamaged picture: x", "xdamaged picture: x"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        QCOMPARE(ShownPhotoReason(QString::fromUtf8(c.reason)), QString::fromUtf8(c.shown));
    }
    UseLanguage(Language::Russian);
}

// Generates main, which creates the Qt application object before any slot runs. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the windows speak, and the English catalogue: every text
// of the code in it, finished, really translated, and compiled in as it is.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "records/BestDialogs.h"
#include "records/BestTables.h"
#include "records/Settings.h"
#include "ui/Application.h"
#include "ui/Best.h"
#include "ui/Dialogs.h"
#include "ui/EnterName.h"
#include "ui/Language.h"

using namespace zt::ui;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // of the translation: "unfinished", "vanished", "obsolete" or none
};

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
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("message")) message = {context, {}, {}, {}};
        if (xml.name() == QLatin1String("source")) message.source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    if (xml.hasError()) error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// What is wrong with one entry of the catalogue; empty when nothing.
QString Fault(const Message& m) {
    const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
    if (!m.type.isEmpty()) return where + m.type;
    if (m.translation.trimmed().isEmpty()) return where + QStringLiteral("no translation");
    if (m.translation == m.source) return where + QStringLiteral("the English is a copy of the Russian");
    // Lines stay lines (the about box's two), and a trailing blank that joins
    // two labels stays.
    if (m.translation.count(u'\n') != m.source.count(u'\n')) return where + QStringLiteral("other line breaks");
    if (m.source.endsWith(u' ') != m.translation.endsWith(u' ')) return where + QStringLiteral("other trailing blank");
    for (int n = 1; n <= 9; ++n) {
        const QString mark = QStringLiteral("%%1").arg(n);
        if (m.source.contains(mark) != m.translation.contains(mark)) return where + QStringLiteral("other places (%n)");
    }
    return {};
}

QStringList Faults(const QList<Message>& messages) {
    QStringList faults;
    for (const Message& m : messages)
        if (const QString fault = Fault(m); !fault.isEmpty()) faults << fault;
    return faults;
}

}  // namespace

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
    void cleanupTestCase() { UseLanguage(Language::Russian); }
};

void LanguageTest::LanguageFollowsTheDesktop_data() {
    QTest::addColumn<QString>("messagesLocale");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("english");
    // As QLocale::uiLanguages() gives them for the environment.
    QTest::newRow("ru_RU") << "ru_RU.UTF-8" << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << false;
    QTest::newRow("ru_UA") << "ru_UA.UTF-8" << QStringList{"ru-UA", "ru"} << false;
    QTest::newRow("unset") << "" << QStringList{"C"} << false;
    QTest::newRow("C") << "C" << QStringList{"C"} << false;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"C"} << false;
    QTest::newRow("POSIX") << "POSIX" << QStringList{"C"} << false;
    // gettext reads no LANGUAGE over a C locale; Qt does.
    QTest::newRow("C with LANGUAGE=de") << "C" << QStringList{"de", "de-Latn-DE", "de-DE"} << false;
    QTest::newRow("en_US") << "en_US.UTF-8" << QStringList{"en-US", "en-Latn-US", "en"} << true;
    QTest::newRow("de_DE") << "de_DE.UTF-8" << QStringList{"de-DE", "de-Latn-DE", "de"} << true;
    QTest::newRow("uk_UA") << "uk_UA.UTF-8" << QStringList{"uk-UA", "uk"} << true;
    QTest::newRow("LANGUAGE=ru:de over de_DE") << "de_DE.UTF-8" << QStringList{"ru", "ru-RU", "de", "de-DE"} << false;
    // The first language we have in the list counts, not the first one.
    QTest::newRow("LANGUAGE=fr:ru") << "fr_FR.UTF-8" << QStringList{"fr", "fr-FR", "ru", "ru-RU"} << false;
    QTest::newRow("LANGUAGE=fr:en:ru") << "fr_FR.UTF-8" << QStringList{"fr", "en", "ru"} << true;
    QTest::newRow("underscores") << "ru_RU" << QStringList{"ru_RU"} << false;
}

void LanguageTest::LanguageFollowsTheDesktop() {
    QFETCH(QString, messagesLocale);
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    const Language expected = english ? Language::English : Language::Russian;
    QCOMPARE(LanguageFor(messagesLocale.toStdString(), uiLanguages), expected);
}

void LanguageTest::CatalogueCheckSeesEveryFault() {
    const QString c = QStringLiteral("zt::ui::TfrmMain");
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
        {{c, "раз,\nдва", "one, two", {}}, "line breaks"},
        {{c, "Если их ", "If their", {}}, "trailing blank"},
        {{c, "Файл %1", "The file", {}}, "other places"},
        {{c, "Файл %1", "The file %2", {}}, "other places"},
    };
    for (const auto& test : cases) {
        const QString fault = Fault(test.message);
        if (test.fault == nullptr) {
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        } else {
            QVERIFY2(fault.contains(QLatin1String(test.fault)), qPrintable(fault + QStringLiteral(" / ") + test.fault));
        }
    }
}

void LanguageTest::CatalogueIsFinishedAndTranslated() {
    QString error;
    const QList<Message> messages = ReadCatalogue(QStringLiteral(ZT_TS_FILE), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    const QStringList faults = Faults(messages);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// lupdate over ui/ into a copy of the catalogue: a text of the code that
// the catalogue lacks comes in unfinished.
void LanguageTest::EveryTextOfTheCodeIsInTheCatalogue() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("zantrope_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(ZT_TS_FILE), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZT_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("ru_RU"), QStringLiteral("-target-language"),
                   QStringLiteral("en_US"), QStringLiteral("-I"), QStringLiteral(ZT_SOURCE_DIR),
                   QStringLiteral(ZT_SOURCE_DIR "/ui"), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QString error;
    const QList<Message> before = ReadCatalogue(QStringLiteral(ZT_TS_FILE), error);
    const QList<Message> after = ReadCatalogue(copy, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Message& m : after) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            faults << m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": no longer in the code");
        } else if (const QString fault = Fault(m); !fault.isEmpty()) {
            faults << fault;
        }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("run the target update_translations and translate:\n") + faults.join(u'\n')));
    QCOMPARE(after.size(), before.size());
}

void LanguageTest::CompiledCatalogueIsTheFile() {
    QString error;
    const QList<Message> messages = ReadCatalogue(QStringLiteral(ZT_TS_FILE), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    UseLanguage(Language::English);
    QCOMPARE(ShownLanguage(), Language::English);
    for (const Message& m : messages) {
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8();
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), m.translation);
    }
    // Russian reads the sources themselves, byte for byte.
    UseLanguage(Language::Russian);
    QCOMPARE(ShownLanguage(), Language::Russian);
    for (const Message& m : messages) {
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8();
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()).toUtf8(), source);
    }
}

void LanguageTest::QtsOwnTextsFollowTheLanguage() {
    UseLanguage(Language::Russian);
    // Debian's qt6-translations-l10n; the game runs without it, in Qt's English.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Перейти к:"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Открыть"));
    UseLanguage(Language::English);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Open"));
    UseLanguage(Language::Russian);
}

void LanguageTest::RecordsWordsAreTranslatedAndStoredInRussian() {
    using zt::records::BoardSize;
    UseLanguage(Language::English);
    const struct {
        BoardSize size;
        const char* english;
    } nominations[] = {
        {BoardSize::Small, "small game"}, {BoardSize::Medium, "medium game"}, {BoardSize::Large, "large game"}};
    // records names the tables in Russian; the window shows them translated.
    for (const auto& n : nominations) QCOMPARE(TfrmBest::tr(NominationText(n.size)), QString::fromLatin1(n.english));
    QCOMPARE(TfrmName::ShownDefaultName(), QStringLiteral("Anonymous"));
    UseLanguage(Language::Russian);
    QCOMPARE(TfrmName::ShownDefaultName(), QString::fromUtf8(zt::records::kAnonymous));
}

void LanguageTest::SessionMessagesAreShownInTheLanguage() {
    const std::string path = "/home/игрок/100% мои/Quorvel.ini";
    const QString shownPath = QString::fromStdString(path);
    const zt::records::LoadProblem unreadable{zt::records::SettingsProblem::Unreadable, path};
    const zt::records::LoadProblem tooLarge{zt::records::SettingsProblem::TooLarge, path};
    UseLanguage(Language::Russian);
    QCOMPARE(ShownProblem(unreadable).toStdString(), "Не удалось прочитать файл настроек " + path);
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
        QCOMPARE(ShownBestLine(rec).toStdString(), row.translated ? line("Anonymous", row.moves) : stored);
    }
    UseLanguage(Language::Russian);
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with its data files where an installed game keeps them:
// the bundled library when the settings name none, a relative library name
// taken from the settings' folder whatever the current folder. (The save
// into XDG folders that do not exist yet is played through by the install
// tests, in a copy of the game placed where the installed one lies.)
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

#include "records/Session.h"
#include "records/Settings.h"
#include "tests/ui/WindowFakes.h"
#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/Main.h"
#include "ui/StartTiles.h"

using namespace zt;
using namespace zt::ui;

class StartTilesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        messages_ = std::make_shared<zt::testing::RecordedMessages>();
        for (const char* sub : {"game", "elsewhere", "bundled"}) QVERIFY(QDir(dir_->path()).mkpath(sub));
        zt::testing::WriteTestLibrary(Path("bundled/Zantrope.dxg").toStdString(), 20);
        previous_ = QDir::currentPath();
        // Relative names must not be read from the folder the game was started in.
        QDir::setCurrent(Path("elsewhere"));
    }
    void cleanup() {
        forms_.Destroy();
        QDir::setCurrent(previous_);
        dir_.reset();
    }

    void Library_data() {
        QTest::addColumn<QString>("libName");  // "-": no settings file at all
        QTest::addColumn<int>("pictures");     // 0: reported as not found
        QTest::newRow("no settings: bundled") << "-" << 20;
        QTest::newRow("empty name: bundled") << "" << 20;
        QTest::newRow("relative name, beside the settings") << "tiles.dxg" << 12;
        QTest::newRow("relative name into a subfolder") << "sub/tiles.dxg" << 12;
        QTest::newRow("relative name found only in the current folder") << "stray.dxg" << 0;
    }
    void Library() {
        QFETCH(QString, libName);
        QFETCH(int, pictures);
        QVERIFY(QDir(dir_->path()).mkpath("game/sub"));
        zt::testing::WriteTestLibrary(Path("game/tiles.dxg").toStdString(), 12);
        zt::testing::WriteTestLibrary(Path("game/sub/tiles.dxg").toStdString(), 12);
        zt::testing::WriteTestLibrary(Path("elsewhere/stray.dxg").toStdString(), 30);
        const std::string ini = Path("game/Quorvel.ini").toStdString();
        if (libName != "-") records::SaveSettings(ini, records::Settings{libName.toStdString(), 4, 4});

        TfrmMain& main = Start(ini, Path("game/Quorvel.cnf").toStdString());
        if (pictures == 0) {
            QCOMPARE(messages_->boxes, QStringList{"Ощибка загрузки картинок|Файл с картинками не найден !"});
            QVERIFY(!main.Controls().mnuNew->isEnabled());
        } else {
            QCOMPARE(messages_->boxes, QStringList{});
            QCOMPARE(main.Controls().TileImages->Count(), pictures);
            QVERIFY(main.Controls().mnuNew->isEnabled());
        }
        // The name is kept as the player wrote it: an empty one keeps
        // meaning "the bundled library" after an update moves it.
        const std::string kept = libName == "-" ? std::string() : libName.toStdString();
        QCOMPARE(session_->CurrentSettings().LibName, kept);
        forms_.Destroy();
        QCOMPARE(session_->Save(), std::vector<std::string>{});
        QCOMPARE(records::LoadSettings(ini).LibName, kept);
    }

    // `zantrope --medium stray.dxg` from the folder that holds stray.dxg:
    // the library as "Картинки..." opens it, by its full path, then a 6 x 6 game.
    void CommandLineOpensLibraryAndStartsPreset() {
        zt::testing::WriteTestLibrary(Path("elsewhere/stray.dxg").toStdString(), 30);
        TfrmMain& main = Start(Path("game/Quorvel.ini").toStdString(), Path("game/Quorvel.cnf").toStdString());
        QCOMPARE(main.Controls().TileImages->Count(), 20);
        ApplyStartRequest(main, ReadCommandLine({"--medium", "stray.dxg"}).Start);
        QCOMPARE(messages_->boxes, QStringList{});
        QCOMPARE(main.Controls().TileImages->Count(), 30);
        QCOMPARE(session_->CurrentSettings().LibName, Path("elsewhere/stray.dxg").toStdString());
        QCOMPARE(main.BoardState().SizeMode(), game::smMedium);
        QCOMPARE(main.BoardState().GameMode(), game::gmTitleToBoard);

        // A library that is not there is reported as from the menu; no game starts.
        forms_.Destroy();
        TfrmMain& again = Start(Path("game/Quorvel.ini").toStdString(), Path("game/Quorvel.cnf").toStdString());
        ApplyStartRequest(again, ReadCommandLine({"--large", "missing.dxg"}).Start);
        QCOMPARE(messages_->boxes, QStringList{"Ощибка загрузки картинок|Файл с картинками не найден !"});
        QCOMPARE(again.BoardState().SizeMode(), game::smLarge);
        QCOMPARE(again.BoardState().GameMode(), game::gmTitle);
    }

private:
    QString Path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
    TfrmMain& Start(const std::string& ini, const std::string& cnf) {
        session_ = std::make_unique<records::Session>(ini, cnf);
        if (!session_->Load().empty()) qFatal("the settings of the test could not be read");
        MainOptions options;
        options.BundledLibrary = Path("bundled/Zantrope.dxg").toStdString();
        options.Messages = messages_;
        options.TimerEnabled = false;
        forms_ = CreateForms(*session_, std::move(options));
        return *forms_.main;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::shared_ptr<zt::testing::RecordedMessages> messages_;
    QString previous_;
    std::unique_ptr<records::Session> session_;
    Forms forms_;
};

QTEST_MAIN(StartTilesTest)
#include "StartTilesTest.moc"

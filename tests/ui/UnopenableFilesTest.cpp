// SPDX-License-Identifier: GPL-3.0-or-later
// The window with files that cannot be opened in its way: FIFOs named as the
// picture library, as the records file and by the open-file dialog. Opening a
// FIFO with no writer would wait for ever; the program must go on at once
// with the message for a missing file. A watchdog gives a stuck open() a
// writer, so a failure ends the test instead of hanging it.
#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "game/Random.h"
#include "records/Session.h"
#include "tests/files/Fifo.h"
#include "tests/ui/WindowFakes.h"
#include "ui/Application.h"
#include "ui/Main.h"
#include "ui/surface/DrawSurface.h"

using namespace zt;
using namespace zt::ui;
using zt::testing::EndsWithoutHelp;
using zt::testing::MakeFifo;

namespace {

const QString kNotFound = QStringLiteral("Ощибка загрузки картинок|Файл с картинками не найден !");

}  // namespace

class UnopenableFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InitApplicationTitle();
        InitApplicationIcon();
    }
    void init();
    void cleanup();

    void FifosAsLibraryAndRecordsAtStart();
    void FifoChosenInTheOpenDialog();

private:
    std::string Path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)).toStdString(); }
    void WriteSettings(const std::string& libName) const;
    // Starts the window; false when it needed the watchdog's help with a FIFO.
    bool StartWithout(const std::vector<std::string>& fifos);
    void Advance(std::uint32_t ms) {
        now_ += ms;
        forms_.main->DXTimerTimer(1);
    }
    // Deals a 4 x 4 game, waits out the fade and turns one tile.
    void PlayAMove();

    std::unique_ptr<QTemporaryDir> dir_;
    std::uint32_t now_ = 1000;
    std::shared_ptr<zt::testing::RecordedMessages> messages_;
    std::shared_ptr<zt::testing::AnsweringOpenDialog> open_;
    std::unique_ptr<records::Session> session_;
    Forms forms_;
};

void UnopenableFilesTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    messages_ = std::make_shared<zt::testing::RecordedMessages>();
    open_ = std::make_shared<zt::testing::AnsweringOpenDialog>();
}

void UnopenableFilesTest::cleanup() {
    forms_.Destroy();
    session_.reset();
    dir_.reset();
}

void UnopenableFilesTest::WriteSettings(const std::string& libName) const {
    std::ofstream(Path("Quorvel.ini")) << "[Main]\nLibName=" << libName << "\nWidth=4\nHeight=4\n";
}

bool UnopenableFilesTest::StartWithout(const std::vector<std::string>& fifos) {
    MainOptions options;
    options.Now = [this] { return now_; };
    auto random = std::make_shared<game::Random>(20261216u);
    options.Random = [random](int n) { return (*random)(n); };
    options.Messages = messages_;
    options.OpenDialog = open_;
    options.TimerEnabled = false;
    // As main() does: the session reads the files, then the forms come up.
    std::function<void()> start = [&] {
        session_ = std::make_unique<records::Session>(Path("Quorvel.ini"), Path("Quorvel.cnf"));
        ShowApplicationErrors(*messages_, nullptr, session_->Load());
        forms_ = CreateForms(*session_, std::move(options));
    };
    bool alone = true;
    for (const std::string& fifo : fifos) {
        start = [start, fifo, &alone] { alone = EndsWithoutHelp(fifo, start) && alone; };
    }
    start();
    forms_.main->show();
    return alone;
}

void UnopenableFilesTest::PlayAMove() {
    TfrmMain& main = *forms_.main;
    QVERIFY(main.Controls().mnuNew->isEnabled());
    main.Controls().mnuNew->trigger();
    Advance(4100);
    QCOMPARE(main.BoardState().GameMode(), game::gmPlaying);
    QTest::mouseClick(main.Controls().DXDraw, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(main.BoardState().Moves(), 1);
}

void UnopenableFilesTest::FifosAsLibraryAndRecordsAtStart() {
    MakeFifo(Path("tiles.dxg"));
    MakeFifo(Path("Quorvel.cnf"));
    WriteSettings(Path("tiles.dxg"));
    QVERIFY2(StartWithout({Path("tiles.dxg"), Path("Quorvel.cnf")}), "start-up waited on a FIFO");
    TfrmMain& main = *forms_.main;
    QCOMPARE(messages_->boxes, QStringList{kNotFound});
    QVERIFY(!main.Controls().mnuNew->isEnabled());
    QCOMPARE(main.Controls().TileImages->Count(), 0);
    for (const auto& table : session_->BestTables()) QVERIFY(table.empty());

    // The game plays once a real library is chosen.
    zt::testing::WriteTestLibrary(Path("real.dxg"), 10);
    open_->answer = QString::fromStdString(Path("real.dxg"));
    main.Controls().mnuPictures->trigger();
    QCOMPARE(main.Controls().TileImages->Count(), 10);
    PlayAMove();

    // At exit the FIFO is neither waited on nor replaced: the records save fails with its message.
    messages_->boxes.clear();
    QVERIFY(EndsWithoutHelp(Path("Quorvel.cnf"), [&] {
        forms_.Destroy();
        ShowApplicationErrors(*messages_, nullptr, session_->Save());
    }));
    QCOMPARE(messages_->boxes, QStringList{"Zantrope from Velmora team|Cannot create file " +
                                           QString::fromStdString(Path("Quorvel.cnf")) + "."});
    QVERIFY(std::filesystem::is_fifo(Path("Quorvel.cnf")));
}

void UnopenableFilesTest::FifoChosenInTheOpenDialog() {
    zt::testing::WriteTestLibrary(Path("real.dxg"), 10);
    WriteSettings(Path("real.dxg"));
    QVERIFY(StartWithout({}));
    TfrmMain& main = *forms_.main;
    QVERIFY(messages_->boxes.isEmpty());

    MakeFifo(Path("pipe.dxg"));
    open_->answer = QString::fromStdString(Path("pipe.dxg"));
    QVERIFY2(EndsWithoutHelp(Path("pipe.dxg"), [&] { main.Controls().mnuPictures->trigger(); }),
             "the command waited on a FIFO");
    QCOMPARE(messages_->boxes, QStringList{kNotFound});
    QCOMPARE(main.Controls().TileImages->Count(), 10);  // the list is untouched
    QCOMPARE(session_->CurrentSettings().LibName, Path("real.dxg"));

    open_->answer = QString::fromStdString(Path("real.dxg"));
    main.Controls().mnuPictures->trigger();
    PlayAMove();
}

QTEST_MAIN(UnopenableFilesTest)
#include "UnopenableFilesTest.moc"

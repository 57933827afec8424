// SPDX-License-Identifier: GPL-3.0-or-later
// Photos chosen under "Картинки..." become a set in the player's data
// folder: the window started for real in a temporary folder, the open-file
// dialog and the message boxes answered by fakes.
#include <QAction>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "game/Random.h"
#include "records/Session.h"
#include "records/Settings.h"
#include "tests/ui/WindowFakes.h"
#include "text/Cp1251.h"
#include "ui/Application.h"
#include "ui/Main.h"
#include "ui/PhotoImport.h"

using namespace zt;
using namespace zt::ui;

namespace {

// Drives the main window's picture import from the menu action down to the file on disk, then
// checks the message boxes, the tile list and the stored settings. A test writes its photos and
// the ini file, calls Start to load the session and build the window, sets the paths the fake
// dialog will answer with, and triggers mnuPictures. The trigger returns when the import has
// ended, so the checks can follow it directly. SetNames stands apart: it calls PhotoSetPath alone
// and needs no window.
class PhotoImportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void FolderWithADamagedPhotoMakesASetThatIsDealtAndKept();
    void TooFewReadablePhotosSayHowManyMore();
    void ChosenPicturesMakeASetNamedAfterTheFirst();
    void CancelledWhileTheEventLoopRunsLeavesNoSet();
    void AnUnwritableDataFolderIsToldBeforeAnyPhotoIsRead();
    void SomethingOfTheSetsNameInTheWaySaysWhatThePlayerCanDo();
    // Qt Test pairs this with SetNames by the _data suffix, so the two must be renamed together.
    void SetNames_data();
    void SetNames();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    std::string StdPath(const QString& name) const { return Path(name).toStdString(); }
    // Call this before Start, which loads the ini once. The board size decides how many pictures
    // an import needs, one for each pair of cells: 4 x 4 needs 8, 2 x 2 needs 2.
    void WriteSettings(const std::string& libName, int width, int height) const {
        std::ofstream out(StdPath("Quorvel.ini"));
        out << "[Main]\nLibName=" << libName << "\nWidth=" << width << "\nHeight=" << height << "\n";
    }
    // A photo of its own colour with a bar across, as JPEG.
    QString WritePhoto(const QString& name, int i) const {
        QImage image(640, 480, QImage::Format_RGB32);
        // The modulo keeps the hue below 360: photo 9 gets 333, photo 99 gets 3663 % 360 = 63. The
        // same i gives the same pixels, which the look-alike check relies on.
        image.fill(QColor::fromHsv((i * 37) % 360, 200, 230));
        // The bar moves down 10 pixels with each i, from 210 for photo 1 to 290 for photo 9; at 99
        // it would start at 1190, below the image, and nothing is drawn. The painter is a
        // temporary, so it has let go of the image before the writer reads it.
        QPainter(&image).fillRect(0, 200 + i * 10, 640, 40, QColor(20, 20, 20));
        QImageWriter writer(Path(name), "jpeg");
        const bool written = writer.write(image);
        // QVERIFY holds a bare return and would not compile in a function that returns a QString.
        // The direct call records the failure, but the test goes on.
        QTest::qVerify(written, "writer.write(image)", qPrintable(writer.errorString()), __FILE__, __LINE__);
        return Path(name);
    }
    // The first 300 bytes of a photo, as a copy broken off leaves it.
    QString WriteCutPhoto(const QString& name) const {
        WritePhoto(name, 99);
        // The start of the JPEG survives, so the file is reported as a damaged picture, unlike the
        // empty file in the too-few test.
        std::filesystem::resize_file(StdPath(name), 300);
        return Path(name);
    }
    TfrmMain& Start();
    // Ends one run of the game so that Start can begin another in the same folder. An empty result
    // from Save is taken as success.
    void Close() {
        forms_.Destroy();
        if (session_) QVERIFY(session_->Save().empty());
    }

    std::unique_ptr<QTemporaryDir> dir_;
    // The window's clock, moved only by hand. init does not set it back, so tests should add to it
    // and not count on a starting value.
    std::uint32_t now_ = 0;
    // Shared with the window and kept across a second Start, so boxes pile up until a test clears
    // them.
    std::shared_ptr<zt::testing::RecordedMessages> messages_;
    std::shared_ptr<zt::testing::AnsweringOpenDialog> open_;
    std::unique_ptr<records::Session> session_;
    ui::Forms forms_;
};

// Runs before every test, and before each row of SetNames, so no set or setting carries over. The
// library of 40 entries is the set in play at the start; a count still at 40 later means the
// import did not replace it.
void PhotoImportTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    messages_ = std::make_shared<zt::testing::RecordedMessages>();
    open_ = std::make_shared<zt::testing::AnsweringOpenDialog>();
    QDir(dir_->path()).mkpath(QStringLiteral("Отпуск"));
    zt::testing::WriteTestLibrary(StdPath("tiles.dxg"), 40);
}

// Runs even when a check has ended the test early. The window goes before the session it was built
// on, and the folder last, as its files are deleted with it. Destroy is also called here when
// Start never ran and again after Close, so it has to accept both.
void PhotoImportTest::cleanup() {
    forms_.Destroy();
    session_.reset();
    dir_.reset();
}

TfrmMain& PhotoImportTest::Start() {
    // This assignment destroys any earlier session, so forms built on that one must be gone
    // already; Close sees to it.
    session_ = std::make_unique<records::Session>(StdPath("Quorvel.ini"), StdPath("Quorvel.cnf"));
    session_->Load();
    MainOptions options;
    options.Now = [this] { return now_; };
    // The fixed seed repeats the same deal on every run. The generator is held by a shared pointer
    // because the window goes on calling it after Start has returned.
    auto random = std::make_shared<game::Random>(20261216u);
    options.Random = [random](int n) { return (*random)(n); };
    options.Messages = messages_;
    options.OpenDialog = open_;
    // The test that plays a game calls DXTimerTimer itself, after moving now_.
    options.TimerEnabled = false;
    // Only the path is set here. Some tests put a file or a folder there first to stand in the
    // way.
    options.PhotoSetsFolder = StdPath("data");
    forms_ = CreateForms(*session_, std::move(options));
    forms_.main->show();
    return *forms_.main;
}

void PhotoImportTest::FolderWithADamagedPhotoMakesASetThatIsDealtAndKept() {
    for (int i = 1; i <= 9; ++i) WritePhoto(QStringLiteral("Отпуск/%1.jpg").arg(i), i);
    WriteCutPhoto(QStringLiteral("Отпуск/broken.jpg"));
    WriteSettings(StdPath("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    open_->photos = {Path(QStringLiteral("Отпуск"))};
    main.Controls().mnuPictures->trigger();

    const std::string set = StdPath("data/Отпуск.dxg");
    QVERIFY(std::filesystem::exists(set));
    QCOMPARE(messages_->boxes.size(), 1);
    const QString box = messages_->boxes.front();
    // Only the start and the end of the box are compared, as the words after the last colon give
    // the detail of the damage.
    QVERIFY2(box.startsWith(QStringLiteral("Картинки|Эти картинки не прочитаны:\nbroken.jpg: повреждённая картинка: ")),
             qPrintable(box));
    QVERIFY2(box.endsWith(QStringLiteral("Набор сделан из остальных: 9.")), qPrintable(box));
    // One ".jpg" in the whole box means that none of the nine good photos is listed as unread.
    QCOMPARE(box.count(QStringLiteral(".jpg")), 1);
    // Nine photos and one entry before them: the photos begin at Item(1).
    QCOMPARE(main.Controls().TileImages->Count(), 10);
    QCOMPARE(session_->CurrentSettings().LibName, set);

    // A 4 x 4 game from the new set: every face is one of the photos. An
    // import slower than half a second showed its progress window, and the
    // key goes to the window the player is back in.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_F2);
    now_ += 4100;
    main.DXTimerTimer(1);
    QCOMPARE(main.BoardState().GameMode(), game::gmPlaying);
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col) {
            // The lower bound of 1 also rules out entry 0, which is not a photo.
            const int face = main.BoardState().Tile(col, row).PictureIndex;
            QVERIFY(face >= 1 && face <= 9);
        }

    // The next start loads it again.
    Close();
    // The recorder still holds the import's box; without this the last check could not speak for
    // the second start alone.
    messages_->boxes.clear();
    TfrmMain& again = Start();
    QCOMPARE(again.Controls().TileImages->Count(), 10);
    QCOMPARE(session_->CurrentSettings().LibName, set);
    QVERIFY(messages_->boxes.isEmpty());
}

void PhotoImportTest::TooFewReadablePhotosSayHowManyMore() {
    for (int i = 1; i <= 3; ++i) WritePhoto(QStringLiteral("Отпуск/%1.jpg").arg(i), i);
    WriteCutPhoto(QStringLiteral("Отпуск/broken.jpg"));
    // Opening for writing creates the file, and the temporary closes it at once, leaving zero
    // bytes under a picture's name.
    QFile(Path(QStringLiteral("Отпуск/notes.jpg"))).open(QIODevice::WriteOnly);
    WriteSettings(StdPath("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    open_->photos = {Path(QStringLiteral("Отпуск"))};
    main.Controls().mnuPictures->trigger();

    QCOMPARE(messages_->boxes.size(), 1);
    const QString box = messages_->boxes.front();
    QVERIFY2(box.contains(QStringLiteral("\nbroken.jpg: повреждённая картинка: ")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("\nnotes.jpg: пустой файл\n")), qPrintable(box));
    // 16 cells make 8 pairs; with 3 photos read, 8 - 3 = 5 are still missing.
    QVERIFY2(box.endsWith(QStringLiteral("Для этой доски нужно картинок: 8, прочитано: 3. Добавьте ещё 5.")),
             qPrintable(box));
    QVERIFY(!std::filesystem::exists(StdPath("data/Отпуск.dxg")));
    // The set in play stays.
    QCOMPARE(main.Controls().TileImages->Count(), 40);

    // A folder without pictures says so, naming it once.
    QDir(dir_->path()).mkpath(QStringLiteral("Пусто"));
    messages_->boxes.clear();
    open_->photos = {Path(QStringLiteral("Пусто"))};
    main.Controls().mnuPictures->trigger();
    QCOMPARE(messages_->boxes,
             QStringList{QStringLiteral("Картинки|Эти картинки не прочитаны:\nПусто: в этой папке нет картинок\n\n"
                                        "Для этой доски нужно картинок: 8, прочитано: 0. Добавьте ещё 8.")});
    QCOMPARE(main.Controls().TileImages->Count(), 40);
    QCOMPARE(session_->CurrentSettings().LibName, StdPath("tiles.dxg"));
}

void PhotoImportTest::ChosenPicturesMakeASetNamedAfterTheFirst() {
    WriteSettings(StdPath("tiles.dxg"), 2, 2);
    TfrmMain& main = Start();
    // Два
    open_->photos = {WritePhoto(QStringLiteral("Море.jpg"), 1), WritePhoto(QStringLiteral("Горы.jpg"), 2)};
    main.Controls().mnuPictures->trigger();
    // Two photos are just enough for the 4 cells of a 2 x 2 board.
    QCOMPARE(messages_->boxes, QStringList{QStringLiteral("Картинки|Набор готов, картинок в нём: 2.")});
    QCOMPARE(main.Controls().TileImages->Count(), 3);
    QCOMPARE(session_->CurrentSettings().LibName, StdPath("data/Море.dxg"));
    QCOMPARE(main.Controls().TileImages->Item(1).Name(), text::Utf8ToCp1251("Море"));
    QCOMPARE(main.Controls().TileImages->Item(2).Name(), text::Utf8ToCp1251("Горы"));

    // Faces a player could not tell apart are named before the set is played.
    messages_->boxes.clear();
    open_->photos = {WritePhoto(QStringLiteral("Лес.jpg"), 3), WritePhoto(QStringLiteral("Поле.jpg"), 4),
                     WritePhoto(QStringLiteral("Лес-копия.jpg"), 3)};
    main.Controls().mnuPictures->trigger();
    QCOMPARE(messages_->boxes,
             QStringList{QStringLiteral("Картинки|Эти картинки почти одинаковы, на поле их трудно различить:\n"
                                        "Лес-копия.jpg ≈ Лес.jpg\n\nНабор готов, картинок в нём: 3.")});
    QCOMPARE(main.Controls().TileImages->Count(), 4);
}

// The window's timers keep firing while the set is made (frames go on): one
// of them cancels it, and then nothing is written and nothing said.
void PhotoImportTest::CancelledWhileTheEventLoopRunsLeavesNoSet() {
    for (int i = 1; i <= 40; ++i) {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 9, 200, 200));
        QVERIFY(image.save(Path(QStringLiteral("Отпуск/%1.png").arg(i))));
    }
    WriteSettings(StdPath("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    open_->photos = {Path(QStringLiteral("Отпуск"))};
    bool cancelled = false;
    QTimer::singleShot(0, &main, [&] {
        auto* progress = main.findChild<QProgressDialog*>();
        QVERIFY(progress != nullptr);
        progress->cancel();
        cancelled = true;
    });
    main.Controls().mnuPictures->trigger();
    QVERIFY(cancelled);
    QVERIFY2(messages_->boxes.isEmpty(), qPrintable(messages_->boxes.join(u'\n')));
    QVERIFY(!std::filesystem::exists(StdPath("data/Отпуск.dxg")));
    QCOMPARE(main.Controls().TileImages->Count(), 40);
    QCOMPARE(session_->CurrentSettings().LibName, StdPath("tiles.dxg"));
}

// Nothing can be saved where the sets go (here a file stands where the
// data folder would be made): said at once, not after reading the photos
// and finding too few of them.
void PhotoImportTest::AnUnwritableDataFolderIsToldBeforeAnyPhotoIsRead() {
    WritePhoto(QStringLiteral("Отпуск/1.jpg"), 1);
    std::ofstream(StdPath("data")) << "not a folder";
    WriteSettings(StdPath("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    open_->photos = {Path(QStringLiteral("Отпуск"))};
    main.Controls().mnuPictures->trigger();
    QCOMPARE(messages_->boxes.size(), 1);
    QVERIFY2(messages_->boxes.front().startsWith(QStringLiteral("Картинки|cannot write ") + Path("data/Отпуск.dxg")),
             qPrintable(messages_->boxes.front()));
    QCOMPARE(main.Controls().TileImages->Count(), 40);
}

// A folder, or a file that is no library, of the set's name in the data
// folder stays; the box says what the player can do about it in the game.
void PhotoImportTest::SomethingOfTheSetsNameInTheWaySaysWhatThePlayerCanDo() {
    for (int i = 1; i <= 2; ++i) WritePhoto(QStringLiteral("Отпуск/%1.jpg").arg(i), i);
    QDir(dir_->path()).mkpath(QStringLiteral("data/Отпуск.dxg"));
    WriteSettings(StdPath("tiles.dxg"), 2, 2);
    TfrmMain& main = Start();
    open_->photos = {Path(QStringLiteral("Отпуск"))};
    main.Controls().mnuPictures->trigger();
    QCOMPARE(messages_->boxes,
             QStringList{QStringLiteral("Картинки|Набор нельзя сохранить: ") + Path("data/Отпуск.dxg") +
                         QStringLiteral(" — это папка. Переместите или переименуйте её либо выберите фотографии "
                                        "с другим именем.")});
    QVERIFY(std::filesystem::is_directory(StdPath("data/Отпуск.dxg")));

    QDir(Path("data/Отпуск.dxg")).removeRecursively();
    std::ofstream(StdPath("data/Отпуск.dxg")) << "the player's notes";
    messages_->boxes.clear();
    main.Controls().mnuPictures->trigger();
    QCOMPARE(messages_->boxes.size(), 1);
    QVERIFY2(messages_->boxes.front().contains(QStringLiteral(" — не библиотека картинок, файл оставлен как есть.")),
             qPrintable(messages_->boxes.front()));
    std::ifstream notes(StdPath("data/Отпуск.dxg"));
    QCOMPARE(std::string(std::istreambuf_iterator<char>(notes), {}), std::string("the player's notes"));
    QCOMPARE(main.Controls().TileImages->Count(), 40);
}

void PhotoImportTest::SetNames_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("library");
    QTest::newRow("folder") << QStringList{QStringLiteral("/home/a/Фото/Отпуск")} << QStringLiteral("/d/Отпуск.dxg");
    QTest::newRow("pictures") << QStringList{QStringLiteral("/p/IMG_1.jpg"), QStringLiteral("/p/IMG_2.jpg")}
                              << QStringLiteral("/d/IMG_1.dxg");
    QTest::newRow("never the bundled set")
        << QStringList{QStringLiteral("/p/Zantrope.png")} << QStringLiteral("/d/Zantrope-1.dxg");
    QTest::newRow("nor its twin") << QStringList{QStringLiteral("/home/a/Zantrope@2x")}
                                  << QStringLiteral("/d/Zantrope@2x-1.dxg");
    QTest::newRow("in any case") << QStringList{QStringLiteral("/p/zANTROPE.JPG")}
                                 << QStringLiteral("/d/zANTROPE-1.dxg");
    QTest::newRow("twin in any case") << QStringList{QStringLiteral("/home/a/ZANTROPE@2X")}
                                      << QStringLiteral("/d/ZANTROPE@2X-1.dxg");
    QTest::newRow("nor any set's twin") << QStringList{QStringLiteral("/p/holiday@2x.png")}
                                        << QStringLiteral("/d/holiday@2x-1.dxg");
}

void PhotoImportTest::SetNames() {
    QFETCH(QStringList, chosen);
    QFETCH(QString, library);
    QCOMPARE(QString::fromStdString(PhotoSetPath(chosen, "/d")), library);
}

}  // namespace

QTEST_MAIN(PhotoImportTest)
#include "PhotoImportTest.moc"

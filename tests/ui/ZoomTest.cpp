// SPDX-License-Identifier: GPL-3.0-or-later
// The window zoomed and full screen, on an offscreen screen of 1920 x 1080
// made by this test's own main: the sizes of the steps, the clicks mapped
// back to the board's 640 x 480, and the settings keys.
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "game/FrameLoop.h"
#include "game/Random.h"
#include "records/Session.h"
#include "tests/game/CellCentre.h"
#include "tests/ui/WindowFakes.h"
#include "ui/Application.h"
#include "ui/BuiltInArt.h"
#include "ui/Language.h"
#include "ui/Main.h"
#include "ui/surface/DrawSurface.h"

using namespace zt;
using namespace zt::ui;

namespace {

// Drives the real main window with synthetic keys and clicks and checks its sizes, its drawing and
// the ini file it leaves. For each test or data row, init() makes a fresh directory with a picture
// library, Start() builds a session and the forms on it, and cleanup() takes them down again. The
// window's timer is off, so Frame() runs a frame on request, and the clock now_ advances only in
// Deal(). Close() destroys the forms and then saves, so that a later Start() reads what the
// earlier window chose.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces a file that exists. Binary mode passes CR LF through as given, and the stream is closed
// on return.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InitApplicationTitle();
        InitApplicationIcon();
    }
    void init();
    void cleanup();

    void DefaultWindowIsTheDesignWindow();
    void KeysStepThroughTheZoomsKeepingTheCentre();
    void ClicksMapToLogicalPixels_data();
    void ClicksMapToLogicalPixels();
    void FullScreenLetterboxesTheBoard();
    void SettingsKeysOnlyWhenChosen();
    void SettingsAndCommandLineChooseTheStartView();
    void TilesOfTwicePixelsAreDrawnOnlyWhenZoomed();
    void SharperTitleComesFromAThreadOfItsOwn();

private:
    std::string Path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)).toStdString(); }
    // An empty argument means that the command line said nothing, and leaves the choice to the ini
    // file.
    TfrmMain& Start(std::optional<int> zoom = {}, std::optional<bool> fullScreen = {});
    void Close();
    DrawSurface& Surface() const { return *forms_.main->Controls().DXDraw; }
    void Frame() { forms_.main->DXTimerTimer(1); }
    void Deal();
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(forms_.main.get(), static_cast<Qt::Key>(key), modifiers);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    bool sharperTitleOnAThread_ = false;
    // Read by the window through options.Now; it is not set back between tests.
    std::uint32_t now_ = 1000;
    std::shared_ptr<zt::testing::RecordedMessages> messages_;
    std::unique_ptr<records::Session> session_;
    ui::Forms forms_;
};

void ZoomTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    messages_ = std::make_shared<zt::testing::RecordedMessages>();
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 40);
}

// The forms were built on *session_, so they go first, and the directory with the files last. Runs
// after a failed test too; after a Close() it calls Destroy() again.
void ZoomTest::cleanup() {
    forms_.Destroy();
    session_.reset();
    dir_.reset();
}

TfrmMain& ZoomTest::Start(std::optional<int> zoom, std::optional<bool> fullScreen) {
    if (!std::filesystem::exists(Path("Quorvel.ini")))
        WriteBytes(Path("Quorvel.ini"), "[Main]\nLibName=" + Path("tiles.dxg") + "\nWidth=8\nHeight=8\n");
    session_ = std::make_unique<records::Session>(Path("Quorvel.ini"), Path("Quorvel.cnf"));
    session_->Load();
    MainOptions options;
    options.Now = [this] { return now_; };
    auto random = std::make_shared<game::Random>(20261216u);
    options.Random = [random](int n) { return (*random)(n); };
    options.Messages = messages_;
    options.OpenDialog = std::make_shared<zt::testing::AnsweringOpenDialog>();
    options.TimerEnabled = false;
    options.SharperTitleOnAThread = sharperTitleOnAThread_;
    forms_ = CreateForms(*session_, std::move(options));
    TfrmMain& main = *forms_.main;
    // As main() does.
    main.CentreOnScreen();
    main.StartView(zoom, fullScreen);
    main.show();
    main.activateWindow();
    QTest::qVerify(QTest::qWaitForWindowExposed(&main), "qWaitForWindowExposed(&main)", "", __FILE__, __LINE__);
    Frame();
    return main;
}

// The settings outlive the forms in session_; an empty result from Save() counts as success.
void ZoomTest::Close() {
    forms_.Destroy();
    QVERIFY(session_->Save().empty());
}

void ZoomTest::Deal() {
    Key(Qt::Key_F2, Qt::NoModifier);
    // At most 20 steps of 500, or 10000 on the clock, so a game that never starts fails the
    // comparison below instead of looping forever.
    for (int i = 0; i < 20 && forms_.main->BoardState().GameMode() != game::gmPlaying; ++i) {
        now_ += 500;
        Frame();
    }
    QCOMPARE(forms_.main->BoardState().GameMode(), game::gmPlaying);
}

void ZoomTest::DefaultWindowIsTheDesignWindow() {
    TfrmMain& main = Start();
    QCOMPARE(main.ZoomPercent(), 100);
    QVERIFY(!main.isFullScreen());
    QCOMPARE(Surface().size(), QSize(640, 480));
    QCOMPARE(main.minimumSize(), main.maximumSize());
    QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Surface().BoardRect(), QRectF(0, 0, 640, 480));
    QCOMPARE(Surface().BackSurface().size(), QSize(640, 480));
    const QRect area = main.screen()->availableGeometry();
    QVERIFY((main.frameGeometry().center() - area.center()).manhattanLength() <= 3);
    Close();
}

void ZoomTest::KeysStepThroughTheZoomsKeepingTheCentre() {
    TfrmMain& main = Start();
    const QPoint centre = main.frameGeometry().center();
    const int menu = main.Controls().MainMenu1->height();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    // 250 % would need 1200 + menu rows of the 1080.
    const Step steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 125},
        {Qt::Key_Equal, Qt::ControlModifier, 150},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 200},
        {Qt::Key_Plus, Qt::ControlModifier, 200},
        {Qt::Key_Minus, Qt::ControlModifier, 150},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 125},
        {Qt::Key_Minus, Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::ControlModifier, 100},
        {Qt::Key_Plus, Qt::ControlModifier, 125},
        {Qt::Key_Plus, Qt::ControlModifier, 150},
        {Qt::Key_0, Qt::ControlModifier, 100},
        {Qt::Key_Plus, Qt::NoModifier, 100},
        {Qt::Key_Plus, Qt::AltModifier, 100},
    };
    for (const Step& step : steps) {
        Key(step.key, step.modifiers);
        const QSize board(640 * step.zoom / 100, 480 * step.zoom / 100);
        QCOMPARE(main.ZoomPercent(), step.zoom);
        QCOMPARE(Surface().size(), board);
        QCOMPARE(main.size(), QSize(board.width(), board.height() + menu));
        QCOMPARE(main.minimumSize(), main.maximumSize());
        QCOMPARE(main.frameGeometry().center(), centre);
        QCOMPARE(Surface().BoardRect(), QRectF(QPointF(0, 0), QSizeF(board)));
        QCOMPARE(session_->CurrentSettings().Zoom, step.zoom);
        // The first frame after the change is drawn at the new size.
        Frame();
        QCOMPARE(Surface().BackSurface().size(), board);
    }
    Close();
}

void ZoomTest::ClicksMapToLogicalPixels_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("widgetX");
    QTest::addColumn<int>("widgetY");
    QTest::addColumn<int>("col");  // on the 8 x 8 board: columns of 80, rows of 60 logical pixels
    QTest::addColumn<int>("row");
    // The last widget pixel of a cell and the first of the next.
    QTest::newRow("125 first") << 125 << 1 << 1 << 1 << 1;
    // At 125 % a column is 80 * 1.25 = 100 widget pixels and a row 60 * 1.25 = 75, so the first
    // cell ends at 99, 74.
    QTest::newRow("125 end of column 1") << 125 << 99 << 74 << 1 << 1;
    QTest::newRow("125 start of column 2") << 125 << 100 << 75 << 2 << 2;
    QTest::newRow("125 last") << 125 << 799 << 599 << 8 << 8;
    QTest::newRow("150 end of column 3") << 150 << 359 << 269 << 3 << 3;
    QTest::newRow("150 start of column 4") << 150 << 360 << 270 << 4 << 4;
    QTest::newRow("150 last") << 150 << 959 << 719 << 8 << 8;
}

void ZoomTest::ClicksMapToLogicalPixels() {
    QFETCH(int, zoom);
    QFETCH(int, widgetX);
    QFETCH(int, widgetY);
    QFETCH(int, col);
    QFETCH(int, row);
    TfrmMain& main = Start(zoom);
    QCOMPARE(main.ZoomPercent(), zoom);
    Deal();
    QTest::mouseClick(&Surface(), Qt::LeftButton, Qt::NoModifier, QPoint(widgetX, widgetY));
    int opened = 0;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (main.BoardState().Tile(c, r).State == game::tsClosed) continue;
            ++opened;
            QCOMPARE(QPoint(c, r), QPoint(col, row));
        }
    }
    QCOMPARE(opened, 1);
    Close();
}

void ZoomTest::FullScreenLetterboxesTheBoard() {
    TfrmMain& main = Start(150);
    const QRect windowed = main.frameGeometry();
    Key(Qt::Key_F11, Qt::NoModifier);
    QVERIFY(main.isFullScreen());
    QTRY_COMPARE(main.geometry(), main.screen()->geometry());
    QVERIFY(main.Controls().MainMenu1->isVisible());
    // Under the menu bar the board is as large as fits, in whole 160ths, centred.
    const QSize room = Surface().size();
    QCOMPARE(room, QSize(1920, 1080 - main.Controls().MainMenu1->height()));
    const int units = std::min(room.width() / 4, room.height() / 3);
    const QRectF board = Surface().BoardRect();
    QCOMPARE(board.size(), QSizeF(units * 4, units * 3));
    QCOMPARE(board.left(), std::floor((room.width() - units * 4) / 2.0));
    QCOMPARE(board.top(), std::floor((room.height() - units * 3) / 2.0));
    Frame();
    QCOMPARE(Surface().BackSurface().size(), QSize(units * 4, units * 3));

    // A click beside the board is no cell; one just inside the board's left
    // edge is the first column of the row under it.
    Deal();
    // The first widget row of logical row 240, where row 5 of the tiles starts.
    const int y = static_cast<int>(std::ceil(board.top() + 240 * board.width() / 640));
    QTest::mouseClick(&Surface(), Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(board.left()) - 1, y));
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) QCOMPARE(main.BoardState().Tile(c, r).State, game::tsClosed);
    QCOMPARE(Surface().ToLogical(QPointF(board.left() - 1, y)).x(), -1);
    QCOMPARE(Surface().ToLogical(QPointF(board.left(), y)), QPoint(0, 240));
    QTest::mouseClick(&Surface(), Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(board.left()), y));
    QVERIFY(main.BoardState().Tile(1, 5).State != game::tsClosed);

    // The bars beside the board show the board's colour, the board the back surface.
    Frame();
    const QImage shown = Surface().grab().toImage();
    const QRgb backColor = qRgb(2, 130, 66);
    QCOMPARE(shown.pixel(2, y) & 0xFFFFFF, backColor & 0xFFFFFF);
    QCOMPARE(shown.pixel(room.width() - 3, y) & 0xFFFFFF, backColor & 0xFFFFFF);
    const QPoint inside(static_cast<int>(board.left()) + 200, static_cast<int>(board.top()) + 100);
    QCOMPARE(shown.pixel(inside) & 0xFFFFFF,
             Surface().BackSurface().pixel(inside - board.topLeft().toPoint()) & 0xFFFFFF);
    QVERIFY(session_->CurrentSettings().FullScreen);

    // The zoom keys do nothing here; Escape leaves, back to the window as it was.
    Key(Qt::Key_Minus);
    Key(Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(!main.isFullScreen());
    QTRY_COMPARE(main.frameGeometry(), windowed);
    QCOMPARE(Surface().size(), QSize(960, 720));
    QCOMPARE(main.minimumSize(), main.maximumSize());
    QVERIFY(!session_->CurrentSettings().FullScreen);
    // Escape in a window is no key of the window's.
    Key(Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(!main.isFullScreen());
    Close();
}

void ZoomTest::SettingsKeysOnlyWhenChosen() {
    // A file as the game has always written it, CR LF line breaks and all.
    const std::string original = "[Main]\r\nLibName=" + Path("tiles.dxg") + "\r\nWidth=8\r\nHeight=8\r\n";
    WriteBytes(Path("Quorvel.ini"), original);
    Start();
    Close();
    QCOMPARE(ReadBytes(Path("Quorvel.ini")), original);

    Start();
    Key(Qt::Key_Plus);
    Key(Qt::Key_F11, Qt::NoModifier);
    Close();
    QCOMPARE(ReadBytes(Path("Quorvel.ini")), original + "Zoom=125\r\nFullScreen=1\r\n");

    TfrmMain& main = Start();
    QCOMPARE(main.ZoomPercent(), 125);
    QVERIFY(main.isFullScreen());
    Key(Qt::Key_F11, Qt::NoModifier);
    Key(Qt::Key_0);
    Close();
    QCOMPARE(ReadBytes(Path("Quorvel.ini")), original);
}

void ZoomTest::SettingsAndCommandLineChooseTheStartView() {
    WriteBytes(Path("Quorvel.ini"), "[Main]\nLibName=" + Path("tiles.dxg") + "\nZoom=150\nFullScreen=1\n");
    struct Case {
        std::optional<int> zoom;
        std::optional<bool> fullScreen;
        int wantZoom;
        bool wantFullScreen;
    };
    // 1000 % does not fit: the largest step that does.
    const Case cases[] = {{{}, {}, 150, true}, {125, false, 125, false}, {1000, {}, 200, true}};
    for (const Case& c : cases) {
        TfrmMain& main = Start(c.zoom, c.fullScreen);
        QCOMPARE(main.ZoomPercent(), c.wantZoom);
        QCOMPARE(main.isFullScreen(), c.wantFullScreen);
        // What the command line asked is not kept.
        QCOMPARE(session_->CurrentSettings().Zoom, 150);
        forms_.Destroy();
    }
}

// Written out instead of using QTEST_MAIN because Qt picks its platform and screens while
// QApplication is constructed, so the environment has to be ready before that.
int main(int argc, char** argv) {
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("zt-zoom-screen-" + std::to_string(::getpid()) + ".json");
    {
        // The block closes the stream, so the file is complete before Qt reads it.
        std::ofstream out(config);
        out << R"({"screens": [{"name": "hd", "x": 0, "y": 0, "width": 1920, "height": 1080,
  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str());
    // A scale factor inherited from the environment would change the screen's logical size and
    // upset the expected numbers.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    int status = 0;
    {
        QApplication app(argc, argv);
        ZoomTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    std::error_code ignored;
    std::filesystem::remove(config, ignored);
    return status;
}

// A library's twin NAME@2x.dxg is read only once the board has more device
// pixels than logical ones, and drawn only when it is the player's or root's,
// was written with the library (marked with its bytes) and matches it.
void ZoomTest::TilesOfTwicePixelsAreDrawnOnlyWhenZoomed() {
    const std::uint32_t twinBase = 0x402010;
    enum class Twin { Marked, NameAlone, OfTheOldLibrary, AnotherUsers };
    const struct {
        const char* what;
        int twinCount;
        Twin twin;
        bool drawn;
    } cases[] = {
        {"written with the library", 40, Twin::Marked, true},
        {"one picture short", 39, Twin::Marked, false},
        {"the right name alone", 40, Twin::NameAlone, false},
        {"left from the library packed before", 40, Twin::OfTheOldLibrary, false},
        {"another user's in a shared folder", 40, Twin::AnotherUsers, false},
    };
    for (const auto& c : cases) {
        qInfo() << c.what;
        const std::string library = Path("tiles.dxg"), twinPath = Path("tiles@2x.dxg");
        zt::testing::WriteTestLibrary(twinPath, c.twinCount, 2, twinBase, c.twin == Twin::NameAlone ? "" : library);
        // The same pictures packed again, in another order: other bytes.
        if (c.twin == Twin::OfTheOldLibrary) zt::testing::WriteTestLibrary(library, 40, 1, 0x203040 + 0x1F0B07u);
        if (c.twin == Twin::AnotherUsers) QCOMPARE(::chown(twinPath.c_str(), 4242, 4242), 0);
        TfrmMain& main = Start();
        const pictures::TPictureCollection& twin = *main.Controls().TileImages2x;
        Deal();
        Frame();
        QCOMPARE(twin.Count(), 0);
        Key(Qt::Key_Plus);
        Key(Qt::Key_Plus);  // 150 %
        Frame();
        QCOMPARE(main.ZoomPercent(), 150);
        QCOMPARE(twin.Count(), c.drawn ? 40 : 0);
        // Every closed tile shows picture 0, the back.
        const game::testing::Point centre = game::testing::CellCentre(main.BoardState().Layout(), 2, 2);
        const qreal ratio = Surface().Ratio();
        const QRgb shown =
            Surface().BackSurface().pixel(static_cast<int>(centre.X * ratio), static_cast<int>(centre.Y * ratio));
        const std::uint32_t libraryBase = c.twin == Twin::OfTheOldLibrary ? 0x203040 + 0x1F0B07u : 0x203040;
        QCOMPARE(shown | 0xFF000000u,
                 c.drawn ? zt::testing::TestColour(0, twinBase) : zt::testing::TestColour(0, libraryBase));
        Close();
        forms_.Destroy();
        std::filesystem::remove(Path("Quorvel.ini"));
        zt::testing::WriteTestLibrary(library, 40);
    }
}

// Zoomed in English, the title of twice the pixels comes from a thread of
// its own: the first frame shows the title enlarged, the sharper one comes
// next, the same as drawn at once; a deal before it came waits for it.
void ZoomTest::SharperTitleComesFromAThreadOfItsOwn() {
    QVERIFY(UseLanguage(Language::English));
    pictures::TPictureCollection drawn;
    ReadBuiltInArt(BuiltInArt::TitleTwice, Language::English, drawn);
    QCOMPARE(drawn.Count(), 1);
    QImage sharp(1280, 960, QImage::Format_RGB32);
    drawn.Item(0).Picture->ToArgb32(0, 0, 1280, 960, reinterpret_cast<std::uint32_t*>(sharp.bits()),
                                    sharp.bytesPerLine() / 4);
    const auto shown = [this] { return Surface().BackSurface().convertToFormat(QImage::Format_RGB32); };
    // The deal's first fade frame, the title going out over the board.
    const auto fading = [&] {
        Key(Qt::Key_F2, Qt::NoModifier);
        now_ += 1000;
        Frame();
        return shown();
    };

    Start(200);
    QCOMPARE(Surface().Ratio(), 2.0);
    QVERIFY(shown() == sharp);  // drawn at once
    const QImage fadeDrawnAtOnce = fading();
    Close();

    sharperTitleOnAThread_ = true;
    now_ = 1000;
    Start(200);
    QVERIFY(shown() != sharp);
    QTRY_VERIFY_WITH_TIMEOUT((Frame(), shown() == sharp), 5000);
    Close();

    now_ = 1000;
    Start(200);
    QVERIFY(fading() == fadeDrawnAtOnce);
    Close();
    sharperTitleOnAThread_ = false;
    UseLanguage(Language::Russian);
}

#include "ZoomTest.moc"

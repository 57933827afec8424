// SPDX-License-Identifier: GPL-3.0-or-later
// The main window started for real in a temporary folder, with a driven
// clock, frames run by the test, and message boxes and the open-file dialog
// answered by fakes; the game's own dialogs are answered on screen.
#include <QAccessible>
#include <QAction>
#include <QCompleter>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <functional>
#include <optional>

#include "game/Random.h"
#include "records/RecordsFile.h"
#include "records/Session.h"
#include "records/Settings.h"
#include "tests/game/CellCentre.h"
#include "tests/records/Wins.h"
#include "tests/ui/WindowFakes.h"
#include "ui/Application.h"
#include "ui/BuiltInArt.h"
#include "ui/Dialogs.h"
#include "ui/Keys.h"
#include "ui/Language.h"
#include "ui/Main.h"
#include "ui/Sound.h"
#include "ui/SpinEdit.h"
#include "ui/surface/DrawSurface.h"

using namespace zt;
using namespace zt::ui;

namespace {

// Declared ahead because ListeningSink::Tell calls it, while the body stands further down beside
// the two lists it fills. Both places are in this file's unnamed namespace, so they name the same
// function.
void Hear(QAccessibleEvent* event);

// Stands in for a screen reader while a test listens (Listening below); every
// window the tests start tells it.
struct ListeningSink final : AnnouncementSink {
    // Off by default, so a test without a Listening object runs its windows as if no screen reader
    // were there. Listening switches it on in its constructor and off in its destructor.
    bool on = false;
    bool Listens() const override { return on; }
    void Tell(QAccessibleEvent* event) override { Hear(event); }
};
// One sink for the whole run: Start() hands this object to each window it creates, and Listening
// reaches it without knowing the window. A test may therefore begin to listen before or after its
// window exists.
const auto listeningSink = std::make_shared<ListeningSink>();

// Answers the modal dialogs that come up, in order, from the event loop.
class ModalAnswerer {
public:
    using Handler = std::function<void(QWidget* dialog)>;
    // The timer runs on real time, not on the test's driven clock, and ticks only while some event
    // loop runs. That is enough, because a modal dialog spins its own loop: while the test is
    // stuck inside trigger() or Advance(), Poll() still gets its turn every 5 ms or so.
    ModalAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    // Queue the handler before the action that opens the dialog, since that action does not return
    // until the dialog is gone. Handlers run in the order queued, one for each dialog, and have to
    // close the dialog they get. They mostly capture the test's locals by reference, so those must
    // still be alive when the dialog comes up.
    void Expect(Handler handler) { handlers_.push_back(std::move(handler)); }
    // True once each expected dialog has come up, and also when nothing was expected. It does not
    // tell of surplus dialogs; those are counted in unexpected.
    bool Done() const { return handlers_.empty(); }
    // Dialogs that came up with no handler left. Tests that expect none create an answerer with no
    // handlers and compare this with 0 at the end.
    int unexpected = 0;

private:
    // Runs on each tick and handles at most one dialog. A tick with no modal widget, or with one
    // that is not visible yet, leaves the queue alone, so a handler is not spent before its dialog
    // is on screen.
    void Poll() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) return;
        // Closing the surplus dialog lets its nested loop end, so the test goes on to fail on its
        // count instead of hanging. This also clears up after a handler whose own check failed and
        // returned early with its dialog still open, if it was the last in the queue.
        if (handlers_.empty()) {
            ++unexpected;
            dialog->close();
            return;
        }
        // Taken off the queue before it is called, because a handler may run an event loop itself.
        // Poll() would then be entered again, and with the handler still at the front it would be
        // started a second time.
        Handler handler = std::move(handlers_.front());
        handlers_.pop_front();
        handler(dialog);
    }
    QTimer timer_;
    std::deque<Handler> handlers_;
};

// A snapshot of what the menu allows. One flag stands for all four size items because Menu()
// checks that they agree, and checked is the size item that carries the mark.
struct MenuState {
    bool start, stop, best, sizes, pictures;
    QAction* checked;
};

}  // namespace

class MainTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once, before the first init(). Title and icon are set for the application
    // as a whole, so they are not set again for each test.
    void initTestCase() {
        InitApplicationTitle();
        InitApplicationIcon();
    }
    // Qt Test runs init() and cleanup() around every test function, and around every row of the
    // data-driven ones, so each row starts with an empty folder, fresh fakes and no window.
    void init();
    void cleanup();

    void FirstStartWithoutSettings();
    // Qt Test pairs a slot with the one of the same name plus _data: that one fills a table, and
    // the test then runs once for each row, reading it with QFETCH.
    void StartSelectsSizeModeFromSettings_data();
    void StartSelectsSizeModeFromSettings();
    void MenuHasItsCaptionsAndOnlyTheF2Shortcut();
    void PresetItemsCheckAndEnableBest();
    void CustomDialogOkAndCancel_data();
    void CustomDialogOkAndCancel();
    void LoadTilesOutcomes();
    void DealStopAndRefusal();
    void F2DuringGameAndOnGameOver();
    void CustomGameEndSwitchesMenuInTwoSteps();
    void WholeSmallGameReachesNameAndBestDialogs();
    void StopDuringWinFadeRecordsNothing();
    void FailedSettingsSaveAtExitIsReportedAndRecordsStillSaved();
    void FrameTimerDrawsTheTitleOnItsOwn();
    void WholeSmallGameByKeyboardCountsAsByMouse();
    void BoardReadsThroughAccessibility();
    void TurnsPairsAndRefusedPressesAreSpoken();
    void BestListOpensOnTheWinnersRow();
    void KeysReachTheMenuTheRulesAndTheExit();
    void SoundAndTimeAreChosenByKeyAndKeptOnceChosen();
    void EffectsFollowWhatTheBoardSays();
    void NewGameAtOnceLeavesTheGameUnranked();
    void KeysEndTheDealFadeAClickDoesNot();
    void KeysSheetOpensFromBothKeys();
    void KeysReachDisabledItemsTheMouseDoesNot();
    void BoardHasTheFocusAfterEveryDialog();
    void StatusBarAndNoticesTellTheGame();
    // Last: they leave Qt's own Russian texts installed.
    void WholeSmallGameInEachLanguageSavesTheNameAsTyped_data();
    void WholeSmallGameInEachLanguageSavesTheNameAsTyped();
    void EnglishDefaultNameIsStoredAsTheRecordsName();
    void BundledSetIsNamedInTheLanguageAndAnotherSetAsItIs();

private:
    // Gives the full path of a file in this test's folder, whether or not the file exists. It
    // needs dir_, so it works from init() until cleanup().
    std::string Path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)).toStdString(); }
    void WriteSettings(const std::string& libName, int width, int height) const;
    TfrmMain& Start(MainOptions options = {}, std::string settingsPath = {});
    // What the program does after its message loop: the forms go, then the files are written.
    void Close();
    // Asks the window for its controls at each call instead of keeping them, so a test that starts
    // a second window gets that window's controls. It may not be called once the forms are
    // destroyed.
    MainControls Ui() const { return forms_.main->Controls(); }
    Dialogs& Forms() const { return forms_.dialogs->Get(); }
    // Calls the frame timer's handler directly. Start() leaves the real timer off, so in windows
    // from Start() a frame runs just when a test asks for one.
    void Frame() { forms_.main->DXTimerTimer(1); }
    // Moves the clock in one jump and then runs a single frame, which sees all the time passed at
    // once: Advance(4100) is one frame, not a hundred. The sum wraps past the 32-bit limit by
    // design. If that frame opens dialogs, the call returns only after they have been answered.
    void Advance(std::uint32_t ms) {
        now_ += ms;
        Frame();
    }
    MenuState Menu() const;
    void ClickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton);
    // Moves the focus frame to (col, row) with the keys a player would use.
    void KeyTo(int col, int row);
    // The cells of each face on the board, in face order.
    std::vector<std::array<std::pair<int, int>, 2>> Pairs() const;
    // C closed, O open or opening, M matched, c closing.
    QString States() const;
    // Plays every pair in board order; the last one starts the win fade.
    void PlayAllPairs();
    void Deal();

    std::unique_ptr<QTemporaryDir> dir_;
    // The clock in milliseconds. Start() gives the window a callback that reads this field through
    // the test object, so a change here is seen at the next reading.
    std::uint32_t now_ = 0;
    // Shared with the window, so the boxes it showed can still be read after the window has been
    // destroyed, and Close() can add the errors of saving to the same list.
    std::shared_ptr<zt::testing::RecordedMessages> messages_;
    std::shared_ptr<zt::testing::AnsweringOpenDialog> open_;
    // The forms are created over this session, so it has to outlive them. Declaring it before
    // forms_ gives that order on destruction too, as members go in reverse.
    std::unique_ptr<records::Session> session_;
    ui::Forms forms_;
};

void MainTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // This is 4096 ms before the 32-bit counter runs over. The first Deal() adds 4100, which
    // brings the clock to 4, so the deal's fade begins before the wrap and ends after it. Times
    // compared directly instead of by unsigned difference would break here.
    now_ = 0xFFFFF000u;  // the clock wraps during the test
    messages_ = std::make_shared<zt::testing::RecordedMessages>();
    open_ = std::make_shared<zt::testing::AnsweringOpenDialog>();
}

void MainTest::cleanup() {
    // The forms go first because they were created over the session, and the folder goes last
    // because destroying QTemporaryDir deletes it with all the files in it. After a test that
    // called Close() the forms are already gone, and Destroy() is simply called again.
    forms_.Destroy();
    session_.reset();
    dir_.reset();
}

void MainTest::Close() {
    forms_.Destroy();
    // Whatever Save() reports goes to the same recorded boxes, with no parent window because the
    // forms are already destroyed. The session itself is kept, so a test can still read it or go
    // on to another Start().
    if (session_) ShowApplicationErrors(*messages_, nullptr, session_->Save());
}

// Has to be called before Start(), which loads the settings once. The stream is closed when the
// function returns, so the text is on disk by then. A test that leaves this call out gets the
// program's first start, with no settings file.
void MainTest::WriteSettings(const std::string& libName, int width, int height) const {
    std::ofstream out(Path("Quorvel.ini"));
    out << "[Main]\nLibName=" << libName << "\nWidth=" << width << "\nHeight=" << height << "\n";
}

// Every test but one gets its window here. It loads the session from the test's folder, replaces
// the clock, the random numbers, the message boxes, the file dialog and the screen reader with
// test versions, and returns with the window shown and active. Other options a test passes in,
// such as Sounds or BundledLibrary, are kept.
TfrmMain& MainTest::Start(MainOptions options, std::string settingsPath) {
    if (settingsPath.empty()) settingsPath = Path("Quorvel.ini");
    // This assignment destroys the session of an earlier start. A test that starts twice must
    // therefore get rid of the first forms beforehand, with forms_.Destroy() or Close().
    session_ = std::make_unique<records::Session>(settingsPath, Path("Quorvel.cnf"));
    session_->Load();
    options.Now = [this] { return now_; };
    // A new generator with the same seed for each start makes equal starts deal equal boards,
    // which the comparison of keyboard and mouse relies on. It is held by a shared pointer because
    // std::function may copy the callback, and all copies have to draw from one sequence.
    auto random = std::make_shared<game::Random>(20261215u);
    options.Random = [random](int n) { return (*random)(n); };
    options.Messages = messages_;
    options.OpenDialog = open_;
    // Without this, real frames would mix with those the tests run, and the state after Advance()
    // would depend on how fast the machine is.
    options.TimerEnabled = false;
    options.Announcements = listeningSink;
    forms_ = CreateForms(*session_, std::move(options));
    TfrmMain& main = *forms_.main;
    main.show();
    main.activateWindow();
    // The function behind QVERIFY is called directly because the macro contains a plain return,
    // which does not compile in a function that returns a value. A failure is recorded, but the
    // window is still returned and the test runs on.
    QTest::qVerify(QTest::qWaitForWindowActive(&main), "qWaitForWindowActive(&main)", "main window not active",
                   __FILE__, __LINE__);
    return main;
}

// Reads the menu into one value for CHECK_MENU and checks two rules on the way: the four size
// items are enabled or disabled together, and exactly one of them is checked.
MenuState MainTest::Menu() const {
    const MainControls m = Ui();
    const bool sizes = m.mnuEasy->isEnabled();
    for (QAction* item : {m.mnuMedium, m.mnuHard, m.mnuCustom}) {
        QTest::qVerify(item->isEnabled() == sizes, "item->isEnabled() == sizes", "size items disagree", __FILE__,
                       __LINE__);
    }
    QAction* checked = nullptr;
    int count = 0;
    for (QAction* item : {m.mnuEasy, m.mnuMedium, m.mnuHard, m.mnuCustom}) {
        if (item->isChecked()) {
            checked = item;
            ++count;
        }
    }
    // With no item checked the pointer stays null, and with several it is the last one. Both cases
    // are reported here, before the caller compares the item.
    QTest::qVerify(count == 1, "count == 1", "not exactly one size item checked", __FILE__, __LINE__);
    return {m.mnuNew->isEnabled(),      m.mnuStop->isEnabled(),
            m.mnuBest->isEnabled(),     sizes,
            m.mnuPictures->isEnabled(), checked};
}

// A macro, so that a failed QCOMPARE names the line of the test that used it and returns from that
// test. The loop that runs once makes it a single statement. The arguments are, in order, whether
// the start, stop, best list, size and picture items are enabled, and then the size item that
// should be checked.
#define CHECK_MENU(start_, stop_, best_, sizes_, pictures_, checked_) \
    do {                                                              \
        const MenuState s = Menu();                                   \
        QCOMPARE(s.start, start_);                                    \
        QCOMPARE(s.stop, stop_);                                      \
        QCOMPARE(s.best, best_);                                      \
        QCOMPARE(s.sizes, sizes_);                                    \
        QCOMPARE(s.pictures, pictures_);                              \
        QCOMPARE(s.checked, checked_);                                \
    } while (false)

// Columns and rows count from 1. The point comes from the board's own layout, so the same call
// fits every board size. On the title there are no tiles and the click is just a press somewhere
// on the picture, which asks for a deal.
void MainTest::ClickCell(int col, int row, Qt::MouseButton button) {
    const game::Board& g = forms_.main->BoardState();
    const game::testing::Point at = game::testing::CellCentre(g.Layout(), col, row);
    QTest::mouseClick(Ui().DXDraw, button, Qt::NoModifier, QPoint(at.X, at.Y));
}

// Starts a game by F2 from the title or the game-over screen and skips the fade, 4100 ms being
// enough to end it. The checks are inside a helper, so a failed one leaves only the helper: the
// calling test goes on, already marked as failed.
void MainTest::Deal() {
    QTest::keyClick(forms_.main.get(), Qt::Key_F2);
    QVERIFY(forms_.main->BoardState().GameMode() == game::gmTitleToBoard ||
            forms_.main->BoardState().GameMode() == game::gmGameOverToBoard);
    Advance(4100);
    QCOMPARE(forms_.main->BoardState().GameMode(), game::gmPlaying);
}

// Finds the two cells of each face by looking at the board, and clicks them one after the other. A
// fresh board takes two moves a pair, so 4 x 4 ends with 16. Start it with no single tile lying
// open, or the first click would complete someone else's turn. Pairs already found may stay:
// clicks on them count nothing and the check for a found tile still holds.
void MainTest::PlayAllPairs() {
    const game::Board& g = forms_.main->BoardState();
    // Faces are looked for from index 1 up to the last picture. With a library of 3 on a 2 x 2
    // board, pictures 1 and 2 are the two pairs.
    for (int picture = 1; picture < Ui().TileImages->Count(); ++picture) {
        std::vector<std::pair<int, int>> cells;
        for (int row = 1; row <= g.BoardHeight(); ++row)
            for (int col = 1; col <= g.BoardWidth(); ++col)
                if (g.Tile(col, row).PictureIndex == picture) cells.emplace_back(col, row);
        // A library may hold more pictures than the board needs. With 12 pictures on 4 x 4, eleven
        // indices are tried, eight are on the board and three are passed over here.
        if (cells.empty()) continue;
        QCOMPARE(cells.size(), std::size_t{2});
        ClickCell(cells[0].first, cells[0].second, Qt::LeftButton);
        Advance(700);
        ClickCell(cells[1].first, cells[1].second, Qt::RightButton);  // any button
        // Each wait of 700 ms lets the turning tile come to rest. The state below reads as matched
        // only after the second tile has finished turning.
        Advance(700);
        QCOMPARE(g.Tile(cells[0].first, cells[0].second).State, game::tsMatched);
    }
}

void MainTest::FirstStartWithoutSettings() {
    TfrmMain& main = Start();
    QCOMPARE(messages_->boxes, QStringList{"Ощибка загрузки картинок|Файл с картинками не найден !"});
    // Without pictures the start item is off, while the sizes and the picture dialog stay open to
    // the player. The best list is on because 4 x 4 is one of the three preset sizes.
    CHECK_MENU(false, false, true, true, true, Ui().mnuEasy);
    QCOMPARE(main.BoardState().BoardWidth(), 4);
    QCOMPARE(main.BoardState().BoardHeight(), 4);
    QCOMPARE(main.BoardState().SizeMode(), game::smSmall);
    QCOMPARE(session_->CurrentSettings().LibName, std::string());
    QCOMPARE(main.windowTitle(), QStringLiteral("Zantrope by Velmora team"));
    QCOMPARE(Ui().DXDraw->size(), QSize(640, 480));
    // QRect::bottom() is the last row inside the rectangle, hence the 1: the drawing area has to
    // end exactly at the window's lower edge. Equal minimum and maximum sizes below mean that the
    // window cannot be resized.
    QCOMPARE(Ui().DXDraw->geometry().bottom() + 1, main.height());
    QCOMPARE(main.minimumSize(), main.maximumSize());
    QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(main.windowFlags() & Qt::WindowMinimizeButtonHint);

    // A press on the title with no pictures: the deal refuses, nothing else moves.
    messages_->boxes.clear();
    ClickCell(1, 1);
    QCOMPARE(messages_->boxes, QStringList{"Извините, игры не будет !|Нет такого количества картинок !"});
    QCOMPARE(main.BoardState().GameMode(), game::gmTitle);
    CHECK_MENU(false, false, true, true, true, Ui().mnuEasy);

    Close();
    const records::Settings saved = records::LoadSettings(Path("Quorvel.ini"));
    QCOMPARE(saved.LibName, std::string());
    QCOMPARE(saved.Width, 4);
    QCOMPARE(saved.Height, 4);
    QFile records(QString::fromStdString(Path("Quorvel.cnf")));
    QVERIFY(records.open(QIODevice::ReadOnly));
    // With no game won the records file is still written, as twelve zero bytes.
    QCOMPARE(records.readAll(), QByteArray(12, '\0'));
}

void MainTest::StartSelectsSizeModeFromSettings_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("mode");
    // The mode travels as an int because that is the column's type. The test uses the number
    // twice: to choose the expected menu item and to tell the custom size, which has no best list,
    // from the others.
    QTest::newRow("6x6") << 6 << 6 << int(game::smMedium);
    QTest::newRow("8x8") << 8 << 8 << int(game::smLarge);
    QTest::newRow("5x4") << 5 << 4 << int(game::smCustom);
    QTest::newRow("4x4") << 4 << 4 << int(game::smSmall);
}

void MainTest::StartSelectsSizeModeFromSettings() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, mode);
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 40);
    WriteSettings(Path("tiles.dxg"), width, height);
    TfrmMain& main = Start();
    QVERIFY(messages_->boxes.isEmpty());
    // Indexed by the size mode, so the test passes only while the values run small, medium, large,
    // custom from 0. Keep this order if the enumeration changes.
    QAction* items[] = {Ui().mnuEasy, Ui().mnuMedium, Ui().mnuHard, Ui().mnuCustom};
    CHECK_MENU(true, false, mode != game::smCustom, true, true, items[mode]);
    QCOMPARE(main.BoardState().BoardWidth(), width);
    QCOMPARE(main.BoardState().BoardHeight(), height);
    QCOMPARE(session_->CurrentSettings().LibName, Path("tiles.dxg"));
    QCOMPARE(Ui().TileImages->Count(), 40);
}

void MainTest::MenuHasItsCaptionsAndOnlyTheF2Shortcut() {
    Start();
    const QList<QAction*> menus = Ui().MainMenu1->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("Игра"));
    QCOMPARE(menus[1]->text(), QStringLiteral("Настройка"));
    QCOMPARE(menus[2]->text(), QStringLiteral("Помощь"));
    // Writes a menu as a list of texts with a dash for each separator, so that one comparison
    // covers captions, order and grouping.
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* item : menu->actions()) list << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return list;
    };
    QCOMPARE(captions(Ui().mnuGame), (QStringList{"Начать", "Остановить", "-", "Лучшие из лучших...", "-", "Выход"}));
    QCOMPARE(captions(Ui().mnuSetup),
             (QStringList{"Маленькая", "Средняя", "Большая", "-", "Своя...", "-", "Картинки..."}));
    QCOMPARE(captions(Ui().mnuHelp), (QStringList{"О программе...", "Правила игры..."}));
    // F2 is the only shortcut; no caption carries an access key.
    for (QMenu* menu : {Ui().mnuGame, Ui().mnuSetup, Ui().mnuHelp}) {
        for (QAction* item : menu->actions()) {
            QVERIFY(!item->text().contains(u'&'));
            // Every other item must have an empty shortcut. Other keys work too, as later tests
            // show, but they are not attached to the menu items.
            QCOMPARE(item->shortcut(), item == Ui().mnuNew ? QKeySequence(Qt::Key_F2) : QKeySequence());
        }
    }
    for (QAction* item : {Ui().mnuEasy, Ui().mnuMedium, Ui().mnuHard, Ui().mnuCustom}) QVERIFY(item->isCheckable());
    QVERIFY(!Ui().mnuPictures->isCheckable());
}

void MainTest::PresetItemsCheckAndEnableBest() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 40);
    WriteSettings(Path("tiles.dxg"), 5, 4);
    TfrmMain& main = Start();
    // The start on 5 x 4 matters: a custom size has the best list off, so the first preset chosen
    // below has to switch it on.
    CHECK_MENU(true, false, false, true, true, Ui().mnuCustom);
    struct Row {
        QAction* item;
        int side;
    };
    // The order from large to small makes each step a real change of size, from 5 x 4 to 8, 6 and
    // then 4 on a side.
    for (const Row& row : {Row{Ui().mnuHard, 8}, Row{Ui().mnuMedium, 6}, Row{Ui().mnuEasy, 4}}) {
        row.item->trigger();
        CHECK_MENU(true, false, true, true, true, row.item);
        QCOMPARE(main.BoardState().BoardWidth(), row.side);
        QCOMPARE(main.BoardState().BoardHeight(), row.side);
    }
}

void MainTest::CustomDialogOkAndCancel_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("how");  // 0 OK, 1 Cancel, 2 close button, 3 Escape
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("boardWidth");
    QTest::addColumn<int>("boardHeight");
    // Typing a preset size into the custom dialog selects that preset: 8 x 8 checks the large item
    // and not the custom one, and so has the best list on.
    QTest::newRow("ok 8x8") << 8 << 8 << 0 << int(game::smLarge) << 8 << 8;
    QTest::newRow("ok 6x6") << 6 << 6 << 0 << int(game::smMedium) << 6 << 6;
    QTest::newRow("ok 5x4") << 5 << 4 << 0 << int(game::smCustom) << 5 << 4;
    // The three rows that do not confirm type 5 x 4 as well, and expect the board to stay at 4 x
    // 4. The typed numbers must be dropped whichever way the dialog is left.
    QTest::newRow("cancel") << 5 << 4 << 1 << int(game::smSmall) << 4 << 4;
    QTest::newRow("close") << 5 << 4 << 2 << int(game::smSmall) << 4 << 4;
    QTest::newRow("escape") << 5 << 4 << 3 << int(game::smSmall) << 4 << 4;
}

void MainTest::CustomDialogOkAndCancel() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, how);
    QFETCH(int, mode);
    QFETCH(int, boardWidth);
    QFETCH(int, boardHeight);
    TfrmMain& main = Start();
    ModalAnswerer answers;
    bool preloaded = false;
    // Runs inside the trigger() call below, while the dialog is up. What it sees is kept in a
    // local and checked after the dialog is gone, because a failed check in here would leave only
    // the handler and not the test.
    answers.Expect([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(&Forms().frmSetup));
        preloaded = Forms().frmSetup.edtWidth->Text() == "4" && Forms().frmSetup.edtHeight->Text() == "4";
        Forms().frmSetup.edtWidth->SetValue(width);
        Forms().frmSetup.edtHeight->SetValue(height);
        // The four ways a player can leave the dialog, chosen by the row: the OK button, the
        // cancel button, the window's close button and Escape.
        switch (how) {
            case 0: Forms().frmSetup.btnOk->click(); break;
            case 1: Forms().frmSetup.BitBtn2->click(); break;
            case 2: Forms().frmSetup.close(); break;
            default: QTest::keyClick(&Forms().frmSetup, Qt::Key_Escape); break;
        }
    });
    Ui().mnuCustom->trigger();
    QVERIFY(answers.Done());
    QVERIFY(preloaded);
    QAction* items[] = {Ui().mnuEasy, Ui().mnuMedium, Ui().mnuHard, Ui().mnuCustom};
    // The start item is off in every row because no picture library was written for this test.
    // Choosing a size does not switch it on.
    CHECK_MENU(false, false, mode != game::smCustom, true, true, items[mode]);
    QCOMPARE(main.BoardState().BoardWidth(), boardWidth);
    QCOMPARE(main.BoardState().BoardHeight(), boardHeight);
}

// Goes through the outcomes of choosing a library in one window, each step beginning from the
// state the last one left. The order matters: the successful load near the end restores the
// pictures that the missing file must then leave alone.
void MainTest::LoadTilesOutcomes() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 10);
    zt::testing::WriteTestLibrary(Path("one.dxg"), 1);
    { std::ofstream(Path("bad.dxg")) << "not a library"; }
    WriteSettings(Path("tiles.dxg"), 4, 4);
    Start();
    CHECK_MENU(true, false, true, true, true, Ui().mnuEasy);

    // Cancelled: nothing changes.
    Ui().mnuPictures->trigger();
    // The fake dialog has been given no answer yet, and the program sees that as a cancelled
    // choice.
    QVERIFY(messages_->boxes.isEmpty());
    QCOMPARE(Ui().TileImages->Count(), 10);

    // Damaged: the application's error box; menu and LibName keep their state.
    open_->answer = QString::fromStdString(Path("bad.dxg"));
    Ui().mnuPictures->trigger();
    QCOMPARE(messages_->boxes, QStringList{"Zantrope from Velmora team|Invalid stream format."});
    CHECK_MENU(true, false, true, true, true, Ui().mnuEasy);
    QCOMPARE(session_->CurrentSettings().LibName, Path("tiles.dxg"));
    QCOMPARE(Ui().TileImages->Count(), 0);

    // Fewer than two pictures.
    messages_->boxes.clear();
    open_->answer = QString::fromStdString(Path("one.dxg"));
    Ui().mnuPictures->trigger();
    QCOMPARE(messages_->boxes, QStringList{"Ошибка загрузки картинок|Картинки не загружены !"});
    // One picture makes no game: the start item goes off and the library's name is forgotten,
    // unlike with the damaged file above, where both were kept.
    CHECK_MENU(false, false, true, true, true, Ui().mnuEasy);
    QCOMPARE(session_->CurrentSettings().LibName, std::string());

    // Loaded.
    messages_->boxes.clear();
    open_->answer = QString::fromStdString(Path("tiles.dxg"));
    Ui().mnuPictures->trigger();
    QVERIFY(messages_->boxes.isEmpty());
    CHECK_MENU(true, false, true, true, true, Ui().mnuEasy);
    QCOMPARE(session_->CurrentSettings().LibName, Path("tiles.dxg"));

    // Missing: the pictures and LibName stay, "Начать" and "Остановить" go off.
    open_->answer = QString::fromStdString(Path("gone.dxg"));
    Ui().mnuPictures->trigger();
    QCOMPARE(messages_->boxes, QStringList{"Ощибка загрузки картинок|Файл с картинками не найден !"});
    CHECK_MENU(false, false, true, true, true, Ui().mnuEasy);
    QCOMPARE(session_->CurrentSettings().LibName, Path("tiles.dxg"));
    QCOMPARE(Ui().TileImages->Count(), 10);
}

// A 4 x 4 board needs 8 different faces and a 6 x 6 board needs 18. The start item is on for both
// sizes with this library, and the shortage is noticed only when a deal is asked for.
void MainTest::DealStopAndRefusal() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 10);  // enough for 4 x 4, not for 6 x 6
    WriteSettings(Path("tiles.dxg"), 6, 6);
    TfrmMain& main = Start();
    CHECK_MENU(true, false, true, true, true, Ui().mnuMedium);
    Ui().mnuNew->trigger();
    // The refusal is a message and nothing more. The game stays on the title, and the menu is the
    // same as before the attempt.
    QCOMPARE(messages_->boxes, QStringList{"Извините, игры не будет !|Нет такого количества картинок !"});
    QCOMPARE(main.BoardState().GameMode(), game::gmTitle);
    CHECK_MENU(true, false, true, true, true, Ui().mnuMedium);

    Ui().mnuEasy->trigger();
    Ui().mnuNew->trigger();
    QCOMPARE(main.BoardState().GameMode(), game::gmTitleToBoard);
    CHECK_MENU(false, true, true, false, false, Ui().mnuEasy);
    // Brings the stop into the middle of the deal's fade. The stop during play is tested
    // separately below, after Deal() has let the fade end.
    Advance(100);
    Ui().mnuStop->trigger();
    QCOMPARE(main.BoardState().GameMode(), game::gmTitle);
    CHECK_MENU(true, false, true, true, true, Ui().mnuEasy);

    // A stop during play.
    Deal();
    CHECK_MENU(false, true, true, false, false, Ui().mnuEasy);
    Ui().mnuStop->trigger();
    QCOMPARE(main.BoardState().GameMode(), game::gmTitle);
    CHECK_MENU(true, false, true, true, true, Ui().mnuEasy);
}

void MainTest::F2DuringGameAndOnGameOver() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 3);
    WriteSettings(Path("tiles.dxg"), 2, 2);
    TfrmMain& main = Start();
    Deal();
    // Kept as evidence that F2 was ignored during play: a new deal would have set a new start of
    // the fade. The 50 ms before the key make sure the two times would differ.
    const std::uint32_t fadeStart = main.BoardState().FadeStart();
    Advance(50);
    QTest::keyClick(&main, Qt::Key_F2);  // "Начать" is off
    QCOMPARE(main.BoardState().GameMode(), game::gmPlaying);
    QCOMPARE(main.BoardState().FadeStart(), fadeStart);
    PlayAllPairs();
    QCOMPARE(main.BoardState().GameMode(), game::gmBoardToGameOver);
    // The menu's start item is still off during the win fade, so the shortcut does nothing there
    // either. It works again on the game-over screen, and the count of moves is then back at 0.
    QTest::keyClick(&main, Qt::Key_F2);
    QCOMPARE(main.BoardState().GameMode(), game::gmBoardToGameOver);
    Advance(4200);
    QCOMPARE(main.BoardState().GameMode(), game::gmGameOver);
    QTest::keyClick(&main, Qt::Key_F2);
    QCOMPARE(main.BoardState().GameMode(), game::gmGameOverToBoard);
    QCOMPARE(main.BoardState().Moves(), 0);
}

void MainTest::CustomGameEndSwitchesMenuInTwoSteps() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 3);
    WriteSettings(Path("tiles.dxg"), 2, 2);
    TfrmMain& main = Start();
    CHECK_MENU(true, false, false, true, true, Ui().mnuCustom);
    ModalAnswerer answers;  // a custom board: no dialog may come up
    Deal();
    PlayAllPairs();
    QCOMPARE(main.BoardState().Moves(), 4);
    // The last pair has been found, but the menu still counts this as a running game: stop is on,
    // start and sizes are off. The best list is off because 2 x 2 is a custom size.
    CHECK_MENU(false, true, false, false, false, Ui().mnuCustom);
    Advance(2000);
    QCOMPARE(main.BoardState().GameMode(), game::gmBoardToGameOver);
    Advance(2200);  // the fade ends
    QCOMPARE(main.BoardState().GameMode(), game::gmGameOver);
    // First step, in the frame that ends the fade: start and stop change places, while sizes and
    // pictures stay off. The next frame brings the second step.
    CHECK_MENU(true, false, false, false, false, Ui().mnuCustom);
    Advance(33);  // the first game-over frame
    CHECK_MENU(true, false, false, true, true, Ui().mnuCustom);
    // A dialog would show itself only to a running event loop, so the answerer's 5 ms timer is
    // given a few ticks before its count is read.
    QTest::qWait(20);
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(session_->BestTables()[0].size(), std::size_t{0});
}

void MainTest::WholeSmallGameReachesNameAndBestDialogs() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    Deal();
    PlayAllPairs();
    QCOMPARE(main.BoardState().Moves(), 16);
    QCOMPARE(main.BoardState().GameMode(), game::gmBoardToGameOver);

    // Must exist before the Advance(4200) below, because that one frame opens the name dialog and
    // then the best list, and returns after both are closed.
    ModalAnswerer answers;
    bool nameShownWithDefault = false;
    bool gameOverFrameInsideDialog = false;
    bool rankingMenuInsideDialog = false;
    QString nomination;
    QStringList lines;
    answers.Expect([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(&Forms().frmName));
        nameShownWithDefault = Forms().frmName.edtName->text() == QStringLiteral("Аноним");
        // Frames keep running behind the dialog and free the menu.
        Advance(33);
        // Read after a frame run from inside the handler, so one frame is nested in another here.
        // It shows that sizes and pictures are freed while the ranking still waits for the name.
        gameOverFrameInsideDialog = Ui().mnuPictures->isEnabled() && Ui().mnuEasy->isEnabled();
        // "Начать" and "Остановить" switch only once the ranking is done.
        rankingMenuInsideDialog = !Ui().mnuNew->isEnabled() && Ui().mnuStop->isEnabled();
        Forms().frmName.edtName->setText(QStringLiteral("Тестер"));
        QTest::keyClick(Forms().frmName.edtName, Qt::Key_Return);
    });
    answers.Expect([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(&Forms().frmBest));
        nomination = Forms().frmBest.lblNomination->text();
        for (int i = 0; i < Forms().frmBest.lstBest->count(); ++i) lines << Forms().frmBest.lstBest->item(i)->text();
        Forms().frmBest.BitBtn1->click();
    });
    Advance(4200);  // the win fade ends inside this frame, with both dialogs
    QVERIFY(answers.Done());
    QCOMPARE(answers.unexpected, 0);
    QVERIFY(nameShownWithDefault);
    QVERIFY(gameOverFrameInsideDialog);
    QVERIFY(rankingMenuInsideDialog);
    QCOMPARE(nomination, QStringLiteral("маленькая игра"));
    // A line of the list is 43 characters wide, with the name at the left and the moves at the
    // right. The name has 6 letters and the count 2 digits, which leaves 35 spaces between them.
    const QString expected = QStringLiteral("Тестер") + QString(43 - 6 - 2, u' ') + QStringLiteral("16");
    QCOMPARE(lines, QStringList{expected});
    CHECK_MENU(true, false, true, true, true, Ui().mnuEasy);

    // "Лучшие из лучших..." shows the same table.
    answers.Expect([&](QWidget*) {
        // Emptied first because the list is still full from the dialog after the win. The answerer
        // is used again: its queue had run dry, and one more handler makes it wait for one more
        // dialog.
        lines.clear();
        for (int i = 0; i < Forms().frmBest.lstBest->count(); ++i) lines << Forms().frmBest.lstBest->item(i)->text();
        Forms().frmBest.close();
    });
    Ui().mnuBest->trigger();
    QVERIFY(answers.Done());
    QCOMPARE(lines, QStringList{expected});

    // Closing writes both files.
    Ui().mnuClose->trigger();
    Close();
    // Read back from disk by the program's own loader, so this checks what was really written and
    // not what the session holds in memory.
    const records::BestTableSet saved = records::LoadBestTables(Path("Quorvel.cnf"));
    QCOMPARE(saved[0].size(), std::size_t{1});
    QCOMPARE(saved[0][0].Name, std::string("Тестер"));
    QCOMPARE(saved[0][0].Moves, 16);
    const records::Settings settings = records::LoadSettings(Path("Quorvel.ini"));
    QCOMPARE(settings.LibName, Path("tiles.dxg"));
    QCOMPARE(settings.Width, 4);
    QCOMPARE(settings.Height, 4);
}

void MainTest::StopDuringWinFadeRecordsNothing() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    ModalAnswerer answers;  // any dialog coming up is a failure
    Deal();
    PlayAllPairs();
    Advance(2000);
    QCOMPARE(main.BoardState().GameMode(), game::gmBoardToGameOver);
    // Stopping here gives up a game whose last pair has already been found. The score is taken at
    // the end of the fade, so a stop before that leaves nothing to rank.
    Ui().mnuStop->trigger();
    QCOMPARE(main.BoardState().GameMode(), game::gmTitle);
    CHECK_MENU(true, false, true, true, true, Ui().mnuEasy);
    // Five seconds in five frames carry the clock well past the moment the fade would have ended.
    // A win still pending would bring up the name dialog in one of them.
    for (int i = 0; i < 5; ++i) Advance(1000);
    QTest::qWait(20);
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(main.BoardState().GameMode(), game::gmTitle);
    QVERIFY(session_->BestTables()[0].empty());
    Close();
    QVERIFY(records::LoadBestTables(Path("Quorvel.cnf"))[0].empty());
}

void MainTest::FailedSettingsSaveAtExitIsReportedAndRecordsStillSaved() {
    Start({}, Path("no-such-folder/Quorvel.ini"));
    // Drops the message about missing pictures from the start, since the checks below count boxes.
    messages_->boxes.clear();
    // Puts a win of 40 moves into table 1 without playing it, so that there is a record whose
    // saving can be checked at the end.
    zt::testing::Play(session_->BestTables(), {{1, 40, "Ольга"}});
    // The window writes nothing and shows nothing on its way out.
    forms_.Destroy();
    QVERIFY(messages_->boxes.isEmpty());
    QVERIFY(!QFile::exists(QString::fromStdString(Path("Quorvel.cnf"))));

    // Here the files are written. The settings cannot be, as their folder does not exist, and that
    // must give one error box without keeping the records from being saved.
    Close();
    QCOMPARE(messages_->boxes.size(), 1);
    // The start and the end of the text are checked separately because the name of the temporary
    // folder between them is different in each run.
    QVERIFY2(messages_->boxes[0].startsWith("Zantrope from Velmora team|Unable to write to "),
             qPrintable(messages_->boxes[0]));
    QVERIFY(messages_->boxes[0].endsWith("no-such-folder/Quorvel.ini."));
    QCOMPARE(records::LoadBestTables(Path("Quorvel.cnf"))[1].size(), std::size_t{1});
}

void MainTest::FrameTimerDrawsTheTitleOnItsOwn() {
    // Builds the window without Start(), which would put in the driven clock and switch the timer
    // off. This test is about the window drawing by itself.
    session_ = std::make_unique<records::Session>(Path("Quorvel.ini"), Path("Quorvel.cnf"));
    session_->Load();
    MainOptions options;
    options.Messages = messages_;
    options.OpenDialog = open_;
    forms_ = CreateForms(*session_, std::move(options));  // the real clock and timer
    TfrmMain& main = *forms_.main;
    // No value means that nothing has been drawn so far, so the title seen below must come from a
    // frame of the window's own timer.
    QVERIFY(!main.Frames().DrawnMode().has_value());
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Lets the event loop run and looks again until the title is drawn or the time limit is
    // reached, as the moment of the first frame is not fixed here.
    QTRY_VERIFY(main.Frames().DrawnMode() == game::gmTitle);
}

void MainTest::KeyTo(int col, int row) {
    const game::Board& g = forms_.main->BoardState();
    QWidget* board = Ui().DXDraw;
    QVERIFY(board->hasFocus());
    if (!g.FocusShown()) QTest::keyClick(board, Qt::Key_Down);  // the first key only shows the frame
    // Home and End are used when the target lies in an edge column, so these two keys are tested
    // on the way. To reach (4, 2) from (1, 1) on a 4 x 4 board it presses End once and Down once.
    if (col == 1 && g.FocusCol() != 1) QTest::keyClick(board, Qt::Key_Home);
    if (col == g.BoardWidth() && g.FocusCol() != col) QTest::keyClick(board, Qt::Key_End);
    while (g.FocusCol() > col) QTest::keyClick(board, Qt::Key_Left);
    while (g.FocusCol() < col) QTest::keyClick(board, Qt::Key_Right);
    while (g.FocusRow() > row) QTest::keyClick(board, Qt::Key_Up);
    while (g.FocusRow() < row) QTest::keyClick(board, Qt::Key_Down);
    // The loops above end only when the frame arrives, so they depend on each arrow moving it by
    // one cell. A target outside the board, or an arrow that is ignored, would keep them going.
    QVERIFY(g.FocusShown());
    QCOMPARE(g.FocusCol(), col);
    QCOMPARE(g.FocusRow(), row);
}

// Takes the faces from the board itself, so a test knows where every pair lies without turning a
// tile. The result is a copy that stays right until the next deal, whatever is turned or found
// meanwhile. Within a pair the cells are in reading order, row by row.
std::vector<std::array<std::pair<int, int>, 2>> MainTest::Pairs() const {
    const game::Board& g = forms_.main->BoardState();
    std::vector<std::array<std::pair<int, int>, 2>> pairs;
    for (int picture = 1; picture < Ui().TileImages->Count(); ++picture) {
        std::vector<std::pair<int, int>> cells;
        for (int row = 1; row <= g.BoardHeight(); ++row)
            for (int col = 1; col <= g.BoardWidth(); ++col)
                if (g.Tile(col, row).PictureIndex == picture) cells.emplace_back(col, row);
        // A face that is not on the board has no cells and is left out. The tests that need every
        // pair of a 4 x 4 board compare the number of pairs with 8 first.
        if (cells.size() == 2) pairs.push_back({cells[0], cells[1]});
    }
    return pairs;
}

// One letter for each tile and a slash between rows, so that two boards can be compared as text. A
// fresh 4 x 4 board reads CCCC/CCCC/CCCC/CCCC. Open and opening share a letter because that
// difference is only a matter of time.
QString MainTest::States() const {
    const game::Board& g = forms_.main->BoardState();
    QString out;
    for (int row = 1; row <= g.BoardHeight(); ++row) {
        if (row > 1) out += u'/';
        for (int col = 1; col <= g.BoardWidth(); ++col) {
            switch (g.Tile(col, row).State) {
                case game::tsClosed: out += u'C'; break;
                case game::tsOpen:
                case game::tsOpening: out += u'O'; break;
                case game::tsMatched: out += u'M'; break;
                default: out += u'c'; break;
            }
        }
    }
    return out;
}

// The same game twice from the same deal: once with arrows, Home, End and
// Space alone, once with the mouse. Every press counts alike.
void MainTest::WholeSmallGameByKeyboardCountsAsByMouse() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    struct Step {
        int moves;
        QString states;
    };
    // Index 0 holds the run by keyboard and index 1 the run by mouse, one entry for each press.
    std::vector<Step> runs[2];
    for (const bool keyboard : {true, false}) {
        // Removes the window of the first run before Start() replaces the session it was created
        // over. The new start has the same seed, so the second run gets the same deal.
        forms_.Destroy();
        TfrmMain& main = Start();
        const game::Board& g = main.BoardState();
        if (keyboard)
            QTest::keyClick(Ui().DXDraw, Qt::Key_Space);  // the title: a deal
        else
            ClickCell(2, 2);
        QCOMPARE(g.GameMode(), game::gmTitleToBoard);
        Advance(4100);
        QCOMPARE(g.GameMode(), game::gmPlaying);
        if (keyboard) {
            // Keypad Enter is a screen reader's where-am-I key: it turns nothing.
            KeyTo(1, 1);
            QTest::keyClick(Ui().DXDraw, Qt::Key_Enter, Qt::KeypadModifier);
            Advance(700);
            QCOMPARE(g.Moves(), 0);
        }

        // Two faces that differ, opened and turned back one by one; every
        // pair; a press on a found tile, which counts nothing.
        const auto pairs = Pairs();
        QCOMPARE(pairs.size(), std::size_t{8});
        // These four presses count as moves, and the eight pairs add two each: 4 + 16 = 20, the
        // number expected in the status text and the records. The extra press on a tile already
        // found must not make it 21.
        std::vector<std::pair<int, int>> presses = {pairs[0][0], pairs[1][0], pairs[0][0], pairs[1][0]};
        for (const auto& pair : pairs) {
            presses.push_back(pair[0]);
            presses.push_back(pair[1]);
            // Compares addresses to recognise the first pair, which works because the loop goes
            // through the vector by reference.
            if (&pair == &pairs[0]) presses.push_back(pair[0]);
        }
        for (const auto& [col, row] : presses) {
            if (keyboard) {
                KeyTo(col, row);
                QTest::keyClick(Ui().DXDraw, Qt::Key_Space);
            } else {
                ClickCell(col, row);
            }
            Advance(700);
            // Done once, after the first press of the run by keys. The event is marked as an
            // automatic repeat, and the tiles are recorded right after it, so a tile that began to
            // turn back would show in the comparison.
            if (keyboard && runs[0].empty()) {
                // A held Space presses once: its repeats do not turn the tile back.
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
                QApplication::sendEvent(Ui().DXDraw, &repeat);
            }
            runs[keyboard ? 0 : 1].push_back({g.Moves(), States()});
        }
        QCOMPARE(g.GameMode(), game::gmBoardToGameOver);

        ModalAnswerer answers;
        bool nameAsked = false;
        answers.Expect([&](QWidget* dialog) {
            nameAsked = dialog == &Forms().frmName;
            QTest::keyClick(Forms().frmName.edtName, Qt::Key_Return);
        });
        answers.Expect([&](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        Advance(4200);
        QVERIFY(answers.Done());
        QVERIFY(nameAsked);
        QCOMPARE(g.GameMode(), game::gmGameOver);
        if (keyboard) {
            // The status text joins the result of the game and the hint on how to begin another,
            // and is checked as a whole.
            QCOMPARE(BoardDescription(g, main.StatusText()),
                     QStringLiteral("Игра окончена. Сделано ходов : 20. Пробел или Enter: начать игру"));
            QTest::keyClick(Ui().DXDraw, Qt::Key_Return);  // the game-over screen: a new deal
            QCOMPARE(g.GameMode(), game::gmGameOverToBoard);
            QCOMPARE(g.Moves(), 0);
        }
    }
    // Compared press by press and not just at the end, so a difference points to the press where
    // keys and mouse began to part.
    QCOMPARE(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) {
        QCOMPARE(runs[0][i].moves, runs[1][i].moves);
        QCOMPARE(runs[0][i].states, runs[1][i].states);
    }
    QCOMPARE(runs[0].back().moves, 20);
    QCOMPARE(session_->BestTables()[0].front().Moves, 20);
}

namespace {

// What assistive technology was told: the event and the name of what it is about.
std::vector<std::pair<QAccessible::Event, QString>> heard;

// The same with what Orca speaks from: the focus going to an object and a
// notification showing, with the object's identity.
struct Spoken {
    QAccessible::Event Type;
    QString Name;
    // Tells two objects with the same text apart. A turned tile is announced as a new object, and
    // only a change of this number shows that.
    QAccessible::Id Id;
};
std::vector<Spoken> spoken;

void Hear(QAccessibleEvent* event) {
    // Not every event has an object behind it. Such an event is kept with an empty name. The name
    // is copied at once because it describes the object at this moment, and a tile is renamed when
    // it turns.
    QAccessibleInterface* iface = event->accessibleInterface();
    heard.emplace_back(event->type(), iface ? iface->text(QAccessible::Name) : QString());
    // The second list gets only what is read aloud: focus changes, and objects of the notification
    // role that appear. Every event goes into the first list, so a test can look for renamed cells
    // there and check the order of speech here.
    if (iface != nullptr && (event->type() == QAccessible::Focus ||
                             (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification)))
        spoken.push_back({event->type(), iface->text(QAccessible::Name), QAccessible::uniqueId(iface)});
}

// Says whether such an event came at any point since the list was last cleared, without regard to
// order or number. Tests that care about the order look at the second list instead.
bool Heard(QAccessible::Event type, const QString& name) {
    return std::find(heard.begin(), heard.end(), std::pair(type, name)) != heard.end();
}

// A screen reader listening to the board, for one test.
struct Listening {
    // Empties both lists before switching on, so nothing heard in an earlier test can satisfy a
    // check in this one.
    Listening() {
        heard.clear();
        spoken.clear();
        listeningSink->on = true;
    }
    // Runs also when a failed check leaves the test early, so the following tests are not left
    // with a screen reader switched on.
    ~Listening() { listeningSink->on = false; }
};

}  // namespace

void MainTest::BoardReadsThroughAccessibility() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    const game::Board& g = main.BoardState();
    Listening listening;

    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Ui().DXDraw);
    QVERIFY(board != nullptr);
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table != nullptr);
    // A pane of cells, so that a screen reader reads the focused cell alone
    // on Up and Down; the table interface stays.
    QCOMPARE(board->role(), QAccessible::Pane);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Игровое поле"));
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Пробел или Enter: начать игру"));
    // The title has no tiles, so the board has no cells to offer. They appear with the deal, and
    // the event checked below tells a screen reader to read the table anew.
    QCOMPARE(board->childCount(), 0);

    Deal();
    QVERIFY(Heard(QAccessible::TableModelChanged, QStringLiteral("Игровое поле")));
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(board->childCount(), 16);
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Сделано ходов : 0"));

    // The tests name a cell by column and row from 1, while the accessibility table takes row and
    // column from 0. These helpers do the conversion in one place: cell(3, 2) asks for row 1,
    // column 2.
    auto cell = [&](int col, int row) { return table->cellAt(row - 1, col - 1); };
    auto name = [&](int col, int row) { return cell(col, row)->text(QAccessible::Name); };
    auto face = [&](int col, int row) { return QStringLiteral("tile%1").arg(g.Tile(col, row).PictureIndex); };
    // Presses through the accessibility action, the way an assistive program does, without mouse
    // or keys.
    auto press = [&](int col, int row) {
        QAccessibleActionInterface* action = cell(col, row)->actionInterface();
        QVERIFY(action != nullptr);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
    };

    QAccessibleInterface* c32 = cell(3, 2);
    QCOMPARE(c32->role(), QAccessible::Cell);
    QCOMPARE(c32->parent(), board);
    // Children are numbered row by row from 0. Column 3 in row 2 of a board four wide comes after
    // 4 + 2 others, so its number is 6.
    QCOMPARE(board->child(6), c32);
    QCOMPARE(board->indexOfChild(c32), 6);
    QCOMPARE(c32->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(c32->tableCellInterface()->columnIndex(), 2);
    QCOMPARE(c32->rect().size(), QSize(142, 103));
    QCOMPARE(board->childAt(c32->rect().center().x(), c32->rect().center().y()), c32);
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col)
            QCOMPARE(name(col, row), QStringLiteral("ряд %1, колонка %2: закрыта").arg(row).arg(col));

    // A turn by the press action: named open at once, the count read out.
    const auto pairs = Pairs();
    const auto [a, b] = pairs[0];
    // The second name is needed after all: that cell is the fifth counted press, further down.
    const auto [other, unused] = pairs[1];
    heard.clear();
    press(a.first, a.second);
    // No frame has run since the press, so the checks that follow show that the count, the name
    // and the events are there at once and do not wait for the tile to finish turning.
    QCOMPARE(g.Moves(), 1);
    const QString opened =
        QStringLiteral("ряд %1, колонка %2: открыта: ").arg(a.second).arg(a.first) + face(a.first, a.second);
    QCOMPARE(name(a.first, a.second), opened);
    QVERIFY(Heard(QAccessible::NameChanged, opened));
    QVERIFY(Heard(QAccessible::DescriptionChanged, QStringLiteral("Игровое поле")));
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Сделано ходов : 1"));
    Advance(700);

    // Its partner: both found.
    press(b.first, b.second);
    Advance(700);
    QCOMPARE(g.Moves(), 2);
    for (const auto& [col, row] : {a, b})
        QCOMPARE(name(col, row), QStringLiteral("ряд %1, колонка %2: угадана: ").arg(row).arg(col) + face(col, row));
    press(a.first, a.second);  // found tiles take no press
    QCOMPARE(g.Moves(), 2);

    // Two that differ, then a third press: both read closed again, and the
    // third's face only once it is open.
    press(other.first, other.second);
    Advance(700);
    const auto third = pairs[2][0];
    press(third.first, third.second);
    Advance(700);
    heard.clear();
    press(unused.first, unused.second);
    // Two moves for the pair found, two for the tiles that differ and one for this press. The
    // press on the found tile was not counted.
    QCOMPARE(g.Moves(), 5);
    const QString closed = QStringLiteral("ряд %1, колонка %2: закрыта").arg(other.second).arg(other.first);
    QCOMPARE(name(other.first, other.second), closed);
    QVERIFY(Heard(QAccessible::NameChanged, closed));
    QVERIFY(
        name(unused.first, unused.second).endsWith(QStringLiteral(": открыта: ") + face(unused.first, unused.second)));

    // The keys' focus is the table's focused cell; it shows where the last
    // press was.
    heard.clear();
    // After playing by actions alone no cell has the focus. The first arrow key shows the frame
    // where the last press was, without moving it, and the second key is the first to move.
    QVERIFY(board->focusChild() == nullptr);
    QTest::keyClick(Ui().DXDraw, Qt::Key_Right);
    QCOMPARE(board->focusChild(), cell(unused.first, unused.second));
    QVERIFY(cell(unused.first, unused.second)->state().focused);
    QVERIFY(Heard(QAccessible::Focus, name(unused.first, unused.second)));
    QTest::keyClick(Ui().DXDraw, Qt::Key_Home);
    QVERIFY(Heard(QAccessible::Focus, name(1, unused.second)));
    // Checks that some other cell of that row is not focused. Home has put the focus in column 1,
    // so if the last press was there too, column 2 is checked instead of column 1 itself.
    QVERIFY(!cell(unused.first == 1 ? 2 : unused.first, unused.second)->state().focused);

    // Back to the title: no tiles to read.
    Ui().mnuStop->trigger();
    QCOMPARE(board->childCount(), 0);
    // A client may still hold this cell from before the stop. The object must report itself as
    // invalid and not describe a tile that is gone.
    QVERIFY(!c32->isValid());
}

// A whole game by keys as Orca hears it: a turn of the focused tile is a new
// object taking the focus, found pairs, pairs turned back, the end of the game
// and presses the rules ignore are notifications.
void MainTest::TurnsPairsAndRefusedPressesAreSpoken() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    const game::Board& g = main.BoardState();
    Listening listening;
    QWidget* board = Ui().DXDraw;
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(board)->tableInterface();
    auto face = [&](std::pair<int, int> at) {
        return QStringLiteral("tile%1").arg(g.Tile(at.first, at.second).PictureIndex);
    };
    // Asks for the cell afresh on each call, so the number belongs to the object that stands for
    // the tile now.
    auto cellId = [&](std::pair<int, int> at) {
        return QAccessible::uniqueId(table->cellAt(at.second - 1, at.first - 1));
    };
    auto cellName = [&](std::pair<int, int> at, const QString& state) {
        return QStringLiteral("ряд %1, колонка %2: ").arg(at.second).arg(at.first) + state;
    };
    // What was spoken since the last look.
    auto said = [&] {
        // Swapping hands over the list and leaves it empty, so each call returns just what came
        // since the last one. Called with its result ignored, it throws away what the steps before
        // a check have caused.
        std::vector<Spoken> out;
        out.swap(spoken);
        return out;
    };
    auto notices = [](const std::vector<Spoken>& events) {
        QStringList out;
        for (const Spoken& e : events)
            if (e.Type == QAccessible::ObjectShow) out << e.Name;
        return out;
    };
    const QString moves = QStringLiteral("Сделано ходов : %1");

    // Started by Space, the frame shows at once on the first tile.
    QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(g.GameMode(), game::gmTitleToBoard);
    QVERIFY(g.FocusShown());
    // The new game is told last, with the cell it cuts short.
    auto events = said();
    // Earlier focus events may come first, so only the last two are checked. Their order matters:
    // the notice interrupts the cell's own reading and therefore repeats it.
    QVERIFY(events.size() >= 2);
    QCOMPARE(events[events.size() - 2].Type, QAccessible::Focus);
    QCOMPARE(events[events.size() - 2].Name, cellName({1, 1}, QStringLiteral("закрыта")));
    QCOMPARE(events.back().Type, QAccessible::ObjectShow);
    QCOMPARE(events.back().Name, QStringLiteral("Новая игра, 4 × 4. ") + cellName({1, 1}, QStringLiteral("закрыта")));

    // Presses the rules ignore, each with its reason; none changes the game.
    const auto pairs = Pairs();
    QCOMPARE(pairs.size(), std::size_t{8});
    struct Refused {
        // Brings the game into the state in which the next press is refused. The rows build on
        // each other: the second ends the deal left running by the first, and the third waits for
        // the tile that the second has turned.
        std::function<void()> before;
        QString reason;
        // A screen reader's press on the cell; Space itself ends the deal's fade.
        bool byAction = false;
    };
    const Refused refusals[] = {
        {[] {}, QStringLiteral("Подождите, плитки ещё раскладываются"), true},
        {[&] {
             Advance(4100);
             KeyTo(pairs[0][0].first, pairs[0][0].second);
             QTest::keyClick(board, Qt::Key_Space);
         },
         QStringLiteral("Плитка ещё переворачивается")},
        {[&] {
             Advance(700);
             KeyTo(pairs[1][0].first, pairs[1][0].second);
             QTest::keyClick(board, Qt::Key_Space);
             // Moves the frame to a third tile while the second is still turning. The press is
             // refused there, and this same tile accepts it later, once both are at rest.
             KeyTo(pairs[2][0].first, pairs[2][0].second);
         },
         QStringLiteral("Подождите, плитки ещё переворачиваются")},
    };
    for (const Refused& refused : refusals) {
        refused.before();
        const int movesBefore = g.Moves();
        const QString states = States();
        said();
        if (refused.byAction) {
            forms_.main->PressTile(g.FocusCol(), g.FocusRow());
        } else {
            QTest::keyClick(board, Qt::Key_Space);
        }
        // Count and tiles are compared as they were just before the press. Exactly one notice with
        // the right reason must be all that came of it.
        QCOMPARE(g.Moves(), movesBefore);
        QCOMPARE(States(), states);
        QCOMPARE(notices(said()), QStringList{refused.reason});
    }

    // The turned pair goes back with the next turn: the new tile's cell is a
    // new object taking the focus, and the notice after it repeats it.
    Advance(700);
    // The two accepted turns made by the table above, one each from pairs 0 and 1. They do not
    // match, so the next press turns them back.
    QCOMPARE(g.Moves(), 2);
    const auto fourth = pairs[2][0];
    const QAccessible::Id before = cellId(fourth);
    QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(g.Moves(), 3);
    events = said();
    QCOMPARE(events.size(), std::size_t{2});
    const QString opened = cellName(fourth, QStringLiteral("открыта: ") + face(fourth));
    QCOMPARE(events[0].Type, QAccessible::Focus);
    QCOMPARE(events[0].Name, opened);
    QVERIFY(events[0].Id != before);
    QCOMPARE(events[0].Id, cellId(fourth));
    QCOMPARE(events[1].Type, QAccessible::ObjectShow);
    // In the board's order, row by row.
    auto [first, second] = std::minmax(pairs[0][0], pairs[1][0], [](auto x, auto y) {
        // Puts the row before the column, so the tile in column 4 of row 1 comes before the one in
        // column 1 of row 2. The text names the two closed faces in that order.
        return std::pair(x.second, x.first) < std::pair(y.second, y.first);
    });
    QCOMPARE(events[1].Name,
             opened + QStringLiteral(". Не пара, закрыты: %1, %2. ").arg(face(first), face(second)) + moves.arg(3));
    // The cell's old object is gone for a client that still holds it.
    QVERIFY(QAccessible::accessibleInterface(before) == nullptr ||
            !QAccessible::accessibleInterface(before)->isValid());

    // A plain turn is the cell's focus alone; its partner's turn ends in the
    // pair found.
    Advance(700);
    said();
    const auto partner = pairs[2][1];
    KeyTo(partner.first, partner.second);
    // The frame's way to the tile is spoken cell by cell. That is dropped here, so the single
    // event counted below comes from the turn alone.
    said();
    QTest::keyClick(board, Qt::Key_Space);
    events = said();
    QCOMPARE(events.size(), std::size_t{1});
    QCOMPARE(events[0].Type, QAccessible::Focus);
    QCOMPARE(events[0].Name, cellName(partner, QStringLiteral("открыта: ") + face(partner)));
    Advance(700);
    QCOMPARE(notices(said()), QStringList{QStringLiteral("Пара найдена: %1. ").arg(face(partner)) + moves.arg(4)});
    QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(notices(said()), QStringList{QStringLiteral("Эта пара уже найдена")});

    // Every other pair; the last one tells the game is over.
    for (const auto& pair : pairs) {
        // This pair was found above. Pressing it again would only bring the notice that it is
        // known.
        if (&pair == &pairs[2]) continue;
        for (const auto& [col, row] : pair) {
            KeyTo(col, row);
            QTest::keyClick(board, Qt::Key_Space);
            Advance(700);
        }
    }
    QCOMPARE(g.GameMode(), game::gmBoardToGameOver);
    const QStringList last = notices(said());
    QVERIFY(!last.isEmpty());
    // The last notice begins with the pair just found, so only its end is compared, with the count
    // taken from the board.
    QVERIFY2(last.back().endsWith(QStringLiteral(". Все пары найдены, игра окончена. ") + moves.arg(g.Moves())),
             qPrintable(last.back()));
    QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(notices(said()), QStringList{QStringLiteral("Все пары найдены, игра окончена")});

    ModalAnswerer answers;
    answers.Expect([&](QWidget*) { QTest::keyClick(Forms().frmName.edtName, Qt::Key_Return); });
    answers.Expect([&](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    Advance(4200);
    QVERIFY(answers.Done());
    QCOMPARE(g.GameMode(), game::gmGameOver);
}

// With a screen reader the best-players list opens on the winner's own row,
// focused, below an equal count; without one it opens as it always did.
void MainTest::BestListOpensOnTheWinnersRow() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    // Wins of 16 moves each: each ranks below those before it, in both passes.
    int row = -1;
    for (const bool screenReader : {true, false}) {
        forms_.Destroy();
        Start();
        for (int win = 0; win < 2; ++win) {
            // Counts on through both passes: rows 0 and 1 with a screen reader, 2 and 3 without.
            // The second pass thus relies on the wins of the first being in the table after the
            // new start.
            ++row;
            Ui().mnuNew->trigger();
            Advance(4100);
            PlayAllPairs();
            QCOMPARE(forms_.main->BoardState().Moves(), 16);
            ModalAnswerer answers;
            // Starts with a value the list cannot report, since Qt uses -1 for no current row. If
            // the handler did not run, the comparison fails instead of matching by chance.
            int currentRow = -2;
            bool listFocused = false;
            bool selected = false;
            answers.Expect([&](QWidget*) { QTest::keyClick(Forms().frmName.edtName, Qt::Key_Return); });
            answers.Expect([&](QWidget*) {
                currentRow = Forms().frmBest.lstBest->currentRow();
                selected = Forms().frmBest.lstBest->selectedItems() ==
                           QList<QListWidgetItem*>{Forms().frmBest.lstBest->item(row)};
                listFocused = Forms().frmBest.focusWidget() == Forms().frmBest.lstBest;
                Forms().frmBest.BitBtn1->click();
            });
            {
                // Listens only while this frame and its dialogs run, since opening the list in the
                // one way or the other is decided there. Left empty in the second pass, it
                // switches nothing on.
                std::optional<Listening> listening;
                if (screenReader) listening.emplace();
                Advance(4200);
            }
            QVERIFY(answers.Done());
            QCOMPARE(currentRow, row);
            QVERIFY(selected);
            if (screenReader) QVERIFY(listFocused);
        }

        // From the menu, with no result of its own, the list is left to Qt.
        ModalAnswerer answers;
        int currentRow = -2;
        answers.Expect([&](QWidget*) {
            currentRow = Forms().frmBest.lstBest->currentRow();
            Forms().frmBest.BitBtn1->click();
        });
        {
            std::optional<Listening> listening;
            if (screenReader) listening.emplace();
            Ui().mnuBest->trigger();
        }
        QVERIFY(answers.Done());
        // Either no current row or the first one is accepted, because which of them Qt picks is
        // not the program's choice here.
        QVERIFY(currentRow == -1 || currentRow == 0);
    }
}

// Keyboard players reach everything: F10 opens the menu bar, F1 the rules,
// Ctrl+Q ends the game as "Выход" does; none of them shows in the menu.
void MainTest::KeysReachTheMenuTheRulesAndTheExit() {
    TfrmMain& main = Start();
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(Ui().DXDraw, Qt::Key_F10);
    QCOMPARE(Ui().MainMenu1->activeAction(), Ui().mnuGame->menuAction());
    QTRY_VERIFY(Ui().mnuGame->isVisible());
    QTest::keyClick(Ui().mnuGame, Qt::Key_Escape);
    QTest::keyClick(Ui().mnuGame, Qt::Key_Escape);
    QTRY_VERIFY(!Ui().mnuGame->isVisible());

    ModalAnswerer answers;
    bool rules = false;
    answers.Expect([&](QWidget* dialog) {
        rules = dialog == &Forms().frmRules;
        dialog->close();
    });
    QTest::keyClick(Ui().DXDraw, Qt::Key_F1);
    // Can be checked directly after the key: the rules open as a modal dialog, so the key press
    // returns only when the handler has closed it.
    QVERIFY(rules);
    QVERIFY(answers.Done());

    for (QMenu* menu : {Ui().mnuGame, Ui().mnuSetup, Ui().mnuHelp})
        for (const QAction* item : menu->actions())
            QVERIFY(item->shortcut().isEmpty() || item->shortcut() == QKeySequence(Qt::Key_F2));
    QTest::keyClick(Ui().DXDraw, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!main.isVisible());
}

// The menu's disabled items are reached by keys and read as off; a pointer
// passing over them leaves them as they always were.
void MainTest::KeysReachDisabledItemsTheMouseDoesNot() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    Deal();
    // The premise of the test: in a running game both the first item of the game menu and the size
    // items are off.
    QVERIFY(!Ui().mnuNew->isEnabled() && !Ui().mnuEasy->isEnabled());

    // F10: the game menu on its first item, off in a game; the focus in the bar.
    QTest::keyClick(Ui().DXDraw, Qt::Key_F10);
    QTRY_VERIFY(Ui().mnuGame->isVisible());
    QCOMPARE(Ui().mnuGame->activeAction(), Ui().mnuNew);
    // The menu is open, yet the keyboard focus is in the bar and not on the board. At the end of
    // the test it has to be back on the board.
    QVERIFY(Ui().MainMenu1->hasFocus());
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(Ui().mnuGame)->child(0);
    QVERIFY(item->state().disabled);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Начать"));

    // Right: the size menu opens on its first item, though every item is off.
    QTest::keyClick(Ui().mnuGame, Qt::Key_Right);
    QTRY_VERIFY(Ui().mnuSetup->isVisible());
    QCOMPARE(Ui().mnuSetup->activeAction(), Ui().mnuEasy);
    QTest::keyClick(Ui().mnuSetup, Qt::Key_Down);
    QCOMPARE(Ui().mnuSetup->activeAction(), Ui().mnuMedium);
    // Return on an item that is off does nothing.
    QTest::keyClick(Ui().mnuSetup, Qt::Key_Return);
    QCOMPARE(main.BoardState().SizeMode(), game::smSmall);

    // The pointer over an item that is off highlights nothing.
    const QRect medium = Ui().mnuSetup->actionGeometry(Ui().mnuMedium);
    const QRect hard = Ui().mnuSetup->actionGeometry(Ui().mnuHard);
    QTest::mouseMove(Ui().mnuSetup, medium.center());
    QTest::mouseMove(Ui().mnuSetup, hard.center());
    // The keys had left the highlight on the medium size. Passing over two items that are off must
    // clear it, not move it.
    QTRY_COMPARE(Ui().mnuSetup->activeAction(), static_cast<QAction*>(nullptr));

    QTest::keyClick(Ui().mnuSetup, Qt::Key_Escape);
    QTest::keyClick(Ui().MainMenu1, Qt::Key_Escape);
    QTRY_VERIFY(!Ui().mnuSetup->isVisible());
    QTRY_VERIFY(Ui().DXDraw->hasFocus());
}

// However a dialog goes, the board has the focus after it and a screen
// reader is told.
void MainTest::BoardHasTheFocusAfterEveryDialog() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    Listening listening;
    // Three ways for a dialog to go. Escape is sent to whatever has the focus, as a real key would
    // be, or to the dialog if nothing has it. The last one merely hides the dialog, without asking
    // it to close.
    const std::function<void(QWidget*)> closings[] = {
        [](QWidget* dialog) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
        },
        [](QWidget* dialog) { dialog->close(); },
        [](QWidget* dialog) { dialog->hide(); },
    };
    for (const auto& closing : closings) {
        ModalAnswerer answers;
        answers.Expect([&](QWidget* dialog) {
            // Elsewhere while the dialog is up, as a completion list leaves it.
            Ui().MainMenu1->setFocus();
            // The focus has just been moved to the menu bar, so it is not enough that Qt returns
            // it to where it was: the window must bring it to the board.
            closing(dialog);
        });
        heard.clear();
        QTest::keyClick(Ui().DXDraw, Qt::Key_F1);
        QVERIFY(answers.Done());
        QTRY_VERIFY(Ui().DXDraw->hasFocus());
        QVERIFY(Heard(QAccessible::Focus, QStringLiteral("Игровое поле")));
    }

    // A dialog accepted while its field's completion list is up: the list
    // goes with it and does not keep the keyboard.
    QDialog dialog(&main);
    auto* field = new QLineEdit(&dialog);
    auto* completer = new QCompleter(QStringList{QStringLiteral("Zantrope.dxg")}, field);
    field->setCompleter(completer);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    // Typing the first letters opens the completion list, a popup window of its own. The dialog is
    // then accepted with that list still up.
    QTest::keyClicks(field, QStringLiteral("Zan"));
    QTRY_VERIFY(completer->popup()->isVisible());
    dialog.accept();
    QTRY_VERIFY(!completer->popup()->isVisible());
    QTRY_VERIFY(Ui().DXDraw->hasFocus());
}

// The status bar object reads the moves and the pairs, or why there is no
// game; a new game, the zoom and full screen are told as they change.
void MainTest::StatusBarAndNoticesTellTheGame() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    zt::testing::WriteTestLibrary(Path("one.dxg"), 1);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&main);
    QAccessibleInterface* status = nullptr;
    // Looks the status bar up by its role, as a screen reader does, and not by its place among the
    // window's children.
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->role() == QAccessible::StatusBar) status = window->child(i);
    QVERIFY(status != nullptr);
    QVERIFY(!status->state().invisible);
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Пробел или Enter: начать игру"));

    Listening listening;
    Ui().mnuNew->trigger();
    QVERIFY(Heard(QAccessible::ObjectShow, QStringLiteral("Новая игра, 4 × 4")));
    Advance(4100);
    const auto pairs = Pairs();
    for (const auto& cell : pairs[0]) {
        ClickCell(cell.first, cell.second);
        Advance(700);
    }
    // Two turns found one pair of the eight on a 4 x 4 board, so seven are left.
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Сделано ходов : 2. Найдено пар: 1, осталось: 7"));

    QTest::keyClick(Ui().DXDraw, Qt::Key_Plus, Qt::ControlModifier);
    // The second percent sign stays as it is, since arg() replaces only a sign followed by a
    // number. The figure is asked from the window, so the test does not fix the size of a zoom
    // step.
    QVERIFY(Heard(QAccessible::ObjectShow, QStringLiteral("Масштаб %1 %").arg(main.ZoomPercent())));
    QTest::keyClick(Ui().DXDraw, Qt::Key_F11);
    QVERIFY(Heard(QAccessible::ObjectShow, QStringLiteral("Во весь экран")));
    QTest::keyClick(Ui().DXDraw, Qt::Key_F11);
    QVERIFY(Heard(QAccessible::ObjectShow, QStringLiteral("В окне")));

    // A library too small: the title says why no game comes.
    Ui().mnuStop->trigger();
    // The stop above is needed because the picture item is off during a game.
    open_->answer = QString::fromStdString(Path("one.dxg"));
    Ui().mnuPictures->trigger();
    const QString why = QStringLiteral("Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...");
    QCOMPARE(status->text(QAccessible::Name), why);
    QCOMPARE(QAccessible::queryAccessibleInterface(Ui().DXDraw)->text(QAccessible::Description), why);
}

// What the window asked to be played, in order.
struct RecordedEffects final : EffectPlayer {
    // Plays nothing and keeps the order, so a test can compare the whole sequence of effects.
    void Play(sounds::Effect effect) override { played.push_back(effect); }
    std::vector<sounds::Effect> played;
};

void MainTest::SoundAndTimeAreChosenByKeyAndKeptOnceChosen() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    const auto effects = std::make_shared<RecordedEffects>();
    MainOptions options;
    options.Sounds = effects;
    TfrmMain& main = Start(options);
    Deal();
    ClickCell(1, 1);
    Advance(700);
    // The first tile was turned with the sound off. So the first effect found further down belongs
    // to the second tile, after the key was pressed.
    QVERIFY(effects->played.empty());  // off until chosen
    QCOMPARE(main.StatusText(), QStringLiteral("Сделано ходов : 1"));

    QTest::keyClick(&main, Qt::Key_M);
    QTest::keyClick(&main, Qt::Key_T);
    ClickCell(2, 1);
    Advance(1000);
    QCOMPARE(effects->played.front(), sounds::Effect::TileTurn);
    // Only the beginning of the time is compared, which leaves the last digit of the seconds open.
    QVERIFY(main.StatusText().startsWith(QStringLiteral("Сделано ходов : 2    0:0")));
    Close();
    QVERIFY(records::LoadSettings(Path("Quorvel.ini")).Sound);
    QVERIFY(records::LoadSettings(Path("Quorvel.ini")).ShowTime);

    // Both off again: the keys go from the file; a run that never pressed
    // them leaves the file as it found it.
    Start(options);
    // This window is new and got the setting from the file written by the first one.
    QVERIFY(forms_.main->Frames().TimeShown());
    // Off by the same keys on a Russian layout alone: Ь and Е.
    for (const char16_t letter : {u'Ь', u'Е'}) {
        for (const auto action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(action, forms_.main.get(), Qt::Key(letter), QString(QChar(letter).toLower()),
                                Qt::NoModifier);
    }
    QVERIFY(!forms_.main->Frames().TimeShown());
    Close();
    std::ifstream in(Path("Quorvel.ini"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Switched off, the two settings are not written as zero or false: their names are missing
    // from the file altogether.
    QVERIFY(text.find("Sound") == std::string::npos);
    QVERIFY(text.find("ShowTime") == std::string::npos);
}

void MainTest::EffectsFollowWhatTheBoardSays() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    const auto effects = std::make_shared<RecordedEffects>();
    MainOptions options;
    options.Sounds = effects;
    Start(options);
    QTest::keyClick(forms_.main.get(), Qt::Key_M);
    Deal();
    const std::vector<std::array<std::pair<int, int>, 2>> pairs = Pairs();
    // Not a pair, turned back by the next press.
    ClickCell(pairs[0][0].first, pairs[0][0].second);
    Advance(700);
    ClickCell(pairs[1][0].first, pairs[1][0].second);
    Advance(700);
    ClickCell(pairs[2][0].first, pairs[2][0].second);
    Advance(700);
    using E = sounds::Effect;
    // The third press makes two sounds: first the unequal pair going back, then its own tile
    // turning.
    QCOMPARE(effects->played, (std::vector<E>{E::TileTurn, E::TileTurn, E::PairTurnedBack, E::TileTurn}));
    effects->played.clear();
    ClickCell(pairs[2][1].first, pairs[2][1].second);
    Advance(700);
    QCOMPARE(effects->played, (std::vector<E>{E::TileTurn, E::PairFound}));
    effects->played.clear();
    ClickCell(pairs[0][0].first, pairs[0][0].second);  // the one closed earlier
    Advance(700);
    // This tile was closed by the third press above, so pressing it now is a plain first turn and
    // brings no sound of a pair.
    QCOMPARE(effects->played, (std::vector<E>{E::TileTurn}));
    ClickCell(pairs[0][0].first, pairs[0][0].second);  // turned down again
    Advance(700);
    // The tile opened for the check has been pressed again and lies face down, so PlayAllPairs()
    // starts without a single open tile. The sounds of that are dropped.
    effects->played.clear();
    PlayAllPairs();
    QCOMPARE(effects->played.back(), E::Win);
    // The win sounds once, with the last pair, although the fade and the dialogs are still to
    // come.
    QCOMPARE(std::count(effects->played.begin(), effects->played.end(), E::Win), 1);
    ModalAnswerer answers;
    answers.Expect([&](QWidget*) { QTest::keyClick(Forms().frmName.edtName, Qt::Key_Return); });
    answers.Expect([&](QWidget*) { Forms().frmBest.BitBtn1->click(); });
    Advance(4200);
    QVERIFY(answers.Done());
}

void MainTest::NewGameAtOnceLeavesTheGameUnranked() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    const game::Board& g = main.BoardState();
    // At the title, as F2 does.
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(g.GameMode(), game::gmTitleToBoard);
    // During the deal, in play, and in the win fade, a deal starts again at once.
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    // Ctrl+N is accepted in the middle of the deal, where the F2 item is off. The modes alone
    // cannot show a restart here, but the count going back to 0 does so in the game below.
    QCOMPARE(g.GameMode(), game::gmTitleToBoard);
    Advance(4100);
    ClickCell(1, 1);
    Advance(700);
    QCOMPARE(g.Moves(), 1);
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(g.GameMode(), game::gmTitleToBoard);
    QCOMPARE(g.Moves(), 0);
    Advance(4100);
    PlayAllPairs();
    QCOMPARE(g.GameMode(), game::gmBoardToGameOver);
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    // All pairs were found, but the score is taken at the end of the win fade. The new deal cuts
    // that fade off, so this win is given up.
    QCOMPARE(g.GameMode(), game::gmTitleToBoard);
    ModalAnswerer answers;  // no name is asked for: nothing was won
    // Long enough for the abandoned win fade to have ended. A name dialog opened in this frame
    // would be closed and counted by the answerer.
    Advance(4200);
    QCOMPARE(answers.unexpected, 0);
    Close();
    QVERIFY(records::LoadBestTables(Path("Quorvel.cnf"))[0].empty());
}

void MainTest::KeysEndTheDealFadeAClickDoesNot() {
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    const game::Board& g = main.BoardState();
    QTest::keyClick(&main, Qt::Key_F2);
    Advance(1000);
    // One second into the fade a click changes nothing: the deal goes on and no move is counted.
    ClickCell(1, 1);
    QCOMPARE(g.GameMode(), game::gmTitleToBoard);
    QCOMPARE(g.Moves(), 0);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // The first round has left a game in play, so the second key needs a new deal that is
        // again one second into its fade.
        if (key == Qt::Key_Return) {
            Ui().mnuStop->trigger();
            QTest::keyClick(&main, Qt::Key_F2);
            Advance(1000);
        }
        QTest::keyClick(Ui().DXDraw, key);
        QCOMPARE(g.GameMode(), game::gmPlaying);
        QCOMPARE(g.Moves(), 0);  // the fade's end, not a press
        Advance(33);
        QCOMPARE(main.Frames().DrawnMode(), std::optional{game::gmPlaying});
        // The same key a second time now turns the tile, which shows that the first press was used
        // up by ending the fade.
        QTest::keyClick(Ui().DXDraw, key);
        QCOMPARE(g.Moves(), 1);
    }
}

void MainTest::KeysSheetOpensFromBothKeys() {
    TfrmMain& main = Start();
    using Press = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    for (const auto& [key, modifiers] :
         {Press{Qt::Key_F1, Qt::ShiftModifier}, Press{Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier}}) {
        ModalAnswerer answers;
        int rows = 0;
        answers.Expect([&](QWidget* dialog) {
            // A row reads as one line: its key, then what the key does.
            if (qobject_cast<KeysSheet*>(dialog) != nullptr)
                for (const QLabel* label : dialog->findChildren<QLabel*>())
                    if (label->accessibleName().contains(QStringLiteral(": "))) ++rows;
            // Escape closes whatever dialog came up. If it was not the sheet of keys, no rows were
            // counted and the comparison below fails.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, key, modifiers);
        // On failure the message names the key combination, as both are tested in one loop.
        QVERIFY2(answers.Done(), QKeySequence(key | modifiers).toString().toUtf8());
        QCOMPARE(rows, 13);
    }
}

void MainTest::WholeSmallGameInEachLanguageSavesTheNameAsTyped_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("movesText");
    QTest::addColumn<QString>("nameCaption");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("bestCaption");
    QTest::addColumn<QString>("bestLabel");
    QTest::addColumn<QString>("typed");
    // Each row gives the texts expected on screen and a name to type. The names carry an
    // apostrophe, a space or letters outside ASCII, which have to come back from the records file
    // unchanged.
    QTest::newRow("English") << "en" << QStringList{"Game", "Settings", "Help"} << "Moves made: "
                             << "Your name"
                             << "Anonymous"
                             << "Best Players"
                             << "Best players: small board (4 × 4)"
                             << "Jane O'Neil";
    QTest::newRow("German") << "de" << QStringList{"Spiel", "Einstellungen", "Hilfe"} << "Züge: "
                            << "Ihr Name"
                            << "Anonym"
                            << "Beste Spieler"
                            << "Beste Spieler: kleines Feld (4 × 4)"
                            << "Greta Krause";
    QTest::newRow("Ukrainian") << "uk" << QStringList{"Гра", "Налаштування", "Довідка"} << "Зроблено ходів: "
                               << "Ваше ім’я"
                               << "Анонім"
                               << "Найкращі гравці"
                               << "Найкращі гравці: мале поле (4 × 4)"
                               << "Ґалина Їжак";
}

// Won by mouse from the title's click to the last pair.
void MainTest::WholeSmallGameInEachLanguageSavesTheNameAsTyped() {
    QFETCH(QString, code);
    QFETCH(QStringList, menus);
    QFETCH(QString, movesText);
    QFETCH(QString, nameCaption);
    QFETCH(QString, defaultName);
    QFETCH(QString, bestCaption);
    QFETCH(QString, bestLabel);
    QFETCH(QString, typed);
    // Set before Start(), so that the window and its dialogs are created in this language. The
    // codes come from the rows above and must be known to LanguageOfCode, since its result is used
    // without a check.
    QVERIFY(UseLanguage(*LanguageOfCode(code.toStdString())));
    zt::testing::WriteTestLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    main.ReadGameOverAhead();  // as the program does after its first frame
    QStringList shownMenus;
    for (const QAction* menu : Ui().MainMenu1->actions()) shownMenus << menu->text();
    QCOMPARE(shownMenus, menus);
    QCOMPARE(QString::fromStdString(main.Frames().MovesText()), movesText);
    ClickCell(2, 2, Qt::LeftButton);
    QCOMPARE(main.BoardState().GameMode(), game::gmTitleToBoard);
    Advance(4100);
    QCOMPARE(main.BoardState().GameMode(), game::gmPlaying);
    PlayAllPairs();
    QCOMPARE(main.BoardState().Moves(), 16);

    ModalAnswerer answers;
    QString shownNameCaption, shownName, shownBestCaption, shownBestLabel;
    QStringList lines;
    answers.Expect([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(&Forms().frmName));
        shownNameCaption = dialog->windowTitle();
        shownName = Forms().frmName.edtName->text();
        // Typed over the selected default, as a player types: key events
        // with their text, which QTest's key clicks give for ASCII alone.
        for (const QChar letter : typed) {
            // The letter is carried by the event's text and the key is left unknown, so letters
            // that have no key code on the test's keyboard can be typed the same way as the
            // others.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(Forms().frmName.edtName, &press);
            QApplication::sendEvent(Forms().frmName.edtName, &release);
        }
        QTest::mouseClick(Forms().frmName.BitBtn1, Qt::LeftButton);
    });
    answers.Expect([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(&Forms().frmBest));
        shownBestCaption = dialog->windowTitle();
        shownBestLabel = Forms().frmBest.Label1->text();
        // In these languages the label above the list names the board size itself, so the separate
        // line for it must be hidden.
        QVERIFY(!Forms().frmBest.lblNomination->isVisible());
        for (int i = 0; i < Forms().frmBest.lstBest->count(); ++i) lines << Forms().frmBest.lstBest->item(i)->text();
        QTest::mouseClick(Forms().frmBest.BitBtn1, Qt::LeftButton);
    });
    Advance(4200);
    QVERIFY(answers.Done());
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(shownNameCaption, nameCaption);
    QCOMPARE(shownName, defaultName);
    QCOMPARE(shownBestCaption, bestCaption);
    QCOMPARE(shownBestLabel, bestLabel);
    // The same width of 43 as in Russian, but with the padding computed from the typed name: a
    // name of 11 characters and a count of 2 digits leave 30 spaces.
    QCOMPARE(lines, QStringList{typed + QString(43 - typed.size() - 2, u' ') + QStringLiteral("16")});
    // The game-over picture read ahead is the one read when wanted, words and all.
    Advance(33);
    QCOMPARE(main.BoardState().GameMode(), game::gmGameOver);
    pictures::TPictureCollection over;
    ReadBuiltInArt(BuiltInArt::GameOver, *LanguageOfCode(code.toStdString()), over);
    QCOMPARE(over.Count(), 1);
    // Each pixel takes 4 bytes in this format, so dividing the bytes of a line by 4 gives the line
    // length in pixels that the drawing call is given.
    QImage expected(640, 480, QImage::Format_RGB32);
    over.Item(0).Picture->ToArgb32(0, 0, 640, 480, reinterpret_cast<std::uint32_t*>(expected.bits()),
                                   expected.bytesPerLine() / 4);
    QVERIFY(Ui().DXDraw->BackSurface().convertToFormat(QImage::Format_RGB32) == expected);

    Ui().mnuClose->trigger();
    Close();
    // The language is set for the whole process, not for a window, so it is put back to Russian
    // for the tests that follow.
    UseLanguage(Language::Russian);
    const records::BestTableSet saved = records::LoadBestTables(Path("Quorvel.cnf"));
    QCOMPARE(saved[0].size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(saved[0][0].Name), typed);
    QCOMPARE(saved[0][0].Moves, 16);
}

void MainTest::EnglishDefaultNameIsStoredAsTheRecordsName() {
    UseLanguage(Language::English);
    Start();
    BestDialogsOnForms dialogs(*forms_.dialogs);
    ModalAnswerer answers;
    QString shown;
    answers.Expect([&](QWidget*) {
        shown = Forms().frmName.edtName->text();
        Forms().frmName.BitBtn1->click();
    });
    // Returns after the name dialog has been answered. The handler confirms the suggested name
    // without changing it.
    const std::string name = records::AskWinnerName(dialogs);
    // Put back before the checks, so that a failed one cannot leave English set for the next test.
    UseLanguage(Language::Russian);
    QVERIFY(answers.Done());
    QCOMPARE(shown, QStringLiteral("Anonymous"));
    // The player saw the suggested name in English, yet an unchanged suggestion is recorded under
    // one fixed name, the same in every language.
    QCOMPARE(name, std::string(records::kAnonymous));
}

// The bundled set's faces are heard in the player's language; the same
// pictures in a library of the player's own keep the names they were given.
void MainTest::BundledSetIsNamedInTheLanguageAndAnotherSetAsItIs() {
    // Both copies have the same contents and differ only in their path. Any difference in the
    // names heard below therefore comes from which path was declared to be the bundled set.
    QVERIFY(QFile::copy(QStringLiteral(ZT_GAME_DIR "/Zantrope.dxg"), QString::fromStdString(Path("Zantrope.dxg"))));
    QVERIFY(QFile::copy(QStringLiteral(ZT_GAME_DIR "/Zantrope.dxg"), QString::fromStdString(Path("mine.dxg"))));
    QVERIFY(UseLanguage(Language::German));
    MainOptions options;
    options.BundledLibrary = Path("Zantrope.dxg");
    // No settings file is written, so the pictures found after this start come from the bundled
    // library given in the options.
    TfrmMain& main = Start(options);
    // Looks through all faces because the place of a given picture in the set does not matter
    // here, only whether some face has that name.
    const auto faceCalled = [&](const QString& name) {
        for (int i = 0; i < Ui().TileImages->Count(); ++i)
            if (main.FaceName(i) == name) return true;
        return false;
    };
    QVERIFY(faceCalled(QStringLiteral("Stern")));
    QVERIFY(faceCalled(QStringLiteral("Anker")));
    QVERIFY(!faceCalled(QStringLiteral("звезда")));
    // Loads the other copy into the running window. The names must change with the library, while
    // the language stays German.
    open_->answer = QString::fromStdString(Path("mine.dxg"));
    Ui().mnuPictures->trigger();
    QVERIFY(faceCalled(QStringLiteral("звезда")));
    QVERIFY(!faceCalled(QStringLiteral("Stern")));
    Close();
    UseLanguage(Language::Russian);
}

// Creates the application, runs the test slots in the order they are declared and returns the
// number of failures. The generated file after it is needed because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(MainTest)
#include "MainTest.moc"

// The main window started for real in a temporary folder, with a driven
// clock, frames run by the test, and message boxes and the open-file dialog
// answered by fakes; the game's own dialogs are answered on screen.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <fstream>
#include <functional>

#include "game/Random.h"
#include "pictures/LibraryWriter.h"
#include "records/BestTables.h"
#include "records/Settings.h"
#include "ui/Best.h"
#include "ui/EnterName.h"
#include "ui/Main.h"
#include "ui/Setup.h"
#include "ui/SpinEdit.h"
#include "ui/surface/DrawSurface.h"

using namespace zt;
using namespace zt::ui;

namespace {

struct FakeMessages : MessageBoxes {
    QStringList boxes;  // "caption|text"
    void ShowError(QWidget*, const QString& caption, const QString& text) override { boxes << caption + "|" + text; }
};

struct FakeOpenDialog : OpenFileDialog {
    std::optional<QString> answer;
    QString name;
    bool Execute(QWidget*) override {
        if (!answer) return false;
        name = *answer;
        return true;
    }
    QString FileName() const override { return name; }
};

// Answers the modal dialogs that come up, in order, from the event loop.
class ModalAnswerer {
public:
    using Handler = std::function<void(QWidget* dialog)>;
    ModalAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    void Expect(Handler handler) { handlers_.push_back(std::move(handler)); }
    bool Done() const { return handlers_.empty(); }
    int unexpected = 0;

private:
    void Poll() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) return;
        if (handlers_.empty()) {
            ++unexpected;
            dialog->close();
            return;
        }
        Handler handler = std::move(handlers_.front());
        handlers_.pop_front();
        handler(dialog);
    }
    QTimer timer_;
    std::deque<Handler> handlers_;
};

struct MenuState {
    bool start, stop, best, sizes, pictures;
    QAction* checked;
};

}  // namespace

class MainTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitApplication(); }
    void init();
    void cleanup();

    void FirstStartWithoutSettings();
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
    void FailedSaveAtExitIsReportedAndStopsSaving();
    void FrameTimerDrawsTheTitleOnItsOwn();

private:
    std::string Path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)).toStdString(); }
    void WriteLibrary(const std::string& path, int pictures) const;
    void WriteSettings(const std::string& libName, int width, int height) const;
    TfrmMain& Start(MainOptions options = {});
    void Frame() { forms_.main->DXTimerTimer(1); }
    void Advance(std::uint32_t ms) {
        now_ += ms;
        Frame();
    }
    MenuState Menu() const;
    void ClickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton);
    // Plays every pair in board order; the last one starts the win fade.
    void PlayAllPairs();
    void Deal();

    std::unique_ptr<QTemporaryDir> dir_;
    std::uint32_t now_ = 0;
    std::shared_ptr<FakeMessages> messages_;
    std::shared_ptr<FakeOpenDialog> open_;
    TForms forms_;
};

void MainTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    now_ = 0xFFFFF000u;  // the clock wraps during the test
    messages_ = std::make_shared<FakeMessages>();
    open_ = std::make_shared<FakeOpenDialog>();
}

void MainTest::cleanup() {
    forms_.Destroy();
    dir_.reset();
}

void MainTest::WriteLibrary(const std::string& path, int count) const {
    std::vector<pictures::LibraryItem> items;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t colour = 0xFF000000u | static_cast<std::uint32_t>(0x203040 + i * 0x1F0B07);
        std::vector<std::uint32_t> pixels(16 * 12, colour);
        pixels[0] = 0xFFFFFFFFu;
        pictures::LibraryItem item;
        item.name = "tile" + std::to_string(i);
        item.pictureData = pictures::EncodeDibBlock(16, 12, pixels);
        item.transparent = false;
        items.push_back(std::move(item));
    }
    const std::vector<std::uint8_t> bytes = pictures::WriteLibrary(items);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void MainTest::WriteSettings(const std::string& libName, int width, int height) const {
    std::ofstream out(Path("Quorvel.ini"));
    out << "[Main]\nLibName=" << libName << "\nWidth=" << width << "\nHeight=" << height << "\n";
}

TfrmMain& MainTest::Start(MainOptions options) {
    if (options.settingsPath.empty()) options.settingsPath = Path("Quorvel.ini");
    options.recordsPath = Path("Quorvel.cnf");
    options.now = [this] { return now_; };
    auto random = std::make_shared<game::Random>(20261215u);
    options.random = [random](int n) { return (*random)(n); };
    options.messages = messages_;
    options.openDialog = open_;
    options.timerEnabled = false;
    forms_ = CreateForms(std::move(options));
    TfrmMain& main = *forms_.main;
    main.show();
    main.activateWindow();
    QTest::qVerify(QTest::qWaitForWindowActive(&main), "qWaitForWindowActive(&main)", "main window not active",
                   __FILE__, __LINE__);
    return main;
}

MenuState MainTest::Menu() const {
    const TfrmMain& m = *forms_.main;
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
    QTest::qVerify(count == 1, "count == 1", "not exactly one size item checked", __FILE__, __LINE__);
    return {m.mnuNew->isEnabled(), m.mnuStop->isEnabled(), m.mnuBest->isEnabled(), sizes,
            m.mnuPictures->isEnabled(), checked};
}

#define CHECK_MENU(start_, stop_, best_, sizes_, pictures_, checked_) \
    do {                                                             \
        const MenuState s = Menu();                                  \
        QCOMPARE(s.start, start_);                                   \
        QCOMPARE(s.stop, stop_);                                     \
        QCOMPARE(s.best, best_);                                     \
        QCOMPARE(s.sizes, sizes_);                                   \
        QCOMPARE(s.pictures, pictures_);                             \
        QCOMPARE(s.checked, checked_);                               \
    } while (false)

void MainTest::ClickCell(int col, int row, Qt::MouseButton button) {
    const game::Game& g = forms_.main->GameState();
    const QPoint at((col - 1) * (640 / g.BoardWidth) + 3, (row - 1) * (480 / g.BoardHeight) + 3);
    QTest::mouseClick(forms_.main->DXDraw, button, Qt::NoModifier, at);
}

void MainTest::Deal() {
    QTest::keyClick(forms_.main.get(), Qt::Key_F2);
    QVERIFY(forms_.main->GameState().GameMode == game::gmTitleToBoard ||
            forms_.main->GameState().GameMode == game::gmGameOverToBoard);
    Advance(4100);
    QCOMPARE(forms_.main->GameState().GameMode, game::gmPlaying);
}

void MainTest::PlayAllPairs() {
    game::Game& g = forms_.main->GameState();
    for (int picture = 1; picture < forms_.main->TileImages.Count(); ++picture) {
        std::vector<std::pair<int, int>> cells;
        for (int row = 1; row <= g.BoardHeight; ++row)
            for (int col = 1; col <= g.BoardWidth; ++col)
                if (g.Tile(col, row).PictureIndex == picture) cells.emplace_back(col, row);
        if (cells.empty()) continue;
        QCOMPARE(cells.size(), std::size_t{2});
        ClickCell(cells[0].first, cells[0].second, Qt::LeftButton);
        Advance(700);
        ClickCell(cells[1].first, cells[1].second, Qt::RightButton);  // any button
        Advance(700);
        QCOMPARE(g.Tile(cells[0].first, cells[0].second).State, game::tsMatched);
    }
}

void MainTest::FirstStartWithoutSettings() {
    TfrmMain& main = Start();
    QCOMPARE(messages_->boxes, QStringList{"Ощибка загрузки картинок|Файл с картинками не найден !"});
    CHECK_MENU(false, false, true, true, true, main.mnuEasy);
    QCOMPARE(main.GameState().BoardWidth, 4);
    QCOMPARE(main.GameState().BoardHeight, 4);
    QCOMPARE(main.GameState().SizeMode, game::smSmall);
    QCOMPARE(main.LibName, std::string());
    QCOMPARE(main.windowTitle(), QStringLiteral("Zantrope by Velmora team"));
    QCOMPARE(main.DXDraw->size(), QSize(640, 480));
    QCOMPARE(main.DXDraw->geometry().bottom() + 1, main.height());
    QCOMPARE(main.minimumSize(), main.maximumSize());
    QVERIFY(!(main.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(main.windowFlags() & Qt::WindowMinimizeButtonHint);

    // A press on the title with no pictures: the deal refuses, nothing else moves.
    messages_->boxes.clear();
    ClickCell(1, 1);
    QCOMPARE(messages_->boxes, QStringList{"Извините, игры не будет !|Нет такого количества картинок !"});
    QCOMPARE(main.GameState().GameMode, game::gmTitle);
    CHECK_MENU(false, false, true, true, true, main.mnuEasy);

    forms_.Destroy();
    const records::Settings saved = records::LoadSettings(Path("Quorvel.ini"));
    QCOMPARE(saved.LibName, std::string());
    QCOMPARE(saved.Width, 4);
    QCOMPARE(saved.Height, 4);
    QFile records(QString::fromStdString(Path("Quorvel.cnf")));
    QVERIFY(records.open(QIODevice::ReadOnly));
    QCOMPARE(records.readAll(), QByteArray(12, '\0'));
}

void MainTest::StartSelectsSizeModeFromSettings_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("mode");
    QTest::newRow("6x6") << 6 << 6 << int(game::smMedium);
    QTest::newRow("8x8") << 8 << 8 << int(game::smLarge);
    QTest::newRow("5x4") << 5 << 4 << int(game::smCustom);
    QTest::newRow("4x4") << 4 << 4 << int(game::smSmall);
}

void MainTest::StartSelectsSizeModeFromSettings() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, mode);
    WriteLibrary(Path("tiles.dxg"), 40);
    WriteSettings(Path("tiles.dxg"), width, height);
    TfrmMain& main = Start();
    QVERIFY(messages_->boxes.isEmpty());
    QAction* items[] = {main.mnuEasy, main.mnuMedium, main.mnuHard, main.mnuCustom};
    CHECK_MENU(true, false, mode != game::smCustom, true, true, items[mode]);
    QCOMPARE(main.GameState().BoardWidth, width);
    QCOMPARE(main.GameState().BoardHeight, height);
    QCOMPARE(main.LibName, Path("tiles.dxg"));
    QCOMPARE(main.TileImages.Count(), 40);
}

void MainTest::MenuHasItsCaptionsAndOnlyTheF2Shortcut() {
    TfrmMain& main = Start();
    const QList<QAction*> menus = main.MainMenu1->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("Игра"));
    QCOMPARE(menus[1]->text(), QStringLiteral("Настройка"));
    QCOMPARE(menus[2]->text(), QStringLiteral("Помощь"));
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* item : menu->actions()) list << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return list;
    };
    QCOMPARE(captions(main.mnuGame),
             (QStringList{"Начать", "Остановить", "-", "Лучшие из лучших...", "-", "Выход"}));
    QCOMPARE(captions(main.mnuSetup),
             (QStringList{"Маленькая", "Средняя", "Большая", "-", "Своя...", "-", "Картинки..."}));
    QCOMPARE(captions(main.mnuHelp), (QStringList{"О программе...", "Правила игры..."}));
    // F2 is the only shortcut; no caption carries an access key.
    for (QMenu* menu : {main.mnuGame, main.mnuSetup, main.mnuHelp}) {
        for (QAction* item : menu->actions()) {
            QVERIFY(!item->text().contains(u'&'));
            QCOMPARE(item->shortcut(), item == main.mnuNew ? QKeySequence(Qt::Key_F2) : QKeySequence());
        }
    }
    for (QAction* item : {main.mnuEasy, main.mnuMedium, main.mnuHard, main.mnuCustom}) QVERIFY(item->isCheckable());
    QVERIFY(!main.mnuPictures->isCheckable());
}

void MainTest::PresetItemsCheckAndEnableBest() {
    WriteLibrary(Path("tiles.dxg"), 40);
    WriteSettings(Path("tiles.dxg"), 5, 4);
    TfrmMain& main = Start();
    CHECK_MENU(true, false, false, true, true, main.mnuCustom);
    struct Row {
        QAction* item;
        int side;
    };
    for (const Row& row : {Row{main.mnuHard, 8}, Row{main.mnuMedium, 6}, Row{main.mnuEasy, 4}}) {
        row.item->trigger();
        CHECK_MENU(true, false, true, true, true, row.item);
        QCOMPARE(main.GameState().BoardWidth, row.side);
        QCOMPARE(main.GameState().BoardHeight, row.side);
    }
}

void MainTest::CustomDialogOkAndCancel_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("how");  // 0 OK, 1 Cancel, 2 close button, 3 Escape
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("boardWidth");
    QTest::addColumn<int>("boardHeight");
    QTest::newRow("ok 8x8") << 8 << 8 << 0 << int(game::smLarge) << 8 << 8;
    QTest::newRow("ok 6x6") << 6 << 6 << 0 << int(game::smMedium) << 6 << 6;
    QTest::newRow("ok 5x4") << 5 << 4 << 0 << int(game::smCustom) << 5 << 4;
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
    answers.Expect([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(frmSetup));
        preloaded = frmSetup->edtWidth->Text() == "4" && frmSetup->edtHeight->Text() == "4";
        frmSetup->edtWidth->SetValue(width);
        frmSetup->edtHeight->SetValue(height);
        switch (how) {
        case 0: frmSetup->btnOk->click(); break;
        case 1: frmSetup->BitBtn2->click(); break;
        case 2: frmSetup->close(); break;
        default: QTest::keyClick(frmSetup, Qt::Key_Escape); break;
        }
    });
    main.mnuCustom->trigger();
    QVERIFY(answers.Done());
    QVERIFY(preloaded);
    QAction* items[] = {main.mnuEasy, main.mnuMedium, main.mnuHard, main.mnuCustom};
    CHECK_MENU(false, false, mode != game::smCustom, true, true, items[mode]);
    QCOMPARE(main.GameState().BoardWidth, boardWidth);
    QCOMPARE(main.GameState().BoardHeight, boardHeight);
}

void MainTest::LoadTilesOutcomes() {
    WriteLibrary(Path("tiles.dxg"), 10);
    WriteLibrary(Path("one.dxg"), 1);
    {
        std::ofstream(Path("bad.dxg")) << "not a library";
    }
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    CHECK_MENU(true, false, true, true, true, main.mnuEasy);

    // Cancelled: nothing changes.
    main.mnuPictures->trigger();
    QVERIFY(messages_->boxes.isEmpty());
    QCOMPARE(main.TileImages.Count(), 10);

    // Damaged: the application's error box; menu and LibName keep their state.
    open_->answer = QString::fromStdString(Path("bad.dxg"));
    main.mnuPictures->trigger();
    QCOMPARE(messages_->boxes, QStringList{"Zantrope from Velmora team|Invalid stream format."});
    CHECK_MENU(true, false, true, true, true, main.mnuEasy);
    QCOMPARE(main.LibName, Path("tiles.dxg"));
    QCOMPARE(main.TileImages.Count(), 0);

    // Fewer than two pictures.
    messages_->boxes.clear();
    open_->answer = QString::fromStdString(Path("one.dxg"));
    main.mnuPictures->trigger();
    QCOMPARE(messages_->boxes, QStringList{"Ошибка загрузки картинок|Картинки не загружены !"});
    CHECK_MENU(false, false, true, true, true, main.mnuEasy);
    QCOMPARE(main.LibName, std::string());

    // Loaded.
    messages_->boxes.clear();
    open_->answer = QString::fromStdString(Path("tiles.dxg"));
    main.mnuPictures->trigger();
    QVERIFY(messages_->boxes.isEmpty());
    CHECK_MENU(true, false, true, true, true, main.mnuEasy);
    QCOMPARE(main.LibName, Path("tiles.dxg"));

    // Missing: the pictures and LibName stay, "Начать" and "Остановить" go off.
    open_->answer = QString::fromStdString(Path("gone.dxg"));
    main.mnuPictures->trigger();
    QCOMPARE(messages_->boxes, QStringList{"Ощибка загрузки картинок|Файл с картинками не найден !"});
    CHECK_MENU(false, false, true, true, true, main.mnuEasy);
    QCOMPARE(main.LibName, Path("tiles.dxg"));
    QCOMPARE(main.TileImages.Count(), 10);
}

void MainTest::DealStopAndRefusal() {
    WriteLibrary(Path("tiles.dxg"), 10);  // enough for 4 x 4, not for 6 x 6
    WriteSettings(Path("tiles.dxg"), 6, 6);
    TfrmMain& main = Start();
    CHECK_MENU(true, false, true, true, true, main.mnuMedium);
    main.mnuNew->trigger();
    QCOMPARE(messages_->boxes, QStringList{"Извините, игры не будет !|Нет такого количества картинок !"});
    QCOMPARE(main.GameState().GameMode, game::gmTitle);
    CHECK_MENU(true, false, true, true, true, main.mnuMedium);

    main.mnuEasy->trigger();
    main.mnuNew->trigger();
    QCOMPARE(main.GameState().GameMode, game::gmTitleToBoard);
    CHECK_MENU(false, true, true, false, false, main.mnuEasy);
    Advance(100);
    main.mnuStop->trigger();
    QCOMPARE(main.GameState().GameMode, game::gmTitle);
    CHECK_MENU(true, false, true, true, true, main.mnuEasy);

    // A stop during play.
    Deal();
    CHECK_MENU(false, true, true, false, false, main.mnuEasy);
    main.mnuStop->trigger();
    QCOMPARE(main.GameState().GameMode, game::gmTitle);
    CHECK_MENU(true, false, true, true, true, main.mnuEasy);
}

void MainTest::F2DuringGameAndOnGameOver() {
    WriteLibrary(Path("tiles.dxg"), 3);
    WriteSettings(Path("tiles.dxg"), 2, 2);
    TfrmMain& main = Start();
    Deal();
    const std::uint32_t fadeStart = main.GameState().FadeStart;
    Advance(50);
    QTest::keyClick(&main, Qt::Key_F2);  // "Начать" is off
    QCOMPARE(main.GameState().GameMode, game::gmPlaying);
    QCOMPARE(main.GameState().FadeStart, fadeStart);
    PlayAllPairs();
    QCOMPARE(main.GameState().GameMode, game::gmBoardToGameOver);
    QTest::keyClick(&main, Qt::Key_F2);
    QCOMPARE(main.GameState().GameMode, game::gmBoardToGameOver);
    Advance(4200);
    QCOMPARE(main.GameState().GameMode, game::gmGameOver);
    QTest::keyClick(&main, Qt::Key_F2);
    QCOMPARE(main.GameState().GameMode, game::gmGameOverToBoard);
    QCOMPARE(main.GameState().Moves, 0);
}

void MainTest::CustomGameEndSwitchesMenuInTwoSteps() {
    WriteLibrary(Path("tiles.dxg"), 3);
    WriteSettings(Path("tiles.dxg"), 2, 2);
    TfrmMain& main = Start();
    CHECK_MENU(true, false, false, true, true, main.mnuCustom);
    ModalAnswerer answers;  // a custom board: no dialog may come up
    Deal();
    PlayAllPairs();
    QCOMPARE(main.GameState().Moves, 4);
    CHECK_MENU(false, true, false, false, false, main.mnuCustom);
    Advance(2000);
    QCOMPARE(main.GameState().GameMode, game::gmBoardToGameOver);
    Advance(2200);  // the fade ends
    QCOMPARE(main.GameState().GameMode, game::gmGameOver);
    CHECK_MENU(true, false, false, false, false, main.mnuCustom);
    Advance(33);  // the first game-over frame
    CHECK_MENU(true, false, false, true, true, main.mnuCustom);
    QTest::qWait(20);
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(main.BestTables[0].size(), std::size_t{0});
}

void MainTest::WholeSmallGameReachesNameAndBestDialogs() {
    WriteLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    Deal();
    PlayAllPairs();
    QCOMPARE(main.GameState().Moves, 16);
    QCOMPARE(main.GameState().GameMode, game::gmBoardToGameOver);

    ModalAnswerer answers;
    bool nameShownWithDefault = false;
    bool gameOverFrameInsideDialog = false;
    QString nomination;
    QStringList lines;
    answers.Expect([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(frmName));
        nameShownWithDefault = frmName->edtName->text() == QStringLiteral("Аноним");
        // Frames keep running behind the dialog and free the menu.
        Advance(33);
        gameOverFrameInsideDialog = main.mnuPictures->isEnabled() && main.mnuEasy->isEnabled();
        frmName->edtName->setText(QStringLiteral("Тестер"));
        QTest::keyClick(frmName->edtName, Qt::Key_Return);
    });
    answers.Expect([&](QWidget* dialog) {
        QCOMPARE(dialog, static_cast<QWidget*>(frmBest));
        nomination = frmBest->lblNomination->text();
        for (int i = 0; i < frmBest->lstBest->count(); ++i) lines << frmBest->lstBest->item(i)->text();
        frmBest->BitBtn1->click();
    });
    Advance(4200);  // the win fade ends inside this frame, with both dialogs
    QVERIFY(answers.Done());
    QCOMPARE(answers.unexpected, 0);
    QVERIFY(nameShownWithDefault);
    QVERIFY(gameOverFrameInsideDialog);
    QCOMPARE(nomination, QStringLiteral("маленькая игра"));
    const QString expected = QStringLiteral("Тестер") + QString(43 - 6 - 2, u' ') + QStringLiteral("16");
    QCOMPARE(lines, QStringList{expected});
    CHECK_MENU(true, false, true, true, true, main.mnuEasy);

    // "Лучшие из лучших..." shows the same table.
    answers.Expect([&](QWidget*) {
        lines.clear();
        for (int i = 0; i < frmBest->lstBest->count(); ++i) lines << frmBest->lstBest->item(i)->text();
        frmBest->close();
    });
    main.mnuBest->trigger();
    QVERIFY(answers.Done());
    QCOMPARE(lines, QStringList{expected});

    // Closing writes both files.
    main.mnuClose->trigger();
    forms_.Destroy();
    const records::TBestTables saved = records::LoadBestTables(Path("Quorvel.cnf"));
    QCOMPARE(saved[0].size(), std::size_t{1});
    QCOMPARE(saved[0][0].Name, std::string("Тестер"));
    QCOMPARE(saved[0][0].Moves, 16);
    const records::Settings settings = records::LoadSettings(Path("Quorvel.ini"));
    QCOMPARE(settings.LibName, Path("tiles.dxg"));
    QCOMPARE(settings.Width, 4);
    QCOMPARE(settings.Height, 4);
}

void MainTest::StopDuringWinFadeRecordsNothing() {
    WriteLibrary(Path("tiles.dxg"), 12);
    WriteSettings(Path("tiles.dxg"), 4, 4);
    TfrmMain& main = Start();
    ModalAnswerer answers;  // any dialog coming up is a failure
    Deal();
    PlayAllPairs();
    Advance(2000);
    QCOMPARE(main.GameState().GameMode, game::gmBoardToGameOver);
    main.mnuStop->trigger();
    QCOMPARE(main.GameState().GameMode, game::gmTitle);
    CHECK_MENU(true, false, true, true, true, main.mnuEasy);
    for (int i = 0; i < 5; ++i) Advance(1000);
    QTest::qWait(20);
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(main.GameState().GameMode, game::gmTitle);
    QVERIFY(main.BestTables[0].empty());
    forms_.Destroy();
    QVERIFY(records::LoadBestTables(Path("Quorvel.cnf"))[0].empty());
}

void MainTest::FailedSaveAtExitIsReportedAndStopsSaving() {
    MainOptions options;
    options.settingsPath = Path("no-such-folder/Quorvel.ini");
    Start(std::move(options));
    messages_->boxes.clear();
    forms_.Destroy();
    QCOMPARE(messages_->boxes.size(), 1);
    QVERIFY2(messages_->boxes[0].startsWith("Zantrope from Velmora team|Unable to write to "),
             qPrintable(messages_->boxes[0]));
    QVERIFY(messages_->boxes[0].endsWith("no-such-folder/Quorvel.ini."));
    QVERIFY(!QFile::exists(QString::fromStdString(Path("Quorvel.cnf"))));
}

void MainTest::FrameTimerDrawsTheTitleOnItsOwn() {
    MainOptions options;
    options.settingsPath = Path("Quorvel.ini");
    options.recordsPath = Path("Quorvel.cnf");
    options.messages = messages_;
    options.openDialog = open_;
    forms_ = CreateForms(std::move(options));  // the real clock and timer
    TfrmMain& main = *forms_.main;
    QCOMPARE(main.GameState().DrawnMode, game::kDrawnNothing);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTRY_COMPARE(main.GameState().DrawnMode, std::uint8_t{game::gmTitle});
}

QTEST_MAIN(MainTest)
#include "MainTest.moc"

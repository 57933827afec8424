// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QResource>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>

#include "game/Random.h"
#include "pictures/Errors.h"
#include "pictures/LibraryReader.h"
#include "records/Paths.h"
#include "text/Cp1251.h"
#include "ui/Application.h"
#include "ui/BuiltInArt.h"
#include "ui/BundledNames.h"
#include "ui/Dialogs.h"
#include "ui/KeyboardReach.h"
#include "ui/Keys.h"
#include "ui/Language.h"
#include "ui/PhotoImport.h"
#include "ui/SpinEdit.h"
#include "ui/StartTiles.h"
#include "ui/Zoom.h"
#include "ui/surface/DrawSurface.h"
#include "ui/surface/FrameTimer.h"

namespace zt::ui {

namespace {

game::RandomSource ClockSeededRandom() {
    const auto seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    auto random = std::make_shared<game::Random>(seed);
    return [random](int n) { return (*random)(n); };
}

}  // namespace

TfrmMain::TfrmMain(records::Session& session, DialogSet& dialogs, MainOptions options)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      session_(session),
      dialogs_(dialogs),
      options_(std::move(options)) {
    if (!options_.Now) options_.Now = MonotonicClock();
    if (!options_.Messages) options_.Messages = std::make_shared<QtMessageBoxes>();
    if (!options_.OpenDialog) options_.OpenDialog = std::make_shared<QtOpenFileDialog>();
    if (!options_.Announcements) options_.Announcements = std::make_shared<AnnouncementSink>();
    if (options_.BundledLibrary.empty()) options_.BundledLibrary = records::BundledLibraryPath();
    if (options_.PhotoSetsFolder.empty()) options_.PhotoSetsFolder = records::DataFolder();
    bestDialogs_ = std::make_unique<BestDialogsOnForms>(dialogs_, options_.Announcements);

    setWindowTitle(QString::fromUtf8(kMainCaption));
    DXDraw = new DrawSurface(this);
    DXDraw->setFixedSize(game::kSurfaceWidth, game::kSurfaceHeight);
    setCentralWidget(DXDraw);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // single border, not resizable
    DXDraw->OnMouseDown = [this](Qt::MouseButton button, int x, int y) { DXDrawMouseDown(button, x, y); };
    // The board takes the keys, and a screen reader finds it focused.
    DXDraw->setFocusPolicy(Qt::StrongFocus);
    DXDraw->setFocus();

    LoadBuiltIn(BuiltInArt::Title);
    DXDraw->BindPictureList(ImageList);
    DXDraw->BindPictureList(ImageList2x);
    DXDraw->SetHighResolution(ImageList, ImageList2x);
    DXDraw->BindPictureList(TileImages);
    DXDraw->BindPictureList(TileImages2x);
    DXDraw->SetHighResolution(TileImages, TileImages2x);
    DXDraw->OnSharperWanted = [this] {
        LoadBuiltIn(BuiltInArt::TitleTwice);
        LoadSharperTiles();
    };

    DXTimer = new FrameTimer(this, options_.Now);
    DXTimer->SetEnabled(false);  // no frame before the game exists
    DXTimer->SetInterval(33);
    DXTimer->SetActiveOnly(true);
    DXTimer->OnTimer = [this](int lagCount) { DXTimerTimer(lagCount); };
    DXDraw->OnFrameWanted = [this] {
        if (DXTimer) DXTimer->Wake();
    };

    OpenDialog1 = options_.OpenDialog;
    BuildMenu();
    AddHiddenKeys();
    InstallKeyboardReach(this, MainMenu1, DXDraw, *options_.Announcements);
    // Read as the status bar by screen readers; no size, nothing drawn.
    auto* statusBar = new QWidget(this);
    statusBar->setObjectName(QString::fromLatin1(kStatusBarName));
    statusBar->setFocusPolicy(Qt::NoFocus);
    statusBar->setGeometry(0, 0, 0, 0);

    FormCreate();
    DXTimer->SetEnabled(options_.TimerEnabled);
}

TfrmMain::~TfrmMain() {
    FormDestroy();
    // The timer and the surface go before the picture lists they use.
    delete DXTimer;
    DXTimer = nullptr;
    DXDraw->UnbindPictureList(TileImages);
    DXDraw->UnbindPictureList(TileImages2x);
    DXDraw->UnbindPictureList(ImageList2x);
    DXDraw->UnbindPictureList(ImageList);
    delete DXDraw;
    DXDraw = nullptr;
}

MainControls TfrmMain::Controls() const {
    return {DXDraw,  MainMenu1, mnuGame, mnuSetup,  mnuHelp,     mnuNew,   mnuStop,  mnuBest,     mnuClose,
            mnuEasy, mnuMedium, mnuHard, mnuCustom, mnuPictures, mnuAbout, mnuRules, &TileImages, &TileImages2x};
}

QAction* TfrmMain::AddItem(QMenu* menu, const QString& caption, void (TfrmMain::*handler)()) {
    QAction* item = menu->addAction(caption);
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void TfrmMain::BuildMenu() {
    MainMenu1 = menuBar();
    mnuGame = MainMenu1->addMenu(tr("Игра"));
    mnuNew = AddItem(mnuGame, tr("Начать"), &TfrmMain::mnuNewClick);
    mnuNew->setShortcut(QKeySequence(Qt::Key_F2));
    mnuStop = AddItem(mnuGame, tr("Остановить"), &TfrmMain::mnuStopClick);
    mnuStop->setEnabled(false);
    N1 = mnuGame->addSeparator();
    mnuBest = AddItem(mnuGame, tr("Лучшие из лучших..."), &TfrmMain::mnuBestClick);
    N6 = mnuGame->addSeparator();
    mnuClose = AddItem(mnuGame, tr("Выход"), &TfrmMain::mnuCloseClick);

    mnuSetup = MainMenu1->addMenu(tr("Настройка"));
    mnuEasy = AddItem(mnuSetup, tr("Маленькая"), &TfrmMain::mnuEasyClick);
    mnuMedium = AddItem(mnuSetup, tr("Средняя"), &TfrmMain::mnuMediumClick);
    mnuHard = AddItem(mnuSetup, tr("Большая"), &TfrmMain::mnuHardClick);
    N8 = mnuSetup->addSeparator();
    mnuCustom = AddItem(mnuSetup, tr("Своя..."), &TfrmMain::mnuCustomClick);
    N5 = mnuSetup->addSeparator();
    mnuPictures = AddItem(mnuSetup, tr("Картинки..."), &TfrmMain::mnuPicturesClick);

    // One radio group across the separator.
    sizeGroup_ = new QActionGroup(this);
    sizeGroup_->setExclusive(true);
    for (QAction* item : {mnuEasy, mnuMedium, mnuHard, mnuCustom}) {
        item->setCheckable(true);
        sizeGroup_->addAction(item);
    }
    mnuEasy->setChecked(true);

    mnuHelp = MainMenu1->addMenu(tr("Помощь"));
    mnuAbout = AddItem(mnuHelp, tr("О программе..."), &TfrmMain::mnuAboutClick);
    mnuRules = AddItem(mnuHelp, tr("Правила игры..."), &TfrmMain::mnuRulesClick);
}

void TfrmMain::LoadBuiltIn(BuiltInArt which) {
    // Each library once, when first wanted: the title at start, the
    // game-over picture at the first deal, each at twice the pixels only
    // once the screen has more, behind the title in the same order.
    const auto read = [this](BuiltInArt art) { return builtInRead_[static_cast<std::size_t>(art)]; };
    if (read(which)) return;
    builtInRead_[static_cast<std::size_t>(which)] = true;
    try {
        switch (which) {
            case BuiltInArt::Title: ReadBuiltInArt(which, ShownLanguage(), ImageList); break;
            case BuiltInArt::TitleTwice:
                if (options_.SharperTitleOnAThread && ShownLanguage() != Language::Russian) {
                    titleTwiceAhead_ = std::async(std::launch::async, [this, language = ShownLanguage()] {
                        // Told once the picture, or its failure, is in the future; by
                        // name, so that the window's thread runs nothing made here.
                        struct Tell {
                            TfrmMain* main;
                            ~Tell() { QMetaObject::invokeMethod(main, "TakeSharperTitle", Qt::QueuedConnection); }
                        } tell{this};
                        auto twice = std::make_unique<pictures::TPictureCollection>();
                        ReadBuiltInArt(BuiltInArt::TitleTwice, language, *twice);
                        return twice;
                    });
                    break;
                }
                ReadBuiltInArt(which, ShownLanguage(), ImageList2x);
                if (read(BuiltInArt::GameOver)) LoadBuiltIn(BuiltInArt::GameOverTwice);
                break;
            case BuiltInArt::GameOver:
            case BuiltInArt::GameOverTwice: {
                const bool twice = which == BuiltInArt::GameOverTwice;
                // Behind the title of the same size, always: the title's
                // arrival reads this one.
                if (twice && titleTwiceAhead_.valid()) {
                    builtInRead_[static_cast<std::size_t>(which)] = false;
                    TakeSharperTitle();
                    return;
                }
                pictures::TPictureCollection& list = twice ? ImageList2x : ImageList;
                if (!twice && gameOverAhead_.valid()) {
                    AddBuiltInArt(*gameOverAhead_.get(), list);
                } else {
                    AddBuiltInArt(which, ShownLanguage(), list);
                }
                if (!DXDraw->BackSurface().isNull()) DXDraw->PreparePictures(list);
                if (!twice && read(BuiltInArt::TitleTwice)) LoadBuiltIn(BuiltInArt::GameOverTwice);
                break;
            }
        }
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromUtf8(e.what()));
    }
}

void TfrmMain::ReadGameOverAhead() {
    if (builtInRead_[static_cast<std::size_t>(BuiltInArt::GameOver)] || gameOverAhead_.valid()) return;
    gameOverAhead_ = std::async(std::launch::async, [language = ShownLanguage()] {
        auto read = std::make_unique<pictures::TPictureCollection>();
        ReadBuiltInArt(BuiltInArt::GameOver, language, *read);
        return read;
    });
}

void TfrmMain::TakeSharperTitle() {
    if (!titleTwiceAhead_.valid()) return;
    try {
        AddBuiltInArt(*titleTwiceAhead_.get(), ImageList2x);
        if (!DXDraw->BackSurface().isNull()) DXDraw->PreparePictures(ImageList2x);
        frames_->DrawAgain();
        DXTimer->Wake();
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromUtf8(e.what()));
        return;
    }
    if (builtInRead_[static_cast<std::size_t>(BuiltInArt::GameOver)]) LoadBuiltIn(BuiltInArt::GameOverTwice);
}

void TfrmMain::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    adjustSize();
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TfrmMain::SetZoomPercent(int percent) {
    if (fullScreen_) return;
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    adjustSize();
    // What the window adds to the board: the menu bar and, once shown, the frame.
    const QSize chrome = frameGeometry().size() - DXDraw->size();
    const int old = zoom_;
    zoom_ = FittingZoom(percent, chrome, screen->availableGeometry().size());
    if (zoom_ == old) return;
    // Half the growth each way keeps the centre; every step grows by even pixels.
    const QSize grown = ZoomedBoardSize(zoom_) - ZoomedBoardSize(old);
    ApplyZoom(frameGeometry().topLeft() - QPoint(grown.width() / 2, grown.height() / 2));
}

void TfrmMain::ApplyZoom(QPoint topLeft) {
    DXDraw->setFixedSize(ZoomedBoardSize(zoom_));
    adjustSize();
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    // On screen, the top left corner first when the window is larger.
    topLeft.setX(std::max(std::min(topLeft.x(), area.right() + 1 - frame.width()), area.left()));
    topLeft.setY(std::max(std::min(topLeft.y(), area.bottom() + 1 - frame.height()), area.top()));
    move(topLeft);
}

void TfrmMain::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (on) {
        windowedAt_ = geometry().topLeft();
        // The board takes what the screen leaves under the menu bar.
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        DXDraw->setMinimumSize(0, 0);
        DXDraw->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        DXDraw->setFixedSize(ZoomedBoardSize(zoom_));
        adjustSize();
        // The client area back where it was: the frame may not be back yet.
        setGeometry(QRect(windowedAt_, size()));
    }
}

void TfrmMain::StartView(std::optional<int> zoomPercent, std::optional<bool> fullScreen) {
    const records::Settings& settings = session_.CurrentSettings();
    SetZoomPercent(zoomPercent.value_or(settings.Zoom));
    SetFullScreen(fullScreen.value_or(settings.FullScreen));
}

bool TfrmMain::WindowKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's keys count as the others.
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        if (key == Qt::Key_F11 || (key == Qt::Key_Escape && fullScreen_)) {
            SetFullScreen(!fullScreen_);
            session_.CurrentSettings().FullScreen = fullScreen_;
            AnnounceNotice(DXDraw, fullScreen_ ? tr("Во весь экран") : tr("В окне"), *options_.Announcements);
            return true;
        }
        // The desktop's keys for the menu bar and the help, kept out of the
        // menu's captions so that the menu looks as it always did.
        if (key == Qt::Key_F10) {
            OpenMenuByKey(MainMenu1, mnuGame);
            return true;
        }
        if (key == Qt::Key_F1) {
            mnuRulesClick();
            return true;
        }
        return false;
    }
    // Shift is how many keyboards type '+'.
    if ((modifiers & ~Qt::ShiftModifier) != Qt::ControlModifier) return false;
    int wanted = 0;
    switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: wanted = NextZoom(zoom_); break;
        case Qt::Key_Minus: wanted = PreviousZoom(zoom_); break;
        case Qt::Key_0: wanted = records::kDefaultZoom; break;
        case Qt::Key_Q: mnuCloseClick(); return true;
        default: return false;
    }
    // Full screen already shows the board as large as it goes.
    if (fullScreen_) return true;
    SetZoomPercent(wanted);
    session_.CurrentSettings().Zoom = zoom_;
    AnnounceNotice(DXDraw, tr("Масштаб %1 %").arg(zoom_), *options_.Announcements);
    return true;
}

void TfrmMain::FormCreate() {
    // A fresh game is gmTitle with nothing drawn yet.
    board_ = std::make_unique<game::Board>(options_.Random ? options_.Random : ClockSeededRandom());
    frames_ = std::make_unique<game::FrameLoop>(*board_, TileImages, ImageList,
                                                [this](const game::GameEvent& event) { GameEventHappened(event); });
    frames_->SetMovesText(tr("Сделано ходов : ").toStdString());
    game::Board& g = *board_;
    // smSmall, OpenCount 0 and every cell of the grid.
    g.PrepareBoard(options_.Now());
    UpdateMenu();

    // The session read the settings and the tables before any form existed.
    const records::Settings settings = session_.CurrentSettings();
    g.SetBoardSize(settings.Width, settings.Height);
    try {
        LoadStartTiles(*this, session_, options_.BundledLibrary);
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromUtf8(e.what()));
    }

    g.SelectMatchingSizeMode();
    frames_->SetTimeShown(settings.ShowTime);
    UpdateMenu();
}

void TfrmMain::FormDestroy() {
    if (destroyed_ || !board_) return;
    destroyed_ = true;
    session_.CurrentSettings().Width = board_->BoardWidth();
    session_.CurrentSettings().Height = board_->BoardHeight();
}

void TfrmMain::ShowApplicationError(const QString& message) {
    options_.Messages->ShowError(this, QCoreApplication::applicationName(), WithFullStop(message));
}

void TfrmMain::LoadTiles(const std::string& path) {
    TileImages2x.Clear();
    tilesPath_.clear();
    bundledTiles_ = false;
    tilesSharperRead_ = false;
    switch (pictures::LoadTileLibrary(TileImages, path)) {
        case pictures::LoadTilesResult::NotFound:
            // "Ощибка" (not "Ошибка"): kept as the program always showed it.
            //: Misspelt on purpose in Russian; no need to copy the slip.
            options_.Messages->ShowError(this, tr("Ощибка загрузки картинок"), tr("Файл с картинками не найден !"));
            newAllowed_ = false;
            break;
        case pictures::LoadTilesResult::Loaded:
            session_.CurrentSettings().LibName = path;
            newAllowed_ = true;
            tilesPath_ = path;
            {
                std::error_code error;
                bundledTiles_ = std::filesystem::equivalent(path, options_.BundledLibrary, error);
            }
            if (DXDraw->Ratio() > 1.0) LoadSharperTiles();
            break;
        case pictures::LoadTilesResult::TooFew:
            options_.Messages->ShowError(this, tr("Ошибка загрузки картинок"), tr("Картинки не загружены !"));
            session_.CurrentSettings().LibName.clear();
            newAllowed_ = false;
            break;
    }
    UpdateMenu();
}

void TfrmMain::LoadSharperTiles() {
    if (tilesSharperRead_ || tilesPath_.empty()) return;
    tilesSharperRead_ = true;
    try {
        pictures::LoadTwinLibrary(TileImages2x, TileImages, tilesPath_);
    } catch (const std::exception&) {
        TileImages2x.Clear();  // no twin, or a damaged one: nothing to tell the player
    }
}

void TfrmMain::DXTimerTimer(int /*lagCount*/) {
    if (!frames_) return;
    frames_->Frame(*DXDraw, options_.Now());
    Settle();
    // At rest the timer stops: the process sleeps until something moves, or
    // until the shown time has a new second to show.
    if (frames_->Moving()) return;
    DXTimer->Rest();
    if (frames_->TimeShown() && board_->ClockRunning() && board_->GameMode() == game::gmPlaying)
        clockTick_->start(static_cast<int>(1000 - board_->PlayTime(options_.Now()) % 1000));
}

void TfrmMain::DXDrawMouseDown(Qt::MouseButton /*button*/, int x, int y) {
    if (!board_) return;
    board_->MouseDown(board_->Layout().CellAt(x, y), TileImages.Count(), options_.Now());
    Settle(true);
}

bool TfrmMain::DXDrawKeyDown(int key, bool autoRepeat) {
    if (!board_) return false;
    switch (key) {
        case Qt::Key_Left: board_->MoveFocus(game::FocusMove::Left); break;
        case Qt::Key_Right: board_->MoveFocus(game::FocusMove::Right); break;
        case Qt::Key_Up: board_->MoveFocus(game::FocusMove::Up); break;
        case Qt::Key_Down: board_->MoveFocus(game::FocusMove::Down); break;
        case Qt::Key_Home: board_->MoveFocus(game::FocusMove::RowStart); break;
        case Qt::Key_End: board_->MoveFocus(game::FocusMove::RowEnd); break;
        case Qt::Key_Space:
        // Not keypad Enter: screen readers take it for where-am-I, and it must
        // not turn a tile when it slips through.
        case Qt::Key_Return: {
            // A held key presses once, as a held mouse button does.
            if (autoRepeat) return true;
            const game::TGameMode mode = board_->GameMode();
            // A keyboard player need not wait out the deal; a click during
            // it stays ignored.
            if (mode == game::gmTitleToBoard || mode == game::gmGameOverToBoard) {
                board_->EndFade();
                board_->MoveFocus(game::FocusMove::Left);  // shown, as after a deal by key
                Settle();
                return true;
            }
            board_->PressFocused(TileImages.Count(), options_.Now());
            DXTimer->Wake();
            // A deal by key shows the frame at once, so the next Space turns a tile.
            if ((mode == game::gmTitle || mode == game::gmGameOver) && board_->GameMode() != mode)
                board_->MoveFocus(game::FocusMove::Left);
            Settle();
            return true;
        }
        default: return false;
    }
    Settle();
    return true;
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    // With Ctrl, Alt or Shift the keys belong to the menu and the desktop.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && DXDrawKeyDown(event->key(), event->isAutoRepeat())) {
        event->accept();
        return;
    }
    if (!event->isAutoRepeat() && WindowKeyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TfrmMain::PressTile(int col, int row) {
    if (!board_) return;
    board_->PressTile(col, row, options_.Now());
    Settle();
}

QString TfrmMain::NoGameReason() const {
    if (newAllowed_) return {};
    return tr("Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...");
}

QString TfrmMain::StatusText() const { return frames_ ? QString::fromStdString(frames_->StatusText()) : QString(); }

QString TfrmMain::FaceName(int pictureIndex) const {
    if (pictureIndex < 0 || pictureIndex >= TileImages.Count()) return {};
    const std::string name = text::Cp1251ToUtf8(TileImages.Item(pictureIndex).Name());
    return bundledTiles_ ? BundledPictureName(name) : QString::fromStdString(name);
}

void TfrmMain::mnuNewClick() {
    board_->NewGame(TileImages.Count(), options_.Now());
    Settle();
}

void TfrmMain::mnuStopClick() {
    board_->Stop();
    Settle();
}

void TfrmMain::mnuBestClick() {
    records::ShowBestTable(session_.BestTables(), RecordsBoardSize(board_->SizeMode()), *bestDialogs_);
}

void TfrmMain::mnuCloseClick() { close(); }

void TfrmMain::mnuEasyClick() {
    board_->SelectSizeMode(game::smSmall);
    UpdateMenu();
}
void TfrmMain::mnuMediumClick() {
    board_->SelectSizeMode(game::smMedium);
    UpdateMenu();
}
void TfrmMain::mnuHardClick() {
    board_->SelectSizeMode(game::smLarge);
    UpdateMenu();
}

void TfrmMain::mnuCustomClick() {
    TfrmSetup& form = dialogs_.Get().frmSetup;
    form.edtWidth->SetValue(board_->BoardWidth());
    form.edtHeight->SetValue(board_->BoardHeight());
    if (form.ShowModal() == mrOk) {
        board_->SetBoardSize(form.ChosenWidth(), form.ChosenHeight());
        board_->SelectMatchingSizeMode();
    }
    // On any other answer the size mode stays, though the menu checked the item on its own.
    UpdateMenu();
}

void TfrmMain::mnuPicturesClick() {
    if (!OpenDialog1->Execute(this)) return;
    if (const QStringList photos = OpenDialog1->Photos(); !photos.isEmpty()) {
        const int faces = board_->BoardWidth() * board_->BoardHeight() / 2;
        const std::string made = ImportPhotos(this, photos, options_.PhotoSetsFolder, faces, *options_.Messages);
        if (!made.empty()) OpenLibrary(made);
        return;
    }
    OpenLibrary(OpenDialog1->FileName().toStdString());
}

void TfrmMain::OpenLibrary(const std::string& path) {
    try {
        LoadTiles(path);
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromUtf8(e.what()));
    }
}

void TfrmMain::mnuAboutClick() { dialogs_.Get().frmAbout.ShowModal(); }
void TfrmMain::mnuRulesClick() { dialogs_.Get().frmRules.ShowModal(); }

void TfrmMain::Settle(bool mousePress) {
    if (!frames_) return;
    const game::Changes changes = frames_->TakeChanges();
    bool refused = false;
    for (const game::Change& change : changes) {
        if (change.Kind == game::ChangeKind::Dealt) {
            LoadBuiltIn(BuiltInArt::GameOver);
            newAllowed_ = true;
        }
        if (change.Kind == game::ChangeKind::DealRefused) refused = true;
    }
    UpdateMenu();  // a refused deal has settled the size first
    if (refused) {
        options_.Messages->ShowError(this, tr("Извините, игры не будет !"), tr("Нет такого количества картинок !"));
        UpdateMenu();
    }
    AnnounceBoard(DXDraw, changes, !mousePress);
    PlayEffects(changes);
    // Whatever was done may move: the next frame tells, and rests if not.
    DXTimer->Wake();
}

void TfrmMain::PlayEffects(const game::Changes& changes) {
    if (!session_.CurrentSettings().Sound) return;
    if (!options_.Sounds) options_.Sounds = std::make_shared<SoundOutput>();
    const bool won = std::any_of(changes.begin(), changes.end(),
                                 [](const game::Change& c) { return c.Kind == game::ChangeKind::LastPairFound; });
    bool turned = false;
    for (const game::Change& change : changes) {
        switch (change.Kind) {
            case game::ChangeKind::TurnedUp:
            case game::ChangeKind::TurnedDown:
                // Two tiles turned in one frame sound as one.
                if (!turned) options_.Sounds->Play(sounds::Effect::TileTurn);
                turned = true;
                break;
            case game::ChangeKind::PairTurnedBack: options_.Sounds->Play(sounds::Effect::PairTurnedBack); break;
            // The last pair sounds as the win alone.
            case game::ChangeKind::PairFound:
                if (!won) options_.Sounds->Play(sounds::Effect::PairFound);
                break;
            case game::ChangeKind::LastPairFound: options_.Sounds->Play(sounds::Effect::Win); break;
            default: break;
        }
    }
}

void TfrmMain::AddHiddenKeys() {
    const auto add = [this](QList<QKeySequence> keys, void (TfrmMain::*handler)()) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    // The same keys where a Cyrillic layout is the only one (Qt falls back to
    // the Latin letters only where the desktop has a Latin layout too): Ь, Е
    // and Т stand on M, T and N in the Russian and Ukrainian layouts.
    constexpr int kSoftSign = 0x042C, kIe = 0x0415, kTe = 0x0422;
    add({QKeySequence(Qt::Key_M), QKeySequence(kSoftSign)}, &TfrmMain::ToggleSound);
    add({QKeySequence(Qt::Key_T), QKeySequence(kIe)}, &TfrmMain::ToggleTime);
    add({QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | kTe)}, &TfrmMain::NewGameNow);
    // Ctrl+? as keyboards give it: with or without the Shift that makes "?".
    add({QKeySequence(Qt::SHIFT | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_Question),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Question), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Slash)},
        &TfrmMain::ShowKeys);
    clockTick_ = new QTimer(this);
    clockTick_->setSingleShot(true);
    connect(clockTick_, &QTimer::timeout, this, [this] { DXTimer->Wake(); });
}

void TfrmMain::ToggleSound() {
    records::Settings& settings = session_.CurrentSettings();
    settings.Sound = !settings.Sound;
}

void TfrmMain::ToggleTime() {
    records::Settings& settings = session_.CurrentSettings();
    settings.ShowTime = !settings.ShowTime;
    frames_->SetTimeShown(settings.ShowTime);
    DXTimer->Wake();
}

void TfrmMain::NewGameNow() {
    // The game left is not ranked: its win fade, if any, never ends.
    if (!board_ || !newAllowed_ || ranking_) return;
    board_->Stop();
    board_->NewGame(TileImages.Count(), options_.Now());
    Settle();
}

void TfrmMain::ShowKeys() {
    KeysSheet sheet(this);
    sheet.ShowModal();
}

void TfrmMain::GameEventHappened(const game::GameEvent& event) {
    switch (event.Kind) {
        case game::GameEventKind::Won:
            // "Начать" and "Остановить" switch once the dialogs are done; the
            // game-over frames behind them free the size items meanwhile.
            ranking_ = true;
            UpdateMenu();
            // Saved at once, quietly: the close's save retries and reports a failure.
            records::AddBestResult(session_.BestTables(), RecordsBoardSize(event.SizeMode), event.Moves, *bestDialogs_,
                                   [this] { session_.SaveWonResults(); });
            ranking_ = false;
            UpdateMenu();
            return;
    }
}

void TfrmMain::UpdateMenu() {
    if (!board_) return;
    const game::TGameMode mode = board_->GameMode();
    const bool inGame = (mode != game::gmTitle && mode != game::gmGameOver) || ranking_;
    // After a win the size items come back with the first game-over frame.
    const bool atRest = mode == game::gmTitle || (mode == game::gmGameOver && frames_->GameOverShown());
    mnuNew->setEnabled(!inGame && newAllowed_);
    mnuStop->setEnabled(inGame);
    for (QAction* item : {mnuEasy, mnuMedium, mnuHard, mnuCustom}) item->setEnabled(atRest);
    mnuPictures->setEnabled(atRest);

    const game::TSizeMode sizeMode = board_->SizeMode();
    QAction* items[] = {mnuEasy, mnuMedium, mnuHard, mnuCustom};
    items[sizeMode <= game::smCustom ? sizeMode : game::smCustom]->setChecked(true);
    mnuBest->setEnabled(sizeMode != game::smCustom);
}

}  // namespace zt::ui

#include "ui/Main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QResource>
#include <QScreen>

#include <chrono>
#include <exception>

#include "game/Random.h"
#include "pictures/Errors.h"
#include "records/Files.h"
#include "records/Paths.h"
#include "records/Settings.h"
#include "ui/About.h"
#include "ui/Best.h"
#include "ui/EnterName.h"
#include "ui/PngResource.h"
#include "ui/Rules.h"
#include "ui/Setup.h"
#include "ui/SpinEdit.h"
#include "ui/surface/DrawSurface.h"
#include "ui/surface/FrameTimer.h"

namespace zt::ui {

TfrmMain* frmMain = nullptr;

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

game::TickSource MonotonicClock() {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [clock] { return static_cast<std::uint32_t>(clock->elapsed()); };
}

game::RandomSource ClockSeededRandom() {
    const auto seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    auto random = std::make_shared<game::Random>(seed);
    return [random](int n) { return (*random)(n); };
}

}  // namespace

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
    return message;
}

void InitApplication() {
    QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QIcon icon;
    // Up to 64 pixels: the window system converts every size given at start,
    // and the larger ones cost more than all the rest (desktop menus take
    // the installed icon).
    for (const int size : {16, 24, 32, 48, 64}) {
        const QString path = QStringLiteral(":/art/icon-%1.png").arg(size);
        const QImage image = ReadPngResource(path);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

TfrmMain::TfrmMain(MainOptions options)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      options_(std::move(options)) {
    if (options_.settingsPath.empty()) options_.settingsPath = records::SettingsPath();
    if (options_.recordsPath.empty()) options_.recordsPath = records::RecordsPath();
    if (!options_.now) options_.now = MonotonicClock();
    if (!options_.messages) options_.messages = std::make_shared<QtMessageBoxes>();
    if (!options_.openDialog) options_.openDialog = std::make_shared<QtOpenFileDialog>();
    frmMain = this;

    setWindowTitle(QString::fromUtf8(kMainCaption));
    DXDraw = new DrawSurface(this);
    DXDraw->setFixedSize(game::kSurfaceWidth, game::kSurfaceHeight);
    setCentralWidget(DXDraw);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // single border, not resizable
    DXDraw->OnMouseDown = [this](Qt::MouseButton button, int x, int y) { DXDrawMouseDown(button, x, y); };

    LoadBuiltInPictures();
    DXDraw->BindPictureList(ImageList);
    DXDraw->BindPictureList(TileImages);

    DXTimer = new FrameTimer(this, options_.now);
    DXTimer->SetEnabled(false);  // no frame before the game exists
    DXTimer->SetInterval(33);
    DXTimer->SetActiveOnly(true);
    DXTimer->OnTimer = [this](int lagCount) { DXTimerTimer(lagCount); };

    OpenDialog1 = options_.openDialog;
    BuildMenu();

    FormCreate();
    DXTimer->SetEnabled(options_.timerEnabled);
}

TfrmMain::~TfrmMain() {
    FormDestroy();
    // The timer and the surface go before the picture lists they use.
    delete DXTimer;
    DXTimer = nullptr;
    DXDraw->UnbindPictureList(TileImages);
    DXDraw->UnbindPictureList(ImageList);
    delete DXDraw;
    DXDraw = nullptr;
    if (frmMain == this) frmMain = nullptr;
}

QAction* TfrmMain::AddItem(QMenu* menu, const QString& caption, void (TfrmMain::*handler)()) {
    QAction* item = menu->addAction(caption);
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void TfrmMain::BuildMenu() {
    MainMenu1 = menuBar();
    mnuGame = MainMenu1->addMenu(QStringLiteral("Игра"));
    mnuNew = AddItem(mnuGame, QStringLiteral("Начать"), &TfrmMain::mnuNewClick);
    mnuNew->setShortcut(QKeySequence(Qt::Key_F2));
    mnuStop = AddItem(mnuGame, QStringLiteral("Остановить"), &TfrmMain::mnuStopClick);
    mnuStop->setEnabled(false);
    N1 = mnuGame->addSeparator();
    mnuBest = AddItem(mnuGame, QStringLiteral("Лучшие из лучших..."), &TfrmMain::mnuBestClick);
    N6 = mnuGame->addSeparator();
    mnuClose = AddItem(mnuGame, QStringLiteral("Выход"), &TfrmMain::mnuCloseClick);

    mnuSetup = MainMenu1->addMenu(QStringLiteral("Настройка"));
    mnuEasy = AddItem(mnuSetup, QStringLiteral("Маленькая"), &TfrmMain::mnuEasyClick);
    mnuMedium = AddItem(mnuSetup, QStringLiteral("Средняя"), &TfrmMain::mnuMediumClick);
    mnuHard = AddItem(mnuSetup, QStringLiteral("Большая"), &TfrmMain::mnuHardClick);
    N8 = mnuSetup->addSeparator();
    mnuCustom = AddItem(mnuSetup, QStringLiteral("Своя..."), &TfrmMain::mnuCustomClick);
    N5 = mnuSetup->addSeparator();
    mnuPictures = AddItem(mnuSetup, QStringLiteral("Картинки..."), &TfrmMain::mnuPicturesClick);

    // One radio group across the separator.
    sizeGroup_ = new QActionGroup(this);
    sizeGroup_->setExclusive(true);
    for (QAction* item : {mnuEasy, mnuMedium, mnuHard, mnuCustom}) {
        item->setCheckable(true);
        sizeGroup_->addAction(item);
    }
    mnuEasy->setChecked(true);

    mnuHelp = MainMenu1->addMenu(QStringLiteral("Помощь"));
    mnuAbout = AddItem(mnuHelp, QStringLiteral("О программе..."), &TfrmMain::mnuAboutClick);
    mnuRules = AddItem(mnuHelp, QStringLiteral("Правила игры..."), &TfrmMain::mnuRulesClick);
}

void TfrmMain::LoadBuiltInPictures() {
    // Stored uncompressed: the pictures are read in place, no copy at start.
    const QResource resource(QStringLiteral(":/art/builtin.dxg"));
    if (!resource.isValid()) return;
    // The resource lives as long as the program: an owner that frees nothing.
    std::shared_ptr<const void> bytes(resource.data(), [](const void*) {});
    std::span<const std::uint8_t> data(resource.data(), static_cast<std::size_t>(resource.size()));
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        auto copy = std::make_shared<QByteArray>(resource.uncompressedData());
        data = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(copy->constData()),
                                             static_cast<std::size_t>(copy->size()));
        bytes = std::move(copy);
    }
    pictures::ByteBlock block{data, bytes};
    try {
        ImageList.ReadLibraryStream(block);
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromUtf8(e.what()));
    }
}

void TfrmMain::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    adjustSize();
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TfrmMain::FormCreate() {
    game_ = std::make_unique<game::Game>(TileImages, ImageList, *this, options_.now,
                                         options_.random ? options_.random : ClockSeededRandom());
    game::Game& g = *game_;
    g.GameMode = game::gmTitle;
    g.DrawnMode = game::kDrawnNothing;
    // smSmall, OpenCount 0 and every cell of the grid.
    g.PrepareBoard();
    BestTables = records::TBestTables{};

    const records::Settings settings = records::LoadSettings(options_.settingsPath);
    LibName = settings.LibName;
    g.BoardWidth = settings.Width;
    g.BoardHeight = settings.Height;

    try {
        LoadTiles(LibName);
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromUtf8(e.what()));
    }

    BestTables = records::LoadBestTables(options_.recordsPath);
    g.SelectMatchingSizeMode();
}

void TfrmMain::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    try {
        const game::Game& g = *game_;
        records::SaveSettings(options_.settingsPath, records::Settings{LibName, g.BoardWidth, g.BoardHeight});
        records::SaveBestTables(options_.recordsPath, BestTables);
    } catch (const std::exception& e) {
        // A failed settings save ends the saving: the records stay as they were.
        ShowApplicationError(QString::fromUtf8(e.what()));
    }
}

void TfrmMain::ShowApplicationError(const QString& message) {
    options_.messages->ShowError(this, QCoreApplication::applicationName(), WithFullStop(message));
}

void TfrmMain::LoadTiles(const std::string& path) {
    switch (pictures::LoadTileLibrary(TileImages, path)) {
    case pictures::LoadTilesResult::NotFound:
        // "Ощибка" (not "Ошибка"): kept as the program always showed it.
        options_.messages->ShowError(this, QStringLiteral("Ощибка загрузки картинок"),
                                     QStringLiteral("Файл с картинками не найден !"));
        mnuNew->setEnabled(false);
        mnuStop->setEnabled(false);
        return;
    case pictures::LoadTilesResult::Loaded:
        LibName = path;
        mnuNew->setEnabled(true);
        return;
    case pictures::LoadTilesResult::TooFew:
        options_.messages->ShowError(this, QStringLiteral("Ошибка загрузки картинок"),
                                     QStringLiteral("Картинки не загружены !"));
        LibName.clear();
        mnuNew->setEnabled(false);
        return;
    }
}

void TfrmMain::DXTimerTimer(int /*lagCount*/) {
    if (game_) game_->Frame(*DXDraw);
}

void TfrmMain::DXDrawMouseDown(Qt::MouseButton /*button*/, int x, int y) {
    if (game_) game_->MouseDown(x, y);
}

void TfrmMain::mnuNewClick() { game_->NewGame(); }

void TfrmMain::mnuStopClick() {
    game_->Stop();
    SetSizeItemsEnabled(true);
    mnuPictures->setEnabled(true);
    mnuStop->setEnabled(false);
    mnuNew->setEnabled(true);
}

void TfrmMain::mnuBestClick() { records::ShowBestTable(BestTables, game_->SizeMode, *this); }

void TfrmMain::mnuCloseClick() { close(); }

void TfrmMain::mnuEasyClick() { game_->SelectSizeMode(game::smSmall); }
void TfrmMain::mnuMediumClick() { game_->SelectSizeMode(game::smMedium); }
void TfrmMain::mnuHardClick() { game_->SelectSizeMode(game::smLarge); }

void TfrmMain::mnuCustomClick() {
    game::Game& g = *game_;
    frmSetup->edtWidth->SetValue(g.BoardWidth);
    frmSetup->edtHeight->SetValue(g.BoardHeight);
    if (frmSetup->ShowModal() != mrOk) {
        // The menu checked the item on its own; the size mode stays.
        SizeModeSelected(g.SizeMode);
        return;
    }
    g.BoardWidth = frmSetup->ChosenWidth();
    g.BoardHeight = frmSetup->ChosenHeight();
    g.SelectMatchingSizeMode();
}

void TfrmMain::mnuPicturesClick() {
    if (!OpenDialog1->Execute(this)) return;
    try {
        LoadTiles(OpenDialog1->FileName().toStdString());
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromUtf8(e.what()));
    }
}

void TfrmMain::mnuAboutClick() { frmAbout->ShowModal(); }
void TfrmMain::mnuRulesClick() { frmRules->ShowModal(); }

void TfrmMain::SetSizeItemsEnabled(bool enabled) {
    for (QAction* item : {mnuEasy, mnuMedium, mnuHard, mnuCustom}) item->setEnabled(enabled);
}

void TfrmMain::SizeModeSelected(game::TSizeMode mode) {
    QAction* items[] = {mnuEasy, mnuMedium, mnuHard, mnuCustom};
    items[mode <= game::smCustom ? mode : game::smCustom]->setChecked(true);
    mnuBest->setEnabled(mode != game::smCustom);
}

void TfrmMain::GameStarted() {
    mnuNew->setEnabled(false);
    mnuStop->setEnabled(true);
    SetSizeItemsEnabled(false);
    mnuPictures->setEnabled(false);
}

void TfrmMain::ShowNotEnoughPictures() {
    options_.messages->ShowError(this, QStringLiteral("Извините, игры не будет !"),
                                 QStringLiteral("Нет такого количества картинок !"));
}

void TfrmMain::AddBestResult(game::TSizeMode mode, int moves) {
    records::AddBestResult(BestTables, mode, moves, *this);
}

void TfrmMain::WinFadeEnded() {
    mnuNew->setEnabled(true);
    mnuStop->setEnabled(false);
}

void TfrmMain::GameOverFrame() {
    SetSizeItemsEnabled(true);
    mnuPictures->setEnabled(true);
}

std::optional<std::string> TfrmMain::AskName() {
    if (frmName->ShowModal() != mrOk) return std::nullopt;
    return frmName->edtName->text().toStdString();
}

void TfrmMain::ShowBest(const std::string& nomination, const std::vector<std::string>& lines) {
    frmBest->lblNomination->setText(FromUtf8(nomination));
    frmBest->lstBest->clear();
    for (const std::string& line : lines) frmBest->lstBest->addItem(FromUtf8(line));
    frmBest->ShowModal();
}

TForms::TForms() = default;
TForms::TForms(TForms&&) noexcept = default;
TForms& TForms::operator=(TForms&& other) noexcept {
    if (this != &other) {
        Destroy();
        main = std::move(other.main);
        setup = std::move(other.setup);
        about = std::move(other.about);
        best = std::move(other.best);
        name = std::move(other.name);
        rules = std::move(other.rules);
    }
    return *this;
}
TForms::~TForms() { Destroy(); }

void TForms::Destroy() {
    main.reset();  // FormDestroy saves while the dialogs still exist
    setup.reset();
    about.reset();
    best.reset();
    name.reset();
    rules.reset();
}

TForms CreateForms(MainOptions options) {
    TForms forms;
    forms.main = std::make_unique<TfrmMain>(std::move(options));
    forms.setup = std::make_unique<TfrmSetup>();
    forms.about = std::make_unique<TfrmAbout>();
    forms.best = std::make_unique<TfrmBest>();
    forms.name = std::make_unique<TfrmName>();
    forms.rules = std::make_unique<TfrmRules>();
    return forms;
}

}  // namespace zt::ui

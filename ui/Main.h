#pragma once
// frmMain: the game's one window. It owns the drawing surface, the frame
// timer, the two picture lists and the menu, and wires the game, the records
// and the picture library together.
#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Host.h"
#include "pictures/PictureCollection.h"
#include "records/BestTables.h"
#include "ui/Prompts.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace zt::ui {

class DrawSurface;
class FrameTimer;
class TfrmSetup;
class TfrmAbout;
class TfrmBest;
class TfrmName;
class TfrmRules;

inline constexpr const char* kApplicationTitle = "Zantrope from Velmora team";
inline constexpr const char* kMainCaption = "Zantrope by Velmora team";

// What the window takes from outside; every member has the program's default.
struct MainOptions {
    std::string settingsPath;  // default: records::SettingsPath()
    std::string recordsPath;   // default: records::RecordsPath()
    std::string bundledLibrary;  // when the settings name none; default: records::BundledLibraryPath()
    game::TickSource now;      // default: a monotonic millisecond clock
    game::RandomSource random; // default: the generator seeded from the clock
    std::shared_ptr<MessageBoxes> messages;
    std::shared_ptr<OpenFileDialog> openDialog;
    bool timerEnabled = true;  // tests drive the frames themselves
};

class TfrmMain : public QMainWindow, public game::GameHost, public records::BestDialogs {
    Q_OBJECT
public:
    // Creating the window runs FormCreate.
    explicit TfrmMain(MainOptions options = {});
    // Destroying it runs FormDestroy.
    ~TfrmMain() override;

    DrawSurface* DXDraw;
    pictures::TPictureCollection ImageList;
    FrameTimer* DXTimer;
    QMenuBar* MainMenu1;
    QMenu* mnuGame;
    QMenu* mnuSetup;
    QAction* mnuNew;
    QAction* mnuEasy;
    QAction* mnuMedium;
    QAction* mnuHard;
    QAction* mnuCustom;
    pictures::TPictureCollection TileImages;
    QAction* mnuPictures;
    std::shared_ptr<OpenFileDialog> OpenDialog1;
    QAction* mnuStop;
    QAction* mnuClose;
    QMenu* mnuHelp;
    QAction* mnuRules;
    QAction* mnuBest;
    QAction* mnuAbout;
    QAction* N1;
    QAction* N5;
    QAction* N6;
    QAction* N8;

    // The board, the counters, GameMode and DrawnMode.
    game::Game& GameState() { return *game_; }
    std::string LibName;  // UTF-8 path
    records::TBestTables BestTables;

    void FormCreate();
    void FormDestroy();
    void DXTimerTimer(int lagCount);
    void DXDrawMouseDown(Qt::MouseButton button, int x, int y);

    void mnuNewClick();
    void mnuStopClick();
    void mnuBestClick();
    void mnuCloseClick();
    void mnuEasyClick();
    void mnuMediumClick();
    void mnuHardClick();
    void mnuCustomClick();
    void mnuPicturesClick();
    void mnuAboutClick();
    void mnuRulesClick();

    // Loads the library at path into TileImages and reports the outcome;
    // failures of a damaged file pass out to the caller.
    void LoadTiles(const std::string& path);
    // The application's error box: the message with its full stop, the
    // application's title, the error icon.
    void ShowApplicationError(const QString& message);

    // GameHost
    void SizeModeSelected(game::TSizeMode mode) override;
    void GameStarted() override;
    void ShowNotEnoughPictures() override;
    void AddBestResult(game::TSizeMode mode, int moves) override;
    void WinFadeEnded() override;
    void GameOverFrame() override;

    // BestDialogs
    std::optional<std::string> AskName() override;
    void ShowBest(const std::string& nomination, const std::vector<std::string>& lines) override;

    // Centres the window on the screen.
    void CentreOnScreen();

private:
    void BuildMenu();
    void LoadBuiltInPictures();
    void SetSizeItemsEnabled(bool enabled);
    QAction* AddItem(QMenu* menu, const QString& caption, void (TfrmMain::*handler)());

    MainOptions options_;
    std::unique_ptr<game::Game> game_;
    QActionGroup* sizeGroup_;
    bool destroyed_ = false;
};

// The message with a full stop appended when its last character sorts after ".".
QString WithFullStop(const QString& message);

// Application-wide settings made once at program start: title and icon.
void InitApplication();

// The six forms, created in the program's order: frmMain first (its creation
// runs FormCreate before any other form exists), then frmSetup, frmAbout,
// frmBest, frmName, frmRules. Destroying the set destroys frmMain first.
struct TForms {
    std::unique_ptr<TfrmMain> main;
    std::unique_ptr<TfrmSetup> setup;
    std::unique_ptr<TfrmAbout> about;
    std::unique_ptr<TfrmBest> best;
    std::unique_ptr<TfrmName> name;
    std::unique_ptr<TfrmRules> rules;

    TForms();
    TForms(TForms&&) noexcept;
    TForms& operator=(TForms&&) noexcept;
    ~TForms();
    void Destroy();
};
TForms CreateForms(MainOptions options = {});

extern TfrmMain* frmMain;

}  // namespace zt::ui

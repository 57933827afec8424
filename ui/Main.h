// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmMain: the game's one window. It owns the drawing surface, the frame
// timer, the two picture lists, the open-file dialog and the menu; it reads
// the clock once per frame, press or command and hands that tick to the game,
// and it sets its menu from the game's state. The data files are the
// session's, read before the window exists and written after it is gone.
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Board.h"
#include "game/FrameLoop.h"
#include "pictures/PictureCollection.h"
#include "records/Session.h"
#include "ui/BoardAccessible.h"
#include "ui/BuiltInArt.h"
#include "ui/Prompts.h"
#include "ui/Sound.h"
#include "ui/surface/FrameTimer.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace zt::ui {

class DrawSurface;
class DialogSet;
class BestDialogsOnForms;

inline constexpr const char* kMainCaption = "Zantrope by Velmora team";

// What the window takes from outside; every member has the program's default.
struct MainOptions {
    FrameTimer::TickSource Now;  // default: a monotonic millisecond clock
    std::string BundledLibrary;  // when the settings name none; default: records::BundledLibraryPath()
    game::RandomSource Random;   // default: the generator seeded from the clock
    std::shared_ptr<MessageBoxes> Messages;
    std::shared_ptr<OpenFileDialog> OpenDialog;
    std::string PhotoSetsFolder;  // where sets made of photos go; default: records::DataFolder()
    bool TimerEnabled = true;     // tests drive the frames themselves
    // Where the board tells screen readers what changed; default: Qt's accessibility.
    std::shared_ptr<AnnouncementSink> Announcements;
    // Where the sound effects go once the player turns sound on; default:
    // the desktop's sound server, opened then.
    std::shared_ptr<EffectPlayer> Sounds;
    // On a denser screen, the title at twice the pixels is drawn on a thread
    // of its own where its words take long to draw (every language but
    // Russian, 40 ms), the title enlarged shown meanwhile; tests that look
    // at the first frame leave it off.
    bool SharperTitleOnAThread = false;
};

// The window's controls, for what works the window from outside: main()'s
// first-frame watch, the start's request and tests that click and look.
struct MainControls {
    DrawSurface* DXDraw;
    QMenuBar* MainMenu1;
    QMenu* mnuGame;
    QMenu* mnuSetup;
    QMenu* mnuHelp;
    QAction* mnuNew;
    QAction* mnuStop;
    QAction* mnuBest;
    QAction* mnuClose;
    QAction* mnuEasy;
    QAction* mnuMedium;
    QAction* mnuHard;
    QAction* mnuCustom;
    QAction* mnuPictures;
    QAction* mnuAbout;
    QAction* mnuRules;
    const pictures::TPictureCollection* TileImages;
    const pictures::TPictureCollection* TileImages2x;
};

class TfrmMain : public QMainWindow, public BoardSource {
    Q_OBJECT
public:
    // Creating the window runs FormCreate; session and dialogs outlive it.
    TfrmMain(records::Session& session, DialogSet& dialogs, MainOptions options = {});
    // Destroying it runs FormDestroy.
    ~TfrmMain() override;

    const game::Board& BoardState() const { return *board_; }
    const game::FrameLoop& Frames() const { return *frames_; }
    MainControls Controls() const;

    void FormCreate();
    // Hands the board size back to the session; the files are written later.
    void FormDestroy();
    void DXTimerTimer(int lagCount);
    void DXDrawMouseDown(Qt::MouseButton button, int x, int y);
    // A key on the board: arrows, Home and End move the focus frame, Space
    // and the main Enter press (not keypad Enter). False for any other key.
    bool DXDrawKeyDown(int key, bool autoRepeat);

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
    // Reads TileImages2x once for the loaded library, when its twin is there
    // and has the same number of pictures; any fault leaves it empty, and the
    // tiles are drawn from the library itself.
    void LoadSharperTiles();
    // LoadTiles with those failures in the application's error box, as
    // "Картинки..." opens a library.
    void OpenLibrary(const std::string& path);

    // Centres the window on the screen.
    void CentreOnScreen();

    // The window's size: the board at percent of 640 x 480, the largest step
    // up to it that the screen's free area takes; the window keeps its centre
    // and stays on screen. Nothing changes in full screen.
    void SetZoomPercent(int percent);
    // The zoom of the window (that it will have again after full screen).
    int ZoomPercent() const { return zoom_; }
    // Full screen: the board as large as fits, centred, the menu bar on top.
    void SetFullScreen(bool on);
    // The settings' zoom and full screen, or those of the command line.
    void StartView(std::optional<int> zoomPercent, std::optional<bool> fullScreen);
    // Ctrl+Plus (also Ctrl+= and the keypad's plus), Ctrl+Minus, Ctrl+0,
    // F11, and Escape in full screen; the choice goes to the settings.
    // False for any other key.
    bool WindowKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // What the keys the menu does not show do; the choices go to the settings.
    void ToggleSound();
    void ToggleTime();
    void NewGameNow();
    void ShowKeys();

    // The board's readers: the board, the faces' names, the status line, a
    // press on a tile, where the announcements go.
    const game::Board* CurrentBoard() const override { return board_.get(); }
    QString FaceName(int pictureIndex) const override;
    QString StatusText() const override;
    QString NoGameReason() const override;
    void PressTile(int col, int row) override;
    AnnouncementSink& Announcements() const override { return *options_.Announcements; }

    // Reads the game-over picture on a thread of its own, for the first deal
    // to take: in most languages its words take 30 ms to draw.
    void ReadGameOverAhead();
    // Where the title at twice the pixels is drawn on a thread of its own,
    // its arrival: shown from then on.
    Q_INVOKABLE void TakeSharperTitle();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenu();
    void LoadBuiltIn(BuiltInArt which);
    QAction* AddItem(QMenu* menu, const QString& caption, void (TfrmMain::*handler)());
    void ShowApplicationError(const QString& message);
    // The keys the menu does not show: M (sound), T (time), Ctrl+N (a new
    // game at once) and Shift+F1 or Ctrl+? (every key); as actions, so that
    // they work on any keyboard layout.
    void AddHiddenKeys();
    void PlayEffects(const game::Changes& changes);
    void GameEventHappened(const game::GameEvent& event);
    // After every operation on the game: what it changed acted on (a refused
    // deal's box), the menu set, the screen readers told; a refused mouse
    // press goes untold, the pointer's player sees the tiles.
    void Settle(bool mousePress = false);
    // Enabled and checked states from the game's mode and size mode.
    void UpdateMenu();
    // The board's widget at zoom_, the window fixed around it, its frame at
    // topLeft moved onto the screen's free area.
    void ApplyZoom(QPoint topLeft);

    DrawSurface* DXDraw;
    pictures::TPictureCollection ImageList;
    // The same pictures at twice the pixels, drawn where the screen has more.
    pictures::TPictureCollection ImageList2x;
    std::array<bool, 4> builtInRead_{};
    std::future<std::unique_ptr<pictures::TPictureCollection>> gameOverAhead_;
    std::future<std::unique_ptr<pictures::TPictureCollection>> titleTwiceAhead_;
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
    // The tile library's twin of twice the pixels (NAME@2x.dxg beside it),
    // read only once the screen has more pixels than the board.
    pictures::TPictureCollection TileImages2x;
    std::string tilesPath_;
    bool bundledTiles_ = false;  // the loaded tiles are the bundled set: their names are translated
    bool tilesSharperRead_ = false;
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

    records::Session& session_;
    DialogSet& dialogs_;
    std::unique_ptr<BestDialogsOnForms> bestDialogs_;
    MainOptions options_;
    std::unique_ptr<game::Board> board_;
    std::unique_ptr<game::FrameLoop> frames_;
    QActionGroup* sizeGroup_;
    // "Начать" at rest: off after a library load that left too few pictures.
    bool newAllowed_ = true;
    // The won game is being ranked: its dialogs are up, "Остановить" still on.
    bool ranking_ = false;
    bool destroyed_ = false;
    int zoom_ = 100;
    bool fullScreen_ = false;
    // Where the window's client area stood before full screen.
    QPoint windowedAt_;
    // Wakes the resting frames when the shown time reaches its next second.
    QTimer* clockTick_ = nullptr;
};

}  // namespace zt::ui

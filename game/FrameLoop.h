// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame of the game (DXTimerTimer): by the game mode the title, the board
// in play, the game-over screen or a fade, in two passes around the present.
// It owns what the screen shows: the fades' progress and the markers of what
// is down on the back surface, so that a frame draws only what changed.
// The rules stay with the Board; the first pass of a play frame advances its
// turning tiles in board order, and the end of a fade moves it on. The loop
// takes in the board's deals and stops at each frame, and hands every change
// on through TakeChanges.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/Board.h"
#include "game/Changes.h"
#include "game/Events.h"
#include "game/Surface.h"
#include "pictures/PictureCollection.h"

namespace zt::game {

// BackColor: red 2, green 130, blue 66.
inline constexpr TColor BackColor = 0x00428202;
// The status line's words before the move count, in Russian.
inline constexpr const char* kMovesText = "Сделано ходов : ";

class FrameLoop {
public:
    // events hears Won when the win fade ends; GameMode is gmGameOver by then.
    FrameLoop(Board& board, const pictures::TPictureCollection& tileImages,
              const pictures::TPictureCollection& imageList, GameEvents events);

    // One frame at tick. The Won event's handler may open modal dialogs,
    // with frames of their own nested inside this one.
    void Frame(Surface& surface, std::uint32_t tick);

    // The board's changes since the last call, the deals and stops among them
    // taken in first; the frames' own (pairs found) come with them.
    Changes TakeChanges();

    // The fade's share of the screen left to go: 256 down to 0.
    std::int32_t FadeAlpha() const;
    // The moves the status line shows; -1 before it shows any.
    std::int32_t ShownMoves() const;
    // The mode whose whole screen is down on both passes; empty before any.
    std::optional<TGameMode> DrawnMode() const;
    // The status line's words before the count, UTF-8; the window gives them
    // in its language ("Сделано ходов : " unless told).
    void SetMovesText(std::string text) { movesText_ = std::move(text); }
    const std::string& MovesText() const { return movesText_; }
    // The status line as it reads with the board's move count, and with the
    // game's time at tick when the time is shown.
    std::string StatusText(std::uint32_t tick) const;
    // The same at the last frame's tick.
    std::string StatusText() const { return StatusText(lastTick_); }
    // The game's time beside the moves, on the board and the game-over
    // screen; off unless the player asks for it.
    void SetTimeShown(bool shown) { timeShown_ = shown; }
    bool TimeShown() const { return timeShown_; }
    // A frame has drawn the game-over screen since the win fade ended.
    bool GameOverShown() const { return gameOverShown_; }
    // The next frame would draw or change something: a fade or a turn runs,
    // or what is down on the back surface no longer shows the board. While
    // it is false, frames may be left out without anything showing it.
    bool Moving() const;
    // Everything drawn again at the next frame, as after the surface lost
    // its contents: a picture it shows has come in sharper.
    void DrawAgain() { ResetDrawnMarkers(); }

private:
    // One layer of a fade: a picture, or a picture on every cell, drawn at
    // the fade's alpha while its screen goes out, at the rest while it comes in.
    enum class FadeLayer : std::uint8_t { Logo, Backs, Faces, GameOver };
    struct FadePart {
        FadeLayer Layer;
        bool Outgoing;
    };
    struct Fade {
        bool Filled;  // on the background, not over what is there
        FadePart Under, Over;
    };

    // Takes the board's changes, acting on the deals and stops, into taken_.
    void CatchUp();
    // The board holds a change of this kind not yet taken in.
    bool Pending(ChangeKind kind) const;
    // The tile picture at index, or nullptr when the list has no such item.
    const pictures::TPictureCollectionItem* TilePicture(int index) const;
    const pictures::TPictureCollectionItem* BuiltInPicture(const char* name) const;
    Rect TileRect(int col, int row) const { return board_.Layout().TileRect(col, row); }
    void ComputeFadeAlpha(std::uint32_t tick);
    // After the surface lost its contents: draw everything again.
    void ResetDrawnMarkers();
    // The fade frame of the current mode, and its end once it has run out.
    void DrawFade(Surface& surface, std::uint32_t tick);
    // Returns whether the fade has run out.
    bool DrawFade(Surface& surface, std::uint32_t tick, const Fade& fade);
    void DrawFadeLayer(Surface& surface, const FadePart& part);
    void DrawTitle(Surface& surface, bool FirstPass);
    void DrawStatus(Surface& surface, bool FirstPass, std::uint32_t tick);
    // The status line's text in white with its shadow, on what is there.
    void DrawStatusText(Surface& surface, const std::string& text, int top);
    // The whole seconds the status line shows at tick; -1 with no time shown.
    std::int64_t ShownSeconds(std::uint32_t tick) const;
    // Returns whether anything of the tile was drawn.
    bool DrawTile(Surface& surface, int col, int row, bool FirstPass, std::uint32_t tick);
    // A frame drawn where the focus no longer is: the board goes back there
    // and the tile under it is drawn again. True when the frame is to be
    // drawn afresh.
    bool LeaveFocus(Surface& surface);
    void DrawFocus(Surface& surface);
    // The tiles of one play pass, with the focus frame over them.
    void DrawBoard(Surface& surface, bool FirstPass, bool filled, std::uint32_t tick);

    Board& board_;
    const pictures::TPictureCollection& tileImages_;
    const pictures::TPictureCollection& imageList_;
    GameEvents events_;

    std::string movesText_ = kMovesText;
    std::int32_t fadeAlpha_ = 256;
    std::int32_t shownMoves_ = -1;
    bool timeShown_ = false;
    std::int64_t shownSeconds_ = -1;
    std::uint32_t lastTick_ = 0;
    std::optional<TGameMode> drawnMode_;
    bool gameOverShown_ = false;
    bool gameOverTimeShown_ = false;
    // The cell whose frame is down on both passes; 0 for none.
    std::int32_t drawnFocusCol_ = 0, drawnFocusRow_ = 0;
    Changes taken_;
};

}  // namespace zt::game

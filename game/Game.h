// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game state and its rules: board and deal, turns, frames and tile drawing.
// Nothing here paints directly or reads the wall clock: every operation that
// needs the time takes the tick its caller read once, so one frame or one
// press is one instant. Chance, the surface and the window come in from
// outside. Implemented in Deal.cpp (size modes, start-up, the deal), Turns.cpp
// (presses, the keyboard's focus and turning tiles) and Frame.cpp (frames,
// tile drawing and the focus frame).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/Events.h"
#include "game/Surface.h"
#include "game/Types.h"
#include "pictures/PictureCollection.h"

namespace zt::game {

using RandomSource = std::function<int(int n)>;  // uniform in 0 .. n-1

// BackColor: red 2, green 130, blue 66.
inline constexpr TColor BackColor = 0x00428202;

// Board[column][row], both from 1; index 0 is unused.
using BoardGrid = std::array<std::array<TTile, kGridSize + 1>, kGridSize + 1>;

// The keys that move the focus frame: the arrows, and Home and End for the
// row's ends.
enum class FocusMove : std::uint8_t { Left, Right, Up, Down, RowStart, RowEnd };

class Game {
public:
    Game(pictures::TPictureCollection& tileImages, pictures::TPictureCollection& imageList, RandomSource random,
         GameEvents events);

    // The state, read-only; names as the rules name them.
    const BoardGrid& Board() const { return board_; }
    // Any column and row of the grid, 0 .. 16.
    const TTile& Tile(int col, int row) const;
    std::int32_t BoardWidth() const { return boardWidth_; }
    std::int32_t BoardHeight() const { return boardHeight_; }
    TSizeMode SizeMode() const { return sizeMode_; }
    std::int32_t TileWidth() const { return tileWidth_; }
    std::int32_t TileHeight() const { return tileHeight_; }
    std::int32_t PairsLeft() const { return pairsLeft_; }
    std::int32_t OpenCount() const { return openCount_; }
    std::int32_t FirstCol() const { return firstCol_; }
    std::int32_t FirstRow() const { return firstRow_; }
    std::int32_t SecondCol() const { return secondCol_; }
    std::int32_t SecondRow() const { return secondRow_; }
    std::int32_t Moves() const { return moves_; }
    std::int32_t ShownMoves() const { return shownMoves_; }
    std::int32_t FadeAlpha() const { return fadeAlpha_; }
    std::uint32_t FadeStart() const { return fadeStart_; }
    TGameMode GameMode() const { return gameMode_; }
    // The mode whose whole screen is down on both passes; empty before any.
    std::optional<TGameMode> DrawnMode() const { return drawnMode_; }
    // A frame has drawn the game-over screen since the win fade ended.
    bool GameOverShown() const { return gameOverShown_; }
    // The keyboard's focus frame: its cell (top-left after a deal) and whether
    // it shows, which it does from the first arrow key to the next mouse
    // press or deal.
    std::int32_t FocusCol() const { return focusCol_; }
    std::int32_t FocusRow() const { return focusRow_; }
    bool FocusShown() const { return focusShown_; }

    Rect TileRect(const TTile& tile) const;
    Rect TurnRect(const TTile& tile) const;
    // The focus frame's outer edge: the tile and a border in the gap around it.
    Rect FocusRect(int col, int row) const;

    // Start-up: smSmall, OpenCount 0, every cell undrawn and stamped tick.
    void PrepareBoard(std::uint32_t tick);
    // The size as stored or as the custom size dialog hands it over; the
    // size mode is left to the caller (SelectMatchingSizeMode).
    void SetBoardSize(std::int32_t width, std::int32_t height);
    // Sets SizeMode, and for a preset its size.
    void SelectSizeMode(TSizeMode mode);
    // The first preset equal to BoardWidth x BoardHeight, else smCustom.
    void SelectMatchingSizeMode();

    // The deal (mnuNewClick): Started or NotEnoughPictures.
    void NewGame(std::uint32_t tick);
    // A press on the surface, any button (DXDrawMouseDown). It hides the
    // focus frame and leaves the focus on the cell pressed.
    void MouseDown(int x, int y, std::uint32_t tick);
    // An arrow, Home or End while a board is shown or fading in; a hidden
    // frame is only shown, where it is.
    void MoveFocus(FocusMove move);
    // Space or Enter: on the board, a press on the focused tile (a hidden
    // frame is only shown); on the title and game-over screens, a press there.
    void PressFocused(std::uint32_t tick);
    // A press on the tile at (col, row) in play, the press a mouse gives at
    // the tile's centre; the focus moves there, shown or not.
    void PressTile(int col, int row, std::uint32_t tick);
    // The game part of mnuStopClick.
    void Stop();
    // One frame (DXTimerTimer); the end of the win fade sends Won.
    void Frame(Surface& surface, std::uint32_t tick);

private:
    TTile& CellAt(int col, int row);
    bool OnBoard(int col, int row) const;
    // The press behind MouseDown and the keyboard's presses.
    void Press(int x, int y, std::uint32_t tick);
    // random_ kept inside 0 .. n-1 whatever the source answers.
    int Pick(int n);
    // The current board's size as far as it fits the grid; loops over the
    // board use these so that no size reaches outside Board.
    int Columns() const;
    int Rows() const;
    // The tile picture at index, or nullptr when the list has no such item.
    const pictures::TPictureCollectionItem* TilePicture(int index) const;
    const pictures::TPictureCollectionItem* BuiltInPicture(const char* name) const;
    void ComputeFadeAlpha(std::uint32_t tick);
    // After the surface lost its contents: draw everything again.
    void ResetDrawnMarkers();
    void DrawFade(Surface& surface, std::uint32_t tick);
    void DrawTitle(Surface& surface, bool FirstPass);
    void DrawStatus(Surface& surface, bool FirstPass);
    // Returns whether anything of the tile was drawn.
    bool DrawTile(Surface& surface, int col, int row, bool FirstPass, std::uint32_t tick);
    // A frame drawn where the focus no longer is: the board goes back there
    // and the tile under it is drawn again. True when the frame is to be
    // drawn afresh.
    bool LeaveFocus(Surface& surface);
    void DrawFocus(Surface& surface);
    // The tiles of one play pass, with the focus frame over them.
    void DrawBoard(Surface& surface, bool FirstPass, bool filled, std::uint32_t tick);
    // One tile's turn progress; run on the first pass of play frames.
    void AdvanceTurn(TTile& tile, std::uint32_t tick);

    pictures::TPictureCollection& tileImages_;
    pictures::TPictureCollection& imageList_;
    RandomSource random_;
    GameEvents events_;

    BoardGrid board_{};
    std::int32_t boardWidth_ = 4;
    std::int32_t boardHeight_ = 4;
    TSizeMode sizeMode_ = smSmall;
    std::int32_t tileWidth_ = 0;
    std::int32_t tileHeight_ = 0;
    std::int32_t pairsLeft_ = 0;
    std::int32_t openCount_ = 0;
    std::int32_t firstCol_ = 0, firstRow_ = 0;
    std::int32_t secondCol_ = 0, secondRow_ = 0;
    std::int32_t moves_ = 0;
    std::int32_t shownMoves_ = -1;
    std::int32_t fadeAlpha_ = 256;
    std::uint32_t fadeStart_ = 0;
    TGameMode gameMode_ = gmTitle;
    std::optional<TGameMode> drawnMode_;
    bool gameOverShown_ = false;
    std::int32_t focusCol_ = 1, focusRow_ = 1;
    bool focusShown_ = false;
    // The cell whose frame is down on both passes; 0 for none.
    std::int32_t drawnFocusCol_ = 0, drawnFocusRow_ = 0;
};

}  // namespace zt::game

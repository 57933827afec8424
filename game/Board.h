// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's rules and state: the grid and its size, the deal, presses on
// cells, the keyboard's focus, the game mode and the turning of tiles.
// Nothing here draws: presses come by cell (the window finds the cell with
// the board's Layout), and the tiles' places and turn widths are the Layout's
// pixels, kept on the tiles as the rules name them. The frame loop advances
// turns and ends fades. Every operation that needs the time takes the tick
// its caller read once, so one frame or one press is one instant; chance
// comes in from outside. What each operation meant is recorded as Changes,
// kept until taken.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "game/Changes.h"
#include "game/Layout.h"
#include "game/Types.h"

namespace zt::game {

using RandomSource = std::function<int(int n)>;  // uniform in 0 .. n-1

// Board[column][row], both from 1; index 0 is unused.
using BoardGrid = std::array<std::array<TTile, kGridSize + 1>, kGridSize + 1>;

// The keys that move the focus frame: the arrows, and Home and End for the
// row's ends.
enum class FocusMove : std::uint8_t { Left, Right, Up, Down, RowStart, RowEnd };

class Board {
public:
    explicit Board(RandomSource random);

    // The state, read-only; names as the rules name them.
    const BoardGrid& Grid() const { return board_; }
    // Any column and row of the grid, 0 .. 16.
    const TTile& Tile(int col, int row) const;
    std::int32_t BoardWidth() const { return boardWidth_; }
    std::int32_t BoardHeight() const { return boardHeight_; }
    // The size as far as it fits the grid; loops over the board use these.
    int Columns() const;
    int Rows() const;
    bool OnBoard(int col, int row) const;
    TSizeMode SizeMode() const { return sizeMode_; }
    // The geometry of the last deal; no cells before the first.
    const game::Layout& Layout() const { return layout_; }
    std::int32_t TileWidth() const { return layout_.TileWidth(); }
    std::int32_t TileHeight() const { return layout_.TileHeight(); }
    std::int32_t PairsLeft() const { return pairsLeft_; }
    std::int32_t OpenCount() const { return openCount_; }
    std::int32_t FirstCol() const { return firstCol_; }
    std::int32_t FirstRow() const { return firstRow_; }
    std::int32_t SecondCol() const { return secondCol_; }
    std::int32_t SecondRow() const { return secondRow_; }
    std::int32_t Moves() const { return moves_; }
    // The game's time at tick: from the first tile turned to the last pair
    // found, 0 before the first turn and frozen after the last pair.
    std::uint32_t PlayTime(std::uint32_t tick) const;
    // The clock runs: a tile has turned and pairs are left.
    bool ClockRunning() const { return clockStarted_ && !clockStopped_; }
    std::uint32_t FadeStart() const { return fadeStart_; }
    TGameMode GameMode() const { return gameMode_; }
    // The keyboard's focus frame: its cell (top-left after a deal) and whether
    // it shows, which it does from the first arrow key to the next mouse
    // press or deal.
    std::int32_t FocusCol() const { return focusCol_; }
    std::int32_t FocusRow() const { return focusRow_; }
    bool FocusShown() const { return focusShown_; }
    // What the operations meant since the changes were last taken, oldest first.
    const Changes& PendingChanges() const { return changes_; }
    Changes TakeChanges() { return std::exchange(changes_, {}); }

    // Start-up: smSmall, OpenCount 0, every cell undrawn and stamped tick.
    void PrepareBoard(std::uint32_t tick);
    // The size as stored or as the custom size dialog hands it over; the
    // size mode is left to the caller (SelectMatchingSizeMode).
    void SetBoardSize(std::int32_t width, std::int32_t height);
    // Sets SizeMode, and for a preset its size.
    void SelectSizeMode(TSizeMode mode);
    // The first preset equal to BoardWidth x BoardHeight, else smCustom.
    void SelectMatchingSizeMode();

    // The deal (mnuNewClick) from a tile list of pictureCount pictures, the
    // back among them: Dealt or DealRefused.
    void NewGame(int pictureCount, std::uint32_t tick);
    // A mouse press, any button (DXDrawMouseDown), on a cell or beside the
    // board: it hides the focus frame and leaves the focus on the cell
    // pressed; on the title and game-over screens it deals.
    void MouseDown(std::optional<Cell> cell, int pictureCount, std::uint32_t tick);
    // An arrow, Home or End while a board is shown or fading in; a hidden
    // frame is only shown, where it is.
    void MoveFocus(FocusMove move);
    // Space or Enter: on the board, a press on the focused tile (a hidden
    // frame is only shown); on the title and game-over screens, a deal.
    void PressFocused(int pictureCount, std::uint32_t tick);
    // A press on the tile at (col, row): in play the focus moves there, shown
    // or not; during the fades it is refused.
    void PressTile(int col, int row, std::uint32_t tick);
    // The game part of mnuStopClick.
    void Stop();

    // One tile's turn progress at tick; the frame loop runs it on the first
    // pass of play frames, in board order. The last pair found starts the
    // fade to the game-over screen.
    void AdvanceTurn(int col, int row, std::uint32_t tick);
    // The frame loop's fade has run out: on to the mode it led to.
    void EndFade();
    // The frame loop's record of what it drew last on the cell.
    void SetLastDrawn(int col, int row, TTileState drawn);
    // Every cell to be drawn again.
    void ForgetDrawn();

private:
    TTile& CellAt(int col, int row);
    // The turn rules of a press on a tile of the board in play.
    void ApplyPress(int col, int row, std::uint32_t tick);
    void Record(const Change& change) { changes_.push_back(change); }
    void Refuse(int col, int row, Refusal why) { Record({ChangeKind::PressRefused, {col, row}, {}, why}); }
    // random_ kept inside 0 .. n-1 whatever the source answers.
    int Pick(int n);

    RandomSource random_;

    BoardGrid board_{};
    std::int32_t boardWidth_ = 4;
    std::int32_t boardHeight_ = 4;
    TSizeMode sizeMode_ = smSmall;
    game::Layout layout_;
    std::int32_t pairsLeft_ = 0;
    std::int32_t openCount_ = 0;
    std::int32_t firstCol_ = 0, firstRow_ = 0;
    std::int32_t secondCol_ = 0, secondRow_ = 0;
    std::int32_t moves_ = 0;
    bool clockStarted_ = false;
    bool clockStopped_ = false;
    std::uint32_t clockStart_ = 0;
    std::uint32_t clockStop_ = 0;
    std::uint32_t fadeStart_ = 0;
    TGameMode gameMode_ = gmTitle;
    std::int32_t focusCol_ = 1, focusRow_ = 1;
    bool focusShown_ = false;
    Changes changes_;
};

}  // namespace zt::game

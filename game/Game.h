#pragma once
// The game state and its rules: board and deal, turns, frames and tile drawing.
// Nothing here paints directly or reads the wall clock: every operation that
// needs the time takes the tick its caller read once, so one frame or one
// press is one instant. Chance, the surface and the window come in from
// outside. Implemented in Deal.cpp (size modes, start-up, the deal), Turns.cpp
// (presses and turning tiles) and Frame.cpp (frames and tile drawing).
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

    TRect TileRect(const TTile& tile) const;
    TRect TurnRect(const TTile& tile) const;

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
    // A press on the surface, any button (DXDrawMouseDown).
    void MouseDown(int x, int y, std::uint32_t tick);
    // The game part of mnuStopClick.
    void Stop();
    // One frame (DXTimerTimer); the end of the win fade sends Won.
    void Frame(Surface& surface, std::uint32_t tick);

private:
    TTile& CellAt(int col, int row);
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
    void DrawTile(Surface& surface, int col, int row, bool FirstPass, std::uint32_t tick);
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
};

}  // namespace zt::game

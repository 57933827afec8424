#pragma once
// The game state and its rules: board and deal, turns, frames and tile drawing.
// Nothing here paints directly or reads the wall clock: time, chance, the
// surface and the window come in from outside.
#include <array>
#include <cstdint>
#include <functional>

#include "game/Host.h"
#include "game/Surface.h"
#include "game/Types.h"
#include "pictures/PictureCollection.h"

namespace zt::game {

using TickSource = std::function<std::uint32_t()>;  // milliseconds, wraps at 2^32
using RandomSource = std::function<int(int n)>;      // uniform in 0 .. n-1

// BackColor: red 2, green 130, blue 66.
inline constexpr TColor BackColor = 0x00428202;

class Game {
public:
    Game(pictures::TPictureCollection& tileImages, pictures::TPictureCollection& imageList, GameHost& host,
         TickSource now, RandomSource random);

    // Board[column][row], both from 1; index 0 is unused.
    std::array<std::array<TTile, kGridSize + 1>, kGridSize + 1> Board{};
    TTile& Tile(int col, int row) { return Board[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]; }

    std::int32_t BoardWidth = 4;
    std::int32_t BoardHeight = 4;
    TSizeMode SizeMode = smSmall;
    std::int32_t TileWidth = 0;
    std::int32_t TileHeight = 0;
    std::int32_t PairsLeft = 0;
    std::int32_t OpenCount = 0;
    std::int32_t FirstCol = 0, FirstRow = 0;
    std::int32_t SecondCol = 0, SecondRow = 0;
    std::int32_t Moves = 0;
    std::int32_t ShownMoves = -1;
    std::int32_t FadeAlpha = 256;
    std::uint32_t FadeStart = 0;
    TGameMode GameMode = gmTitle;
    std::uint8_t DrawnMode = kDrawnNothing;

    // Sets SizeMode (and the preset's size) and tells the window.
    void SelectSizeMode(TSizeMode mode);
    // The first preset equal to BoardWidth x BoardHeight, else smCustom.
    void SelectMatchingSizeMode();
    // Start-up: smSmall, OpenCount 0, every cell undrawn and stamped now.
    void PrepareBoard();

    // The deal (mnuNewClick).
    void NewGame();
    // A press on the surface, any button (DXDrawMouseDown).
    void MouseDown(int x, int y);
    // The game part of mnuStopClick.
    void Stop();

    // One tile's turn progress; run on the first pass of play frames.
    void AdvanceTurn(TTile& tile);

    // One frame (DXTimerTimer).
    void Frame(Surface& surface);
    void DrawTitle(Surface& surface, bool FirstPass);
    void DrawStatus(Surface& surface, bool FirstPass);
    void DrawTile(Surface& surface, int col, int row, bool FirstPass);

    TRect TileRect(const TTile& tile) const;
    TRect TurnRect(const TTile& tile) const;

private:
    // random_ kept inside 0 .. n-1 whatever the source answers.
    int Pick(int n);
    // The current board's size as far as it fits the grid; loops over the
    // board use these so that no size reaches outside Board.
    int Columns() const;
    int Rows() const;
    // The tile picture at index, or nullptr when the list has no such item.
    const pictures::TPictureCollectionItem* TilePicture(int index) const;
    const pictures::TPictureCollectionItem* BuiltInPicture(const char* name) const;
    void ComputeFadeAlpha();
    // After the surface lost its contents: draw everything again.
    void ResetDrawnMarkers();
    void DrawFade(Surface& surface);

    pictures::TPictureCollection& tileImages_;
    pictures::TPictureCollection& imageList_;
    GameHost& host_;
    TickSource now_;
    RandomSource random_;
};

}  // namespace zt::game

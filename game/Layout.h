// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's geometry on the 640 x 480 surface, worked out from the board
// size alone: where each tile lies, which cell a point falls in, where the
// keyboard's frame goes. The game, the accessible board and the tests all
// ask this one value.
#include <cstdint>
#include <optional>

#include "game/Types.h"
#include "pictures/Types.h"

namespace zt::game {

using pictures::Rect;

struct Cell {
    int Col = 0;  // from 1
    int Row = 0;  // from 1
    friend bool operator==(const Cell&, const Cell&) = default;
};

class Layout {
public:
    // Tiles start 20 pixels in from the left and 10 from the top.
    static constexpr int kLeftMargin = 20;
    static constexpr int kTopMargin = 10;
    // Between two tiles, across and down.
    static constexpr int kGap = 10;
    // Left and right margins of 20, less the gap the last tile has not.
    static constexpr int kWidthReserve = 30;
    // Below the last tile: the 24-pixel status line and 2 to spare (the top
    // margin makes up for the gap the last row has not).
    static constexpr int kHeightReserve = 26;
    // The keyboard's frame reaches this far into the gap around its tile;
    // every layout leaves at least that much, above the status line too.
    static constexpr int kFocusOutside = 2;

    // No board: no tiles, no cells.
    Layout() = default;
    // A board of columns x rows; sizes outside 1 .. 16 give no cells.
    Layout(int columns, int rows);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    std::int32_t TileWidth() const { return tileWidth_; }
    std::int32_t TileHeight() const { return tileHeight_; }
    bool HasCell(int col, int row) const;

    // A tile's horizontal centre and top edge: TTile::X and TTile::Y.
    std::int32_t TileX(int col) const;
    std::int32_t TileY(int row) const;
    // The tile at rest; its width is even, both halves the centre's floor.
    Rect TileRect(int col, int row) const;
    // The tile narrowed to turnWidth about its centre line.
    Rect TurnRect(int col, int row, int turnWidth) const;
    // The keyboard's frame: the tile and a border in the gap around it.
    Rect FocusRect(int col, int row) const;

    // The hit grid splits the whole surface evenly, margins and gaps
    // included, so it does not follow the tiles exactly; nullopt off the board.
    std::optional<Cell> CellAt(int x, int y) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    std::int32_t tileWidth_ = 0;
    std::int32_t tileHeight_ = 0;
};

}  // namespace zt::game

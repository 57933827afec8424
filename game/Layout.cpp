// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Layout.h"

namespace zt::game {

// Works out tile sizes once from the board size, then derives rectangles and hit cells from them
// by integer arithmetic. A size out of range leaves everything 0, so HasCell refuses every cell.
// On a 4 x 4 board tiles are 570 / 4 = 142 wide and 414 / 4 = 103 high.
Layout::Layout(int columns, int rows) : columns_(columns), rows_(rows) {
    if (columns < 1 || columns > kGridSize || rows < 1 || rows > kGridSize) {
        columns_ = 0;
        rows_ = 0;
        return;
    }
    tileWidth_ = (kSurfaceWidth - kGap * columns - kWidthReserve) / columns;
    tileHeight_ = (kSurfaceHeight - kGap * rows - kHeightReserve) / rows;
}

bool Layout::HasCell(int col, int row) const { return col >= 1 && col <= columns_ && row >= 1 && row <= rows_; }

std::int32_t Layout::TileX(int col) const { return (col - 1) * (tileWidth_ + kGap) + kLeftMargin + tileWidth_ / 2; }

std::int32_t Layout::TileY(int row) const { return (row - 1) * (tileHeight_ + kGap) + kTopMargin; }

Rect Layout::TileRect(int col, int row) const { return TurnRect(col, row, tileWidth_); }

Rect Layout::TurnRect(int col, int row, int turnWidth) const {
    const int x = TileX(col);
    const int y = TileY(row);
    // Halving rounds down on both sides, so a turnWidth of 71 gives a rectangle 70 wide.
    return {x - turnWidth / 2, y, x + turnWidth / 2, y + tileHeight_};
}

Rect Layout::FocusRect(int col, int row) const {
    if (!HasCell(col, row)) return {};
    const Rect tile = TileRect(col, row);
    return {tile.Left - kFocusOutside, tile.Top - kFocusOutside, tile.Right + kFocusOutside,
            tile.Bottom + kFocusOutside};
}

std::optional<Cell> Layout::CellAt(int x, int y) const {
    // No columns would mean dividing by zero below, and -1 would round towards zero into cell 1.
    if (columns_ == 0 || x < 0 || y < 0) return std::nullopt;
    const Cell cell{x / (kSurfaceWidth / columns_) + 1, y / (kSurfaceHeight / rows_) + 1};
    // Rounded-down cell sizes leave a strip at the far edge: with 6 columns, x = 636 gives 636 /
    // 106 + 1 = 7, off the board.
    if (!HasCell(cell.Col, cell.Row)) return std::nullopt;
    return cell;
}

}  // namespace zt::game

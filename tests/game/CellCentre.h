// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a test presses to hit a cell: the middle of the cell in the board's
// hit grid, which Layout::CellAt gives back as that cell.
#include "game/Layout.h"
#include "game/Types.h"

namespace zt::game::testing {

struct Point {
    int X = 0;
    int Y = 0;
};

inline Point CellCentre(const Layout& layout, int col, int row) {
    if (layout.Columns() == 0) return {};
    const int width = kSurfaceWidth / layout.Columns();
    const int height = kSurfaceHeight / layout.Rows();
    return {(col - 1) * width + width / 2, (row - 1) * height + height / 2};
}

}  // namespace zt::game::testing

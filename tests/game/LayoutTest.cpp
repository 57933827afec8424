// SPDX-License-Identifier: GPL-3.0-or-later
// The board's geometry for every size the grid holds.
#include <gtest/gtest.h>

#include "game/Layout.h"
#include "tests/game/CellCentre.h"

namespace zt::game {
namespace {

// Checks the layout by walking each board size from 1x1 up to kGridSize in both directions, then
// sizes outside that range, then one 4x4 board with fixed numbers. The walk goes from a cell to
// its centre point and back through CellAt, and sets each focus frame against the neighbouring
// tiles with Overlap. Overlap takes right and bottom edges as exclusive, so rectangles that only
// touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST(Layout, EveryCellIsFoundAtItsCentreAndTilesStayApart) {
    for (int w = 1; w <= kGridSize; ++w) {
        for (int h = 1; h <= kGridSize; ++h) {
            const Layout layout(w, h);
            for (int row = 1; row <= h; ++row) {
                for (int col = 1; col <= w; ++col) {
                    const testing::Point centre = testing::CellCentre(layout, col, row);
                    ASSERT_EQ(layout.CellAt(centre.X, centre.Y), (Cell{col, row})) << w << "x" << h;
                    const Rect tile = layout.TileRect(col, row);
                    const Rect focus = layout.FocusRect(col, row);
                    // Above the status line, and the frame clear of the neighbours.
                    ASSERT_GE(focus.Left, 0) << w << "x" << h;
                    ASSERT_GE(focus.Top, 0) << w << "x" << h;
                    ASSERT_LE(focus.Right, kSurfaceWidth) << w << "x" << h;
                    ASSERT_LE(focus.Bottom, kSurfaceHeight - 24) << w << "x" << h;
                    // The last column has no right neighbour, so an empty Rect takes its place;
                    // the last row does the same below.
                    const Rect right = col < w ? layout.TileRect(col + 1, row) : Rect{};
                    const Rect below = row < h ? layout.TileRect(col, row + 1) : Rect{};
                    ASSERT_FALSE(Overlap(focus, right)) << w << "x" << h;
                    ASSERT_FALSE(Overlap(focus, below)) << w << "x" << h;
                    // TileX is the centre line, but TileY is the top edge. On a 4x4 board tile
                    // (2,3) starts at 172 and is 142 wide, so TileX(2) is 172 + 71 = 243.
                    ASSERT_EQ(tile.Left + layout.TileWidth() / 2, layout.TileX(col));
                    ASSERT_EQ(tile.Top, layout.TileY(row));
                }
            }
        }
    }
}

TEST(Layout, SizesOutsideTheGridHaveNoCells) {
    // One side out of range is enough to leave the whole layout without cells, even when the other
    // side is valid.
    for (const auto& [w, h] :
         {std::pair(0, 4), std::pair(4, 0), std::pair(17, 4), std::pair(4, 17), std::pair(-2, 3)}) {
        const Layout layout(w, h);
        EXPECT_EQ(layout.Columns(), 0) << w << "x" << h;
        EXPECT_FALSE(layout.CellAt(10, 10).has_value()) << w << "x" << h;
        EXPECT_TRUE(layout.FocusRect(1, 1).Empty()) << w << "x" << h;
    }
    EXPECT_FALSE(Layout().CellAt(0, 0).has_value());
}

TEST(Layout, TurnNarrowsAboutTheCentreLine) {
    const Layout layout(4, 4);
    EXPECT_EQ(layout.TileRect(2, 3), (Rect{172, 236, 314, 339}));
    EXPECT_EQ(layout.TurnRect(2, 3, 100), (Rect{193, 236, 293, 339}));
    EXPECT_TRUE(layout.TurnRect(2, 3, 0).Empty());
    EXPECT_EQ(layout.FocusRect(2, 3), (Rect{170, 234, 316, 341}));
}

}  // namespace
}  // namespace zt::game

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureCollection.h"

#include <gtest/gtest.h>

#include "pictures/Errors.h"
#include "tests/pictures/FakeGraphic.h"

namespace zt::pictures {
namespace {

// Checks how a picture collection files its items by name and how an item cuts its picture into a
// grid of cells. The lookup tests rename items repeatedly, since Find depends on the order of
// naming and not on the index. The grid tests run one parameterised body over a table of sizes:
// each case fills an item, then compares its cell count and its first two cells with the expected
// ones.
TEST(PictureCollection, NewItemDefaults) {
    TPictureCollection list;
    auto& item = list.Add();
    EXPECT_EQ(item.Name(), "");
    EXPECT_TRUE(item.Transparent);
    EXPECT_EQ(item.TransparentColor, 0);
    EXPECT_FALSE(item.SystemMemory);
    EXPECT_EQ(item.PatternCount(), 0) << "an item without a picture has no cells";
    EXPECT_EQ(list.Count(), 1);
}

TEST(PictureCollection, FindIgnoresCaseAndPrefersTheLastNamed) {
    TPictureCollection list;
    list.Add().SetName("Game logo");
    list.Add().SetName("GAME LOGO");
    list.Add().SetName("\xC6\xC8\xC2\xCE\xC9");  // "ЖИВОЙ" in Windows-1251
    // Both spellings fold to one name, and item 1 took it last, so the spelling that matches item
    // 0 exactly does not help it.
    EXPECT_EQ(list.Find("game logo"), 1);
    EXPECT_EQ(list.Find("Game logo"), 1);
    // The folding covers Cyrillic bytes of Windows-1251 as well as ASCII letters.
    EXPECT_EQ(list.Find("\xE6\xE8\xE2\xEE\xE9"), 2);  // "живой"
    EXPECT_EQ(list.Find("missing"), -1);

    list.Item(0).SetName("game Logo");  // renaming re-files: now the latest
    EXPECT_EQ(list.Find("GAME LOGO"), 0);
    // Item 0 leaves the shared name, so the earlier holder, item 1, is found again.
    list.Item(0).SetName("other");
    EXPECT_EQ(list.Find("game logo"), 1);
    EXPECT_EQ(list.Find("OTHER"), 0);
}

TEST(PictureCollection, RenamesRefileAndTheLastNamedWins) {
    TPictureCollection list;
    for (int i = 0; i < 4; ++i) list.Add().SetName("tile");
    EXPECT_EQ(list.Find("TILE"), 3);
    list.Item(1).SetName("tile");  // named again, even the same: now the latest
    EXPECT_EQ(list.Find("tile"), 1);
    list.Item(1).SetName("back");
    EXPECT_EQ(list.Find("tile"), 3) << "the one named before it takes over";
    EXPECT_EQ(list.Find("back"), 1);
    // Moves all four items away and back three times. The last pass names them in index order,
    // which makes item 3 the latest again.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4; ++i) list.Item(i).SetName(i % 2 == 0 ? "even" : "odd");
        for (int i = 0; i < 4; ++i) list.Item(i).SetName("tile");
    }
    EXPECT_EQ(list.Find("tile"), 3);
    EXPECT_EQ(list.Find("even"), -1) << "no name is left filed under an old one";
    EXPECT_EQ(list.Find("back"), -1);
    // Items 3 and 2 leave in that order. Of the two left under the old name, item 1 was named
    // after item 0; under the new one, item 2 is the latest.
    list.Item(3).SetName("");
    list.Item(2).SetName("");
    EXPECT_EQ(list.Find("tile"), 1);
    EXPECT_EQ(list.Find(""), 2);
    list.Clear();
    EXPECT_EQ(list.Find("tile"), -1);
}

TEST(PictureCollection, FindItemFailsWithTheName) {
    TPictureCollection list;
    try {
        list.FindItem("Game over");
        // Reached when nothing was thrown.
        FAIL();
    } catch (const EPictureCollectionError& e) {
        EXPECT_STREQ(e.what(), "Image 'Game over' not found");
    }
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

struct CellCase {
    int pw, ph, patternW, patternH, skipW, skipH;
    int count;
    Rect cell1;  // rectangle of cell 1 when there is one
};

class PatternCells : public ::testing::TestWithParam<CellCase> {};

// Cell k of the item's grid, 0 <= k < its count.
Rect CellRect(const TPictureCollectionItem& item, int k) {
    const PatternGrid g = item.Grid();
    const auto left = static_cast<int>(g.Left(k));
    const auto top = static_cast<int>(g.Top(k));
    // Right and bottom are exclusive: a cell 30 wide at 34 ends at 64.
    return {left, top, left + g.CellWidth, top + g.CellHeight};
}

TEST_P(PatternCells, CutsThePicture) {
    const CellCase& c = GetParam();
    TPictureCollection list;
    auto& item = list.Add();
    // The item owns its picture through a unique_ptr, so each case makes its own.
    item.Picture = std::make_unique<testing::FakeGraphic>(c.pw, c.ph);
    item.PatternWidth = c.patternW;
    item.PatternHeight = c.patternH;
    item.SkipWidth = c.skipW;
    item.SkipHeight = c.skipH;
    EXPECT_EQ(item.PatternCount(), c.count);
    // CellRect needs an index below the count, so cells are looked at once the count allows them.
    if (c.count > 0) {
        EXPECT_EQ(CellRect(item, 0).Width(), item.CellWidth());
        EXPECT_EQ(CellRect(item, 0).Left, 0);
    }
    if (c.count > 1) {
        EXPECT_EQ(CellRect(item, 1), c.cell1);
    }
}

// Cells are numbered along a row first. For 30 by 15 cells with gaps of 4 and 2 the steps are 34
// and 17; two columns and two rows fit in 64 by 32, the last gap not being needed, and cell 1
// starts at 34, 0.
INSTANTIATE_TEST_SUITE_P(Cases, PatternCells,
                         ::testing::Values(CellCase{64, 32, 0, 0, 5, 5, 1, {}},   // whole picture, gaps ignored
                                           CellCase{64, 32, -1, 0, 0, 0, 1, {}},  // -1 means the picture's width
                                           CellCase{64, 32, 32, 0, 0, 0, 2, {32, 0, 64, 32}},   // two cells per row
                                           CellCase{64, 32, 30, 15, 4, 2, 4, {34, 0, 64, 15}},  // gaps between cells
                                           CellCase{64, 32, 100, 0, 0, 0, 0, {}},   // cell wider than the picture
                                           CellCase{64, 32, 10, 0, -10, 0, 0, {}},  // step of zero
                                           CellCase{0, 0, 0, 0, 0, 0, 0, {}},       // empty picture
                                           CellCase{64, 32, 0x7FFFFFFF, 0, 0x7FFFFFFF, 0, 0, {}}));  // no overflow

}  // namespace
}  // namespace zt::pictures

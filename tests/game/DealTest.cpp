// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "Fakes.h"

namespace zt::game {
namespace {

using testing::BoardFixture;
using testing::FrameFixture;

// Drives a Board through its fixtures and checks how it is prepared, sized, laid out and dealt. A
// deal first settles the board's size and reports the size mode to the host, then checks that
// there are enough pictures, and only then places the pairs and starts the change to the board. A
// refused deal therefore still changes the size. The random source can be scripted, which fixes
// the faces a deal produces, and the host counts the reports it gets. Grid cells are addressed as
// [column][row], both counted from 1.
TEST(StartUp, PreparesSmallBoardAndStampsEveryCell) {
    BoardFixture f;
    // The mode and size start out different from the small preset, so the checks below can pass
    // only if PrepareBoard sets them itself.
    f.board.SelectSizeMode(smLarge);
    f.board.SetBoardSize(8, 5);
    f.board.PrepareBoard(777);

    EXPECT_EQ(f.board.SizeMode(), smSmall);
    EXPECT_EQ(f.board.BoardWidth(), 4);
    EXPECT_EQ(f.board.BoardHeight(), 4);
    EXPECT_EQ(f.board.OpenCount(), 0);
    EXPECT_EQ(f.board.GameMode(), gmTitle);
    // The loop covers the whole grid, not just the 4x4 board, because later deals may use any of
    // these cells.
    for (int col = 1; col <= kGridSize; ++col) {
        for (int row = 1; row <= kGridSize; ++row) {
            const TTile& tile = f.board.Grid()[col][row];
            EXPECT_EQ(tile.LastDrawn, tsUndrawn);
            EXPECT_EQ(tile.StartTick, 777u);
            EXPECT_EQ(tile.State, tsClosed);
            EXPECT_EQ(tile.PictureIndex, 0);
        }
    }
}

TEST(SizeMode, PresetsSetTheSizeCustomKeepsIt) {
    BoardFixture f;
    f.board.SelectSizeMode(smMedium);
    EXPECT_EQ(std::make_tuple(f.board.BoardWidth(), f.board.BoardHeight()), std::make_tuple(6, 6));
    // 3x5 has an odd number of cells, yet selecting the custom mode keeps it; such a size is
    // evened out only when a deal begins.
    f.board.SetBoardSize(3, 5);
    f.board.SelectSizeMode(smCustom);
    EXPECT_EQ(std::make_tuple(f.board.BoardWidth(), f.board.BoardHeight()), std::make_tuple(3, 5));
    EXPECT_EQ(f.board.SizeMode(), smCustom);
}

TEST(SizeMode, MatchingFindsThePresetOrCustom) {
    const struct {
        int w, h;
        TSizeMode mode;
    } cases[] = {{4, 4, smSmall},  {6, 6, smMedium}, {8, 8, smLarge},
                 {4, 6, smCustom}, {2, 2, smCustom}, {8, 6, smCustom}};
    for (const auto& c : cases) {
        BoardFixture f;
        f.board.SetBoardSize(c.w, c.h);
        f.board.SelectMatchingSizeMode();
        EXPECT_EQ(f.board.SizeMode(), c.mode) << c.w << "x" << c.h;
        EXPECT_EQ(std::make_tuple(f.board.BoardWidth(), f.board.BoardHeight()), std::tie(c.w, c.h));
    }
}

TEST(Deal, PresetLayoutsExactly) {
    const struct {
        int size, tileWidth, tileHeight, firstX, stepX, firstY, stepY;
    } cases[] = {
        {4, 142, 103, 91, 152, 10, 113},
        {6, 91, 65, 65, 101, 10, 75},
        {8, 66, 46, 53, 76, 10, 56},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.StartPlaying(c.size, c.size);
        EXPECT_EQ(f.board.TileWidth(), c.tileWidth) << c.size;
        EXPECT_EQ(f.board.TileHeight(), c.tileHeight) << c.size;
        for (int row = 1; row <= c.size; ++row) {
            for (int col = 1; col <= c.size; ++col) {
                // X is the middle of a tile and Y its top edge. On the 4x4 board column 4 has X =
                // 91 + 3 * 152 = 547, and half the width of 142 puts its left edge at 476.
                EXPECT_EQ(f.board.Grid()[col][row].X, c.firstX + (col - 1) * c.stepX) << c.size << " col " << col;
                EXPECT_EQ(f.board.Grid()[col][row].Y, c.firstY + (row - 1) * c.stepY) << c.size << " row " << row;
            }
        }
    }
    BoardFixture f;
    f.StartPlaying(4, 4);
    EXPECT_EQ(f.board.Grid()[2][1].X, 243);
    EXPECT_EQ(f.board.Grid()[4][1].X, 547);
    EXPECT_EQ(f.board.Grid()[1][4].Y, 349);
    // The last tile covers 476..617 across and 349..451 down.
    EXPECT_EQ(f.board.Layout().TileRect(4, 4), (Rect{476, 349, 618, 452}));
}

TEST(Deal, SettlesTheSizeBeforeDealing) {
    const struct {
        int w, h, dealtW, dealtH;
        TSizeMode mode;
    } cases[] = {
        {3, 3, 3, 4, smCustom},  // odd rule grows the height
        {7, 7, 7, 8, smCustom},
        {5, 3, 5, 4, smCustom},
        {0, 5, 2, 5, smCustom},  // zero rule
        {5, 0, 5, 2, smCustom},
        {0, 0, 2, 2, smCustom},
        {4, 4, 4, 4, smSmall},
        {6, 6, 6, 6, smMedium},
        {8, 8, 8, 8, smLarge},
        {6, 5, 6, 5, smCustom},
        {1, 1, 1, 2, smCustom},
        // Sizes beyond the grid, which only a damaged settings file holds.
        {-3, 4, 2, 4, smCustom},
        {4, -1, 4, 2, smCustom},
        {20, 16, 16, 16, smCustom},
        {15, 15, 15, 16, smCustom},
        {17, 1000, 16, 16, smCustom},
        {INT32_MIN, INT32_MAX, 2, 16, smCustom},
    };
    for (const auto& c : cases) {
        BoardFixture f(200);
        f.Deal(c.w, c.h);
        EXPECT_EQ(f.board.BoardWidth(), c.dealtW) << c.w << "x" << c.h;
        EXPECT_EQ(f.board.BoardHeight(), c.dealtH) << c.w << "x" << c.h;
        EXPECT_EQ(f.board.SizeMode(), c.mode) << c.w << "x" << c.h;
        EXPECT_EQ(f.Host().sizeModes, std::vector<TSizeMode>{c.mode}) << c.w << "x" << c.h;
        EXPECT_EQ(f.board.PairsLeft(), c.dealtW * c.dealtH / 2) << c.w << "x" << c.h;
        EXPECT_EQ(f.Host().gameStarted, 1);
    }
}

// Every face of the deal lies on exactly two cells of the board; the back
// never does, nor any picture outside the list.
void ExpectPairs(const Board& board, int pictureCount) {
    std::map<int, int> cellsOf;
    for (int row = 1; row <= board.BoardHeight(); ++row)
        for (int col = 1; col <= board.BoardWidth(); ++col) ++cellsOf[board.Grid()[col][row].PictureIndex];
    // Half as many faces as cells, together with two cells per face below, rules out a face dealt
    // to two pairs.
    EXPECT_EQ(static_cast<int>(cellsOf.size()), board.BoardWidth() * board.BoardHeight() / 2);
    for (auto [face, cells] : cellsOf) {
        // Picture 0 is the back, so faces run from 1 to pictureCount - 1.
        EXPECT_GE(face, 1);
        EXPECT_LT(face, pictureCount);
        EXPECT_EQ(cells, 2) << "face " << face;
    }
}

TEST(Deal, EveryFaceOnTwoCellsNeverTheBack) {
    for (int seed = 0; seed < 20; ++seed) {
        // All boards but 6x6 get the bare minimum of pictures, for example 7 * 8 / 2 + 1 = 29,
        // which forces the deal to find every last unused face. The 6x6 board needs 19 and has 40
        // to choose from.
        for (auto [w, h, count] : {std::tuple{2, 2, 3}, {4, 4, 9}, {6, 6, 40}, {8, 8, 33}, {7, 8, 29}, {16, 16, 129}}) {
            BoardFixture f(count);
            f.random.fallback.seed(static_cast<unsigned>(seed));
            f.StartPlaying(w, h);
            ExpectPairs(f.board, count);
        }
    }
}

TEST(Deal, PictureCheckNeedsOneFacePerPairAndTheBack) {
    const struct {
        int w, h, count;
        bool deals;
    } cases[] = {
        {8, 8, 32, false}, {8, 8, 33, true}, {7, 7, 28, false}, {7, 7, 29, true},     {2, 2, 2, false},
        {2, 2, 3, true},   {4, 4, 1, false}, {4, 4, 0, false},  {16, 16, 128, false}, {16, 16, 129, true},
    };
    for (const auto& c : cases) {
        BoardFixture f(c.count);
        f.Deal(c.w, c.h);
        EXPECT_EQ(f.Host().notEnoughPictures, c.deals ? 0 : 1) << c.w << "x" << c.h << " with " << c.count;
        EXPECT_EQ(f.Host().gameStarted, c.deals ? 1 : 0) << c.w << "x" << c.h << " with " << c.count;
        EXPECT_EQ(f.board.GameMode(), c.deals ? gmTitleToBoard : gmTitle);
    }
}

TEST(Deal, ExactlyEnoughPicturesUsesEveryFaceOnce) {
    BoardFixture f(33);
    f.StartPlaying(8, 8);
    std::set<int> faces;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) faces.insert(f.board.Grid()[col][row].PictureIndex);
    EXPECT_EQ(faces.size(), 32u);
    EXPECT_EQ(*faces.begin(), 1);
    EXPECT_EQ(*faces.rbegin(), 32);
}

TEST(Deal, LargeLibrariesDealPicturesAbove100) {
    BoardFixture f(300);
    // A drawn number n stands for picture n + 1, which skips the back; a cell is drawn as column,
    // then row, both from 0. Once the script is used up, the fallback generator deals the rest.
    f.random.script = {249, 0, 0, 1, 0};  // picture 250 on (1,1) and (2,1)
    f.StartPlaying(4, 4);
    EXPECT_EQ(f.board.Grid()[1][1].PictureIndex, 250);
    EXPECT_EQ(f.board.Grid()[2][1].PictureIndex, 250);
    ExpectPairs(f.board, 300);
}

TEST(Deal, DrawsInStepOrderAndRedrawsTakenPicturesAndCells) {
    BoardFixture f(5);
    f.random.script = {
        0, 0, 0, 1, 1,  // picture 1 on (1,1) and (2,2)
        0,              // picture 1 again: taken
        2, 0, 0,        // picture 3; cell (1,1) taken
        0, 1, 1, 0,     // (1,2), then (2,1)
    };
    f.StartPlaying(2, 2);
    EXPECT_EQ(f.Faces(), "1 3/3 1");
    // Each entry is the range of one draw: 4 for a face, since the fifth picture is the back, and
    // 2 for a column or a row. A taken picture costs one more draw of 4, while a taken cell has
    // both its column and its row drawn again.
    EXPECT_EQ(f.random.asked, (std::vector<int>{4, 2, 2, 2, 2, 4, 4, 2, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(f.random.script.empty());
}

// The deal starts the screen afresh too: the fade from full, every tile and
// the status line to be drawn.
TEST(Deal, ResetsTilesCountersAndMode) {
    FrameFixture f;
    f.ReachGameOver();  // FadeAlpha 0, every tile matched and drawn
    f.ScriptLayout("1 1 2 2/3 3 4 4/5 5 6 6/7 7 8 8");
    f.StartPlaying(4, 4);  // the game-over fade leaves FadeAlpha at 0
    f.Click(1, 1);
    f.Wait(700);
    f.RunFrame();
    f.Click(3, 1);
    f.RunFrame();
    ASSERT_EQ(f.board.Tile(1, 1).LastDrawn, tsOpen);
    ASSERT_EQ(f.frames.FadeAlpha(), 0);
    ASSERT_EQ(f.frames.ShownMoves(), 2);
    ASSERT_EQ(f.board.OpenCount(), 2);
    f.clock.tick = 50000;

    f.board.NewGame(f.Pictures(), f.clock.tick);
    EXPECT_EQ(f.board.GameMode(), gmGameOverToBoard);
    EXPECT_EQ(f.board.FadeStart(), 50000u);
    EXPECT_EQ(f.frames.FadeAlpha(), 256);
    EXPECT_EQ(f.board.Moves(), 0);
    EXPECT_EQ(f.frames.ShownMoves(), -1);
    EXPECT_EQ(f.board.OpenCount(), 0);
    EXPECT_EQ(f.board.PairsLeft(), 8);
    EXPECT_EQ(f.States(), "CCCC/CCCC/CCCC/CCCC");
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            EXPECT_EQ(f.board.Grid()[col][row].LastDrawn, tsUndrawn);
            EXPECT_EQ(f.board.Grid()[col][row].StartTick, 50000u);
        }
    }
    EXPECT_EQ(f.Host().gameStarted, 3);

    f.board.Stop();
    f.board.NewGame(f.Pictures(), f.clock.tick);
    EXPECT_EQ(f.board.GameMode(), gmTitleToBoard);
}

TEST(Deal, FailedPictureCheckKeepsTheGameButSettlesTheSize) {
    BoardFixture f(9);
    f.PlayLayout(4, 4, "1 1 2 2/3 3 4 4/5 5 6 6/7 7 8 8");
    f.Click(1, 1);
    const std::string faces = f.Faces();
    f.Host().sizeModes.clear();

    f.Deal(5, 5);
    EXPECT_EQ(f.Host().notEnoughPictures, 1);
    EXPECT_EQ(f.Host().gameStarted, 1);
    EXPECT_EQ(f.board.BoardHeight(), 6);
    EXPECT_EQ(f.board.SizeMode(), smCustom);
    EXPECT_EQ(f.Host().sizeModes, std::vector<TSizeMode>{smCustom});
    EXPECT_EQ(f.board.GameMode(), gmPlaying);
    EXPECT_EQ(f.board.Moves(), 1);
    EXPECT_EQ(f.board.PairsLeft(), 8);
    EXPECT_EQ(f.board.Grid()[1][1].State, tsOpening);
    f.board.SetBoardSize(4, 4);
    EXPECT_EQ(f.Faces(), faces);

    // A larger library lets the next deal through.
    f.pictureCount = 16;
    f.Deal(5, 6);
    EXPECT_EQ(f.Host().gameStarted, 2);
    EXPECT_EQ(f.board.GameMode(), gmGameOverToBoard);
}

TEST(Deal, LeavesCellsOutsideTheBoardAlone) {
    BoardFixture f(129);
    f.StartPlaying(16, 16);  // every cell of the grid dealt and laid out
    // Every cell now holds values from a real deal, so a stray write by the smaller deal would
    // show up against this snapshot.
    const BoardGrid before = f.board.Grid();
    f.board.Stop();
    f.StartPlaying(3, 4);
    // Starting at 0 includes the unused row and column in front of the board, which a deal must
    // not touch either.
    for (int col = 0; col <= kGridSize; ++col) {
        for (int row = 0; row <= kGridSize; ++row) {
            const bool inside = col >= 1 && col <= 3 && row >= 1 && row <= 4;
            const TTile& tile = f.board.Grid()[col][row];
            if (inside) {
                // Three columns give another layout than sixteen, so a changed X shows that the
                // cell was laid out anew.
                EXPECT_NE(tile.X, before[col][row].X) << col << "," << row;
            } else {
                EXPECT_EQ(tile.PictureIndex, before[col][row].PictureIndex) << col << "," << row;
                EXPECT_EQ(tile.X, before[col][row].X) << col << "," << row;
                EXPECT_EQ(tile.State, before[col][row].State) << col << "," << row;
            }
        }
    }
}

}  // namespace
}  // namespace zt::game

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus frame: where the keys move it, what Space and Enter
// press, and how the frame loop draws it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fakes.h"

namespace zt::game {
namespace {

using testing::BoardFixture;
using testing::FrameFixture;
using Lines = std::vector<std::string>;

constexpr const char* kPairsInRows = "1 1 2 2/3 3 4 4/5 5 6 6/7 7 8 8";

std::pair<int, int> Focus(const BoardFixture& f) { return {f.board.FocusCol(), f.board.FocusRow()}; }

TEST(Focus, KeysMoveTheFrameWithinTheBoard) {
    BoardFixture f;
    f.PlayLayout(4, 4, kPairsInRows);
    EXPECT_FALSE(f.board.FocusShown());
    EXPECT_EQ(Focus(f), std::pair(1, 1));

    const struct {
        FocusMove move;
        int col, row;
    } steps[] = {
        {FocusMove::Right, 1, 1},  // the first key only shows the frame
        {FocusMove::Right, 2, 1}, {FocusMove::Down, 2, 2}, {FocusMove::RowEnd, 4, 2}, {FocusMove::Right, 4, 2},
        {FocusMove::Down, 4, 3},  {FocusMove::Down, 4, 4}, {FocusMove::Down, 4, 4},   {FocusMove::RowStart, 1, 4},
        {FocusMove::Left, 1, 4},  {FocusMove::Up, 1, 3},   {FocusMove::Up, 1, 2},     {FocusMove::Up, 1, 1},
        {FocusMove::Up, 1, 1},
    };
    for (const auto& s : steps) {
        f.board.MoveFocus(s.move);
        EXPECT_TRUE(f.board.FocusShown());
        EXPECT_EQ(Focus(f), std::pair(s.col, s.row)) << int(s.move);
    }

    // A mouse press hides the frame and leaves the focus where it pressed.
    f.Click(3, 2);
    EXPECT_FALSE(f.board.FocusShown());
    EXPECT_EQ(Focus(f), std::pair(3, 2));
    f.board.MoveFocus(FocusMove::Left);
    EXPECT_EQ(Focus(f), std::pair(3, 2));
}

TEST(Focus, KeysActOnlyWhileABoardIsOnScreenOrFadingIn) {
    BoardFixture f;
    f.board.MoveFocus(FocusMove::Down);  // the title
    EXPECT_FALSE(f.board.FocusShown());

    f.ScriptLayout(kPairsInRows);
    f.Deal(4, 4);
    f.board.MoveFocus(FocusMove::Down);  // shown once play begins
    f.board.MoveFocus(FocusMove::Down);
    EXPECT_TRUE(f.board.FocusShown());
    EXPECT_EQ(Focus(f), std::pair(1, 2));

    f.board.Stop();
    f.board.NewGame(f.Pictures(), f.clock.tick);  // a new deal hides the frame and puts it back top-left
    EXPECT_FALSE(f.board.FocusShown());
    EXPECT_EQ(Focus(f), std::pair(1, 1));

    f.WinTwoByTwo();
    ASSERT_EQ(f.board.GameMode(), gmBoardToGameOver);
    f.board.MoveFocus(FocusMove::Right);
    EXPECT_FALSE(f.board.FocusShown());
}

// The same presses by mouse and by keyboard: the same states and moves after
// each, accepted and ignored presses alike.
TEST(Focus, SpaceOrEnterPressesAsTheMouseAtTheTilesCentre) {
    const std::vector<std::pair<int, int>> presses = {
        {1, 1}, {1, 1},          // the second press on an opening tile is ignored
        {3, 1}, {2, 2},          // a third press while the second still opens: ignored
        {0, 0},                  // (wait for the turns)
        {2, 2}, {0, 0},          // closes the two, opens (2, 2)
        {4, 1}, {0, 0}, {4, 1},  // opens and closes (4, 1)
        {0, 0}, {1, 2}, {0, 0},  // the pair of 3s
        {1, 2},                  // a matched tile: ignored
    };
    BoardFixture mouse, keys;
    mouse.PlayLayout(4, 4, kPairsInRows);
    keys.PlayLayout(4, 4, kPairsInRows);
    keys.board.MoveFocus(FocusMove::Left);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const auto [col, row] = presses[i];
        if (col == 0) {
            for (BoardFixture* f : {&mouse, &keys}) {
                f->Wait(700);
                f->Step();
            }
        } else {
            mouse.Click(col, row);
            while (keys.board.FocusCol() > col) keys.board.MoveFocus(FocusMove::Left);
            while (keys.board.FocusCol() < col) keys.board.MoveFocus(FocusMove::Right);
            while (keys.board.FocusRow() > row) keys.board.MoveFocus(FocusMove::Up);
            while (keys.board.FocusRow() < row) keys.board.MoveFocus(FocusMove::Down);
            keys.board.PressFocused(keys.Pictures(), keys.clock.tick);
            EXPECT_TRUE(keys.board.FocusShown());
        }
        EXPECT_EQ(keys.States(), mouse.States()) << "press " << i;
        EXPECT_EQ(keys.board.Moves(), mouse.board.Moves()) << "press " << i;
        EXPECT_EQ(keys.board.OpenCount(), mouse.board.OpenCount()) << "press " << i;
    }
    EXPECT_EQ(mouse.board.Moves(), 6);
}

TEST(Focus, SpaceShowsAHiddenFrameAndDealsOnTitleAndGameOver) {
    BoardFixture f;
    f.ScriptLayout("1 2/2 1");
    f.board.SetBoardSize(2, 2);
    f.board.PressFocused(f.Pictures(), f.clock.tick);  // the title: a deal
    EXPECT_EQ(f.board.GameMode(), gmTitleToBoard);
    EXPECT_EQ(f.Host().gameStarted, 1);
    f.board.PressFocused(f.Pictures(), f.clock.tick);  // fading in: shows the frame only
    EXPECT_TRUE(f.board.FocusShown());
    f.board.PressFocused(f.Pictures(), f.clock.tick);
    EXPECT_EQ(f.States(), "CC/CC");
    EXPECT_EQ(Focus(f), std::pair(1, 1));

    f.Wait(4096);
    f.EndFadeNow();
    f.Click(2, 2);  // hides the frame
    f.board.PressFocused(f.Pictures(), f.clock.tick);
    EXPECT_TRUE(f.board.FocusShown());
    EXPECT_EQ(f.board.Moves(), 1);
    EXPECT_EQ(f.States(), "CC/Co");

    BoardFixture over;
    over.ReachGameOver();
    ASSERT_EQ(over.board.GameMode(), gmGameOver);
    over.board.PressFocused(over.Pictures(), over.clock.tick);
    EXPECT_EQ(over.board.GameMode(), gmGameOverToBoard);
}

TEST(Focus, PressTileHitsItsOwnTileOnTallBoards) {
    // Twelve rows, from a settings file edited by hand: the centres of the
    // lower tiles lie in the hit grid's row above.
    for (const auto& [w, h] : {std::pair(2, 12), std::pair(16, 16), std::pair(8, 8), std::pair(3, 2)}) {
        BoardFixture f(200);
        f.StartPlaying(w, h);
        ASSERT_EQ(f.board.GameMode(), gmPlaying);
        for (int row = 1; row <= h; ++row) {
            for (int col = 1; col <= w; ++col) {
                f.board.PressTile(col, row, f.clock.tick);
                ASSERT_EQ(f.board.Tile(col, row).State, tsOpening) << w << "x" << h << " " << col << "," << row;
                EXPECT_EQ(Focus(f), std::pair(col, row));
                f.board.PressTile(col, row, f.clock.tick);  // ignored while it opens
                f.Wait(700);
                f.Step();
                f.board.PressTile(col, row, f.clock.tick);  // closes it again
                f.Wait(700);
                f.Step();
            }
        }
        EXPECT_EQ(f.board.Moves(), 2 * w * h);
    }
    BoardFixture f;
    f.PlayLayout(2, 2, "1 2/2 1");
    f.board.PressTile(3, 1, f.clock.tick);  // off the board
    f.board.PressTile(0, 1, f.clock.tick);
    EXPECT_EQ(f.board.Moves(), 0);
}

std::string Corners(const Rect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

// The frame around a tile whose rectangle is r: a dark band 6 wide from 2
// outside the tile, then a light one 4 wide inside it, each as top, bottom,
// left, right.
Lines FrameAround(int l, int t, int r, int b) {
    l -= 2, t -= 2, r += 2, b += 2;
    Lines out;
    for (const auto& [inset, width] : {std::pair(0, 6), std::pair(1, 4)}) {
        const int L = l + inset, T = t + inset, R = r - inset, B = b - inset;
        for (const Rect& side : {Rect{L, T, R, T + width}, Rect{L, B - width, R, B},
                                 Rect{L, T + width, L + width, B - width}, Rect{R - width, T + width, R, B - width}})
            out.push_back("FillRect " + Corners(side) + " other");
    }
    return out;
}

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FocusFrame, DrawnOnceAndRedrawnOnlyWhereItMoves) {
    FrameFixture f;
    f.EnterPlay(4, 4, kPairsInRows);
    EXPECT_EQ(f.board.Layout().FocusRect(1, 1), (Rect{18, 8, 164, 115}));

    f.board.MoveFocus(FocusMove::Down);
    f.Wait(33);
    f.RunFrame();
    const Lines at11 = FrameAround(20, 10, 162, 113);
    EXPECT_EQ(f.Drawn(0), at11);
    EXPECT_EQ(f.Drawn(1), at11);
    for (const std::string& line : at11) EXPECT_EQ(line.find("Stretch"), std::string::npos);

    // At rest: nothing.
    f.Wait(33);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{});
    EXPECT_EQ(f.Drawn(1), Lines{});

    // Moving: the board and the back where it was, the frame where it is.
    f.board.MoveFocus(FocusMove::Right);
    f.Wait(33);
    f.RunFrame();
    const Lines moved = Lines{"FillRect 18,8,164,115", "Stretch pic0 20,10,162,113"} + FrameAround(172, 10, 314, 113);
    EXPECT_EQ(f.Drawn(0), moved);
    EXPECT_EQ(f.Drawn(1), moved);
    f.Wait(33);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(1), Lines{});

    // A mouse press hides it: the board and the back where it was, then
    // the tile the press opened.
    f.Click(4, 4);
    f.Wait(33);
    f.RunFrame();
    const Lines erased{"FillRect 170,8,316,115", "Stretch pic0 172,10,314,113"};
    const Lines after = f.Drawn(1);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(Lines(after.begin(), after.begin() + 2), erased);
    EXPECT_EQ(f.board.Grid()[2][1].LastDrawn, tsClosed);
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& line : f.Drawn(pass)) EXPECT_EQ(line.find(" other"), std::string::npos) << line;
}

TEST(FocusFrame, FollowsATurningTileAndAnOpenFace) {
    FrameFixture f;
    f.EnterPlay(4, 4, kPairsInRows);
    f.board.MoveFocus(FocusMove::Down);
    f.board.PressFocused(f.Pictures(), f.clock.tick);
    f.Wait(33);
    f.RunFrame();
    const Lines status{"FillRect 0,456,640,480", "Text 21,457 black Сделано ходов : 1",
                       "Text 20,456 white Сделано ходов : 1"};
    const Lines narrowing{"FillRect 20,10,162,113", "Stretch pic0 21,10,161,113"};
    EXPECT_EQ(f.Drawn(0), narrowing + FrameAround(20, 10, 162, 113) + status);
    EXPECT_EQ(f.board.Grid()[1][1].State, tsOpening);

    // Every turning frame covers the frame's inner half: it is drawn again.
    f.Wait(400);
    f.RunFrame();
    const Lines widening = Lines{"Stretch pic1 55,10,127,113"} + FrameAround(20, 10, 162, 113);
    EXPECT_EQ(f.Drawn(0), widening);
    EXPECT_EQ(f.Drawn(1), widening);

    f.Wait(300);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(1), Lines{"Stretch pic1 20,10,162,113"} + FrameAround(20, 10, 162, 113));
    f.Wait(33);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(1), Lines{});
}

TEST(FocusFrame, ComesBackAfterTheSurfaceLostItsContents) {
    FrameFixture f;
    f.EnterPlay(2, 2, "1 2/2 1");
    f.board.MoveFocus(FocusMove::Down);
    f.board.MoveFocus(FocusMove::Down);
    f.Wait(33);
    f.RunFrame();
    f.surface.state = SurfaceState::Restored;
    f.Wait(33);
    f.RunFrame();
    const Lines pass = f.Drawn(1);
    ASSERT_GE(pass.size(), 8u);
    // Background, four backs, the frame around (1, 2), the status line.
    const Rect tile = f.board.Layout().TileRect(1, 2);
    const Lines frame = FrameAround(tile.Left, tile.Top, tile.Right, tile.Bottom);
    EXPECT_EQ(Lines(pass.begin() + 5, pass.begin() + 13), frame);
    // The frame stays clear of the status line on the tallest tiles.
    EXPECT_LE(f.board.Layout().FocusRect(1, 2).Bottom, 456);
}

TEST(FocusFrame, MouseOnlyPlayDrawsNoFrame) {
    FrameFixture f;
    f.EnterPlay(2, 2, "1 2/2 1");
    for (auto [col, row] : {std::pair(1, 1), std::pair(2, 1), std::pair(1, 2), std::pair(2, 2)}) {
        f.Click(col, row);
        for (int i = 0; i < 25; ++i) {
            f.Wait(33);
            f.RunFrame();
            for (int pass = 0; pass < 2; ++pass)
                for (const std::string& line : f.Drawn(pass)) EXPECT_EQ(line.find(" other"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace zt::game

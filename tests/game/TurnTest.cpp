// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "Fakes.h"

namespace zt::game {
namespace {

using testing::BoardFixture;

// Plays boards through BoardFixture with a clock moved by hand. A press changes tile states and
// counters at once, Wait only moves the clock, and AdvanceTurns then brings the turning tiles up
// to that time, finds pairs and starts the win fade. Expected states are one letter per tile with
// rows parted by slashes: C closed, o opening, O open, c closing, M matched. In this layout equal
// faces lie side by side, so (1,1) and (2,1) are a pair, and (1,1) and (3,1) are not.
constexpr const char* kPairsInRows = "1 1 2 2/3 3 4 4/5 5 6 6/7 7 8 8";

// Lets every turn in progress complete, as the frames would.
void Settle(BoardFixture& f) {
    // A turn has 64 phases of 10 ms, so 640 is the shortest wait that completes a turn started
    // just now; after 639 it is still at phase 63.
    f.Wait(640);
    f.AdvanceTurns();
}

TEST(Press, TitleAndGameOverDealFadesIgnore) {
    const struct {
        TGameMode mode, after;
        int deals;
    } cases[] = {
        {gmTitle, gmTitleToBoard, 1},
        {gmGameOver, gmGameOverToBoard, 1},
        {gmTitleToBoard, gmTitleToBoard, 0},
        {gmBoardToGameOver, gmBoardToGameOver, 0},
        {gmGameOverToBoard, gmGameOverToBoard, 0},
    };
    // Each mode is reached by playing up to it on a fresh board; the default branch leaves the
    // fixture on the title, where it starts.
    for (const auto& c : cases) {
        BoardFixture f;
        switch (c.mode) {
            case gmTitleToBoard: f.Deal(2, 2); break;
            case gmBoardToGameOver: f.WinTwoByTwo(); break;
            case gmGameOver: f.ReachGameOver(); break;
            case gmGameOverToBoard:
                f.ReachGameOver();
                f.board.NewGame(f.Pictures(), f.clock.tick);
                break;
            default: break;
        }
        ASSERT_EQ(f.board.GameMode(), c.mode);
        // Some of the setups have already dealt a board, so the deals are counted as a difference
        // from here.
        const int started = f.Host().gameStarted;
        const int moves = f.board.Moves();
        f.ClickAt(100, 100);
        EXPECT_EQ(f.board.GameMode(), c.after) << int(c.mode);
        EXPECT_EQ(f.Host().gameStarted - started, c.deals) << int(c.mode);
        // A deal sets the moves back to 0, while an ignored press leaves the old count standing.
        EXPECT_EQ(f.board.Moves(), c.deals ? 0 : moves);
    }
}

TEST(Press, OnTitleWithoutLibraryShowsTheMessageAndStays) {
    BoardFixture f(0);
    f.ClickAt(10, 10);
    EXPECT_EQ(f.Host().notEnoughPictures, 1);
    EXPECT_EQ(f.board.GameMode(), gmTitle);
}

TEST(Press, HitGridSplitsTheWholeSurface) {
    // Cell sizes are whole pixels, rounded down. Six columns on 640 are 106 wide and end at 636,
    // so x = 635 is column 6 and x = 636 hits nothing. Seven rows on 480 are 68 high and end at
    // 476. With 4x4 the division is exact and the last pixel, 639,479, still belongs to a tile.
    const struct {
        int w, h, x, y;
        int col, row;  // 0: ignored
    } cases[] = {
        {6, 6, 0, 0, 1, 1},     {6, 6, 105, 0, 1, 1},   {6, 6, 106, 0, 2, 1},   {6, 6, 530, 0, 6, 1},
        {6, 6, 635, 479, 6, 6}, {6, 6, 636, 0, 0, 0},   {6, 6, 639, 200, 0, 0}, {6, 7, 0, 475, 1, 7},
        {6, 7, 0, 476, 0, 0},   {6, 7, 0, 479, 0, 0},   {6, 7, 0, 67, 1, 1},    {6, 7, 0, 68, 1, 2},
        {4, 4, 0, 5, 1, 1},     {4, 4, 639, 479, 4, 4}, {4, 4, 159, 119, 1, 1}, {4, 4, 160, 120, 2, 2},
        {4, 4, -1, 10, 0, 0},   {4, 4, 10, -1, 0, 0},   {4, 4, 700, 10, 0, 0},  {16, 16, 639, 479, 16, 16},
    };
    for (const auto& c : cases) {
        // The largest case, 16x16, holds 128 pairs, so the library is larger here.
        BoardFixture f(200);
        f.StartPlaying(c.w, c.h);
        f.ClickAt(c.x, c.y);
        int hits = 0;
        // The whole grid is searched, not just the expected cell, so a press that opens a wrong or
        // a second tile is noticed too. Grid is indexed by column first, and both indexes start at
        // 1.
        for (int row = 1; row <= c.h; ++row) {
            for (int col = 1; col <= c.w; ++col) {
                if (f.board.Grid()[col][row].State != tsOpening) continue;
                ++hits;
                EXPECT_EQ(col, c.col) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
                EXPECT_EQ(row, c.row) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
            }
        }
        EXPECT_EQ(hits, c.col == 0 ? 0 : 1) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
        EXPECT_EQ(f.board.Moves(), hits);
    }
}

TEST(ClickRules, OpeningTileIgnoresASecondPress) {
    BoardFixture f;
    f.PlayLayout(4, 4, kPairsInRows);
    f.Click(1, 1);
    // At 300 ms the tile is at phase 30, not yet half way, and a press on it costs no move.
    f.Wait(300);
    f.AdvanceTurns();
    f.Click(1, 1);
    EXPECT_EQ(f.board.Moves(), 1);
    EXPECT_EQ(f.board.OpenCount(), 1);
    EXPECT_EQ(f.States(), "oCCC/CCCC/CCCC/CCCC");
}

TEST(ClickRules, ThirdPressWaitsUntilBothAreOpen) {
    BoardFixture f;
    f.PlayLayout(4, 4, kPairsInRows);
    f.Click(1, 1);
    Settle(f);
    // The first tile is open and this one has only begun to turn, so two tiles count as open and
    // the next press is dropped without a move.
    f.Click(3, 1);
    f.Click(1, 2);  // the second tile still opens
    EXPECT_EQ(f.board.Moves(), 2);
    EXPECT_EQ(f.States(), "OCoC/CCCC/CCCC/CCCC");

    Settle(f);
    EXPECT_EQ(f.States(), "OCOC/CCCC/CCCC/CCCC");  // 1 and 2 stay open
    EXPECT_EQ(f.board.OpenCount(), 2);
    // With both tiles fully open, one press does three things: it closes the two, opens the
    // pressed tile and makes that tile the first. It counts as a single move.
    f.Click(1, 2);
    EXPECT_EQ(f.board.Moves(), 3);
    EXPECT_EQ(f.States(), "cCcC/oCCC/CCCC/CCCC");
    EXPECT_EQ(f.board.OpenCount(), 1);
    EXPECT_EQ(std::make_tuple(f.board.FirstCol(), f.board.FirstRow()), std::make_tuple(1, 2));
    // The two closing tiles and the opening one share the tick of the press, so one Settle
    // completes all three turns.
    for (auto [col, row] : {std::pair{1, 1}, {3, 1}, {1, 2}})
        EXPECT_EQ(f.board.Grid()[col][row].StartTick, f.clock.tick);

    Settle(f);
    EXPECT_EQ(f.States(), "CCCC/OCCC/CCCC/CCCC");
    f.Click(2, 2);  // the new second tile, face 3 like (1,2)
    Settle(f);
    EXPECT_EQ(f.States(), "CCCC/MMCC/CCCC/CCCC");
    EXPECT_EQ(f.board.Moves(), 4);
    EXPECT_EQ(f.board.PairsLeft(), 7);
}

TEST(ClickRules, PressingTheOlderOpenTileMakesTheNewerOneFirst) {
    BoardFixture f;
    f.PlayLayout(4, 4, kPairsInRows);
    f.Click(1, 1);
    f.Click(3, 1);
    Settle(f);
    // The older of two open tiles closes and the newer one, (3,1), moves up from second to first.
    // The press counts as a move.
    f.Click(1, 1);
    EXPECT_EQ(f.board.Moves(), 3);
    EXPECT_EQ(f.board.OpenCount(), 1);
    EXPECT_EQ(std::make_tuple(f.board.FirstCol(), f.board.FirstRow()), std::make_tuple(3, 1));
    EXPECT_EQ(f.States(), "cCOC/CCCC/CCCC/CCCC");

    // The second place is free at once, though (1,1) is still closing.
    f.Click(4, 1);  // face 2, partner of the first
    EXPECT_EQ(std::make_tuple(f.board.SecondCol(), f.board.SecondRow()), std::make_tuple(4, 1));
    Settle(f);
    EXPECT_EQ(f.States(), "CCMM/CCCC/CCCC/CCCC");
    EXPECT_EQ(f.board.OpenCount(), 0);
}

TEST(ClickRules, PressingTheNewerOpenTileKeepsFirst) {
    BoardFixture f;
    f.PlayLayout(4, 4, kPairsInRows);
    f.Click(1, 1);
    f.Click(3, 1);
    Settle(f);
    // Closing the second tile leaves the first where it was, so the next press can still complete
    // its pair.
    f.Click(3, 1);
    EXPECT_EQ(f.board.OpenCount(), 1);
    EXPECT_EQ(std::make_tuple(f.board.FirstCol(), f.board.FirstRow()), std::make_tuple(1, 1));
    f.Click(2, 1);
    Settle(f);
    EXPECT_EQ(f.States(), "MMCC/CCCC/CCCC/CCCC");
    // Two openings, one closing and one more opening: closing a tile by hand costs a move like
    // opening it.
    EXPECT_EQ(f.board.Moves(), 4);
}

TEST(ClickRules, MatchedAndClosingTilesIgnorePresses) {
    BoardFixture f;
    f.PlayLayout(4, 4, kPairsInRows);
    f.Click(1, 1);
    f.Click(2, 1);
    Settle(f);
    // Matched tiles take no further presses, so the moves stay at 2.
    f.Click(1, 1);
    f.Click(2, 1);
    EXPECT_EQ(f.board.Moves(), 2);
    EXPECT_EQ(f.States(), "MMCC/CCCC/CCCC/CCCC");

    f.Click(3, 1);
    Settle(f);
    f.Click(3, 1);  // closes it
    f.Click(3, 1);  // still closing
    EXPECT_EQ(f.board.Moves(), 4);
    EXPECT_EQ(f.States(), "MMcC/CCCC/CCCC/CCCC");
}

TEST(ClickRules, PairFoundWhenTheLaterTileInBoardOrderCompletes) {
    BoardFixture f;
    f.PlayLayout(4, 4, kPairsInRows);
    // The tile pressed first comes later in board order. Both turns end in the same AdvanceTurns,
    // and the pair must be found whichever of the two was pressed first.
    f.Click(2, 1);
    f.Click(1, 1);  // both start at the same tick
    Settle(f);
    EXPECT_EQ(f.States(), "MMCC/CCCC/CCCC/CCCC");
    EXPECT_EQ(f.board.OpenCount(), 0);
}

TEST(AdvanceTurn, WidthFollowsTheCosine) {
    // The phase is the elapsed time divided by 10, held at 64. The width is the full 142 times the
    // size of cos(pi * phase / 64), rounded down: phase 16 gives 142 * 0.707 = 100, phase 32 gives
    // 0, phase 63 gives 141. The last case shows that elapsed time is unsigned: 0x80000000 is a
    // very long wait, not a negative one.
    const struct {
        std::uint32_t elapsed;
        int phase, width;
    } cases[] = {
        {0, 0, 142},    {9, 0, 142},    {160, 16, 100}, {169, 16, 100},  {320, 32, 0},
        {480, 48, 100}, {639, 63, 141}, {640, 64, 142}, {5000, 64, 142}, {0x80000000u, 64, 142},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.StartPlaying(4, 4);
        f.Click(1, 1);
        f.Wait(c.elapsed);
        f.AdvanceTurns();
        const TTile& tile = f.board.Tile(1, 1);
        EXPECT_EQ(tile.Phase, c.phase) << c.elapsed;
        EXPECT_EQ(tile.TurnWidth, c.width) << c.elapsed;
        EXPECT_EQ(tile.State, c.phase == 64 ? tsOpen : tsOpening) << c.elapsed;
    }
}

TEST(AdvanceTurn, TilesAtRestStayAsTheyAre) {
    BoardFixture f;
    f.PlayLayout(4, 4, kPairsInRows);
    f.Click(1, 1);
    f.Click(2, 1);
    Settle(f);
    f.Click(3, 1);
    Settle(f);
    f.Click(1, 2);
    f.Wait(300);
    f.AdvanceTurns();  // (1,2) half way
    // Taken while (1,2) is turning, so the next AdvanceTurns has real work to do beside two
    // matched tiles, an open one and a closed one.
    const BoardGrid before = f.board.Grid();
    ASSERT_EQ(f.States(), "MMOC/oCCC/CCCC/CCCC");
    f.Click(1, 2);  // ignored: still opening
    f.Wait(100);
    f.AdvanceTurns();
    for (auto [col, row] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 1}}) {
        const TTile& tile = f.board.Tile(col, row);
        EXPECT_EQ(tile.State, before[col][row].State) << col << "," << row;
        EXPECT_EQ(tile.Phase, before[col][row].Phase) << col << "," << row;
        EXPECT_EQ(tile.TurnWidth, before[col][row].TurnWidth) << col << "," << row;
        EXPECT_EQ(tile.StartTick, before[col][row].StartTick) << col << "," << row;
    }
    EXPECT_EQ(f.board.Tile(4, 1).Phase, 0);  // never turned
    // 300 + 100 ms give phase 40; had the ignored press restarted the turn, it would be 10.
    EXPECT_EQ(f.board.Tile(1, 2).Phase, 40);
}

TEST(AdvanceTurn, CompletesAcrossTheTickWrapAround) {
    BoardFixture f;
    f.PlayLayout(4, 4, kPairsInRows);
    // 256 ms before the 32-bit tick returns to 0. The elapsed time must come from unsigned
    // subtraction, which gives 256 + 160 = 416 across the wrap.
    f.clock.tick = 0xFFFFFF00u;
    f.Click(1, 1);
    f.Wait(0x100 + 160);  // now 160 after the wrap: 416 ms in
    f.AdvanceTurns();
    EXPECT_EQ(f.board.Grid()[1][1].Phase, 41);
    EXPECT_EQ(f.board.Grid()[1][1].State, tsOpening);
    // 416 + 224 = 640, exactly the end of the turn.
    f.Wait(224);
    f.AdvanceTurns();
    EXPECT_EQ(f.board.Grid()[1][1].Phase, 64);
    EXPECT_EQ(f.board.Grid()[1][1].State, tsOpen);
}

TEST(AdvanceTurn, LastPairStartsTheWinFade) {
    BoardFixture f;
    f.PlayLayout(2, 2, "1 2/2 1");
    f.Click(1, 1);
    f.Click(2, 2);
    Settle(f);
    f.Click(2, 1);
    f.Click(1, 2);
    // One millisecond short of the end, the last pair is still turning and the game goes on,
    // though no press is left to make.
    f.Wait(639);
    f.AdvanceTurns();
    EXPECT_EQ(f.board.GameMode(), gmPlaying);
    f.Wait(1);
    f.AdvanceTurns();
    EXPECT_EQ(f.board.GameMode(), gmBoardToGameOver);
    // The fade is timed from the AdvanceTurns that completed the last pair, not from the last
    // press.
    EXPECT_EQ(f.board.FadeStart(), f.clock.tick);
    EXPECT_EQ(f.board.PairsLeft(), 0);
    EXPECT_EQ(f.board.Moves(), 4);
    EXPECT_EQ(f.States(), "MM/MM");
}

// Plays to the end, pressing where choose() says, with frames' worth of time
// between presses; checks the counters after every press.
template <typename Choose>
void PlayToTheEnd(BoardFixture& f, Choose choose) {
    std::mt19937 pause(7);
    // The step limit keeps a game that cannot end from hanging the run; the caller then finds the
    // mode still gmPlaying.
    for (int step = 0; step < 200000 && f.board.GameMode() == gmPlaying; ++step) {
        const std::string before = f.States();
        const int moves = f.board.Moves();
        auto [x, y] = choose();
        f.ClickAt(x, y);
        // An accepted press changes at least one state letter at once, before time moves, so
        // comparing the strings tells it from an ignored one.
        const bool accepted = f.States() != before;
        ASSERT_EQ(f.board.Moves(), moves + (accepted ? 1 : 0));

        // Pauses are much shorter than a turn, so many presses fall on tiles in motion.
        f.Wait(std::uniform_int_distribution<std::uint32_t>(0, 120)(pause));
        f.AdvanceTurns();
        int open = 0;
        // Opening tiles already count as open; closing and matched ones no longer do.
        for (char c : f.States()) open += (c == 'o' || c == 'O');
        ASSERT_EQ(f.board.OpenCount(), open);
    }
}

TEST(WholeGame, PerfectMemoryWinsInTwoMovesPerPair) {
    for (int size : {2, 4, 8}) {
        BoardFixture f(33);
        f.StartPlaying(size, size);
        const int pairs = size * size / 2;
        for (int face = 1; face < 33; ++face) {
            // Smaller boards run out of pairs before face 32. Going on would move the clock past
            // the win, and FadeStart would no longer equal the current tick.
            if (f.board.GameMode() != gmPlaying) break;
            for (int row = 1; row <= size; ++row)
                for (int col = 1; col <= size; ++col)
                    if (f.board.Grid()[col][row].PictureIndex == face) f.Click(col, row);
            // Frame 19 comes at 627 ms and frame 20 at 660, so the turn ends in the last frame of
            // this loop.
            for (int frame = 0; frame < 20; ++frame) {
                f.Wait(33);
                f.AdvanceTurns();
            }
        }
        EXPECT_EQ(f.board.GameMode(), gmBoardToGameOver) << size;
        EXPECT_EQ(f.board.Moves(), 2 * pairs) << size;
        EXPECT_EQ(f.board.PairsLeft(), 0);
        EXPECT_EQ(f.board.FadeStart(), f.clock.tick);  // the frame at 660 ms
    }
}

TEST(WholeGame, RandomPressesEndTheGameToo) {
    for (int size : {2, 4, 8}) {
        BoardFixture f(33);
        f.StartPlaying(size, size);
        std::mt19937 player(static_cast<unsigned>(size));
        PlayToTheEnd(f, [&] {
            return std::pair{std::uniform_int_distribution<int>(0, 639)(player),
                             std::uniform_int_distribution<int>(0, 479)(player)};
        });
        const int pairs = size * size / 2;
        EXPECT_EQ(f.board.GameMode(), gmBoardToGameOver) << size;
        // Each pair needs at least two openings; wrong guesses and tiles closed by hand add to
        // that.
        EXPECT_GE(f.board.Moves(), 2 * pairs) << size;
        EXPECT_EQ(f.board.PairsLeft(), 0);
        // PlayToTheEnd stops right after the AdvanceTurns that won, so the clock has not moved
        // since the fade began.
        EXPECT_EQ(f.board.FadeStart(), f.clock.tick);
        EXPECT_EQ(std::string(f.States()).find_first_not_of("M/"), std::string::npos);
    }
}

}  // namespace
}  // namespace zt::game

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fakes.h"

namespace zt::game {
namespace {

using testing::Call;
using testing::FrameFixture;
using Lines = std::vector<std::string>;

// Rows from top to bottom parted by slashes, two pairs side by side in each. A number is the
// picture under the tile, so a press on (4, 1) is expected to show pic2 and one on (1, 2) pic3;
// pic0 is the back.
constexpr const char* kPairsInRows = "1 1 2 2/3 3 4 4/5 5 6 6/7 7 8 8";

std::string Corners(int l, int t, int r, int b) {
    return std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b);
}

// The tile rectangles of the 4 x 4 board in drawing order.
std::vector<std::string> TileRects4x4() {
    std::vector<std::string> out;
    // Rows run outside and columns inside, since the expected lists are compared in order. A tile
    // is 142 x 103 with gaps of 10, hence steps of 152 and 113: the top right tile is
    // 476,10,618,113 and the bottom row ends at 452, above the status line's 456.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            out.push_back(Corners(20 + col * 152, 10 + row * 113, 162 + col * 152, 113 + row * 113));
    return out;
}

Lines Status(int moves) {
    // The fill goes first to wipe the old count. The black text lies one pixel right of and below
    // the white one and must come before it, so that it reads as a shadow.
    const std::string text = "Сделано ходов : " + std::to_string(moves);
    return {"FillRect 0,456,640,480", "Text 21,457 black " + text, "Text 20,456 white " + text};
}

// Joins expected lists in drawing order. The left one is taken by value, so a list such as a board
// of tiles can be extended for one comparison and used again unchanged.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A frame has two passes, and Drawn(0) and Drawn(1) hold what the latest frame drew on each. A
// still picture has to reach both before later frames may leave it out.
TEST(Frame, FirstTitleFrameDrawsOnBothPassesLaterOnesNothing) {
    FrameFixture f;
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{"Draw Game logo 0,0"});
    EXPECT_EQ(f.Drawn(1), Lines{"Draw Game logo 0,0"});
    EXPECT_EQ(f.frames.DrawnMode(), std::optional{gmTitle});
    for (int i = 0; i < 3; ++i) {
        f.Wait(33);
        f.RunFrame();
        EXPECT_EQ(f.Drawn(0), Lines{});
        EXPECT_EQ(f.Drawn(1), Lines{});
    }
}

TEST(Frame, ReleasesTheCanvasAroundThePresent) {
    FrameFixture f;
    f.EnterPlay(4, 4, kPairsInRows);
    f.Click(1, 1);
    f.RunFrame();  // redraws the status line through the canvas
    std::vector<Call::Kind> order;
    // Keeps just the presents and releases, because their order is the rule under test and the
    // drawing calls between them may change.
    for (const Call& c : f.surface.calls)
        if (c.kind == Call::Present || c.kind == Call::ReleaseCanvas) order.push_back(c.kind);
    // The status text needs the canvas on both passes, so it is given back before the present and
    // once more before the frame ends.
    EXPECT_EQ(order, (std::vector<Call::Kind>{Call::ReleaseCanvas, Call::Present, Call::ReleaseCanvas}));
    EXPECT_FALSE(f.surface.canvasHeld);
}

TEST(Frame, NotReadySurfaceSkipsTheWholeFrame) {
    FrameFixture f;
    f.EnterPlay(4, 4, kPairsInRows);
    f.Click(1, 1);
    f.Wait(200);
    f.surface.state = SurfaceState::NotReady;
    f.RunFrame();
    EXPECT_TRUE(f.surface.calls.empty());
    // The 200 ms that passed would make phase 20 at 10 ms a phase. It is still 0 because a skipped
    // frame doesn't advance the board either, and the shown count stays behind so that the status
    // line is still due later.
    EXPECT_EQ(f.board.Grid()[1][1].Phase, 0);
    EXPECT_EQ(f.frames.ShownMoves(), 0);

    // The next ready frame goes on from the clock.
    f.Wait(1000);
    f.surface.state = SurfaceState::Ready;
    f.RunFrame();
    // By now 1200 ms have passed since the press, more than the 640 of a whole turn, so a single
    // frame takes the tile straight to open.
    EXPECT_EQ(f.board.Grid()[1][1].State, tsOpen);
    EXPECT_EQ(f.Drawn(1), Lines{"Stretch pic1 20,10,162,113"} + Status(1));
}

TEST(Frame, TitleFadeRunsFourSecondsFromTheDeal) {
    FrameFixture f;
    f.builtIns.Item(0).PatternWidth = 300;  // the logo fades in its cell
    f.builtIns.Item(0).PatternHeight = 200;
    f.RunFrame();
    f.ScriptLayout(kPairsInRows);
    // 2048 ticks before the 32-bit counter wraps, so the frame at 2048 below falls on tick 0 and
    // the later ones on small numbers. A comparison of plain tick values instead of differences
    // would fail here.
    f.clock.tick = 0xFFFFF800u;  // the fade runs across the tick wrap-around
    f.board.NewGame(f.Pictures(), f.clock.tick);
    const std::uint32_t start = f.clock.tick;

    // One fade frame: the fill, the logo at alpha, then the backs over it at 256 - alpha, so the
    // two weights add up to 256.
    auto fadeFrame = [&](int alpha) {
        Lines lines{"Fill", "Alpha Game logo 0,0,300,200 @" + std::to_string(alpha)};
        for (const auto& rect : TileRects4x4())
            lines.push_back("Alpha pic0 " + rect + " @" + std::to_string(256 - alpha));
        return lines;
    };
    // Alpha is 256 less one for every full 16 ms: 15 ms still gives 256, 16 gives 255, 33 gives
    // 254 (33 / 16 = 2), 2048 gives 128 and 4095 gives 1. Fade frames draw on the first pass
    // alone.
    const struct {
        std::uint32_t at;
        int alpha;
    } frames[] = {{0, 256}, {15, 256}, {16, 255}, {33, 254}, {2048, 128}, {4095, 1}};
    for (const auto& fr : frames) {
        f.clock.tick = start + fr.at;
        f.RunFrame();
        EXPECT_EQ(f.Drawn(0), fadeFrame(fr.alpha)) << fr.at;
        EXPECT_EQ(f.Drawn(1), Lines{}) << fr.at;
        EXPECT_EQ(f.board.GameMode(), gmTitleToBoard) << fr.at;
    }

    // 4096 / 16 = 256 brings alpha to 0. The first pass of this frame still draws the last fade
    // step; the mode then changes, so the second pass already draws the board at rest with its
    // status line.
    f.clock.tick = start + 4096;
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), fadeFrame(0));
    EXPECT_EQ(f.board.GameMode(), gmPlaying);
    EXPECT_EQ(f.frames.FadeAlpha(), 256);
    Lines board{"Fill"};
    for (const auto& rect : TileRects4x4()) board.push_back("Stretch pic0 " + rect);
    EXPECT_EQ(f.Drawn(1), board + Status(0));
    EXPECT_EQ(f.frames.DrawnMode(), std::optional{gmPlaying});

    // At rest: nothing more to draw.
    f.Wait(33);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{});
    EXPECT_EQ(f.Drawn(1), Lines{});
}

TEST(Frame, LateFrameEndsTheFadeAtOnce) {
    FrameFixture f;
    f.RunFrame();
    f.board.NewGame(f.Pictures(), f.clock.tick);
    // Far beyond the 4096 ms of the fade, as after a long stall: one frame has to finish it
    // without catching up on the steps between.
    f.Wait(60000);
    f.RunFrame();
    EXPECT_EQ(f.board.GameMode(), gmPlaying);
}

TEST(Frame, StatusLineOnlyWhenTheCountChanges) {
    FrameFixture f;
    f.EnterPlay(4, 4, kPairsInRows);
    f.Click(1, 1);
    // The tile is still opening, so this press counts for nothing and the expected count stays 1.
    f.Click(1, 1);  // ignored: no new count
    f.Wait(700);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{"Stretch pic1 20,10,162,113"} + Status(1));
    EXPECT_EQ(f.Drawn(1), Lines{"Stretch pic1 20,10,162,113"} + Status(1));
    EXPECT_EQ(f.frames.ShownMoves(), 1);
    f.Wait(33);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{});
    EXPECT_EQ(f.Drawn(1), Lines{});
}

// The time runs from the first tile turned to the last pair found; shown,
// the status line is drawn again each new second, and nothing else is.
TEST(Frame, TimeShownBesideTheMovesFromTheFirstTurnToTheLastPair) {
    FrameFixture f;
    f.frames.SetTimeShown(true);
    f.EnterPlay(2, 2, "1 2/2 1");
    EXPECT_EQ(f.frames.StatusText(f.clock.tick), "Сделано ходов : 0    0:00");
    // These five seconds must not show up later: the time starts at the press below, so 999 ms
    // after it still reads 0:00 and one more millisecond makes 0:01.
    f.Wait(5000);  // no tile turned yet: no time either
    f.Click(1, 1);
    f.Wait(999);
    f.RunFrame();
    EXPECT_EQ(f.frames.StatusText(f.clock.tick), "Сделано ходов : 1    0:00");
    f.Wait(1);
    f.RunFrame();
    const Lines oneSecond = {"FillRect 0,456,640,480", "Text 21,457 black Сделано ходов : 1    0:01",
                             "Text 20,456 white Сделано ходов : 1    0:01"};
    EXPECT_EQ(f.Drawn(0), oneSecond);
    f.Wait(33);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{});
    // The game clock is running, but until the next full second the text stays the same, so the
    // loop may rest.
    EXPECT_FALSE(f.frames.Moving());

    f.Click(2, 2);
    f.Wait(60'000);
    f.RunFrame();
    f.Click(2, 1);
    f.Click(1, 2);
    // The last two tiles need 640 ms to turn; 30 frames of 33 ms give 990, enough for the win and
    // a bound if it doesn't come.
    for (int i = 0; i < 30 && f.board.GameMode() == gmPlaying; ++i) {
        f.Wait(33);
        f.RunFrame();
    }
    ASSERT_EQ(f.board.GameMode(), gmBoardToGameOver);
    const std::string won = f.frames.StatusText(f.clock.tick);
    // About 61 seconds have run since the first press. Only the start of the text is compared, so
    // that the exact frame on which the last pair is found doesn't matter.
    EXPECT_EQ(won.rfind("Сделано ходов : 4    1:0", 0), 0u) << won;
    f.Wait(3'600'000);  // the clock stopped with the last pair
    EXPECT_EQ(f.frames.StatusText(f.clock.tick), won);
    // Two frames are needed: the first ends the fade, and the second is the first to draw the
    // game-over screen with the result on it.
    f.RunFrame();  // the fade's end
    f.RunFrame();
    const Lines over = f.Drawn(0);
    ASSERT_FALSE(over.empty());
    EXPECT_EQ(over.back(), "Text 20,12 white " + won);
}

TEST(Frame, TimeReadsInHoursPastTheHourAndNotAtAllUnlessShown) {
    FrameFixture f;
    f.EnterPlay(2, 2, "1 2/2 1");
    f.Click(1, 1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, read as 1:02:05 with minutes and seconds
    // padded. The time counts while it is hidden, so showing it later gives the full span.
    f.Wait(3'725'000);
    EXPECT_EQ(f.frames.StatusText(f.clock.tick), "Сделано ходов : 1");
    f.frames.SetTimeShown(true);
    EXPECT_TRUE(f.frames.Moving());
    EXPECT_EQ(f.frames.StatusText(f.clock.tick), "Сделано ходов : 1    1:02:05");
}

TEST(TileDrawing, OpeningTileTurnsAboutItsCentreLine) {
    FrameFixture f;
    f.EnterPlay(4, 4, kPairsInRows);
    f.Click(1, 1);
    // A turn has 64 phases of 10 ms, and half the width is 71 * |cos(pi * phase / 64)| cut to
    // whole pixels on either side of the centre line x = 91. At 160 ms, phase 16 gives 50.2, so 41
    // to 141; at 310 ms, phase 31 gives 3.5, so 88 to 94. The narrowing half clears the tile
    // first, as the back shrinks away from its last outline; the widening half needs no clearing.
    const struct {
        std::uint32_t at;
        Lines pass0, pass1;
    } frames[] = {
        // Narrowing: the back on a cleared tile.
        {160, Lines{"FillRect 20,10,162,113", "Stretch pic0 41,10,141,113"} + Status(1),
         Lines{"FillRect 20,10,162,113", "Stretch pic0 41,10,141,113"} + Status(1)},
        {310,
         {"FillRect 20,10,162,113", "Stretch pic0 88,10,94,113"},
         {"FillRect 20,10,162,113", "Stretch pic0 88,10,94,113"}},
        // Edge-on: nothing at all; the strip of the back stays until the face covers it.
        {320, {}, {}},
        {330, {"Stretch pic1 88,10,94,113"}, {"Stretch pic1 88,10,94,113"}},
        // Widening: the face over what is there.
        {480, {"Stretch pic1 41,10,141,113"}, {"Stretch pic1 41,10,141,113"}},
        // Done on the first pass: drawn as a full-width turn, then at rest.
        {640, {"Stretch pic1 20,10,162,113"}, {"Stretch pic1 20,10,162,113"}},
        {673, {}, {}},
    };
    for (const auto& fr : frames) {
        // Grid() is indexed by column, then row, both from 1. Times are set from the tile's own
        // start tick, so they don't add up from frame to frame.
        f.clock.tick = f.board.Grid()[1][1].StartTick + fr.at;
        f.RunFrame();
        EXPECT_EQ(f.Drawn(0), fr.pass0) << fr.at;
        EXPECT_EQ(f.Drawn(1), fr.pass1) << fr.at;
    }
    EXPECT_EQ(f.board.Grid()[1][1].LastDrawn, tsOpen);
}

TEST(TileDrawing, ClosingTileShowsTheFaceFirst) {
    FrameFixture f;
    f.EnterPlay(4, 4, kPairsInRows);
    f.Click(4, 1);
    f.Wait(700);
    f.RunFrame();
    f.Click(4, 1);
    const std::uint32_t start = f.clock.tick;
    // The face narrows over a cleared tile and the back then widens over it. Half widths are cut
    // to whole pixels, so 125.2 becomes 62 on each side of x = 547, or 485 to 609, and 139.3
    // becomes 69, or 478 to 616. The count is 2 because closing a tile is a move too.
    const struct {
        std::uint32_t at;
        Lines drawn;  // the same on both passes
    } frames[] = {
        // Phase 10: |cos(pi * 10 / 64) * 142| = 125.2.
        {100, Lines{"FillRect 476,10,618,113", "Stretch pic2 485,10,609,113"} + Status(2)},
        // Phase 60: 139.3.
        {600, {"Stretch pic0 478,10,616,113"}},
        {640, {"Stretch pic0 476,10,618,113"}},
    };
    for (const auto& fr : frames) {
        f.clock.tick = start + fr.at;
        f.RunFrame();
        EXPECT_EQ(f.Drawn(0), fr.drawn) << fr.at;
        EXPECT_EQ(f.Drawn(1), fr.drawn) << fr.at;
    }
    EXPECT_EQ(f.board.Grid()[4][1].State, tsClosed);
    EXPECT_EQ(f.board.Grid()[4][1].LastDrawn, tsClosed);
}

TEST(TileDrawing, FoundPairIsDrawnOnceMoreAndThenLeftAlone) {
    FrameFixture f;
    f.EnterPlay(4, 4, kPairsInRows);
    f.Click(1, 2);
    f.Wait(700);
    f.RunFrame();
    f.Click(2, 2);
    // Exactly the length of a turn, so the second tile comes to rest and the pair is found within
    // this one frame.
    f.Wait(640);
    f.RunFrame();
    // The first pass still shows the older tile at rest as open; the second
    // draws both as matched.
    EXPECT_EQ(f.Drawn(0), Lines{"Stretch pic3 172,123,314,226"} + Status(2));
    EXPECT_EQ(f.Drawn(1), (Lines{"Stretch pic3 20,123,162,226", "Stretch pic3 172,123,314,226"} + Status(2)));
    EXPECT_EQ(f.board.Grid()[1][2].LastDrawn, tsMatched);
    f.Wait(33);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{});
    EXPECT_EQ(f.Drawn(1), Lines{});
}

TEST(Frame, WinFadeStartsOnTheFrameAfterTheLastPair) {
    FrameFixture f;
    f.WinTwoByTwo();
    ASSERT_EQ(f.board.GameMode(), gmBoardToGameOver);
    const std::uint32_t fadeStart = f.board.FadeStart();
    EXPECT_EQ(fadeStart, f.clock.tick);
    // The last two tiles turned together and reach full width on the first pass. The win changes
    // the mode in the same frame, so the second pass has nothing to draw, not even the found pair.
    EXPECT_EQ(f.Drawn(0), (Lines{"Stretch pic2 325,10,619,227", "Stretch pic2 20,237,314,454"}));
    EXPECT_EQ(f.Drawn(1), Lines{});

    f.Wait(33);
    f.RunFrame();
    // 33 ms into the fade is step 2: the tiles keep 256 - 2 = 254 and the game-over picture comes
    // in over them at 2.
    EXPECT_EQ(f.Drawn(0), (Lines{"Alpha pic1 20,10,314,227 @254", "Alpha pic2 325,10,619,227 @254",
                                 "Alpha pic2 20,237,314,454 @254", "Alpha pic1 325,237,619,454 @254",
                                 "Alpha Game over 0,0,640,480 @2"}));
    EXPECT_EQ(f.Drawn(1), Lines{});

    // One millisecond short of the end nothing is reported yet; the result goes out on the frame
    // that ends the fade, when the mode is already game over.
    f.clock.tick = fadeStart + 4095;
    f.RunFrame();
    EXPECT_TRUE(f.host.bestResults.empty());
    f.clock.tick = fadeStart + 4096;
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0).back(), "Alpha Game over 0,0,640,480 @256");
    ASSERT_EQ(f.host.bestResults.size(), 1u);
    EXPECT_EQ(f.host.bestResults[0].mode, smCustom);
    EXPECT_EQ(f.host.bestResults[0].moves, 4);
    EXPECT_EQ(f.host.bestResults[0].modeOfGame, gmGameOver);
    // The last fade step shows the picture at full strength, but the screen counts as shown only
    // after a frame drawn in game-over mode.
    EXPECT_FALSE(f.frames.GameOverShown());

    // Unlike the title, the game-over picture is drawn again on every one of these frames, on the
    // first pass alone, and the result isn't reported a second time.
    for (int i = 1; i <= 2; ++i) {
        f.Wait(33);
        f.RunFrame();
        EXPECT_EQ(f.Drawn(0), Lines{"Draw Game over 0,0"});
        EXPECT_EQ(f.Drawn(1), Lines{});
        EXPECT_TRUE(f.frames.GameOverShown());
    }
    EXPECT_EQ(f.host.bestResults.size(), 1u);
}

TEST(Frame, StopDuringTheWinFadeRanksNothing) {
    FrameFixture f;
    f.WinTwoByTwo();
    f.Wait(1000);
    f.RunFrame();
    f.board.Stop();
    EXPECT_EQ(f.board.GameMode(), gmTitle);
    // Past the point where the fade would have ended and reported the win. Stop left that fade, so
    // the title is drawn instead and the host hears of no result.
    f.Wait(5000);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{"Draw Game logo 0,0"});
    EXPECT_EQ(f.Drawn(1), Lines{"Draw Game logo 0,0"});
    f.Wait(5000);
    f.RunFrame();
    EXPECT_TRUE(f.host.bestResults.empty());
}

TEST(Frame, StopShowsTheTitleAgainFromEveryMode) {
    for (TGameMode stopIn : {gmTitleToBoard, gmPlaying, gmGameOverToBoard}) {
        FrameFixture f;
        // The fade from game over to the board can start only from a finished game; the other two
        // modes are reached from the title.
        if (stopIn == gmGameOverToBoard) f.ReachGameOver();
        f.RunFrame();
        f.board.NewGame(f.Pictures(), f.clock.tick);
        f.Wait(100);
        f.RunFrame();
        // 100 ms after the deal the fade is still running, which is what the two fade modes need.
        // For play it has to end first, and one more frame brings the board to rest.
        if (stopIn == gmPlaying) {
            f.Wait(5000);
            f.RunFrame();
            f.Wait(33);
            f.RunFrame();
        }
        ASSERT_EQ(f.board.GameMode(), stopIn);
        f.board.Stop();
        f.Wait(33);
        f.RunFrame();
        EXPECT_EQ(f.Drawn(0), Lines{"Draw Game logo 0,0"}) << int(stopIn);
        EXPECT_EQ(f.Drawn(1), Lines{"Draw Game logo 0,0"}) << int(stopIn);
        f.Wait(33);
        f.RunFrame();
        EXPECT_EQ(f.Drawn(0), Lines{}) << int(stopIn);
    }
}

TEST(Frame, GameOverFadeBringsTheBoardBackWithoutAFill) {
    FrameFixture f;
    f.WinTwoByTwo();
    f.Wait(5000);
    f.RunFrame();
    ASSERT_EQ(f.board.GameMode(), gmGameOver);
    f.ScriptLayout("1 1/2 2");
    f.board.NewGame(f.Pictures(), f.clock.tick);
    EXPECT_EQ(f.board.GameMode(), gmGameOverToBoard);
    const std::uint32_t start = f.clock.tick;

    f.clock.tick = start + 1024;
    f.RunFrame();
    // 1024 / 16 = 64: the backs come in at 64 beneath the game-over picture, which is down to 256
    // - 64 = 192.
    EXPECT_EQ(f.Drawn(0), (Lines{"Fill", "Alpha pic0 20,10,314,227 @64", "Alpha pic0 325,10,619,227 @64",
                                 "Alpha pic0 20,237,314,454 @64", "Alpha pic0 325,237,619,454 @64",
                                 "Alpha Game over 0,0,640,480 @192"}));
    EXPECT_EQ(f.Drawn(1), Lines{});

    f.clock.tick = start + 4096;
    f.RunFrame();
    EXPECT_EQ(f.board.GameMode(), gmPlaying);
    // The fade frames begin with a fill, but the board that follows on the second pass does not.
    // The status line is due as well, since the new deal starts again at 0 moves.
    EXPECT_EQ(f.Drawn(1), (Lines{"Stretch pic0 20,10,314,227", "Stretch pic0 325,10,619,227",
                                 "Stretch pic0 20,237,314,454", "Stretch pic0 325,237,619,454"} +
                           Status(0)));
}

TEST(Frame, RestoredSurfaceIsDrawnAgainInFull) {
    FrameFixture f;
    f.RunFrame();
    f.surface.state = SurfaceState::Restored;
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{"Draw Game logo 0,0"});
    EXPECT_EQ(f.Drawn(1), Lines{"Draw Game logo 0,0"});

    f.surface.state = SurfaceState::Ready;
    f.EnterPlay(4, 4, kPairsInRows);
    f.Click(1, 1);
    f.Click(2, 1);
    f.Wait(700);
    f.RunFrame();
    f.surface.state = SurfaceState::Restored;
    f.Wait(33);
    f.RunFrame();
    Lines board{"Fill"};
    int i = 0;
    // The two pressed tiles come first in drawing order and show their face, pic1; the other
    // fourteen show the back. Tiles at rest are drawn too, because nothing from before can be
    // relied on once the contents were lost.
    for (const auto& rect : TileRects4x4()) board.push_back((i++ < 2 ? "Stretch pic1 " : "Stretch pic0 ") + rect);
    EXPECT_EQ(f.Drawn(0), board + Status(2));
    EXPECT_EQ(f.Drawn(1), board + Status(2));
}

// The end of a won game opens dialogs, and frames run inside them.
TEST(Frame, FramesRunInsideTheDialogsAtTheEndOfAWin) {
    FrameFixture f(3);
    f.WinTwoByTwo();
    ASSERT_EQ(f.board.GameMode(), gmBoardToGameOver);
    std::vector<std::string> events;
    // Runs from inside the frame that ends the fade and draws three whole frames before returning,
    // as a dialog with its own message loop would.
    f.host.also = [&](const GameEvent& event) {
        if (event.Kind != GameEventKind::Won) return;
        events.push_back(f.board.GameMode() == gmGameOver ? "best in game over" : "best too early");
        for (int i = 0; i < 3; ++i) {
            f.Wait(33);
            f.frames.Frame(f.surface, f.clock.tick);
            events.push_back(f.frames.GameOverShown() ? "game over frame" : "no game over frame");
        }
    };
    // Cleared once by hand, so that the calls of the outer frame and of the three inside it gather
    // in one list in their true order.
    f.surface.calls.clear();
    f.Wait(4096);
    f.frames.Frame(f.surface, f.clock.tick);
    EXPECT_EQ(events,
              (std::vector<std::string>{"best in game over", "game over frame", "game over frame", "game over frame"}));
    std::vector<std::string> order;
    for (const Call& c : f.surface.calls) {
        if (c.kind == Call::Present) order.push_back("present");
        if (c.kind == Call::Draw) order.push_back("draw " + c.item->Name());
    }
    // The three inner frames each draw and present; the last present is the outer frame's, which
    // goes on once the handler returns. Its own fade step is an alpha draw and so isn't listed.
    EXPECT_EQ(order, (std::vector<std::string>{"draw Game over", "present", "draw Game over", "present",
                                               "draw Game over", "present", "present"}));
    EXPECT_EQ(f.surface.calls.back().kind, Call::ReleaseCanvas);
    EXPECT_EQ(f.board.GameMode(), gmGameOver);
    EXPECT_EQ(f.host.bestResults.size(), 1u);
}

// Frames left out while the loop is not moving would have shown nothing: at
// every rest of a whole game, a frame after a long pause draws nothing (the
// game-over screen its picture again), changes nothing and rests too; and
// every change brings the frames back until the next rest.
TEST(Frame, NothingShowsWhileTheLoopRests) {
    FrameFixture f;
    // Expects a change to be pending, runs frames until the loop rests, then checks that a frame a
    // minute later shows and changes nothing. The bound of 200 frames is 6.6 seconds, more than a
    // last turn and the win fade together (640 + 4096 ms).
    const auto settle = [&](const std::string& what) {
        EXPECT_TRUE(f.frames.Moving()) << what;
        for (int frames = 0; f.frames.Moving(); ++frames) {
            ASSERT_LT(frames, 200) << what << ": never at rest";
            f.Wait(33);
            f.RunFrame();
        }
        const std::string states = f.States();
        const TGameMode mode = f.board.GameMode();
        const int moves = f.board.Moves();
        f.Wait(60000);
        f.RunFrame();
        EXPECT_EQ(f.Drawn(0), mode == gmGameOver ? Lines{"Draw Game over 0,0"} : Lines{}) << what;
        EXPECT_EQ(f.Drawn(1), Lines{}) << what;
        EXPECT_FALSE(f.frames.Moving()) << what;
        EXPECT_EQ(f.States(), states) << what;
        EXPECT_EQ(f.board.GameMode(), mode) << what;
        EXPECT_EQ(f.board.Moves(), moves) << what;
    };
    settle("title");
    f.ScriptLayout("1 2/2 1");
    f.Deal(2, 2);
    settle("deal");
    f.Click(1, 1);
    settle("one open");
    f.Click(2, 1);
    settle("no pair");
    // The press on (2, 1) hid the frame and left the focus there, so this key only shows it; the
    // next one moves it to (1, 1). Either is a change the loop has to wake up for.
    f.board.MoveFocus(FocusMove::Down);
    settle("focus shown");
    f.board.MoveFocus(FocusMove::Left);
    settle("focus moved");
    f.board.PressFocused(f.Pictures(), f.clock.tick);
    settle("pressed by key");
    // The closed tiles in the order of the pairs, until the board is clear.
    for (int clicks = 0; clicks < 12 && f.board.GameMode() == gmPlaying; ++clicks) {
        // Both tiles of picture 1, then both of picture 2. After one press the search starts again
        // from the front, because a press can also close tiles that were open.
        for (auto [col, row] : {std::pair{1, 1}, {2, 2}, {2, 1}, {1, 2}}) {
            if (f.board.Tile(col, row).State != tsClosed) continue;
            f.Click(col, row);
            settle("click " + std::to_string(col) + "," + std::to_string(row) + " on " + f.States());
            break;
        }
    }
    // The last press settles right through the win fade, as the loop keeps moving until the
    // game-over screen has been drawn.
    ASSERT_EQ(f.board.GameMode(), gmGameOver);
    EXPECT_TRUE(f.frames.GameOverShown());
    f.ScriptLayout("1 2/2 1");
    f.Deal(2, 2);
    settle("deal from game over");
    f.board.Stop();
    settle("stop");
}

TEST(Frame, MissingPicturesDrawNothing) {
    FrameFixture f;
    f.EnterPlay(4, 4, kPairsInRows);
    // The pictures go after the deal, so the board still refers to them. Clearing the tile and
    // writing the status line need no picture and go on as usual; the back is simply left out.
    f.tiles.Clear();
    f.builtIns.Clear();
    f.Click(1, 1);
    f.Wait(100);
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{"FillRect 20,10,162,113"} + Status(1));
    f.board.Stop();
    f.RunFrame();
    EXPECT_EQ(f.Drawn(0), Lines{});
    // The title counts as drawn even with no logo to show, so it isn't left pending.
    EXPECT_EQ(f.frames.DrawnMode(), std::optional{gmTitle});
}

}  // namespace
}  // namespace zt::game

// SPDX-License-Identifier: GPL-3.0-or-later
// What each operation of the board says it meant: scripts of operations and
// the changes the last one records, every refusal among them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/Fakes.h"

namespace zt::game {

void PrintTo(const Change& c, std::ostream* os) {
    *os << "{kind " << int(c.Kind) << " at " << c.At.Col << "," << c.At.Row << " other " << c.Other.Col << ","
        << c.Other.Row << " why " << int(c.Why) << "}";
}

namespace {

using testing::BoardFixture;
using Script = std::function<void(BoardFixture&)>;

// Pairs down the columns: (1,1) and (1,2) are face 1, (2,1) and (2,2) face 2, ...
constexpr const char* kColumns = "1 2 3 4/1 2 3 4/5 6 7 8/5 6 7 8";

Change Up(int col, int row) { return {ChangeKind::TurnedUp, {col, row}}; }
Change Down(int col, int row) { return {ChangeKind::TurnedDown, {col, row}}; }
Change Refused(int col, int row, Refusal why) { return {ChangeKind::PressRefused, {col, row}, {}, why}; }
const Change kDealt{ChangeKind::Dealt};

void Play(BoardFixture& f) { f.PlayLayout(4, 4, kColumns); }
// Lets the tiles turning now come to rest, as the frames would.
void Rest(BoardFixture& f) {
    f.Wait(700);
    f.AdvanceTurns();
}
void Click(BoardFixture& f, int col, int row) { f.Click(col, row); }
void Space(BoardFixture& f) { f.board.PressFocused(f.Pictures(), f.clock.tick); }

TEST(Changes, EachOperationSaysWhatItMeant) {
    const struct {
        const char* name;
        int pictures;
        Script before;  // its changes are taken and left out
        Script op;
        Changes expected;
    } cases[] = {
        // Deals and stops.
        {"deal", 101, [](auto&) {}, [](auto& f) { f.Deal(4, 4); }, {kDealt}},
        {"deal with too few pictures", 8, [](auto&) {}, [](auto& f) { f.Deal(4, 4); }, {{ChangeKind::DealRefused}}},
        {"press on the title deals",
         101,
         [](auto& f) { f.board.SetBoardSize(2, 2); },
         [](auto& f) { Click(f, 1, 1); },
         {kDealt}},
        {"Space on the game-over screen deals", 101, [](auto& f) { f.ReachGameOver(); }, Space, {kDealt}},
        {"press on the title without pictures",
         0,
         [](auto&) {},
         [](auto& f) { f.ClickAt(10, 10); },
         {{ChangeKind::DealRefused}}},
        {"stop in play", 101, Play, [](auto& f) { f.board.Stop(); }, {{ChangeKind::Stopped}}},
        {"stop during the fade in",
         101,
         [](auto& f) { f.Deal(4, 4); },
         [](auto& f) { f.board.Stop(); },
         {{ChangeKind::Stopped}}},
        {"stop on the title", 101, [](auto&) {}, [](auto& f) { f.board.Stop(); }, {}},

        // Turns and pairs.
        {"a closed tile", 101, Play, [](auto& f) { Click(f, 1, 1); }, {Up(1, 1)}},
        {"an open tile",
         101,
         [](auto& f) {
             Play(f);
             Click(f, 1, 1);
             Rest(f);
         },
         [](auto& f) { Click(f, 1, 1); },
         {Down(1, 1)}},
        {"the focused tile by Space",
         101,
         [](auto& f) {
             Play(f);
             f.board.MoveFocus(FocusMove::Right);
             f.board.MoveFocus(FocusMove::Right);
         },
         Space,
         {Up(2, 1)}},
        {"a third tile turns the pair back",
         101,
         [](auto& f) {
             Play(f);
             Click(f, 1, 1);
             Click(f, 2, 1);
             Rest(f);
         },
         [](auto& f) { Click(f, 3, 1); },
         {{ChangeKind::PairTurnedBack, {1, 1}, {2, 1}}, Up(3, 1)}},
        {"the second of a pair comes to rest",
         101,
         [](auto& f) {
             Play(f);
             Click(f, 1, 2);
             Click(f, 1, 1);
         },
         Rest,
         {{ChangeKind::PairFound, {1, 2}, {1, 1}}}},
        {"the last pair",
         101,
         [](auto& f) {
             f.EnterPlay(2, 2, "1 2/2 1");
             Click(f, 1, 1);
             Click(f, 2, 2);
             Rest(f);
             Click(f, 2, 1);
             Click(f, 1, 2);
         },
         Rest,
         {{ChangeKind::PairFound, {2, 1}, {1, 2}}, {ChangeKind::LastPairFound}}},
        {"a turn coming to rest alone",
         101,
         [](auto& f) {
             Play(f);
             Click(f, 1, 1);
         },
         Rest,
         {}},

        // Refused presses, and presses that are not refusals.
        {"fading in",
         101,
         [](auto& f) { f.Deal(4, 4); },
         [](auto& f) { Click(f, 2, 3); },
         {Refused(2, 3, Refusal::StillDealing)}},
        {"fading in from the game-over screen",
         101,
         [](auto& f) {
             f.ReachGameOver();
             f.Deal(4, 4);
         },
         [](auto& f) { Click(f, 4, 4); },
         {Refused(4, 4, Refusal::StillDealing)}},
        {"Space fading in, the frame shown",
         101,
         [](auto& f) {
             f.Deal(4, 4);
             f.board.MoveFocus(FocusMove::Left);
         },
         Space,
         {Refused(1, 1, Refusal::StillDealing)}},
        {"Space fading in shows the frame", 101, [](auto& f) { f.Deal(4, 4); }, Space, {}},
        {"a tile turning up",
         101,
         [](auto& f) {
             Play(f);
             Click(f, 1, 1);
         },
         [](auto& f) { Click(f, 1, 1); },
         {Refused(1, 1, Refusal::Turning)}},
        {"a tile turning back",
         101,
         [](auto& f) {
             Play(f);
             Click(f, 1, 1);
             Rest(f);
             Click(f, 1, 1);
         },
         [](auto& f) { Click(f, 1, 1); },
         {Refused(1, 1, Refusal::Turning)}},
        {"two tiles still turning",
         101,
         [](auto& f) {
             Play(f);
             Click(f, 1, 1);
             Click(f, 2, 1);
         },
         [](auto& f) { Click(f, 3, 1); },
         {Refused(3, 1, Refusal::TwoTurning)}},
        {"a pair found",
         101,
         [](auto& f) {
             Play(f);
             Click(f, 1, 1);
             Click(f, 1, 2);
             Rest(f);
         },
         [](auto& f) { Click(f, 1, 2); },
         {Refused(1, 2, Refusal::AlreadyFound)}},
        {"the win fade",
         101,
         [](auto& f) { f.WinTwoByTwo(); },
         [](auto& f) { Click(f, 2, 2); },
         {Refused(2, 2, Refusal::AllFound)}},
        {"Space in the win fade, the frame hidden",
         101,
         [](auto& f) { f.WinTwoByTwo(); },
         Space,
         {Refused(1, 2, Refusal::AllFound)}},
        // 6 x 106 pixels of the hit grid leave 4 at the right edge.
        {"a press beside the board",
         101,
         [](auto& f) { f.StartPlaying(6, 6); },
         [](auto& f) { f.ClickAt(638, 100); },
         {}},
        {"Space in play shows the frame", 101, Play, Space, {}},
        {"arrows", 101, Play, [](auto& f) { f.board.MoveFocus(FocusMove::Down); }, {}},
    };
    for (const auto& c : cases) {
        BoardFixture f(c.pictures);
        c.before(f);
        f.board.TakeChanges();
        c.op(f);
        EXPECT_EQ(f.board.TakeChanges(), c.expected) << c.name;
        EXPECT_TRUE(f.board.PendingChanges().empty()) << c.name;
    }
}

// The frame loop takes the board's changes in at each frame and hands them
// on in order, the frames' own among them.
TEST(Changes, FrameLoopHandsThemOnInOrder) {
    testing::FrameFixture f;
    f.EnterPlay(4, 4, kColumns);
    Click(f, 1, 1);
    Click(f, 1, 2);
    f.Wait(700);
    f.RunFrame();
    f.board.Stop();
    EXPECT_EQ(f.frames.TakeChanges(),
              (Changes{kDealt, Up(1, 1), Up(1, 2), {ChangeKind::PairFound, {1, 1}, {1, 2}}, {ChangeKind::Stopped}}));
    EXPECT_TRUE(f.frames.TakeChanges().empty());
}

}  // namespace
}  // namespace zt::game

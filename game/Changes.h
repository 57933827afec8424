// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board's operations meant, recorded where the rules decide it, in
// the order they happened. The board keeps them until they are taken
// (Board::TakeChanges, or FrameLoop::TakeChanges, which takes in the deals and
// stops first); the window, the frame loop and the screen readers' table act
// on them instead of working them out again from the state.
#include <cstdint>
#include <vector>

#include "game/Layout.h"

namespace zt::game {

enum class ChangeKind : std::uint8_t {
    Dealt,           // a deal went through
    DealRefused,     // too few pictures for the board: "Извините, игры не будет !"
    Stopped,         // a game left for the title
    TurnedUp,        // a press turns At face up
    TurnedDown,      // a press turns the open tile At back down
    PairTurnedBack,  // a press on a third tile turns the open pair At, Other back down
    PairFound,       // At and Other, the second just up, are a pair
    LastPairFound,   // follows the last PairFound: the win fade starts
    PressRefused,    // a press on the tiles does nothing, for Why
};

enum class Refusal : std::uint8_t {
    None,
    StillDealing,  // the new board is still fading in
    AllFound,      // the win fade: every pair is found
    Turning,       // the tile pressed is still turning
    TwoTurning,    // two tiles are up, not yet both still
    AlreadyFound,  // the tile pressed is one of a pair found
};

struct Change {
    ChangeKind Kind = ChangeKind::Dealt;
    Cell At{};     // the tile turned, the pair's first, the cell pressed; {0, 0} for none
    Cell Other{};  // the pair's second
    Refusal Why = Refusal::None;
    friend bool operator==(const Change&, const Change&) = default;
};

using Changes = std::vector<Change>;

}  // namespace zt::game

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the frame loop tells the window inside a frame. Everything else an
// operation meant comes as the board's Changes, taken after it; the win is
// told at once because its dialogs belong inside the frame that ends the fade.
#include <functional>

#include "game/Types.h"

namespace zt::game {

enum class GameEventKind {
    Won,  // the win fade ended; GameMode is already gmGameOver
};

struct GameEvent {
    GameEventKind Kind = GameEventKind::Won;
    TSizeMode SizeMode = smSmall;  // the table the result may enter
    int Moves = 0;                 // the score
};

// Called inside the frame; it may open modal dialogs, and frames may run
// nested inside it.
using GameEvents = std::function<void(const GameEvent&)>;

}  // namespace zt::game

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game tells the window. The window derives its menu from the
// game's state; these are the moments it cannot derive.
#include <functional>

#include "game/Types.h"

namespace zt::game {

enum class GameEventKind {
    Started,            // a deal went through
    NotEnoughPictures,  // a deal was refused: "Извините, игры не будет !"
    Won,                // the win fade ended; GameMode is already gmGameOver
};

struct GameEvent {
    GameEventKind Kind = GameEventKind::Started;
    TSizeMode SizeMode = smSmall;  // Won: the table the result may enter
    int Moves = 0;                 // Won: the score
};

// Called inside the game's operation; it may open modal dialogs, and frames
// may run nested inside it.
using GameEvents = std::function<void(const GameEvent&)>;

}  // namespace zt::game

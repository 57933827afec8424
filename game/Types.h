// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace zt::game {

// Plain tile records, mode codes and fixed sizes for a board of tiles, with no behaviour of their
// own. Each tile keeps the state it is in apart from the state last drawn, so comparing the two
// shows whether its picture on screen is out of date.
enum TTileState : std::uint8_t {
    tsClosed = 0,
    tsMatched = 1,
    tsOpen = 2,
    tsOpening = 3,
    tsClosing = 4,
    tsUndrawn = 6,  // LastDrawn only: not drawn since the deal
};

struct TTile {
    std::int32_t X = 0;  // horizontal centre
    std::int32_t Y = 0;  // top edge
    std::int32_t PictureIndex = 0;
    TTileState LastDrawn = tsClosed;
    TTileState State = tsClosed;
    std::int32_t Phase = 0;
    std::uint32_t StartTick = 0;
    std::int32_t TurnWidth = 0;
};

enum TSizeMode : std::uint8_t { smSmall = 0, smMedium = 1, smLarge = 2, smCustom = 3 };

enum TGameMode : std::uint8_t {
    gmTitle = 0,
    gmPlaying = 1,
    gmGameOver = 2,
    gmTitleToBoard = 3,
    gmBoardToGameOver = 4,
    gmGameOverToBoard = 5,
};

inline constexpr int kGridSize = 16;
inline constexpr int kSurfaceWidth = 640;
inline constexpr int kSurfaceHeight = 480;
// Three entries each, for indices 0 to 2: smCustom is 3 and would read past the end.
inline constexpr std::int32_t PresetWidth[3] = {4, 6, 8};
inline constexpr std::int32_t PresetHeight[3] = {4, 6, 8};

}  // namespace zt::game

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "game/Game.h"

namespace zt::game {
namespace {

const std::array<double, 256> CosTable = [] {
    std::array<double, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / 256.0);
    return table;
}();

constexpr std::int32_t kTurnPhases = 64;
constexpr std::uint32_t kMsPerPhase = 10;

}  // namespace

void Game::MouseDown(int x, int y) {
    switch (GameMode) {
        case gmTitle:
        case gmGameOver:
            NewGame();
            return;
        case gmPlaying:
            break;
        default:
            return;
    }
    if (x < 0 || y < 0 || BoardWidth < 1 || BoardWidth > kGridSize || BoardHeight < 1 || BoardHeight > kGridSize)
        return;

    // The hit grid splits the whole surface evenly, margins and gaps included.
    const int col = x / (kSurfaceWidth / BoardWidth) + 1;
    const int row = y / (kSurfaceHeight / BoardHeight) + 1;
    if (col > BoardWidth || row > BoardHeight) return;

    TTile& pressed = Tile(col, row);
    switch (pressed.State) {
        case tsClosed:
            if (OpenCount < 2) {
                ++OpenCount;
                if (OpenCount == 1) {
                    FirstCol = col;
                    FirstRow = row;
                } else {
                    SecondCol = col;
                    SecondRow = row;
                }
            } else {
                TTile& first = Tile(FirstCol, FirstRow);
                TTile& second = Tile(SecondCol, SecondRow);
                if (first.State != tsOpen || second.State != tsOpen) return;
                const std::uint32_t tick = now_();
                OpenCount = 1;
                first.State = tsClosing;
                first.StartTick = tick;
                second.State = tsClosing;
                second.StartTick = tick;
                FirstCol = col;
                FirstRow = row;
            }
            ++Moves;
            pressed.State = tsOpening;
            pressed.StartTick = now_();
            return;
        case tsOpen:
            --OpenCount;
            if (col == FirstCol && row == FirstRow) {
                FirstCol = SecondCol;
                FirstRow = SecondRow;
            }
            ++Moves;
            pressed.State = tsClosing;
            pressed.StartTick = now_();
            return;
        default:
            return;
    }
}

void Game::Stop() {
    // A stop during the title fade leaves DrawnMode at gmTitle over a
    // half-faded screen: forget it, so the title is drawn again.
    if (GameMode != gmTitle && DrawnMode == gmTitle) DrawnMode = kDrawnNothing;
    GameMode = gmTitle;
}

void Game::AdvanceTurn(TTile& tile) {
    if (tile.State != tsOpening && tile.State != tsClosing) return;

    const std::uint32_t tick = now_();
    // Unsigned difference: the tick counter's wrap-around does no harm.
    const std::uint32_t elapsed = (tick - tile.StartTick) / kMsPerPhase;
    tile.Phase = elapsed > static_cast<std::uint32_t>(kTurnPhases) ? kTurnPhases : static_cast<std::int32_t>(elapsed);
    tile.TurnWidth = std::abs(static_cast<std::int32_t>(CosTable[static_cast<std::size_t>(2 * tile.Phase) % 256] * TileWidth));

    if (tile.Phase != kTurnPhases) return;
    if (tile.State == tsClosing) {
        tile.State = tsClosed;
        return;
    }
    tile.State = tsOpen;
    if (OpenCount != 2) return;
    TTile& first = Tile(FirstCol, FirstRow);
    TTile& second = Tile(SecondCol, SecondRow);
    if (first.PictureIndex == second.PictureIndex && first.State == tsOpen && second.State == tsOpen) {
        first.State = tsMatched;
        second.State = tsMatched;
        OpenCount = 0;
        --PairsLeft;
        if (PairsLeft == 0) {
            GameMode = gmBoardToGameOver;
            FadeStart = tick;
        }
    }
}

}  // namespace zt::game

// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "game/Game.h"

namespace zt::game {
namespace {

// Turns presses into tile turns and carries those turns through to a match or a win. Mouse and
// keyboard both end in Press, which marks a tile as opening or closing and stamps the tick;
// AdvanceTurn later works out the width from that stamp and settles the state. The two share
// openCount_ and the first and second cells, which are updated at the press, so a tile counts as
// open while it is still turning.
const std::array<double, 256> CosTable = [] {
    std::array<double, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / 256.0);
    return table;
}();

// A turn takes 64 phases of 10 ms, 640 ms in all. Each phase is two table steps, so a turn covers
// half a circle: full width, edge-on at phase 32, full width again.
constexpr std::int32_t kTurnPhases = 64;
constexpr std::uint32_t kMsPerPhase = 10;

}  // namespace

bool Game::OnBoard(int col, int row) const { return col >= 1 && col <= Columns() && row >= 1 && row <= Rows(); }

void Game::MouseDown(int x, int y, std::uint32_t tick) {
    focusShown_ = false;
    if (gameMode_ == gmPlaying && x >= 0 && y >= 0 && boardWidth_ >= 1 && boardWidth_ <= kGridSize &&
        boardHeight_ >= 1 && boardHeight_ <= kGridSize) {
        // The keyboard goes on from where the mouse left off.
        const int col = x / (kSurfaceWidth / boardWidth_) + 1;
        const int row = y / (kSurfaceHeight / boardHeight_) + 1;
        if (OnBoard(col, row)) {
            focusCol_ = col;
            focusRow_ = row;
        }
    }
    Press(x, y, tick);
}

void Game::MoveFocus(FocusMove move) {
    if (gameMode_ != gmPlaying && gameMode_ != gmTitleToBoard && gameMode_ != gmGameOverToBoard) return;
    // std::clamp below needs an upper bound no smaller than 1.
    if (Columns() < 1 || Rows() < 1) return;
    focusCol_ = std::clamp(focusCol_, 1, Columns());
    focusRow_ = std::clamp(focusRow_, 1, Rows());
    if (!focusShown_) {
        focusShown_ = true;
        return;
    }
    switch (move) {
        case FocusMove::Left: focusCol_ = std::max(focusCol_ - 1, 1); break;
        case FocusMove::Right: focusCol_ = std::min(focusCol_ + 1, Columns()); break;
        case FocusMove::Up: focusRow_ = std::max(focusRow_ - 1, 1); break;
        case FocusMove::Down: focusRow_ = std::min(focusRow_ + 1, Rows()); break;
        case FocusMove::RowStart: focusCol_ = 1; break;
        case FocusMove::RowEnd: focusCol_ = Columns(); break;
    }
}

void Game::PressFocused(std::uint32_t tick) {
    switch (gameMode_) {
        case gmTitle:
        case gmGameOver:
            // In these modes Press deals before it looks at the point, so any coordinates will do.
            Press(0, 0, tick);
            return;
        case gmPlaying:
            if (focusShown_) {
                PressTile(focusCol_, focusRow_, tick);
                return;
            }
            break;
        default:
            break;
    }
    // No frame in sight yet: the key shows it, as an arrow would.
    if (!focusShown_) MoveFocus(FocusMove::Left);
}

void Game::PressTile(int col, int row, std::uint32_t tick) {
    // The mode test matters: on the title or game-over screen Press would start a deal instead.
    if (gameMode_ != gmPlaying || !OnBoard(col, row)) return;
    focusCol_ = col;
    focusRow_ = row;
    // The tile's centre, kept inside the tile's own cell of the hit grid,
    // which boards of more than 11 rows would otherwise miss.
    const TTile& tile = CellAt(col, row);
    const int cellWidth = kSurfaceWidth / boardWidth_;
    const int cellHeight = kSurfaceHeight / boardHeight_;
    const int x = std::clamp(tile.X, (col - 1) * cellWidth, col * cellWidth - 1);
    // With 16 rows a cell is 30 high and row 16 spans 450 to 479; a tile 18 high starting at 430
    // has its centre at 439, which would hit row 15, so y becomes 450.
    const int y = std::clamp(tile.Y + tileHeight_ / 2, (row - 1) * cellHeight, row * cellHeight - 1);
    Press(x, y, tick);
}

void Game::Press(int x, int y, std::uint32_t tick) {
    switch (gameMode_) {
        case gmTitle:
        case gmGameOver:
            NewGame(tick);
            return;
        case gmPlaying:
            break;
        default:
            return;
    }
    if (x < 0 || y < 0 || boardWidth_ < 1 || boardWidth_ > kGridSize || boardHeight_ < 1 || boardHeight_ > kGridSize)
        return;

    // The hit grid splits the whole surface evenly, margins and gaps included.
    const int col = x / (kSurfaceWidth / boardWidth_) + 1;
    const int row = y / (kSurfaceHeight / boardHeight_) + 1;
    // Rounding leaves a strip at the far edges: 11 rows give cells 43 high, and y from 473 on
    // would be row 12.
    if (col > boardWidth_ || row > boardHeight_) return;

    TTile& pressed = CellAt(col, row);
    switch (pressed.State) {
        case tsClosed:
            if (openCount_ < 2) {
                ++openCount_;
                if (openCount_ == 1) {
                    firstCol_ = col;
                    firstRow_ = row;
                } else {
                    secondCol_ = col;
                    secondRow_ = row;
                }
            } else {
                TTile& first = CellAt(firstCol_, firstRow_);
                TTile& second = CellAt(secondCol_, secondRow_);
                // A third tile turns the open two back, but not before both have finished opening;
                // until then the press is dropped and costs no move.
                if (first.State != tsOpen || second.State != tsOpen) return;
                openCount_ = 1;
                first.State = tsClosing;
                first.StartTick = tick;
                second.State = tsClosing;
                second.StartTick = tick;
                firstCol_ = col;
                firstRow_ = row;
            }
            // Moves count tiles turned, not pairs, so opening two tiles adds 2.
            ++moves_;
            pressed.State = tsOpening;
            pressed.StartTick = tick;
            return;
        case tsOpen:
            --openCount_;
            // The remaining open tile must sit in the first slot, because the next tile opened is
            // written to the second. If none remains, the copied cell is overwritten by the next
            // opening.
            if (col == firstCol_ && row == firstRow_) {
                firstCol_ = secondCol_;
                firstRow_ = secondRow_;
            }
            ++moves_;
            pressed.State = tsClosing;
            pressed.StartTick = tick;
            return;
        default:
            return;
    }
}

// Tiles, moves and the open count are left as they were.
void Game::Stop() {
    // A stop during the title fade leaves DrawnMode at gmTitle over a
    // half-faded screen: forget it, so the title is drawn again.
    if (gameMode_ != gmTitle && drawnMode_ == gmTitle) drawnMode_.reset();
    gameMode_ = gmTitle;
}

void Game::AdvanceTurn(TTile& tile, std::uint32_t tick) {
    if (tile.State != tsOpening && tile.State != tsClosing) return;

    // Unsigned difference: the tick counter's wrap-around does no harm.
    const std::uint32_t elapsed = (tick - tile.StartTick) / kMsPerPhase;
    // Capping lets a late frame still finish the turn: 700 ms gives 70, taken as 64.
    tile.Phase = elapsed > static_cast<std::uint32_t>(kTurnPhases) ? kTurnPhases : static_cast<std::int32_t>(elapsed);
    // At phase 16 the table is read at 32, cosine 0.707, so a tile 142 wide is drawn 100 wide. The
    // absolute value keeps the second half of the turn positive.
    tile.TurnWidth = std::abs(static_cast<std::int32_t>(CosTable[static_cast<std::size_t>(2 * tile.Phase) % 256] * tileWidth_));

    if (tile.Phase != kTurnPhases) return;
    // Press has already taken this tile out of openCount_.
    if (tile.State == tsClosing) {
        tile.State = tsClosed;
        return;
    }
    tile.State = tsOpen;
    if (openCount_ != 2) return;
    TTile& first = CellAt(firstCol_, firstRow_);
    TTile& second = CellAt(secondCol_, secondRow_);
    // This runs as either tile finishes. The earlier one finds its partner still opening and fails
    // the state test; the later one completes the match.
    if (first.PictureIndex == second.PictureIndex && first.State == tsOpen && second.State == tsOpen) {
        first.State = tsMatched;
        second.State = tsMatched;
        // Matched tiles free both slots, so the next press fills the first.
        openCount_ = 0;
        --pairsLeft_;
        if (pairsLeft_ == 0) {
            // Leaving gmPlaying here makes Press ignore input during the fade, which starts at
            // this same tick.
            gameMode_ = gmBoardToGameOver;
            fadeStart_ = tick;
        }
    }
}

}  // namespace zt::game

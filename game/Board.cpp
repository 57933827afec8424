// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace zt::game {
namespace {

// Plays the pair game as a small state machine over the grid: a deal, presses that start turns,
// and ticks that finish them. A press passes from MouseDown or PressFocused through PressTile,
// which checks the game mode, to ApplyPress, which sets a tile turning and stamps its start.
// AdvanceTurn later brings the turn to its end and decides pairs, so both share openCount_ and the
// first and second cells. NewGame must have dealt before tiles can turn, since it builds the
// layout that gives their width. Outcomes are recorded as changes in the order they happen.
const std::array<double, 256> CosTable = [] {
    std::array<double, 256> table{};
    // Entry i is the cosine of i/256 of a full circle: 1 at 0, about 0 at 64, -1 at 128.
    // AdvanceTurn indexes it with twice the phase, so phases 0 to 64 run through half a circle.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / 256.0);
    return table;
}();

// 64 phases of 10 ms make a turn last 640 ms from the tile's StartTick.
constexpr std::int32_t kTurnPhases = 64;
constexpr std::uint32_t kMsPerPhase = 10;

}  // namespace

Board::Board(RandomSource random) : random_(std::move(random)) {}

// Neither index is checked, and a negative one would become huge in the cast, so the caller keeps
// both within 0 .. 16.
const TTile& Board::Tile(int col, int row) const {
    return board_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

TTile& Board::CellAt(int col, int row) { return board_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]; }

// With one choice or none the answer is 0 and the source is not asked. The remainder keeps the
// sign of its left side, so -3 with n = 5 gives -3, moved up to 2.
int Board::Pick(int n) {
    if (n <= 1) return 0;
    const int r = random_(n) % n;
    return r < 0 ? r + n : r;
}

// Until the next deal the stored size may be out of range: 40 counts as 16 columns and -1 as none,
// in which case OnBoard refuses every cell.
int Board::Columns() const { return std::clamp(boardWidth_, 0, kGridSize); }
int Board::Rows() const { return std::clamp(boardHeight_, 0, kGridSize); }

bool Board::OnBoard(int col, int row) const { return col >= 1 && col <= Columns() && row >= 1 && row <= Rows(); }

// Stored as given, without clamping; NewGame brings the size into range, and Columns and Rows
// limit it until then.
void Board::SetBoardSize(std::int32_t width, std::int32_t height) {
    boardWidth_ = width;
    boardHeight_ = height;
}

void Board::SelectSizeMode(TSizeMode mode) {
    sizeMode_ = mode;
    // The presets must come before the other modes in the enum, as the mode also indexes the
    // preset tables. Any later mode keeps the present size.
    if (mode <= smLarge) {
        boardWidth_ = PresetWidth[mode];
        boardHeight_ = PresetHeight[mode];
    }
}

void Board::SelectMatchingSizeMode() {
    for (TSizeMode mode : {smSmall, smMedium, smLarge}) {
        if (PresetWidth[mode] == boardWidth_ && PresetHeight[mode] == boardHeight_) {
            SelectSizeMode(mode);
            return;
        }
    }
    SelectSizeMode(smCustom);
}

void Board::PrepareBoard(std::uint32_t tick) {
    SelectSizeMode(smSmall);
    openCount_ = 0;
    for (int col = 1; col <= kGridSize; ++col) {
        for (int row = 1; row <= kGridSize; ++row) {
            TTile& tile = CellAt(col, row);
            tile.LastDrawn = tsUndrawn;
            tile.StartTick = tick;
        }
    }
}

// The size is settled first, then the picture count is checked against it, and the tiles are dealt
// after that.
void Board::NewGame(int pictureCount, std::uint32_t tick) {
    // A settings file may hold any size; the grid holds 16 x 16. Negative
    // sizes go the way of 0, larger ones stop at the grid's edge. With both
    // at most 16 an odd product has an odd height, so the odd rule stays
    // inside the grid too.
    boardWidth_ = std::clamp(boardWidth_, 0, kGridSize);
    boardHeight_ = std::clamp(boardHeight_, 0, kGridSize);

    if (boardWidth_ == 0) boardWidth_ = 2;
    if (boardHeight_ == 0) boardHeight_ = 2;
    // Tiles lie in pairs, so the cell count must be even: 3 x 5 becomes 3 x 6, which holds 9
    // pairs.
    if ((boardWidth_ * boardHeight_) % 2 != 0) ++boardHeight_;
    SelectMatchingSizeMode();

    const int pairs = boardWidth_ * boardHeight_ / 2;
    const int count = pictureCount;
    // One flag per picture of the list, so libraries of any size deal right.
    std::vector<bool> usedPictures(static_cast<std::size_t>(std::max(count, 0)), false);

    // One picture is the back, so count - 1 faces are left: a 4 x 4 board needs 8 pairs and thus 9
    // pictures. This also guarantees that the search for an unused picture below has one to find.
    // A refusal leaves tiles, game mode and clock as they were.
    if (count - 1 < pairs) {
        Record({ChangeKind::DealRefused});
        return;
    }
    pairsLeft_ = pairs;

    // 0 marks a free cell for the search below; indexes left from the last deal would make it run
    // on without end.
    for (int row = 1; row <= boardHeight_; ++row)
        for (int col = 1; col <= boardWidth_; ++col) CellAt(col, row).PictureIndex = 0;

    // Draws cells until a free one comes up, so it depends on the source reaching every cell
    // sooner or later.
    auto freeCell = [this]() -> TTile& {
        for (;;) {
            const int col = Pick(boardWidth_) + 1;
            const int row = Pick(boardHeight_) + 1;
            TTile& tile = CellAt(col, row);
            if (tile.PictureIndex == 0) return tile;
        }
    };
    for (int pair = 0; pair < pairs; ++pair) {
        int picture = 0;
        do {
            // Gives 1 .. count - 1, passing over index 0, the back.
            picture = Pick(count - 1) + 1;
        } while (usedPictures[static_cast<std::size_t>(picture)]);
        // The first call fills its cell, so the second must find a different one for the twin.
        freeCell().PictureIndex = picture;
        freeCell().PictureIndex = picture;
        usedPictures[static_cast<std::size_t>(picture)] = true;
    }

    layout_ = game::Layout(boardWidth_, boardHeight_);
    for (int row = 1; row <= boardHeight_; ++row) {
        for (int col = 1; col <= boardWidth_; ++col) {
            TTile& tile = CellAt(col, row);
            tile.X = layout_.TileX(col);
            tile.Y = layout_.TileY(row);
            tile.State = tsClosed;
            tile.LastDrawn = tsUndrawn;
            tile.StartTick = tick;
        }
    }

    openCount_ = 0;
    fadeStart_ = tick;
    // A deal out of a running game takes the game-over fade too; the title alone has its own.
    gameMode_ = gameMode_ == gmTitle ? gmTitleToBoard : gmGameOverToBoard;
    moves_ = 0;
    clockStarted_ = false;
    clockStopped_ = false;
    focusCol_ = 1;
    focusRow_ = 1;
    focusShown_ = false;
    Record({ChangeKind::Dealt});
}

void Board::MouseDown(std::optional<Cell> cell, int pictureCount, std::uint32_t tick) {
    focusShown_ = false;
    if (gameMode_ == gmTitle || gameMode_ == gmGameOver) {
        NewGame(pictureCount, tick);
        return;
    }
    // The keyboard goes on from where the mouse left off.
    if (cell) PressTile(cell->Col, cell->Row, tick);
}

void Board::MoveFocus(FocusMove move) {
    if (gameMode_ != gmPlaying && gameMode_ != gmTitleToBoard && gameMode_ != gmGameOverToBoard) return;
    if (Columns() < 1 || Rows() < 1) return;
    // The size may have changed since the focus was set, so it is pulled back onto the board
    // before use.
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

void Board::PressFocused(int pictureCount, std::uint32_t tick) {
    if (gameMode_ == gmTitle || gameMode_ == gmGameOver) {
        NewGame(pictureCount, tick);
        return;
    }
    // No frame in sight yet: the key shows it, as an arrow would.
    if (!focusShown_) {
        // The direction does not matter: a hidden frame is shown without being moved. If it stays
        // hidden, as in the win fade, the press goes on to PressTile, which records the refusal.
        MoveFocus(FocusMove::Left);
        if (focusShown_) return;
    }
    PressTile(focusCol_, focusRow_, tick);
}

void Board::PressTile(int col, int row, std::uint32_t tick) {
    if (!OnBoard(col, row)) return;
    switch (gameMode_) {
        case gmPlaying: break;
        case gmTitleToBoard:
        case gmGameOverToBoard: Refuse(col, row, Refusal::StillDealing); return;
        case gmBoardToGameOver: Refuse(col, row, Refusal::AllFound); return;
        default: return;
    }
    // The focus moves before the turn rules are asked, so a refused press on a turning tile moves
    // it as well.
    focusCol_ = col;
    focusRow_ = row;
    ApplyPress(col, row, tick);
}

// openCount_ counts tiles up or on their way up. With one up it is in first; with two, the later
// is in second.
void Board::ApplyPress(int col, int row, std::uint32_t tick) {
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
                // Both tiles must have come to rest. Once they have, a matching pair is already
                // marked by AdvanceTurn, so two tiles still open here differ.
                if (first.State != tsOpen || second.State != tsOpen) {
                    Refuse(col, row, Refusal::TwoTurning);
                    return;
                }
                Record({ChangeKind::PairTurnedBack, {firstCol_, firstRow_}, {secondCol_, secondRow_}});
                // The pressed tile takes the place of the pair, so the count falls to 1, not 0.
                openCount_ = 1;
                first.State = tsClosing;
                first.StartTick = tick;
                second.State = tsClosing;
                second.StartTick = tick;
                firstCol_ = col;
                firstRow_ = row;
            }
            // Turning a tile up or down by a press costs one move. A third tile that sends a pair
            // back costs one as well, and refused presses cost none.
            ++moves_;
            if (!clockStarted_) {
                clockStarted_ = true;
                clockStart_ = tick;
            }
            pressed.State = tsOpening;
            pressed.StartTick = tick;
            Record({ChangeKind::TurnedUp, {col, row}});
            return;
        case tsOpen:
            --openCount_;
            // The tile that stays up must be in first, as the next one up is written to second. If
            // none stays up, the next press overwrites first anyway.
            if (col == firstCol_ && row == firstRow_) {
                firstCol_ = secondCol_;
                firstRow_ = secondRow_;
            }
            ++moves_;
            pressed.State = tsClosing;
            pressed.StartTick = tick;
            Record({ChangeKind::TurnedDown, {col, row}});
            return;
        case tsOpening:
        case tsClosing: Refuse(col, row, Refusal::Turning); return;
        case tsMatched: Refuse(col, row, Refusal::AlreadyFound); return;
        default: return;
    }
}

std::uint32_t Board::PlayTime(std::uint32_t tick) const {
    if (!clockStarted_) return 0;
    // Unsigned difference: the tick counter's wrap-around does no harm.
    return (clockStopped_ ? clockStop_ : tick) - clockStart_;
}

void Board::Stop() {
    // On the title already, there is no game to leave and nothing is recorded.
    if (gameMode_ != gmTitle) Record({ChangeKind::Stopped});
    gameMode_ = gmTitle;
}

void Board::AdvanceTurn(int col, int row, std::uint32_t tick) {
    if (!OnBoard(col, row)) return;
    TTile& tile = CellAt(col, row);
    if (tile.State != tsOpening && tile.State != tsClosing) return;

    // Unsigned difference: the tick counter's wrap-around does no harm.
    const std::uint32_t elapsed = (tick - tile.StartTick) / kMsPerPhase;
    // A late frame may pass the end: 1000 ms gives 100, held at 64, so the turn still finishes.
    tile.Phase = elapsed > static_cast<std::uint32_t>(kTurnPhases) ? kTurnPhases : static_cast<std::int32_t>(elapsed);
    // The cosine is negative in the second half, hence the absolute value. For a tile 100 wide,
    // phase 16 gives 70, phase 32 gives 0 and phase 64 the full 100.
    tile.TurnWidth = std::abs(
        static_cast<std::int32_t>(CosTable[static_cast<std::size_t>(2 * tile.Phase) % 256] * layout_.TileWidth()));

    if (tile.Phase != kTurnPhases) return;
    if (tile.State == tsClosing) {
        tile.State = tsClosed;
        return;
    }
    tile.State = tsOpen;
    if (openCount_ != 2) return;
    TTile& first = CellAt(firstCol_, firstRow_);
    TTile& second = CellAt(secondCol_, secondRow_);
    // Whichever tile comes to rest first finds the other still turning, so the later one settles
    // the pair, in either order.
    if (first.PictureIndex == second.PictureIndex && first.State == tsOpen && second.State == tsOpen) {
        first.State = tsMatched;
        second.State = tsMatched;
        openCount_ = 0;
        --pairsLeft_;
        Record({ChangeKind::PairFound, {firstCol_, firstRow_}, {secondCol_, secondRow_}});
        if (pairsLeft_ == 0) {
            clockStopped_ = true;
            clockStop_ = tick;
            gameMode_ = gmBoardToGameOver;
            fadeStart_ = tick;
            Record({ChangeKind::LastPairFound});
        }
    }
}

// Modes that are not fades stay as they are, so a second call changes nothing.
void Board::EndFade() {
    switch (gameMode_) {
        case gmTitleToBoard:
        case gmGameOverToBoard: gameMode_ = gmPlaying; break;
        case gmBoardToGameOver: gameMode_ = gmGameOver; break;
        default: break;
    }
}

void Board::SetLastDrawn(int col, int row, TTileState drawn) {
    if (col >= 1 && col <= kGridSize && row >= 1 && row <= kGridSize) CellAt(col, row).LastDrawn = drawn;
}

void Board::ForgetDrawn() {
    for (int col = 1; col <= kGridSize; ++col)
        for (int row = 1; row <= kGridSize; ++row) CellAt(col, row).LastDrawn = tsUndrawn;
}

}  // namespace zt::game

// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <utility>
#include <vector>

#include "game/Game.h"

namespace zt::game {

// Deals a game and keeps the board's size within what the grid can hold. NewGame corrects the size
// first, refuses if the pictures run short, then scatters the pairs through Pick, lays out the
// tiles and resets the play, fade and drawing state before it reports Started. The size setters
// store what they are given, so Columns and Rows clamp it for readers until a deal corrects it.
Game::Game(pictures::TPictureCollection& tileImages, pictures::TPictureCollection& imageList, RandomSource random,
           GameEvents events)
    : tileImages_(tileImages), imageList_(imageList), random_(std::move(random)), events_(std::move(events)) {}

const TTile& Game::Tile(int col, int row) const {
    return board_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

TTile& Game::CellAt(int col, int row) { return board_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]; }

// The remainder of a negative answer is negative, so n is added back: -3 with n = 16 becomes 13.
// With n at 1 or less the source is not asked, which also avoids dividing by zero.
int Game::Pick(int n) {
    if (n <= 1) return 0;
    const int r = random_(n) % n;
    return r < 0 ? r + n : r;
}

int Game::Columns() const { return std::clamp(boardWidth_, 0, kGridSize); }
int Game::Rows() const { return std::clamp(boardHeight_, 0, kGridSize); }

void Game::SetBoardSize(std::int32_t width, std::int32_t height) {
    boardWidth_ = width;
    boardHeight_ = height;
}

void Game::SelectSizeMode(TSizeMode mode) {
    sizeMode_ = mode;
    if (mode <= smLarge) {
        boardWidth_ = PresetWidth[mode];
        boardHeight_ = PresetHeight[mode];
    }
}

void Game::SelectMatchingSizeMode() {
    for (TSizeMode mode : {smSmall, smMedium, smLarge}) {
        if (PresetWidth[mode] == boardWidth_ && PresetHeight[mode] == boardHeight_) {
            SelectSizeMode(mode);
            return;
        }
    }
    SelectSizeMode(smCustom);
}

void Game::PrepareBoard(std::uint32_t tick) {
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

void Game::NewGame(std::uint32_t tick) {
    // A settings file may hold any size; the grid holds 16 x 16. Negative
    // sizes go the way of 0, larger ones stop at the grid's edge. With both
    // at most 16 an odd product has an odd height, so the odd rule stays
    // inside the grid too.
    boardWidth_ = std::clamp(boardWidth_, 0, kGridSize);
    boardHeight_ = std::clamp(boardHeight_, 0, kGridSize);

    if (boardWidth_ == 0) boardWidth_ = 2;
    if (boardHeight_ == 0) boardHeight_ = 2;
    // Tiles come in pairs, so 5 x 5 becomes 5 x 6 with 15 pairs.
    if ((boardWidth_ * boardHeight_) % 2 != 0) ++boardHeight_;
    SelectMatchingSizeMode();

    const int pairs = boardWidth_ * boardHeight_ / 2;
    const int count = tileImages_.Count();
    // One flag per picture of the list, so libraries of any size deal right.
    std::vector<bool> usedPictures(static_cast<std::size_t>(std::max(count, 0)), false);

    // Picture 0 is the back, so 4 x 4 needs 8 faces and a count of 9. Passing this check means the
    // search below still has an unused picture for each pair.
    if (count - 1 < pairs) {
        if (events_) events_({GameEventKind::NotEnoughPictures});
        return;
    }
    pairsLeft_ = pairs;

    // 0 marks a cell as free, which freeCell relies on.
    for (int row = 1; row <= boardHeight_; ++row)
        for (int col = 1; col <= boardWidth_; ++col) CellAt(col, row).PictureIndex = 0;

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
            picture = Pick(count - 1) + 1;
        } while (usedPictures[static_cast<std::size_t>(picture)]);
        // The first call's cell is filled before the second call looks, so a pair never shares a
        // cell.
        freeCell().PictureIndex = picture;
        freeCell().PictureIndex = picture;
        usedPictures[static_cast<std::size_t>(picture)] = true;
    }

    // Each column brings a gap of 10. The last one needs none, so the 30 leaves at least 20 pixels
    // free on both the left and the right.
    tileWidth_ = (kSurfaceWidth - 10 * boardWidth_ - 30) / boardWidth_;
    tileHeight_ = (kSurfaceHeight - 10 * boardHeight_ - 26) / boardHeight_;
    for (int row = 1; row <= boardHeight_; ++row) {
        for (int col = 1; col <= boardWidth_; ++col) {
            TTile& tile = CellAt(col, row);
            tile.X = (col - 1) * (tileWidth_ + 10) + 20 + tileWidth_ / 2;
            tile.Y = (row - 1) * (tileHeight_ + 10) + 10;
            tile.State = tsClosed;
            tile.LastDrawn = tsUndrawn;
            tile.StartTick = tick;
        }
    }

    openCount_ = 0;
    fadeStart_ = tick;
    gameMode_ = gameMode_ == gmTitle ? gmTitleToBoard : gmGameOverToBoard;
    fadeAlpha_ = 256;
    moves_ = 0;
    // No move count equals -1, so the status line is drawn even for 0 moves.
    shownMoves_ = -1;
    focusCol_ = 1;
    focusRow_ = 1;
    focusShown_ = false;
    drawnFocusCol_ = 0;
    drawnFocusRow_ = 0;
    // Sent last, as the handler may run frames that need the finished deal.
    if (events_) events_({GameEventKind::Started});
}

}  // namespace zt::game

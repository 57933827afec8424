#include <algorithm>
#include <utility>
#include <vector>

#include "game/Game.h"

namespace zt::game {

Game::Game(pictures::TPictureCollection& tileImages, pictures::TPictureCollection& imageList, GameHost& host,
           TickSource now, RandomSource random)
    : tileImages_(tileImages), imageList_(imageList), host_(host), now_(std::move(now)), random_(std::move(random)) {}

int Game::Pick(int n) {
    if (n <= 1) return 0;
    const int r = random_(n) % n;
    return r < 0 ? r + n : r;
}

int Game::Columns() const { return std::clamp(BoardWidth, 0, kGridSize); }
int Game::Rows() const { return std::clamp(BoardHeight, 0, kGridSize); }

void Game::SelectSizeMode(TSizeMode mode) {
    SizeMode = mode;
    if (mode <= smLarge) {
        BoardWidth = PresetWidth[mode];
        BoardHeight = PresetHeight[mode];
    }
    host_.SizeModeSelected(SizeMode);
}

void Game::SelectMatchingSizeMode() {
    for (TSizeMode mode : {smSmall, smMedium, smLarge}) {
        if (PresetWidth[mode] == BoardWidth && PresetHeight[mode] == BoardHeight) {
            SelectSizeMode(mode);
            return;
        }
    }
    SelectSizeMode(smCustom);
}

void Game::PrepareBoard() {
    SelectSizeMode(smSmall);
    OpenCount = 0;
    const std::uint32_t tick = now_();
    for (int col = 1; col <= kGridSize; ++col) {
        for (int row = 1; row <= kGridSize; ++row) {
            TTile& tile = Tile(col, row);
            tile.LastDrawn = tsUndrawn;
            tile.StartTick = tick;
        }
    }
}

void Game::NewGame() {
    // A settings file may hold any size; the grid holds 16 x 16. Negative
    // sizes go the way of 0, larger ones stop at the grid's edge. With both
    // at most 16 an odd product has an odd height, so the odd rule stays
    // inside the grid too.
    BoardWidth = std::clamp(BoardWidth, 0, kGridSize);
    BoardHeight = std::clamp(BoardHeight, 0, kGridSize);

    if (BoardWidth == 0) BoardWidth = 2;
    if (BoardHeight == 0) BoardHeight = 2;
    if ((BoardWidth * BoardHeight) % 2 != 0) ++BoardHeight;
    SelectMatchingSizeMode();

    const int pairs = BoardWidth * BoardHeight / 2;
    const int count = tileImages_.Count();
    // One flag per picture of the list, so libraries of any size deal right.
    std::vector<bool> usedPictures(static_cast<std::size_t>(std::max(count, 0)), false);

    if (count - 1 < pairs) {
        host_.ShowNotEnoughPictures();
        return;
    }
    PairsLeft = pairs;

    for (int row = 1; row <= BoardHeight; ++row)
        for (int col = 1; col <= BoardWidth; ++col) Tile(col, row).PictureIndex = 0;

    auto freeCell = [this]() -> TTile& {
        for (;;) {
            const int col = Pick(BoardWidth) + 1;
            const int row = Pick(BoardHeight) + 1;
            TTile& tile = Tile(col, row);
            if (tile.PictureIndex == 0) return tile;
        }
    };
    for (int pair = 0; pair < pairs; ++pair) {
        int picture = 0;
        do {
            picture = Pick(count - 1) + 1;
        } while (usedPictures[static_cast<std::size_t>(picture)]);
        freeCell().PictureIndex = picture;
        freeCell().PictureIndex = picture;
        usedPictures[static_cast<std::size_t>(picture)] = true;
    }

    TileWidth = (kSurfaceWidth - 10 * BoardWidth - 30) / BoardWidth;
    TileHeight = (kSurfaceHeight - 10 * BoardHeight - 26) / BoardHeight;
    const std::uint32_t layoutTick = now_();
    for (int row = 1; row <= BoardHeight; ++row) {
        for (int col = 1; col <= BoardWidth; ++col) {
            TTile& tile = Tile(col, row);
            tile.X = (col - 1) * (TileWidth + 10) + 20 + TileWidth / 2;
            tile.Y = (row - 1) * (TileHeight + 10) + 10;
            tile.State = tsClosed;
            tile.LastDrawn = tsUndrawn;
            tile.StartTick = layoutTick;
        }
    }

    OpenCount = 0;
    FadeStart = now_();
    GameMode = GameMode == gmTitle ? gmTitleToBoard : gmGameOverToBoard;
    FadeAlpha = 256;
    Moves = 0;
    ShownMoves = -1;
    host_.GameStarted();
}

}  // namespace zt::game

#include <string>

#include "game/Game.h"

namespace zt::game {
namespace {

constexpr const char* kGameLogo = "Game logo";
constexpr const char* kGameOver = "Game over";
constexpr const char* kMovesText = "Сделано ходов : ";
constexpr int kStatusHeight = 24;

}  // namespace

const pictures::TPictureCollectionItem* Game::TilePicture(int index) const {
    if (index < 0 || index >= tileImages_.Count()) return nullptr;
    return &tileImages_.Item(index);
}

const pictures::TPictureCollectionItem* Game::BuiltInPicture(const char* name) const {
    const int index = imageList_.Find(name);
    return index < 0 ? nullptr : &imageList_.Item(index);
}

TRect Game::TileRect(const TTile& tile) const {
    return {tile.X - TileWidth / 2, tile.Y, tile.X + TileWidth / 2, tile.Y + TileHeight};
}

TRect Game::TurnRect(const TTile& tile) const {
    return {tile.X - tile.TurnWidth / 2, tile.Y, tile.X + tile.TurnWidth / 2, tile.Y + TileHeight};
}

void Game::ComputeFadeAlpha() {
    const std::uint32_t steps = (now_() - FadeStart) >> 4;
    FadeAlpha = steps >= 256 ? 0 : 256 - static_cast<std::int32_t>(steps);
}

void Game::ResetDrawnMarkers() {
    DrawnMode = kDrawnNothing;
    ShownMoves = -1;
    for (int col = 1; col <= kGridSize; ++col)
        for (int row = 1; row <= kGridSize; ++row) Tile(col, row).LastDrawn = tsUndrawn;
}

void Game::Frame(Surface& surface) {
    switch (surface.CheckReady()) {
        case SurfaceState::NotReady:
            return;
        case SurfaceState::Restored:
            ResetDrawnMarkers();
            break;
        case SurfaceState::Ready:
            break;
    }

    switch (GameMode) {
        case gmTitle:
            DrawTitle(surface, true);
            break;
        case gmPlaying:
            if (DrawnMode != gmPlaying) surface.Fill(surface.ColorMatch(BackColor));
            for (int row = 1; row <= Rows(); ++row)
                for (int col = 1; col <= Columns(); ++col) DrawTile(surface, col, row, true);
            DrawStatus(surface, true);
            break;
        case gmGameOver:
            if (const auto* over = BuiltInPicture(kGameOver)) surface.Draw(0, 0, *over, 0);
            host_.GameOverFrame();
            break;
        case gmTitleToBoard:
        case gmBoardToGameOver:
        case gmGameOverToBoard:
            DrawFade(surface);
            break;
    }
    surface.ReleaseCanvas();
    surface.Present();

    // The end of a won game may have opened dialogs inside DrawFade, with
    // frames of their own running meanwhile: read the mode afresh.
    switch (GameMode) {
        case gmTitle:
            DrawTitle(surface, false);
            break;
        case gmPlaying:
            if (DrawnMode != gmPlaying) {
                surface.Fill(surface.ColorMatch(BackColor));
                DrawnMode = GameMode;
            }
            for (int row = 1; row <= Rows(); ++row)
                for (int col = 1; col <= Columns(); ++col) DrawTile(surface, col, row, false);
            DrawStatus(surface, false);
            break;
        default:
            break;
    }
    surface.ReleaseCanvas();
}

void Game::DrawFade(Surface& surface) {
    const auto* back = TilePicture(0);
    const auto* over = BuiltInPicture(kGameOver);
    const TRect whole{0, 0, surface.Width(), surface.Height()};

    switch (GameMode) {
        case gmTitleToBoard: {
            surface.Fill(surface.ColorMatch(BackColor));
            ComputeFadeAlpha();
            if (const auto* logo = BuiltInPicture(kGameLogo))
                surface.DrawAlpha({0, 0, logo->CellWidth(), logo->CellHeight()}, *logo, 0, FadeAlpha);
            for (int row = 1; row <= Rows(); ++row)
                for (int col = 1; col <= Columns(); ++col)
                    if (back) surface.DrawAlpha(TileRect(Tile(col, row)), *back, 0, 256 - FadeAlpha);
            if (FadeAlpha <= 0) {
                GameMode = gmPlaying;
                FadeAlpha = 256;
            }
            break;
        }
        case gmBoardToGameOver: {
            ComputeFadeAlpha();
            for (int row = 1; row <= Rows(); ++row) {
                for (int col = 1; col <= Columns(); ++col) {
                    const TTile& tile = Tile(col, row);
                    if (const auto* face = TilePicture(tile.PictureIndex))
                        surface.DrawAlpha(TileRect(tile), *face, 0, FadeAlpha);
                }
            }
            if (over) surface.DrawAlpha(whole, *over, 0, 256 - FadeAlpha);
            if (FadeAlpha <= 0) {
                GameMode = gmGameOver;
                host_.AddBestResult(SizeMode, Moves);
                host_.WinFadeEnded();
            }
            break;
        }
        case gmGameOverToBoard: {
            surface.Fill(surface.ColorMatch(BackColor));
            ComputeFadeAlpha();
            for (int row = 1; row <= Rows(); ++row)
                for (int col = 1; col <= Columns(); ++col)
                    if (back) surface.DrawAlpha(TileRect(Tile(col, row)), *back, 0, 256 - FadeAlpha);
            if (over) surface.DrawAlpha(whole, *over, 0, FadeAlpha);
            if (FadeAlpha <= 0) GameMode = gmPlaying;
            break;
        }
        default:
            break;
    }
}

void Game::DrawTitle(Surface& surface, bool FirstPass) {
    if (GameMode == DrawnMode) return;
    if (const auto* logo = BuiltInPicture(kGameLogo)) surface.Draw(0, 0, *logo, 0);
    if (!FirstPass) DrawnMode = GameMode;
}

void Game::DrawStatus(Surface& surface, bool FirstPass) {
    if (Moves != ShownMoves) {
        const int w = surface.Width();
        const int h = surface.Height();
        surface.FillRect({0, h - kStatusHeight, w, h}, surface.ColorMatch(BackColor));
        Canvas& canvas = surface.GetCanvas();
        canvas.SetBrushClear();
        canvas.SetFontSize(12);
        canvas.AddFontBold();
        canvas.SetFontColor(pictures::clBlack);
        const std::string text = kMovesText + std::to_string(Moves);
        canvas.TextOut(21, h - 23, text);
        canvas.SetFontColor(pictures::clWhite);
        canvas.TextOut(20, h - 24, text);
    }
    if (!FirstPass) ShownMoves = Moves;
}

void Game::DrawTile(Surface& surface, int col, int row, bool FirstPass) {
    if (col < 1 || col > kGridSize || row < 1 || row > kGridSize) return;
    TTile& tile = Tile(col, row);
    switch (tile.State) {
        case tsClosed:
            if (tile.LastDrawn != tsClosed) {
                if (const auto* back = TilePicture(0)) surface.StretchDraw(TileRect(tile), *back, 0);
                if (!FirstPass) tile.LastDrawn = tsClosed;
            }
            return;
        case tsMatched:
        case tsOpen:
            if (tile.LastDrawn != tile.State) {
                if (const auto* face = TilePicture(tile.PictureIndex)) surface.StretchDraw(TileRect(tile), *face, 0);
                if (!FirstPass) tile.LastDrawn = tile.State;
            }
            return;
        case tsOpening:
        case tsClosing: {
            // The side is chosen by the state on entry: a turn that completes
            // here is drawn once more as a turn, at full width.
            const bool opening = tile.State == tsOpening;
            if (FirstPass) AdvanceTurn(tile);
            const bool narrowing = tile.Phase < 32;
            if (narrowing) surface.FillRect(TileRect(tile), surface.ColorMatch(BackColor));
            const bool showFace = opening != narrowing;
            const auto* picture = TilePicture(showFace ? tile.PictureIndex : 0);
            const TRect turn = TurnRect(tile);
            if (picture && !turn.Empty()) surface.StretchDraw(turn, *picture, 0);
            return;
        }
        default:
            return;
    }
}

}  // namespace zt::game

// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "game/Game.h"

namespace zt::game {
namespace {

// Draws each frame of the game and moves its fades and tile turns on in time. Frame paints the
// current mode before Present and, on the title and in play, once more after it; what was drawn is
// recorded in the second pass, so both passes make the same changes. Those markers (drawnMode_,
// shownMoves_, the drawn focus cell and each tile's LastDrawn) let later frames skip what already
// stands. Fades are redrawn every frame from the time since fadeStart_, and the one that ends a
// won game reports Won.
constexpr const char* kGameLogo = "Game logo";
constexpr const char* kGameOver = "Game over";
constexpr const char* kMovesText = "Сделано ходов : ";
constexpr int kStatusHeight = 24;

// The focus frame: a light band between two dark lines, 2 pixels of it in
// the gap around the tile (every layout leaves at least that much there,
// above the status line too) and the rest on the tile's edge. Dark shows on
// the faces, light on the backs and the board.
constexpr int kFocusOutside = 2;
constexpr int kFocusWidth = 6;
constexpr TColor kFocusDark = pictures::clBlack;
constexpr TColor kFocusLight = 0x0000D8FF;  // red 255, green 216, blue 0

}  // namespace

const pictures::TPictureCollectionItem* Game::TilePicture(int index) const {
    if (index < 0 || index >= tileImages_.Count()) return nullptr;
    return &tileImages_.Item(index);
}

const pictures::TPictureCollectionItem* Game::BuiltInPicture(const char* name) const {
    const int index = imageList_.Find(name);
    return index < 0 ? nullptr : &imageList_.Item(index);
}

// X is the tile's middle and Y its top, so an odd width loses a pixel: 141 gives 70 on each side.
Rect Game::TileRect(const TTile& tile) const {
    return {tile.X - tileWidth_ / 2, tile.Y, tile.X + tileWidth_ / 2, tile.Y + tileHeight_};
}

// It has the same middle as TileRect, so a tile turns about its own axis. A TurnWidth of 0 or 1
// gives a rectangle without width.
Rect Game::TurnRect(const TTile& tile) const {
    return {tile.X - tile.TurnWidth / 2, tile.Y, tile.X + tile.TurnWidth / 2, tile.Y + tileHeight_};
}

Rect Game::FocusRect(int col, int row) const {
    if (col < 1 || col > kGridSize || row < 1 || row > kGridSize) return {};
    const Rect tile = TileRect(Tile(col, row));
    return {tile.Left - kFocusOutside, tile.Top - kFocusOutside, tile.Right + kFocusOutside,
            tile.Bottom + kFocusOutside};
}

// Alpha falls from 256 to 0, one step for every 16 ticks, so a fade lasts 4096 ticks; 800 ticks
// in, 50 steps leave 206. The unsigned difference stays right when the tick counter wraps round.
void Game::ComputeFadeAlpha(std::uint32_t tick) {
    const std::uint32_t steps = (tick - fadeStart_) >> 4;
    fadeAlpha_ = steps >= 256 ? 0 : 256 - static_cast<std::int32_t>(steps);
}

// Every marker takes a value that matches nothing drawn, so the next passes repaint everything. A
// restored surface needs this, as its old content no longer counts.
void Game::ResetDrawnMarkers() {
    drawnMode_.reset();
    shownMoves_ = -1;
    drawnFocusCol_ = 0;
    drawnFocusRow_ = 0;
    for (int col = 1; col <= kGridSize; ++col)
        for (int row = 1; row <= kGridSize; ++row) CellAt(col, row).LastDrawn = tsUndrawn;
}

void Game::Frame(Surface& surface, std::uint32_t tick) {
    switch (surface.CheckReady()) {
        case SurfaceState::NotReady:
            return;
        case SurfaceState::Restored:
            ResetDrawnMarkers();
            break;
        case SurfaceState::Ready:
            break;
    }

    switch (gameMode_) {
        case gmTitle:
            DrawTitle(surface, true);
            break;
        case gmPlaying: {
            // An empty drawnMode_ also differs from gmPlaying, so a reset marker brings a fill.
            // The marker is not set until the second pass, which therefore fills as well.
            const bool filled = drawnMode_ != gmPlaying;
            if (filled) surface.Fill(surface.ColorMatch(BackColor));
            DrawBoard(surface, true, filled, tick);
            DrawStatus(surface, true);
            break;
        }
        case gmGameOver:
            if (const auto* over = BuiltInPicture(kGameOver)) surface.Draw(0, 0, *over, 0);
            gameOverShown_ = true;
            break;
        case gmTitleToBoard:
        case gmBoardToGameOver:
        case gmGameOverToBoard:
            DrawFade(surface, tick);
            break;
    }
    surface.ReleaseCanvas();
    surface.Present();

    // The end of a won game may have opened dialogs inside DrawFade, with
    // frames of their own running meanwhile: read the mode afresh.
    switch (gameMode_) {
        case gmTitle:
            DrawTitle(surface, false);
            break;
        case gmPlaying: {
            const bool filled = drawnMode_ != gmPlaying;
            if (filled) {
                surface.Fill(surface.ColorMatch(BackColor));
                drawnMode_ = gameMode_;
            }
            DrawBoard(surface, false, filled, tick);
            DrawStatus(surface, false);
            break;
        }
        // Fades and the game-over screen are drawn in the first pass alone; the next frame paints
        // them again anyway.
        default:
            break;
    }
    surface.ReleaseCanvas();
}

// The order matters: LeaveFocus wipes the old frame and marks its tile undrawn, the loop repaints
// that tile, and the new frame goes on top last. The frame is left alone when neither it nor the
// tile under it changed and the surface was not filled.
void Game::DrawBoard(Surface& surface, bool FirstPass, bool filled, std::uint32_t tick) {
    const bool moved = LeaveFocus(surface) || filled;
    bool focusedDrawn = false;
    for (int row = 1; row <= Rows(); ++row) {
        for (int col = 1; col <= Columns(); ++col) {
            const bool drawn = DrawTile(surface, col, row, FirstPass, tick);
            if (drawn && col == focusCol_ && row == focusRow_) focusedDrawn = true;
        }
    }
    // A tile drawn under the frame covered its inner half.
    const bool shown = focusShown_ && OnBoard(focusCol_, focusRow_);
    if (shown && (moved || focusedDrawn)) DrawFocus(surface);
    if (!FirstPass) {
        drawnFocusCol_ = shown ? focusCol_ : 0;
        drawnFocusRow_ = shown ? focusRow_ : 0;
    }
}

// True when the frame must appear, move or vanish. Column and row 0 stand for no frame, and as
// they lie off the board there is nothing to wipe when the frame first appears.
bool Game::LeaveFocus(Surface& surface) {
    const bool shown = focusShown_ && OnBoard(focusCol_, focusRow_);
    const int wantedCol = shown ? focusCol_ : 0;
    const int wantedRow = shown ? focusRow_ : 0;
    if (drawnFocusCol_ == wantedCol && drawnFocusRow_ == wantedRow) return false;
    if (OnBoard(drawnFocusCol_, drawnFocusRow_)) {
        // The fill takes the tile along with its border, so the tile is marked undrawn for
        // DrawTile to restore.
        surface.FillRect(FocusRect(drawnFocusCol_, drawnFocusRow_), surface.ColorMatch(BackColor));
        CellAt(drawnFocusCol_, drawnFocusRow_).LastDrawn = tsUndrawn;
    }
    return true;
}

void Game::DrawFocus(Surface& surface) {
    const Rect r = FocusRect(focusCol_, focusRow_);
    // Four sides of a band width wide, inset from r's edge.
    auto band = [&](int inset, int width, std::uint32_t pixel) {
        const int l = r.Left + inset, t = r.Top + inset, rt = r.Right - inset, b = r.Bottom - inset;
        surface.FillRect({l, t, rt, t + width}, pixel);
        surface.FillRect({l, b - width, rt, b}, pixel);
        surface.FillRect({l, t + width, l + width, b - width}, pixel);
        surface.FillRect({rt - width, t + width, rt, b - width}, pixel);
    };
    // The light band of 4 lies inside the dark one of 6: from the outer edge, pixel 0 is dark, 1
    // to 4 are light and 5 is dark.
    band(0, kFocusWidth, surface.ColorMatch(kFocusDark));
    band(1, kFocusWidth - 2, surface.ColorMatch(kFocusLight));
}

// The screen being left is drawn with fadeAlpha_ and the coming one with 256 - fadeAlpha_, so the
// two add up to 256. At 0 the mode moves on.
void Game::DrawFade(Surface& surface, std::uint32_t tick) {
    const auto* back = TilePicture(0);
    const auto* over = BuiltInPicture(kGameOver);
    const Rect whole{0, 0, surface.Width(), surface.Height()};

    switch (gameMode_) {
        case gmTitleToBoard: {
            surface.Fill(surface.ColorMatch(BackColor));
            ComputeFadeAlpha(tick);
            if (const auto* logo = BuiltInPicture(kGameLogo))
                surface.DrawAlpha({0, 0, logo->CellWidth(), logo->CellHeight()}, *logo, 0, fadeAlpha_);
            for (int row = 1; row <= Rows(); ++row)
                for (int col = 1; col <= Columns(); ++col)
                    if (back) surface.DrawAlpha(TileRect(CellAt(col, row)), *back, 0, 256 - fadeAlpha_);
            if (fadeAlpha_ <= 0) {
                gameMode_ = gmPlaying;
                fadeAlpha_ = 256;
            }
            break;
        }
        case gmBoardToGameOver: {
            ComputeFadeAlpha(tick);
            for (int row = 1; row <= Rows(); ++row) {
                for (int col = 1; col <= Columns(); ++col) {
                    const TTile& tile = CellAt(col, row);
                    if (const auto* face = TilePicture(tile.PictureIndex))
                        surface.DrawAlpha(TileRect(tile), *face, 0, fadeAlpha_);
                }
            }
            if (over) surface.DrawAlpha(whole, *over, 0, 256 - fadeAlpha_);
            if (fadeAlpha_ <= 0) {
                // The mode is set before Won goes out: the handler may run nested frames, and in
                // the old mode they would reach this branch and send Won again.
                gameMode_ = gmGameOver;
                gameOverShown_ = false;
                if (events_) events_({GameEventKind::Won, sizeMode_, moves_});
            }
            break;
        }
        case gmGameOverToBoard: {
            surface.Fill(surface.ColorMatch(BackColor));
            ComputeFadeAlpha(tick);
            for (int row = 1; row <= Rows(); ++row)
                for (int col = 1; col <= Columns(); ++col)
                    if (back) surface.DrawAlpha(TileRect(CellAt(col, row)), *back, 0, 256 - fadeAlpha_);
            if (over) surface.DrawAlpha(whole, *over, 0, fadeAlpha_);
            if (fadeAlpha_ <= 0) gameMode_ = gmPlaying;
            break;
        }
        default:
            break;
    }
}

void Game::DrawTitle(Surface& surface, bool FirstPass) {
    if (gameMode_ == drawnMode_) return;
    if (const auto* logo = BuiltInPicture(kGameLogo)) surface.Draw(0, 0, *logo, 0);
    if (!FirstPass) drawnMode_ = gameMode_;
}

void Game::DrawStatus(Surface& surface, bool FirstPass) {
    if (moves_ != shownMoves_) {
        const int w = surface.Width();
        const int h = surface.Height();
        surface.FillRect({0, h - kStatusHeight, w, h}, surface.ColorMatch(BackColor));
        Canvas& canvas = surface.GetCanvas();
        canvas.SetBrushClear();
        canvas.SetFontSize(12);
        canvas.AddFontBold();
        canvas.SetFontColor(pictures::clBlack);
        const std::string text = kMovesText + std::to_string(moves_);
        // The black text goes first, one pixel right and down, so the white text lies over it as
        // over a shadow.
        canvas.TextOut(21, h - 23, text);
        canvas.SetFontColor(pictures::clWhite);
        canvas.TextOut(20, h - 24, text);
    }
    if (!FirstPass) shownMoves_ = moves_;
}

// Tells whether the cell counts as repainted, which DrawBoard uses to put the focus frame back. A
// tile at rest is skipped once LastDrawn equals its state; a turning one is drawn in every pass.
bool Game::DrawTile(Surface& surface, int col, int row, bool FirstPass, std::uint32_t tick) {
    if (col < 1 || col > kGridSize || row < 1 || row > kGridSize) return false;
    TTile& tile = CellAt(col, row);
    switch (tile.State) {
        case tsClosed:
            if (tile.LastDrawn == tsClosed) return false;
            if (const auto* back = TilePicture(0)) surface.StretchDraw(TileRect(tile), *back, 0);
            if (!FirstPass) tile.LastDrawn = tsClosed;
            return true;
        case tsMatched:
        case tsOpen:
            if (tile.LastDrawn == tile.State) return false;
            if (const auto* face = TilePicture(tile.PictureIndex)) surface.StretchDraw(TileRect(tile), *face, 0);
            if (!FirstPass) tile.LastDrawn = tile.State;
            return true;
        case tsOpening:
        case tsClosing: {
            // The side is chosen by the state on entry: a turn that completes
            // here is drawn once more as a turn, at full width.
            const bool opening = tile.State == tsOpening;
            // Turns move on in the first pass only, so both passes show the same width.
            if (FirstPass) AdvanceTurn(tile, tick);
            const bool narrowing = tile.Phase < 32;
            // A narrowing picture uncovers the board on both sides, which must be wiped; a
            // widening one covers what was there.
            if (narrowing) surface.FillRect(TileRect(tile), surface.ColorMatch(BackColor));
            // At Phase 10 an opening tile gives true != true, so the back shows; at 40 it gives
            // true != false and the face shows. A closing tile has it the other way round.
            const bool showFace = opening != narrowing;
            const auto* picture = TilePicture(showFace ? tile.PictureIndex : 0);
            const Rect turn = TurnRect(tile);
            if (picture && !turn.Empty()) surface.StretchDraw(turn, *picture, 0);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace zt::game

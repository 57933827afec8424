// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/FrameLoop.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace zt::game {
namespace {

// Draws the game one frame at a time, repainting what differs from its record of the last drawing.
// Frame takes in the board's changes, draws by game mode, presents, and then draws title or play a
// second time on the surface. In those two modes the record of what is drawn is completed in the
// second pass, so both passes paint the same change. Drawing also drives the game: turning tiles
// advance in the first pass, and a fade that has run out moves the board to its next mode.
constexpr const char* kGameLogo = "Game logo";
constexpr const char* kGameOver = "Game over";
// The strip cleared at the bottom of the surface before the status text is written; the text
// starts at its top edge.
constexpr int kStatusHeight = 24;

// The focus frame: a light band between two dark lines, the layout's
// kFocusOutside of it in the gap around the tile and the rest on the tile's
// edge. Dark shows on the faces, light on the backs and the board.
constexpr int kFocusWidth = 6;
constexpr TColor kFocusDark = pictures::clBlack;
constexpr TColor kFocusLight = 0x0000D8FF;  // red 255, green 216, blue 0

}  // namespace

FrameLoop::FrameLoop(Board& board, const pictures::TPictureCollection& tileImages,
                     const pictures::TPictureCollection& imageList, GameEvents events)
    : board_(board), tileImages_(tileImages), imageList_(imageList), events_(std::move(events)) {}

// Looks at changes the board still holds, so that the getters below can answer between a deal and
// the next frame as if CatchUp had already run.
bool FrameLoop::Pending(ChangeKind kind) const {
    const Changes& pending = board_.PendingChanges();
    return std::any_of(pending.begin(), pending.end(), [kind](const Change& c) { return c.Kind == kind; });
}

std::int32_t FrameLoop::FadeAlpha() const { return Pending(ChangeKind::Dealt) ? 256 : fadeAlpha_; }

std::int32_t FrameLoop::ShownMoves() const { return Pending(ChangeKind::Dealt) ? -1 : shownMoves_; }

std::optional<TGameMode> FrameLoop::DrawnMode() const {
    // A stop during the title fade leaves the title marked over a half-faded
    // screen: it is drawn again.
    if (Pending(ChangeKind::Stopped) && drawnMode_ == gmTitle) return std::nullopt;
    return drawnMode_;
}

// Tells whether another frame would draw something new. Its tests mirror the conditions under
// which the drawing methods paint, so a new marker there needs a test here.
bool FrameLoop::Moving() const {
    if (Pending(ChangeKind::Dealt)) return true;
    switch (board_.GameMode()) {
        case gmTitle: return DrawnMode() != gmTitle;
        case gmGameOver: return !gameOverShown_ || gameOverTimeShown_ != timeShown_;
        case gmPlaying: break;
        default: return true;
    }
    // shownSeconds_ is -1 while the time is hidden, so the last test notices the time being
    // switched on or off. It does not notice a second passing.
    if (drawnMode_ != gmPlaying || shownMoves_ != board_.Moves() || timeShown_ != (shownSeconds_ >= 0)) return true;
    const bool shown = board_.FocusShown() && board_.OnBoard(board_.FocusCol(), board_.FocusRow());
    // 0 stands for no frame drawn, the same value DrawBoard stores.
    if (drawnFocusCol_ != (shown ? board_.FocusCol() : 0) || drawnFocusRow_ != (shown ? board_.FocusRow() : 0))
        return true;
    for (int row = 1; row <= board_.Rows(); ++row) {
        for (int col = 1; col <= board_.Columns(); ++col) {
            const TTile& tile = board_.Tile(col, row);
            if (tile.State == tsOpening || tile.State == tsClosing || tile.LastDrawn != tile.State) return true;
        }
    }
    return false;
}

// Moves the board's changes into taken_, in order, and adjusts the drawing record on the way. They
// stay there for TakeChanges, so a frame that runs first loses none of them.
void FrameLoop::CatchUp() {
    for (const Change& change : board_.TakeChanges()) {
        switch (change.Kind) {
            case ChangeKind::Stopped:
                if (drawnMode_ == gmTitle) drawnMode_.reset();
                break;
            case ChangeKind::Dealt:
                // The new board's screen is drawn from scratch.
                fadeAlpha_ = 256;
                // No move count equals -1, so the status is written again even though the new game
                // starts at 0. Column and row 0 keep LeaveFocus from erasing a frame the new
                // screen does not have.
                shownMoves_ = -1;
                drawnFocusCol_ = 0;
                drawnFocusRow_ = 0;
                break;
            default: break;
        }
        taken_.push_back(change);
    }
}

Changes FrameLoop::TakeChanges() {
    CatchUp();
    return std::exchange(taken_, {});
}

// Index 0 is the back. An index outside the collection gives null, and the drawing methods then
// leave that picture out.
const pictures::TPictureCollectionItem* FrameLoop::TilePicture(int index) const {
    if (index < 0 || index >= tileImages_.Count()) return nullptr;
    return &tileImages_.Item(index);
}

const pictures::TPictureCollectionItem* FrameLoop::BuiltInPicture(const char* name) const {
    const int index = imageList_.Find(name);
    return index < 0 ? nullptr : &imageList_.Item(index);
}

void FrameLoop::ComputeFadeAlpha(std::uint32_t tick) {
    // One step is 16 ms, so a fade takes 256 steps or 4096 ms. After 1000 ms there are 62 steps
    // and the alpha is 194. The unsigned difference holds across the tick counter's wrap-around.
    const std::uint32_t steps = (tick - board_.FadeStart()) >> 4;
    fadeAlpha_ = steps >= 256 ? 0 : 256 - static_cast<std::int32_t>(steps);
}

// For a surface whose contents are gone: with these values the title, the status and every tile
// count as not yet drawn.
void FrameLoop::ResetDrawnMarkers() {
    drawnMode_.reset();
    shownMoves_ = -1;
    drawnFocusCol_ = 0;
    drawnFocusRow_ = 0;
    board_.ForgetDrawn();
}

void FrameLoop::Frame(Surface& surface, std::uint32_t tick) {
    lastTick_ = tick;
    // Done before the surface is asked, so changes are taken in even when nothing can be drawn.
    CatchUp();
    switch (surface.CheckReady()) {
        case SurfaceState::NotReady: return;
        case SurfaceState::Restored: ResetDrawnMarkers(); break;
        case SurfaceState::Ready: break;
    }

    switch (board_.GameMode()) {
        case gmTitle: DrawTitle(surface, true); break;
        case gmPlaying: {
            // The mode is not marked as drawn in this pass, so the second pass fills the
            // background as well.
            const bool filled = drawnMode_ != gmPlaying;
            if (filled) surface.Fill(surface.ColorMatch(BackColor));
            DrawBoard(surface, true, filled, tick);
            DrawStatus(surface, true, tick);
            break;
        }
        case gmGameOver:
            if (const auto* over = BuiltInPicture(kGameOver)) surface.Draw(0, 0, *over, 0);
            // How the game went, for a player who asked for the time: in the
            // corner the picture leaves free.
            if (timeShown_) DrawStatusText(surface, StatusText(tick), 12);
            gameOverTimeShown_ = timeShown_;
            gameOverShown_ = true;
            break;
        case gmTitleToBoard:
        case gmBoardToGameOver:
        case gmGameOverToBoard: DrawFade(surface, tick); break;
    }
    surface.ReleaseCanvas();
    surface.Present();

    // The end of a won game may have opened dialogs inside DrawFade, with
    // frames of their own running meanwhile: read the mode afresh.
    switch (board_.GameMode()) {
        case gmTitle: DrawTitle(surface, false); break;
        case gmPlaying: {
            const bool filled = drawnMode_ != gmPlaying;
            if (filled) {
                surface.Fill(surface.ColorMatch(BackColor));
                drawnMode_ = board_.GameMode();
            }
            DrawBoard(surface, false, filled, tick);
            DrawStatus(surface, false, tick);
            break;
        }
        default: break;
    }
    surface.ReleaseCanvas();
}

void FrameLoop::DrawBoard(Surface& surface, bool FirstPass, bool filled, std::uint32_t tick) {
    // LeaveFocus must stand first in the condition, or a filled background would skip it. It must
    // also run before the tiles, since it marks the tile under the old frame to be drawn again.
    const bool moved = LeaveFocus(surface) || filled;
    bool focusedDrawn = false;
    for (int row = 1; row <= board_.Rows(); ++row) {
        for (int col = 1; col <= board_.Columns(); ++col) {
            const bool drawn = DrawTile(surface, col, row, FirstPass, tick);
            if (drawn && col == board_.FocusCol() && row == board_.FocusRow()) focusedDrawn = true;
        }
    }
    // A tile drawn under the frame covered its inner half.
    const bool shown = board_.FocusShown() && board_.OnBoard(board_.FocusCol(), board_.FocusRow());
    if (shown && (moved || focusedDrawn)) DrawFocus(surface);
    // Stored after the second pass; stored earlier, that pass would see no move and leave the old
    // frame standing.
    if (!FirstPass) {
        drawnFocusCol_ = shown ? board_.FocusCol() : 0;
        drawnFocusRow_ = shown ? board_.FocusRow() : 0;
    }
}

// Returns true whenever the frame has to appear, move or vanish. A frame that just appears has no
// old place to erase: the drawn cell is 0, 0, which is not on the board.
bool FrameLoop::LeaveFocus(Surface& surface) {
    const bool shown = board_.FocusShown() && board_.OnBoard(board_.FocusCol(), board_.FocusRow());
    const int wantedCol = shown ? board_.FocusCol() : 0;
    const int wantedRow = shown ? board_.FocusRow() : 0;
    if (drawnFocusCol_ == wantedCol && drawnFocusRow_ == wantedRow) return false;
    if (board_.OnBoard(drawnFocusCol_, drawnFocusRow_)) {
        surface.FillRect(board_.Layout().FocusRect(drawnFocusCol_, drawnFocusRow_), surface.ColorMatch(BackColor));
        // The frame overlaps the tile's edge, so erasing it damages the tile.
        board_.SetLastDrawn(drawnFocusCol_, drawnFocusRow_, tsUndrawn);
    }
    return true;
}

void FrameLoop::DrawFocus(Surface& surface) {
    const Rect r = board_.Layout().FocusRect(board_.FocusCol(), board_.FocusRow());
    // Four sides of a band width wide, inset from r's edge.
    auto band = [&](int inset, int width, std::uint32_t pixel) {
        const int l = r.Left + inset, t = r.Top + inset, rt = r.Right - inset, b = r.Bottom - inset;
        surface.FillRect({l, t, rt, t + width}, pixel);
        surface.FillRect({l, b - width, rt, b}, pixel);
        // The sides run between the top and bottom strips, so the four rectangles do not overlap.
        surface.FillRect({l, t + width, l + width, b - width}, pixel);
        surface.FillRect({rt - width, t + width, rt, b - width}, pixel);
    };
    // The dark band is 6 wide; the light one, 4 wide and inset by 1, covers its middle and leaves
    // a dark line of 1 pixel on either side.
    band(0, kFocusWidth, surface.ColorMatch(kFocusDark));
    band(1, kFocusWidth - 2, surface.ColorMatch(kFocusLight));
}

void FrameLoop::DrawFade(Surface& surface, std::uint32_t tick) {
    using enum FadeLayer;
    switch (board_.GameMode()) {
        case gmTitleToBoard:
            if (DrawFade(surface, tick, {true, {Logo, true}, {Backs, false}})) {
                board_.EndFade();
                fadeAlpha_ = 256;
            }
            break;
        case gmBoardToGameOver:
            if (DrawFade(surface, tick, {false, {Faces, true}, {GameOver, false}})) {
                // The mode must change before the event goes out, because frames nested in its
                // dialogs have to find the game-over screen and not start this fade's end again.
                board_.EndFade();
                // Makes Moving ask for a frame until the game-over screen has been drawn.
                gameOverShown_ = false;
                if (events_) events_({GameEventKind::Won, board_.SizeMode(), board_.Moves()});
            }
            break;
        case gmGameOverToBoard:
            if (DrawFade(surface, tick, {true, {Backs, false}, {GameOver, true}})) board_.EndFade();
            break;
        default: break;
    }
}

bool FrameLoop::DrawFade(Surface& surface, std::uint32_t tick, const Fade& fade) {
    if (fade.Filled) surface.Fill(surface.ColorMatch(BackColor));
    // Worked out once, before both layers, so that they use the same instant.
    ComputeFadeAlpha(tick);
    DrawFadeLayer(surface, fade.Under);
    DrawFadeLayer(surface, fade.Over);
    // True on the frame that shows the outgoing layer at 0 and the incoming one at 256.
    return fadeAlpha_ <= 0;
}

void FrameLoop::DrawFadeLayer(Surface& surface, const FadePart& part) {
    // The two layers' alphas add up to 256: after 64 steps the outgoing one has 192 and the
    // incoming one 64.
    const std::int32_t alpha = part.Outgoing ? fadeAlpha_ : 256 - fadeAlpha_;
    switch (part.Layer) {
        case FadeLayer::Logo:
            if (const auto* logo = BuiltInPicture(kGameLogo))
                surface.DrawAlpha({0, 0, logo->CellWidth(), logo->CellHeight()}, *logo, 0, alpha);
            break;
        case FadeLayer::GameOver:
            if (const auto* over = BuiltInPicture(kGameOver))
                surface.DrawAlpha({0, 0, surface.Width(), surface.Height()}, *over, 0, alpha);
            break;
        case FadeLayer::Backs:
        case FadeLayer::Faces:
            for (int row = 1; row <= board_.Rows(); ++row) {
                for (int col = 1; col <= board_.Columns(); ++col) {
                    // Backs share picture 0, while faces use the picture dealt to each cell.
                    const int index = part.Layer == FadeLayer::Backs ? 0 : board_.Tile(col, row).PictureIndex;
                    if (const auto* picture = TilePicture(index))
                        surface.DrawAlpha(TileRect(col, row), *picture, 0, alpha);
                }
            }
            break;
    }
}

void FrameLoop::DrawTitle(Surface& surface, bool FirstPass) {
    // The first pass draws without marking, so the second gets past this test too; after that the
    // title is left alone until the mark changes.
    if (board_.GameMode() == drawnMode_) return;
    if (const auto* logo = BuiltInPicture(kGameLogo)) surface.Draw(0, 0, *logo, 0);
    if (!FirstPass) drawnMode_ = board_.GameMode();
}

std::string FrameLoop::StatusText(std::uint32_t tick) const {
    std::string text = movesText_ + std::to_string(board_.Moves());
    if (!timeShown_) return text;
    const std::uint32_t seconds = board_.PlayTime(tick) / 1000;
    char clock[32];
    // Hours appear from 3600 seconds on: 65 seconds read 1:05 and 3725 read 1:02:05. The largest
    // tick count gives 1193 hours, well inside the buffer.
    if (seconds >= 3600) {
        std::snprintf(clock, sizeof clock, "    %u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
    } else {
        std::snprintf(clock, sizeof clock, "    %u:%02u", seconds / 60, seconds % 60);
    }
    return text + clock;
}

// -1 for a hidden time differs from 0, the time before the first turn. The signed 64-bit type
// holds it beside every unsigned value.
std::int64_t FrameLoop::ShownSeconds(std::uint32_t tick) const {
    return timeShown_ ? static_cast<std::int64_t>(board_.PlayTime(tick) / 1000) : -1;
}

void FrameLoop::DrawStatusText(Surface& surface, const std::string& text, int top) {
    Canvas& canvas = surface.GetCanvas();
    canvas.SetBrushClear();
    canvas.SetFontSize(12);
    canvas.AddFontBold();
    canvas.SetFontColor(pictures::clBlack);
    // The black copy, one pixel right and down, is the shadow and must come first so that the
    // white text lies on top.
    canvas.TextOut(21, top + 1, text);
    canvas.SetFontColor(pictures::clWhite);
    canvas.TextOut(20, top, text);
}

void FrameLoop::DrawStatus(Surface& surface, bool FirstPass, std::uint32_t tick) {
    if (board_.Moves() != shownMoves_ || ShownSeconds(tick) != shownSeconds_) {
        // The text is written with a clear brush, so the old text would show through unless the
        // strip is filled first.
        surface.FillRect({0, surface.Height() - kStatusHeight, surface.Width(), surface.Height()},
                         surface.ColorMatch(BackColor));
        DrawStatusText(surface, StatusText(tick), surface.Height() - 24);
    }
    if (!FirstPass) {
        shownMoves_ = board_.Moves();
        shownSeconds_ = ShownSeconds(tick);
    }
}

// Returns whether the tile's place was painted, which DrawBoard needs to know to put the focus
// frame back on top.
bool FrameLoop::DrawTile(Surface& surface, int col, int row, bool FirstPass, std::uint32_t tick) {
    if (col < 1 || col > kGridSize || row < 1 || row > kGridSize) return false;
    const TTile& tile = board_.Tile(col, row);
    switch (tile.State) {
        case tsClosed:
            if (tile.LastDrawn == tsClosed) return false;
            if (const auto* back = TilePicture(0)) surface.StretchDraw(TileRect(col, row), *back, 0);
            if (!FirstPass) board_.SetLastDrawn(col, row, tsClosed);
            return true;
        case tsMatched:
        case tsOpen:
            // Compared by state, not by picture: an open tile that becomes matched is drawn once
            // more with the same face.
            if (tile.LastDrawn == tile.State) return false;
            if (const auto* face = TilePicture(tile.PictureIndex)) surface.StretchDraw(TileRect(col, row), *face, 0);
            if (!FirstPass) board_.SetLastDrawn(col, row, tile.State);
            return true;
        case tsOpening:
        case tsClosing: {
            // The side is chosen by the state on entry: a turn that completes
            // here is drawn once more as a turn, at full width.
            const bool opening = tile.State == tsOpening;
            // Advancing in one pass keeps a turn to one step a frame. The tile is a reference into
            // the board, so the phase and width read below are the new ones.
            if (FirstPass) board_.AdvanceTurn(col, row, tick);
            const bool narrowing = tile.Phase < 32;
            // A narrowing picture no longer covers the tile's edges, so what was there is cleared
            // first.
            if (narrowing) surface.FillRect(TileRect(col, row), surface.ColorMatch(BackColor));
            // The side changes at phase 32, where the tile is edge-on. An opening tile shows its
            // back at phase 20 and its face at phase 40; a closing one the reverse.
            const bool showFace = opening != narrowing;
            const auto* picture = TilePicture(showFace ? tile.PictureIndex : 0);
            const Rect turn = board_.Layout().TurnRect(col, row, tile.TurnWidth);
            if (picture && !turn.Empty()) surface.StretchDraw(turn, *picture, 0);
            // LastDrawn keeps the state from before the turn, so the tile at rest differs from it
            // and is drawn again in full.
            return true;
        }
        default: return false;
    }
}

}  // namespace zt::game

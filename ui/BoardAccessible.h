// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board for screen readers: the drawing surface read as a table of its
// tiles, each cell named by its place and by what it shows, and pressed
// through its action as the keyboard presses it. The move count is the
// table's description. The window hands over what each operation changed
// (the board's Changes) and the table tells assistive technology: the
// focused tile's turn as that cell's focus, found pairs, pairs turned back,
// the end of the game and refused presses as short notifications.
#include <QAccessibleWidget>
#include <QString>

#include "game/Board.h"
#include "game/Changes.h"

class QAccessibleEvent;

namespace zt::ui {

class DrawSurface;

// Where the board's announcements go: to assistive technology through Qt,
// unless the window is given another sink (a test standing in for a screen
// reader: offscreen, Qt never reports one).
class AnnouncementSink {
public:
    virtual ~AnnouncementSink() = default;
    // A screen reader listens; nothing is looked at while none does.
    virtual bool Listens() const;
    virtual void Tell(QAccessibleEvent* event);
};

// What the table reads and does: the window that holds the board gives it.
class BoardSource {
public:
    virtual ~BoardSource() = default;
    // nullptr before the board exists.
    virtual const game::Board* CurrentBoard() const = 0;
    // The name of the tile picture at index; empty when there is none.
    virtual QString FaceName(int pictureIndex) const = 0;
    // The status line's text, the move count in the window's language.
    virtual QString StatusText() const = 0;
    // Why no game can start (no pictures), in place of the title's hint;
    // empty while one can.
    virtual QString NoGameReason() const { return {}; }
    // A press on the tile at (col, row), the keyboard's press.
    virtual void PressTile(int col, int row) = 0;
    virtual AnnouncementSink& Announcements() const = 0;
};

// The board's accessible name, translated in the context zt::ui::BoardAccessible.
inline constexpr const char* kBoardName = QT_TRANSLATE_NOOP("zt::ui::BoardAccessible", "Игровое поле");
// The object name of the window's sizeless widget that reads as its status bar.
inline constexpr const char* kStatusBarName = "BoardStatusBar";

// "ряд 2, колонка 3: закрыта", "…: открыта: звезда", "…: угадана: звезда".
// A tile turning up already reads as open and one turning back as closed:
// the press has decided it.
QString CellName(const game::Board& board, int col, int row, const QString& faceName);

// The board's text for a screen reader between tiles: the status line in
// play, what Space does on the title and game-over screens.
QString BoardDescription(const game::Board& board, const QString& statusText, const QString& noGameReason = {});

// The status bar's reading: in play the move count with the pairs found and
// left, otherwise the board's description.
QString BoardStatus(const game::Board& board, const QString& statusText, const QString& noGameReason = {});

// "Новая игра, 4 × 4": columns by rows.
QString NewGameText(const game::Board& board);

// A short message on widget's window for assistive technology (the board's
// own notice when widget is the board).
void AnnounceNotice(QWidget* widget, const QString& text, AnnouncementSink& sink);

// Why a press did nothing, for the player who cannot see the tiles turn or
// the board fade in.
QString RefusalText(game::Refusal why);

// Makes every DrawSurface whose window is a BoardSource read as the table;
// once per program, before the first query.
void InstallBoardAccessible();

// Tells the window's sink what changes did to the board on surface, and what
// the table reads differently since the last call (its size, the move count,
// the focused cell); tellRefusals: refused presses say why.
void AnnounceBoard(DrawSurface* surface, const game::Changes& changes, bool tellRefusals);

}  // namespace zt::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board for screen readers: the drawing surface read as a table of its
// tiles, each cell named by its place and by what it shows, and pressed
// through its action as the keyboard presses it. The move count is the
// table's description. The window says when the game may have changed and
// the table tells assistive technology what did: the focused tile's turn as
// that cell's focus, found pairs, pairs turned back, the end of the game and
// presses the rules ignore as short notifications.
#include <QAccessibleWidget>
#include <QString>

#include "game/Board.h"

namespace zt::ui {

class DrawSurface;

// What the table reads and does: the window that holds the board gives it.
class BoardSource {
public:
    virtual ~BoardSource() = default;
    // nullptr before the board exists.
    virtual const game::Board* CurrentBoard() const = 0;
    // The name of the tile picture at index; empty when there is none.
    virtual QString FaceName(int pictureIndex) const = 0;
    // A press on the tile at (col, row), the keyboard's press.
    virtual void PressCell(int col, int row) = 0;
};

inline constexpr const char* kBoardName = "Игровое поле";

// "ряд 2, колонка 3: закрыта", "…: открыта: звезда", "…: угадана: звезда".
// A tile turning up already reads as open and one turning back as closed:
// the press has decided it.
QString CellName(const game::Board& board, int col, int row, const QString& faceName);

// The board's text for a screen reader between tiles: the move count in
// play, what Space does on the title and game-over screens.
QString BoardDescription(const game::Board& board);

// Why a press on the focused tile did nothing, for the player who cannot see
// the tiles turn or the board fade in; empty when there is nothing to say.
QString IgnoredPressReason(const game::Board& board);

// Makes every DrawSurface whose window is a BoardSource read as the table;
// once per program, before the first query.
void InstallBoardAccessible();

// Tells assistive technology what changed on board since the last call: the
// cells' names, the move count, the focused cell, a new board; pressed: the
// call follows a press, and a press that changed nothing says why. Nothing is
// looked at while no assistive technology listens.
void AnnounceBoard(DrawSurface* board, bool pressed = false);

// A screen reader listens, or a test stands in for one (ListenToBoardForTest).
bool AssistiveTechnologyListens();

// For tests only: the board's announcements go to listener, whether or not
// a screen reader is there; nullptr gives them back to the platform.
// It stays: offscreen, QAccessible::isActive() is never true, so nothing would be announced.
using BoardListener = void (*)(QAccessibleEvent* event);
void ListenToBoardForTest(BoardListener listener);

}  // namespace zt::ui

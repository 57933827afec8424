// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's sizes: the board at a percentage of 640 x 480, in steps, as
// large as the screen's free area takes.
#include <QSize>

namespace zt::ui {

// 100, 125, 150, 200, 250, 300, then every 100 up to records::kMaxZoom.
int NextZoom(int percent);
// The step below percent; 100 stays 100.
int PreviousZoom(int percent);
// The board's widget size at percent: 640 x 480 times percent / 100.
QSize ZoomedBoardSize(int percent);
// The largest zoom, at most wanted, whose window fits the available area:
// wanted itself when it fits, else the largest step below it that does, and
// never below 100. chrome is what the window adds to the board (menu bar
// and frame).
int FittingZoom(int wanted, QSize chrome, QSize available);

}  // namespace zt::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player on the keyboard alone needs from the window's menus and
// dialogs: a disabled item is reached and read as unavailable (the mouse
// still passes over it), moving between menus keeps the focus in the menu
// bar, and when a menu or a dialog is done, by whatever path, the board has
// the focus again and says so.
class QMenu;
class QMenuBar;
class QWidget;

namespace zt::ui {

class AnnouncementSink;

// Once per window: board is where the focus goes back.
void InstallKeyboardReach(QWidget* window, QMenuBar* menuBar, QWidget* board, AnnouncementSink& sink);

// F10: menu opens from the menu bar on its first item, the focus in the bar.
void OpenMenuByKey(QMenuBar* menuBar, QMenu* menu);

}  // namespace zt::ui

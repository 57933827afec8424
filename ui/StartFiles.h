// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data files around the main window's start and end, wherever the
// records' paths put them.
#include <string>

namespace zt::ui {

class TfrmMain;

// Loads the tiles the settings name: the bundled library when they name
// none, a relative name from the settings file's folder. LibName keeps the
// text the settings hold, so an empty or relative name is saved back as it
// was. Failures pass out as from TfrmMain::LoadTiles.
void LoadStartTiles(TfrmMain& main, const std::string& settingsPath, const std::string& bundledLibrary);

// The XDG folders of an installed game's data files, made before its first
// save; paths the game did not choose itself are left as they are.
void CreateDataFolders(const std::string& settingsPath, const std::string& recordsPath);

}  // namespace zt::ui

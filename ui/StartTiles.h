// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile library the main window starts with, wherever the records' paths
// put the settings.
#include <string>

namespace zt::records {
class Session;
}

namespace zt::ui {

class TfrmMain;

// Loads the tiles the settings name: the bundled library when they name
// none, a relative name from the settings file's folder. LibName keeps the
// text the settings hold, so an empty or relative name is saved back as it
// was. Failures pass out as from TfrmMain::LoadTiles.
void LoadStartTiles(TfrmMain& main, records::Session& session, const std::string& bundledLibrary);

struct StartRequest;
// What the command line asked, done as the player would through the menu:
// the library opened as by "Картинки..." (a relative path from the current
// folder), then the preset chosen and a game started.
void ApplyStartRequest(TfrmMain& main, const StartRequest& start);

}  // namespace zt::ui

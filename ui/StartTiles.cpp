// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartTiles.h"

#include "records/Paths.h"
#include "records/Session.h"
#include "ui/Main.h"

namespace zt::ui {

void LoadStartTiles(TfrmMain& main, records::Session& session, const std::string& bundledLibrary) {
    std::string& libName = session.CurrentSettings().LibName;
    const std::string stored = libName;
    const std::string path = records::LibraryToOpen(stored, session.SettingsPath(), bundledLibrary);
    main.LoadTiles(path);
    if (libName == path) libName = stored;
}

}  // namespace zt::ui

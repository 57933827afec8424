// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartTiles.h"

#include <QAction>
#include <filesystem>
#include <system_error>

#include "records/Paths.h"
#include "records/Session.h"
#include "ui/CommandLine.h"
#include "ui/Main.h"

namespace zt::ui {

// Brings the main window to its starting state: the tile library the settings name, and what a
// start request asks for on top. Both go through the window's own methods and menu actions.
// libName is a reference into the session's settings, so a change LoadTiles makes to that field is
// seen here, and the stored text is put back only if the field then holds the resolved path.
void LoadStartTiles(TfrmMain& main, records::Session& session, const std::string& bundledLibrary) {
    std::string& libName = session.CurrentSettings().LibName;
    const std::string stored = libName;
    const std::string path = records::LibraryToOpen(stored, session.SettingsPath(), bundledLibrary);
    main.LoadTiles(path);
    if (libName == path) libName = stored;
}

void ApplyStartRequest(TfrmMain& main, const StartRequest& start) {
    const MainControls ui = main.Controls();
    if (!start.Library.empty()) {
        // The settings keep it, and a relative name there means the settings' folder.
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(start.Library, ec);
        // If no absolute path can be made, the name is passed on as given. Normalizing works on
        // the text alone: /a/b/../c becomes /a/c.
        main.OpenLibrary(ec ? start.Library : absolute.lexically_normal().string());
    }
    QAction* const presets[] = {ui.mnuEasy, ui.mnuMedium, ui.mnuHard};
    // Checked after the library is opened: a preset outside 0 to 2 leaves the menu untouched but
    // does not hold back the library.
    if (start.Preset < 0 || start.Preset >= 3) return;
    presets[start.Preset]->trigger();
    if (ui.mnuNew->isEnabled()) ui.mnuNew->trigger();
}

}  // namespace zt::ui

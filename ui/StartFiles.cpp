// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartFiles.h"

#include "records/Paths.h"
#include "ui/Main.h"

namespace zt::ui {

void LoadStartTiles(TfrmMain& main, const std::string& settingsPath, const std::string& bundledLibrary) {
    const std::string stored = main.LibName;
    const std::string path = records::LibraryToOpen(stored, settingsPath, bundledLibrary);
    main.LoadTiles(path);
    if (main.LibName == path) main.LibName = stored;
}

void CreateDataFolders(const std::string& settingsPath, const std::string& recordsPath) {
    // Only the XDG folders of an installed game may be missing; any other
    // missing folder is a save failure to report.
    const records::DataLocations& where = records::CurrentDataLocations();
    if (where.portable) return;
    if (settingsPath == where.settingsPath) records::CreateParentFolders(settingsPath);
    if (recordsPath == where.recordsPath) records::CreateParentFolders(recordsPath);
}

}  // namespace zt::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the data files live, chosen by how the game is laid out, never by
// who runs it: a build or an unpacked copy has the bundled library beside the
// executable and keeps its files there too (portable); an installed copy has
// it in <prefix>/share/zantrope and keeps the settings in
// $XDG_CONFIG_HOME/zantrope and the best-players tables in
// $XDG_DATA_HOME/zantrope, for root as for anyone.
#include <string>

namespace zt::records {

inline constexpr const char* kSettingsName = "Quorvel.ini";
inline constexpr const char* kRecordsName = "Quorvel.cnf";
inline constexpr const char* kBundledLibraryName = "Zantrope.dxg";
inline constexpr const char* kDataFolderName = "zantrope";

// What the choice depends on; CurrentEnvironment() reads it from the system.
struct Environment {
    std::string ProgramDir;             // absolute folder of the executable
    bool LibraryBesideProgram = false;  // ProgramDir holds the bundled library
    std::string InstalledDataDir;       // <prefix>/share/zantrope as seen from ProgramDir
    bool LibraryInstalled = false;      // InstalledDataDir holds the bundled library
    std::string Home;                   // empty when unknown
    std::string XdgConfigHome;          // as set; empty when unset
    std::string XdgDataHome;
};

struct DataLocations {
    bool Portable = true;
    std::string SettingsPath;
    std::string RecordsPath;
    std::string BundledLibrary;
};

// Installed when the bundled library lies in the installed data folder and
// not beside the program; otherwise portable. An installed copy uses the XDG
// folders; a relative XDG variable is ignored.
DataLocations ChooseDataLocations(const Environment& env);
Environment CurrentEnvironment();
// Chosen once per run, on first use.
const DataLocations& CurrentDataLocations();

// Folder of the running executable; "." when the system cannot tell.
std::string ProgramDir();
std::string SettingsPath();        // CurrentDataLocations().SettingsPath
std::string RecordsPath();         // CurrentDataLocations().RecordsPath
std::string BundledLibraryPath();  // CurrentDataLocations().BundledLibrary
// The player's data folder, where the best-players tables and the sets the
// game makes of photos are kept: beside the program when portable.
std::string DataFolder();

// The file to open for the settings' LibName: the bundled library when it is
// empty; a relative name is taken from the settings file's folder, so the
// game finds the same file whatever folder it was started from.
std::string LibraryToOpen(const std::string& libName, const std::string& settingsPath,
                          const std::string& bundledLibrary);

// Creates the folder that holds `path` with its parents, as the first save of
// an installed game needs; the folders it makes are the user's alone (0700),
// those already there are left as they are. A failure is left to the save
// that follows.
void CreateParentFolders(const std::string& path);

}  // namespace zt::records

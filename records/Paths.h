// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the data files live. A build, or a copy in a folder the player owns,
// keeps them beside the executable (portable); an installed copy, whose folder
// the player cannot write, keeps the settings in $XDG_CONFIG_HOME/zantrope and
// the best-players tables in $XDG_DATA_HOME/zantrope.
#include <string>

namespace zt::records {

inline constexpr const char* kSettingsName = "Quorvel.ini";
inline constexpr const char* kRecordsName = "Quorvel.cnf";
inline constexpr const char* kBundledLibraryName = "Zantrope.dxg";
inline constexpr const char* kDataFolderName = "zantrope";

// What the choice depends on; CurrentEnvironment() reads it from the system.
struct Environment {
    std::string ProgramDir;              // absolute folder of the executable
    bool ProgramDirWritable = false;
    bool SettingsBesideProgram = false;  // ProgramDir holds a Quorvel.ini
    bool LibraryBesideProgram = false;   // ProgramDir holds the bundled library
    std::string InstalledDataDir;        // <prefix>/share/zantrope as seen from ProgramDir
    std::string Home;                    // empty when unknown
    std::string XdgConfigHome;           // as set; empty when unset
    std::string XdgDataHome;
};

struct DataLocations {
    bool Portable = true;
    std::string SettingsPath;
    std::string RecordsPath;
    std::string BundledLibrary;
};

// Portable when the program's folder is writable or already holds the
// settings; otherwise the XDG folders. A relative XDG variable is ignored.
DataLocations ChooseDataLocations(const Environment& env);
Environment CurrentEnvironment();
// Chosen once per run, on first use.
const DataLocations& CurrentDataLocations();

// Folder of the running executable; "." when the system cannot tell.
std::string ProgramDir();
std::string SettingsPath();        // CurrentDataLocations().SettingsPath
std::string RecordsPath();         // CurrentDataLocations().RecordsPath
std::string BundledLibraryPath();  // CurrentDataLocations().BundledLibrary

// The file to open for the settings' LibName: the bundled library when it is
// empty; a relative name is taken from the settings file's folder, so the
// game finds the same file whatever folder it was started from.
std::string LibraryToOpen(const std::string& libName, const std::string& settingsPath,
                          const std::string& bundledLibrary);

// Creates the folder that holds `path` with its parents, as the first save of
// an installed game needs. A failure is left to the save that follows.
void CreateParentFolders(const std::string& path);

}  // namespace zt::records

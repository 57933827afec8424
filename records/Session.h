// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data files of one run: read once before the windows exist, written
// after they are gone, so no window opens a box on its way out; the tables are
// written also as soon as a result is won, so that a crash or a kill cannot
// cost it. The callers show the failures; the files' own rules (atomic
// replace, the messages) stay with Settings and RecordsFile.
#include <chrono>
#include <string>
#include <vector>

#include "files/SaveLock.h"
#include "records/BestTables.h"
#include "records/Paths.h"
#include "records/Settings.h"

namespace zt::records {

// A data file that is there but could not be read at start: what kept it
// from being read, and its full path.
struct LoadProblem {
    SettingsProblem Kind = SettingsProblem::None;
    std::string Path;
    bool operator==(const LoadProblem&) const = default;
};

class Session {
public:
    // The files at these paths; a save makes no folder for them.
    Session(std::string settingsPath, std::string recordsPath);
    // The files where the game chose to keep them; the first save of an
    // installed game makes their XDG folders.
    explicit Session(const DataLocations& where);

    // Reads the settings, then the best-players tables. Missing or damaged
    // files give defaults silently; a settings file that exists but cannot be
    // read is told, naming it, so the player knows which file to mend.
    std::vector<LoadProblem> Load();
    // Writes the settings, then the tables, the tables also when the settings
    // fail. One message per failure, in that order, without the box's full stop.
    // The tables are merged into the file as it is now, so results another
    // copy of the game saved meanwhile are kept; a lock held longer than
    // `wait` fails the save.
    [[nodiscard]] std::vector<std::string> Save(std::chrono::milliseconds wait = files::SaveLock::kDefaultWait);
    // Writes the tables alone, at once, waiting at most kWinSaveWait for
    // the lock, so that a win never holds up the window. The save empties
    // the won results, so Save() adds none of them twice and writes the same
    // bytes as it would have without this one. A failure keeps them for
    // Save() to write and report; false then.
    bool SaveWonResults();
    static constexpr std::chrono::milliseconds kWinSaveWait{250};

    // Until they are saved, the results won are kept beside the records
    // file too ("<file>.won.<process>"), however the run ends; a later run
    // takes over those of runs that are gone, the player's own only, and
    // saves them with its own.
    std::string WonResultsPath() const;

    const std::string& SettingsPath() const { return settingsPath_; }
    const std::string& RecordsPath() const { return recordsPath_; }

    records::Settings& CurrentSettings() { return settings_; }
    const records::Settings& CurrentSettings() const { return settings_; }
    BestTableSet& BestTables() { return bestTables_; }
    const BestTableSet& BestTables() const { return bestTables_; }

private:
    void KeepWonResults();
    void ForgetWonResults();
    void TakeOverWonResults();
    void SaveTables(std::chrono::milliseconds wait);

    std::string settingsPath_;
    std::string recordsPath_;
    bool createFolders_ = false;
    records::Settings settings_;
    records::Settings asRead_;  // what Load() found
    BestTableSet bestTables_{};
    bool keptWon_ = false;                // WonResultsPath() written
    std::vector<std::string> takenOver_;  // those of runs gone, until saved
};

}  // namespace zt::records

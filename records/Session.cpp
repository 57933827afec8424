// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Session.h"

#include <exception>
#include <utility>

#include "files/FileNames.h"
#include "records/RecordsFile.h"

namespace zt::records {

Session::Session(std::string settingsPath, std::string recordsPath)
    : settingsPath_(std::move(settingsPath)), recordsPath_(std::move(recordsPath)) {}

Session::Session(const DataLocations& where)
    : settingsPath_(where.SettingsPath), recordsPath_(where.RecordsPath), createFolders_(!where.Portable) {}

std::vector<LoadProblem> Session::Load() {
    std::vector<LoadProblem> problems;
    LoadedSettings loaded = ReadSettingsFile(settingsPath_);
    settings_ = std::move(loaded.Values);
    asRead_ = settings_;
    if (loaded.Problem != SettingsProblem::None) problems.push_back({loaded.Problem, files::FullPath(settingsPath_)});
    bestTables_ = LoadBestTables(recordsPath_);
    return problems;
}

bool Session::SaveWonResults() {
    if (bestTables_.Won.empty()) return true;
    if (createFolders_) CreateParentFolders(recordsPath_);
    try {
        SaveBestTables(recordsPath_, bestTables_);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> Session::Save() {
    std::vector<std::string> failures;
    // A missing folder beside a portable game, or at a path given from
    // outside, stays a save failure to report.
    if (createFolders_) {
        CreateParentFolders(settingsPath_);
        CreateParentFolders(recordsPath_);
    }
    // A settings file that cannot be written is no reason to lose a new record.
    try {
        SaveSettings(settingsPath_, settings_, asRead_);
        asRead_ = settings_;
    } catch (const files::SaveError& e) {
        failures.push_back(e.Text());
    } catch (const std::exception& e) {
        failures.emplace_back(e.what());
    }
    try {
        SaveBestTables(recordsPath_, bestTables_);
    } catch (const files::SaveError& e) {
        failures.push_back(e.Text());
    } catch (const std::exception& e) {
        failures.emplace_back(e.what());
    }
    return failures;
}

}  // namespace zt::records

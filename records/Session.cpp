// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <string_view>
#include <utility>

#include "files/FileNames.h"
#include "files/RegularFile.h"
#include "files/SaveFile.h"
#include "records/Ranking.h"
#include "records/RecordsFile.h"

namespace zt::records {

namespace {

constexpr const char* kWonMark = ".won.";

}  // namespace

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
    TakeOverWonResults();
    return problems;
}

std::string Session::WonResultsPath() const { return recordsPath_ + kWonMark + std::to_string(::getpid()); }

void Session::KeepWonResults() {
    // Nothing to keep where no file can be made; the save then tries as ever.
    try {
        files::SaveFile file(WonResultsPath(), files::InPlace::Never);
        file.Open();
        file.Write(WonResultsBytes(bestTables_.Won));
        file.Commit();
        keptWon_ = true;
    } catch (const std::exception&) {
        return;
    }
    // Theirs are in ours now.
    for (const std::string& path : takenOver_) files::RealFileSystem().Remove(path);
    takenOver_.clear();
}

void Session::ForgetWonResults() {
    if (keptWon_) files::RealFileSystem().Remove(WonResultsPath());
    keptWon_ = false;
    for (const std::string& path : takenOver_) files::RealFileSystem().Remove(path);
    takenOver_.clear();
}

void Session::TakeOverWonResults() {
    files::FileSystem& fs = files::RealFileSystem();
    const std::string folder = files::FolderOf(recordsPath_);
    const std::string prefix = std::filesystem::path(recordsPath_).filename().string() + kWonMark;
    std::vector<std::string> names;
    if (fs.ListFolder(folder, names) != 0) return;
    std::sort(names.begin(), names.end());
    std::vector<BestResult> found;
    int claims = 0;
    for (const std::string& name : names) {
        if (!name.starts_with(prefix)) continue;
        // "<file>.won.PID", or "<file>.won.PID.N" once taken over by a run.
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const std::string_view digits = rest.substr(0, rest.find('.'));
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        const long pid = std::stol(std::string(digits));
        if (pid != ::getpid() && (fs.ProbeProcess(static_cast<pid_t>(pid)) == 0 || errno != ESRCH)) continue;
        const std::string path = (std::filesystem::path(folder) / name).string();
        struct stat st {};
        // Another user's file would put their results in the player's tables.
        if (fs.LinkStat(path, st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != fs.UserId()) continue;
        // Claimed by a rename, so two runs starting at once do not both take it.
        // Named after this run, which no other running copy can be; a name
        // left by a gone run of the same number is never written over.
        std::string claimed;
        struct stat taken {};
        do {
            claimed = WonResultsPath() + "." + std::to_string(claims++);
        } while (fs.LinkStat(claimed, taken) == 0);
        if (fs.Rename(path, claimed) != 0) continue;
        // One that cannot be read stays for a later run.
        const files::FileRead read = files::ReadRegularFile(claimed, kMaxRecordsBytes);
        if (read.Status != files::ReadStatus::Ok) continue;
        takenOver_.push_back(claimed);
        for (BestResult& result : ReadWonResults(read.Bytes)) found.push_back(std::move(result));
    }
    // As the game ranked them: shown in the tables now, saved with this run's.
    ReplayResults(bestTables_, found);
    bestTables_.Won.insert(bestTables_.Won.begin(), found.begin(), found.end());
}

void Session::SaveTables(std::chrono::milliseconds wait) {
    if (!bestTables_.Won.empty()) KeepWonResults();
    SaveBestTables(recordsPath_, bestTables_, files::RealFileSystem(), wait);
    ForgetWonResults();
}

bool Session::SaveWonResults() {
    if (bestTables_.Won.empty()) return true;
    if (createFolders_) CreateParentFolders(recordsPath_);
    try {
        SaveTables(kWinSaveWait);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> Session::Save(std::chrono::milliseconds wait) {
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
        SaveTables(wait);
    } catch (const files::SaveError& e) {
        // The player may think the results lost: they wait beside the file.
        const bool kept = keptWon_ && e.Step() == files::SaveStep::Locking;
        failures.push_back(kept ? e.Text() + "; the results won are kept for the next start" : e.Text());
    } catch (const std::exception& e) {
        failures.emplace_back(e.what());
    }
    return failures;
}

}  // namespace zt::records

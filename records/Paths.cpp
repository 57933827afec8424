// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

// Set by the build from the install folders: the data folder as a path from
// the folder of the installed executable (e.g. "../share").
#ifndef ZT_BIN_TO_DATA
#define ZT_BIN_TO_DATA "../share"
#endif

namespace zt::records {
namespace fs = std::filesystem;

namespace {

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return (fs::path(dir) / name).string();
}

// The XDG base folder: the variable when it holds an absolute path, else the
// default under the home folder.
std::string BaseFolder(const std::string& variable, const std::string& home, const char* fallback) {
    if (!variable.empty() && fs::path(variable).is_absolute()) return variable;
    if (home.empty()) return {};
    return Join(home, fallback);
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return found->pw_dir;
    return {};
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

DataLocations ChooseDataLocations(const Environment& env) {
    DataLocations where;
    where.BundledLibrary = env.LibraryBesideProgram || env.InstalledDataDir.empty()
                               ? Join(env.ProgramDir, kBundledLibraryName)
                               : Join(env.InstalledDataDir, kBundledLibraryName);
    const std::string config = BaseFolder(env.XdgConfigHome, env.Home, ".config");
    const std::string data = BaseFolder(env.XdgDataHome, env.Home, ".local/share");
    // Whether root or the folder's owner runs it, and whatever an earlier
    // version left beside it, an installed copy keeps its files in the home.
    // With nowhere else to go the files stay beside the program, and a save
    // there reports the folder it cannot write.
    const bool installed = env.LibraryInstalled && !env.LibraryBesideProgram;
    where.Portable = !installed || config.empty() || data.empty();
    if (where.Portable) {
        where.SettingsPath = Join(env.ProgramDir, kSettingsName);
        where.RecordsPath = Join(env.ProgramDir, kRecordsName);
    } else {
        where.SettingsPath = Join(Join(config, kDataFolderName), kSettingsName);
        where.RecordsPath = Join(Join(data, kDataFolderName), kRecordsName);
    }
    return where;
}

std::string ProgramDir() {
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return ".";
    return exe.parent_path().string();
}

Environment CurrentEnvironment() {
    Environment env;
    env.ProgramDir = ProgramDir();
    env.LibraryBesideProgram = IsFile(Join(env.ProgramDir, kBundledLibraryName));
    const fs::path data = fs::path(ZT_BIN_TO_DATA) / kDataFolderName;
    env.InstalledDataDir = (data.is_absolute() ? data : fs::path(env.ProgramDir) / data).lexically_normal().string();
    env.LibraryInstalled = IsFile(Join(env.InstalledDataDir, kBundledLibraryName));
    env.Home = HomeFolder();
    env.XdgConfigHome = Env("XDG_CONFIG_HOME");
    env.XdgDataHome = Env("XDG_DATA_HOME");
    return env;
}

const DataLocations& CurrentDataLocations() {
    static const DataLocations where = ChooseDataLocations(CurrentEnvironment());
    return where;
}

std::string SettingsPath() { return CurrentDataLocations().SettingsPath; }
std::string RecordsPath() { return CurrentDataLocations().RecordsPath; }
std::string BundledLibraryPath() { return CurrentDataLocations().BundledLibrary; }

std::string LibraryToOpen(const std::string& libName, const std::string& settingsPath,
                          const std::string& bundledLibrary) {
    if (libName.empty()) return bundledLibrary;
    const fs::path name(libName);
    if (name.is_absolute()) return libName;
    return (fs::path(settingsPath).parent_path() / name).string();
}

std::string DataFolder() {
    const std::string records = RecordsPath();
    const std::string::size_type slash = records.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : records.substr(0, slash);
}

void CreateParentFolders(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) return;
    // One level at a time, so that every folder made here gets 0700 and
    // none that exists is touched.
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

}  // namespace zt::records

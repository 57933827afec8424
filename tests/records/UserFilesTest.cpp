// SPDX-License-Identifier: GPL-3.0-or-later
// The data files and what the user may put in their place: nothing that is
// not a regular file is read or written over, let alone waited on, and one
// file failing does not stop the other. How a save treats the user's files
// (links, owners, permissions) is files/'s and tested there.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "files/RegularFile.h"
#include "records/RecordsFile.h"
#include "records/Session.h"
#include "records/Settings.h"
#include "tests/files/Fifo.h"
#include "tests/files/TempDir.h"

namespace zt::records {
namespace {

namespace fs = std::filesystem;
using files::SaveError;
using zt::testing::TempDir;
using zt::testing::WriteFile;

constexpr BoardSize smSmall = BoardSize::Small;

// The two data files and their saves.
struct DataFile {
    const char* name;
    std::function<void(const std::string& path)> save;
};

std::vector<DataFile> DataFiles() {
    return {
        {"Quorvel.ini",
         [](const std::string& path) {
             SaveSettings(path, Settings{"/new.dxg", 8, 8});
         }},
        {"Quorvel.cnf",
         [](const std::string& path) {
             BestTableSet tables;
             tables.Won.push_back({smSmall, "Новый", 10, true});
             SaveBestTables(path, tables);
         }},
    };
}

TEST(UserFilesTest, WhatIsNotARegularFileIsNeitherReadNorWrittenOver) {
    for (const DataFile& f : DataFiles()) {
        SCOPED_TRACE(f.name);
        TempDir dir;
        const std::string path = dir.File(f.name);
        zt::testing::MakeFifo(path);
        EXPECT_TRUE(zt::testing::EndsWithoutHelp(path, [&] { EXPECT_THROW(f.save(path), SaveError); }));
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));

        fs::remove(path);
        fs::create_directory(path);
        EXPECT_THROW(f.save(path), SaveError);
        EXPECT_TRUE(fs::is_directory(path));
    }
}

TEST(UserFilesTest, AFifoReadsAsAFileThatCannotBeOpened) {
    TempDir dir;
    const std::string cnf = dir.File("Quorvel.cnf");
    const std::string ini = dir.File("Quorvel.ini");
    zt::testing::MakeFifo(cnf);
    zt::testing::MakeFifo(ini);
    EXPECT_TRUE(zt::testing::EndsWithoutHelp(cnf, [&] {
        const BestTableSet tables = LoadBestTables(cnf);
        for (const BestTable& t : tables) EXPECT_TRUE(t.empty());
    }));
    EXPECT_TRUE(zt::testing::EndsWithoutHelp(ini, [&] {
        const LoadedSettings loaded = ReadSettingsFile(ini);
        EXPECT_EQ(loaded.Values.LibName, "");
        EXPECT_EQ(loaded.Values.Width, 4);
        EXPECT_EQ(loaded.Problem, SettingsProblem::Unreadable);
    }));
    EXPECT_EQ(files::ReadRegularFile(cnf, 100).Status, files::ReadStatus::Unreadable);
}

// The settings save and the records save stand apart: one failing does not
// keep the other from saving, and each failure has its own message.
TEST(UserFilesTest, RecordsAreSavedWhenTheSettingsSaveFails) {
    TempDir dir;
    const std::string ini = dir.File("Quorvel.ini");
    const std::string cnf = dir.File("Quorvel.cnf");
    fs::create_directory(ini);
    BestTableSet tables;
    tables.Won.push_back({smSmall, "Победитель", 12, true});

    std::vector<std::string> messages;
    for (const auto& save : std::vector<std::function<void()>>{
             [&] {
                 SaveSettings(ini, Settings{"/x.dxg", 4, 4});
             },
             [&] { SaveBestTables(cnf, tables); },
         }) {
        try {
            save();
        } catch (const SaveError& e) {
            messages.push_back(e.what());
        }
    }
    EXPECT_EQ(messages, std::vector<std::string>{"Unable to write to " + ini});
    ASSERT_EQ(TableOf(LoadBestTables(cnf), smSmall).size(), 1u);
    EXPECT_EQ(TableOf(LoadBestTables(cnf), smSmall)[0].Name, "Победитель");

    // Both failing: both messages, each naming its file.
    fs::remove(cnf);
    fs::create_directory(cnf);
    BestTableSet more;
    messages.clear();
    try {
        SaveSettings(ini, Settings{});
    } catch (const SaveError& e) {
        messages.push_back(e.what());
    }
    try {
        SaveBestTables(cnf, more);
    } catch (const SaveError& e) {
        messages.push_back(e.what());
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"Unable to write to " + ini, "Cannot create file " + cnf}));
}

// A damaged records file, or anything else under its name, gives the tables
// as far as they read, with no box, and is written anew at exit; its bytes
// are kept beside it first, in one copy however many runs find it so. A
// settings file keeps every line that is not one of our keys.
TEST(UserFilesTest, ADamagedFileIsKeptBesideAndWrittenAnew) {
    const std::string profile = "# ~/.profile\nif [ -n \"$BASH_VERSION\" ]; then\n    . \"$HOME/.bashrc\"\nfi\n";
    BestTableSet someone;
    someone[0].push_back({"Кто-то", 20});
    const std::string ours = BestTablesBytes(someone);
    std::string farCount = ours;
    farCount[0] = '\x10';
    farCount[1] = '\x27';  // 10000 rows, one there
    const struct {
        const char* what;
        std::string ini;  // empty: no file
        std::string cnf;
        std::size_t rowsRead;  // of the small table, as the file stands
        bool setAside;
    } cases[] = {
        {"a shell script", profile, profile, 1, true},
        {"a picture", "", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0'), 0, true},
        {"a negative count", "", std::string("\xff\xff\xff\xff", 4) + ours.substr(4), 0, true},
        {"bytes after the tables", "", ours + "tail", 1, true},
        {"a count far beyond its rows", "", farCount, 1, true},
        {"keys before any section", "PATH=/bin\n[Main]\nWidth=4\n", ours, 1, false},
        {"a line that is no key before the first section", "written by hand\r\n[Main]\r\nWidth=4\r\n", ours, 1, false},
        {"our own files", "; mine\n# too\n[Main]\nWidth=6\n\n[Other]\nx = 1\n", ours, 1, false},
        {"ours cut short", "[Main]\nWidth=6\nHei", ours.substr(0, 30), 0, true},
        {"empty files", "\n", std::string(), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string ini = dir.File("Quorvel.ini");
        const std::string cnf = dir.File("Quorvel.cnf");
        const std::string copy = cnf + ".damaged";
        if (!c.ini.empty()) WriteFile(ini, c.ini);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            WriteFile(cnf, c.cnf);
            Session session(ini, cnf);
            EXPECT_TRUE(session.Load().empty());
            EXPECT_EQ(TableOf(session.BestTables(), smSmall).size(), c.rowsRead);
            session.CurrentSettings() = Settings{"/x.dxg", 8, 8};
            session.BestTables().Won.push_back({smSmall, "Победитель", 12, true});
            EXPECT_EQ(session.Save(), std::vector<std::string>{});
            EXPECT_EQ(LoadSettings(ini).LibName, "/x.dxg");
            if (!c.ini.empty()) {
                // Every line of the file is still there, ours added after them.
                const std::string saved = zt::testing::ReadFile(ini);
                const auto main = c.ini.find("[Main]");
                EXPECT_EQ(saved.substr(0, main == std::string::npos ? c.ini.size() : main), c.ini.substr(0, main));
            }
            const BestTableSet saved = LoadBestTables(cnf);
            const BestTable& small = TableOf(saved, smSmall);
            ASSERT_FALSE(small.empty());
            EXPECT_TRUE(
                std::any_of(small.begin(), small.end(), [](const TBestRec& r) { return r.Name == "Победитель"; }));
            EXPECT_TRUE(session.BestTables().Won.empty());
            if (c.setAside) {
                EXPECT_EQ(zt::testing::ReadFile(copy), c.cnf);
            } else {
                EXPECT_FALSE(fs::exists(copy));
            }
        }
        std::vector<std::string> expected{"Quorvel.cnf", "Quorvel.ini"};
        if (c.setAside) expected.insert(expected.begin() + 1, "Quorvel.cnf.damaged");
        EXPECT_EQ(dir.Entries(), expected);
    }
}

// Where no copy can be kept (a folder that takes no new file), a damaged file
// is left as it was and the save says why; the result stays for the next save.
TEST(UserFilesTest, ADamagedFileWithoutRoomForItsCopyIsLeftAlone) {
    class NoNewFiles : public files::FileSystem {
    public:
        int CreateNew(const std::string&) override {
            errno = EACCES;
            return -1;
        }
        int OpenLockFile(const std::string&) override {
            errno = EACCES;
            return -1;
        }
    } noNewFiles;
    TempDir dir;
    const std::string cnf = dir.File("Quorvel.cnf");
    const std::string damaged("\xff\xff\xff\xff", 4);
    WriteFile(cnf, damaged);
    BestTableSet tables;
    tables.Won.push_back({smSmall, "Победитель", 12, true});
    try {
        SaveBestTables(cnf, tables, noNewFiles);
        ADD_FAILURE() << "no SaveError";
    } catch (const SaveError& e) {
        EXPECT_EQ(e.Step(), files::SaveStep::SettingAside);
        EXPECT_TRUE(e.Text().starts_with("Cannot create file " + cnf + ": " + cnf +
                                         " is damaged and no copy of it can be kept beside it ("))
            << e.Text();
        EXPECT_TRUE(e.Text().ends_with("); it is left as it was")) << e.Text();
    }
    EXPECT_EQ(zt::testing::ReadFile(cnf), damaged);
    EXPECT_EQ(tables.Won.size(), 1u);
    // A sound file is written in place there.
    WriteFile(cnf, std::string(12, '\0'));
    SaveBestTables(cnf, tables, noNewFiles);
    EXPECT_EQ(TableOf(LoadBestTables(cnf), smSmall).size(), 1u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"Quorvel.cnf"});
}

// Runs `save` in a child process as `uid` (root only; anyone else runs it as
// themselves): its result is the child's exit code, 0 for success.
int RunAs(uid_t uid, const std::function<int()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(90);
        ::_exit(save());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 91;
    return WEXITSTATUS(status);
}

// One run of the game at exit, as the player: 0 when both files saved with no
// message.
int SaveAsAPlayer(const std::string& ini, const std::string& cnf) {
    Session session(ini, cnf);
    if (!session.Load().empty()) return 1;
    session.CurrentSettings() = Settings{"/x.dxg", 8, 8};
    session.BestTables().Won.push_back({smSmall, "Победитель", 12, true});
    const std::vector<std::string> failures = session.Save();
    for (const std::string& failure : failures) std::fprintf(stderr, "%s\n", failure.c_str());
    return failures.empty() ? 0 : 2;
}

// A portable copy in a folder the player cannot make files in (another
// user's, or one without write permission) but whose data files are the
// player's: both files are saved, in place, with no box and nothing left
// beside them. As root the player is a real other user; as anyone else the
// folder loses its write permission.
TEST(UserFilesTest, AFolderThePlayerCannotWriteStillSavesBothFiles) {
    constexpr uid_t kPlayer = 65534;
    TempDir dir;
    const std::string ini = dir.File("Quorvel.ini");
    const std::string cnf = dir.File("Quorvel.cnf");
    WriteFile(ini, "[Main]\r\nLibName=\r\nWidth=4\r\nHeight=4\r\n");
    WriteFile(cnf, std::string(12, '\0'));
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(ini.c_str(), kPlayer, kPlayer), 0);
        ASSERT_EQ(::chown(cnf.c_str(), kPlayer, kPlayer), 0);
        fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    } else {
        fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_EQ(RunAs(kPlayer, [&] { return SaveAsAPlayer(ini, cnf); }), 0);
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_EQ(LoadSettings(ini).Width, 8);
    EXPECT_EQ(TableOf(LoadBestTables(cnf), smSmall).size(), 1u);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"Quorvel.cnf", "Quorvel.ini"}));
}

// In a folder all may write (1777), another user's lock files, readable and
// locked by their owner, are not the player's locks: the player's saves go
// on without waiting for them.
TEST(UserFilesTest, AnotherUsersLockFilesDoNotStopTheSaves) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's files need root";
    constexpr uid_t kPlayer = 65534, kOther = 4321;
    TempDir dir;
    fs::permissions(dir.Path(), fs::perms::all | fs::perms::sticky_bit);
    const std::string ini = dir.File("Quorvel.ini");
    const std::string cnf = dir.File("Quorvel.cnf");
    std::vector<int> held;
    for (const std::string& lock : {ini + ".lock", cnf + ".lock"}) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::fchown(fd, kOther, kOther), 0);
        ASSERT_EQ(::fchmod(fd, 0644), 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        held.push_back(fd);
    }
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(RunAs(kPlayer, [&] { return SaveAsAPlayer(ini, cnf); }), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, files::SaveLock::kDefaultWait) << "waited for the lock";
    for (const int fd : held) ::close(fd);
    EXPECT_EQ(LoadSettings(ini).Width, 8);
    EXPECT_EQ(TableOf(LoadBestTables(cnf), smSmall).size(), 1u);
    EXPECT_EQ(dir.Entries(),
              (std::vector<std::string>{"Quorvel.cnf", "Quorvel.cnf.lock", "Quorvel.ini", "Quorvel.ini.lock"}));
}

}  // namespace
}  // namespace zt::records

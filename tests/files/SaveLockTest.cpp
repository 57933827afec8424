// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that orders the saves of several copies of the program, and the
// save that reads, merges and writes under it.
#include "files/SaveLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "files/FileNames.h"
#include "files/SaveFile.h"
#include "files/SaveMerged.h"
#include "tests/files/FaultyFileSystem.h"
#include "tests/files/Fifo.h"
#include "tests/files/TempDir.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;
using zt::testing::Fault;
using zt::testing::FaultyFileSystem;
using zt::testing::ReadFile;
using zt::testing::TempDir;
using zt::testing::WriteFile;

constexpr std::chrono::milliseconds kShortWait{50};

// Another user's lock file (mode 0600): no copy can open it, every copy
// falls back. onFirstLock runs once, just before the first lock is tried:
// what other copies do meanwhile.
class ForeignLockFile : public FileSystem {
public:
    std::function<void()> onFirstLock;
    int OpenLockFile(const std::string&) override {
        errno = EACCES;
        return -1;
    }
    int Lock(int fd) override {
        if (onFirstLock) std::exchange(onFirstLock, nullptr)();
        return FileSystem::Lock(fd);
    }
};

// The errno a lock taken while `held` is held fails with; 0 when it is had.
int SecondLock(const std::string& path, FileSystem& fs = RealFileSystem()) {
    try {
        const SaveLock second(path, fs, kShortWait);
        return 0;
    } catch (const FileError& e) {
        return e.code().value();
    }
}

TEST(SaveLockTest, ASecondLockWaitsAndGivesUp) {
    TempDir dir;
    const std::string path = dir.File("data");
    WriteFile(path, "old");
    {
        const SaveLock held(path);
        // The user's alone: whoever may open a file may hold its lock.
        EXPECT_EQ(fs::status(path + ".lock").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        // flock locks belong to the open file, so a second one in this process waits too.
        EXPECT_EQ(SecondLock(path), ETIMEDOUT);
        try {
            SaveMerged(
                path, 100, [](const std::optional<std::string>&) { return std::string("new"); }, "Cannot save",
                RealFileSystem(), kShortWait);
            ADD_FAILURE() << "no SaveError";
        } catch (const SaveError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot save");
        }
        EXPECT_EQ(ReadFile(path), "old");
    }
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"}) << "the lock file goes with the lock";
    EXPECT_EQ(SecondLock(path), 0);
}

// A folder where the user can make no lock file: the data file itself is
// locked, and the saves are still kept apart.
TEST(SaveLockTest, WithoutALockFileOfItsOwnItLocksTheDataFile) {
    class NoLockFile : public FileSystem {
    public:
        int OpenLockFile(const std::string&) override {
            errno = EACCES;
            return -1;
        }
    } noLockFile;
    TempDir dir;
    const std::string path = dir.File("data");
    WriteFile(path, "old");
    {
        const SaveLock held(path, noLockFile);
        EXPECT_EQ(SecondLock(path, noLockFile), ETIMEDOUT);
    }
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
    EXPECT_EQ(SecondLock(path, noLockFile), 0);

    // No data file yet, as before the first save: its folder is locked.
    fs::remove(path);
    {
        const SaveLock held(path, noLockFile);
        EXPECT_EQ(SecondLock(path, noLockFile), ETIMEDOUT);
    }
    SaveMerged(
        path, 100, [](const std::optional<std::string>& now) { return now.value_or("first"); }, "Cannot save",
        noLockFile, kShortWait);
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
}

// A copy that waited on the folder while the first save made the file locks
// the file once it has the folder, so a third copy that came after the file
// was made is kept apart from it.
TEST(SaveLockTest, ALockOnTheFolderMovesToTheFileMadeMeanwhile) {
    TempDir dir;
    const std::string path = dir.File("data");
    ForeignLockFile waiting;
    std::optional<SaveLock> later;
    waiting.onFirstLock = [&] {
        WriteFile(path, "made by the first copy");
        later.emplace(path, waiting);  // locks the new file
    };
    EXPECT_EQ(SecondLock(path, waiting), ETIMEDOUT) << "two copies held the lock at once";
    later.reset();
    EXPECT_EQ(SecondLock(path, waiting), 0);
}

// A lock that fails says why, and the save under it writes nothing. A lock
// file made before the failure may stay; the next save that locks it removes it.
TEST(SaveLockTest, EveryFailingCallStopsTheSave) {
    const struct {
        Fault fault;
        int error;
    } cases[] = {{Fault::OpenLock, EMFILE}, {Fault::Lock, ENOLCK}, {Fault::FileStat, EINVAL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(zt::testing::FaultName(c.fault));
        TempDir dir;
        const std::string path = dir.File("data");
        WriteFile(path, "old");
        FaultyFileSystem faulty(c.fault);
        EXPECT_EQ(SecondLock(path, faulty), c.error);
        bool merged = false;
        const auto merge = [&](const std::optional<std::string>&) {
            merged = true;
            return std::string("new");
        };
        EXPECT_THROW(SaveMerged(path, 100, merge, "Cannot save", faulty), SaveError);
        EXPECT_FALSE(merged);
        EXPECT_EQ(ReadFile(path), "old");

        SaveMerged(path, 100, merge, "Cannot save");
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
    }
}

TEST(SaveMergedTest, MergesIntoTheFileAsItStandsNow) {
    TempDir dir;
    const std::string path = dir.File("data");
    std::optional<std::string> seen = "not called";
    const auto append = [&](const std::optional<std::string>& current) {
        seen = current;
        return current.value_or("") + "+";
    };
    SaveMerged(path, 100, append, "Cannot save");
    EXPECT_EQ(seen, std::nullopt);  // no file yet
    WriteFile(path, "changed meanwhile");
    SaveMerged(path, 100, append, "Cannot save");
    EXPECT_EQ(seen, "changed meanwhile");
    EXPECT_EQ(ReadFile(path), "changed meanwhile+");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
}

TEST(SaveMergedTest, WhatCannotBeReadWholeIsNeverWrittenOver) {
    TempDir dir;
    const std::string path = dir.File("data");
    const auto replace = [](const std::optional<std::string>&) { return std::string("new"); };
    WriteFile(path, std::string(101, 'x'));
    EXPECT_THROW(SaveMerged(path, 100, replace, "Cannot save"), SaveError);
    EXPECT_EQ(ReadFile(path), std::string(101, 'x'));

    FaultyFileSystem failingRead(Fault::Read);
    WriteFile(path, "old");
    EXPECT_THROW(SaveMerged(path, 100, replace, "Cannot save", failingRead), SaveError);
    EXPECT_EQ(ReadFile(path), "old");

    // A merge that fails is a failed save too.
    const auto throwing = [](const std::optional<std::string>&) -> std::string { throw std::runtime_error("bad"); };
    try {
        SaveMerged(path, 100, throwing, "Cannot save");
        ADD_FAILURE() << "no SaveError";
    } catch (const SaveError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot save");
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
}

TEST(SaveMergedTest, ClearsWhatADeadSaveLeftBehind) {
    TempDir dir;
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string path = dir.File("data");
    WriteFile(path + ".~" + std::to_string(dead) + ".0", "half a save");
    SaveMerged(
        path, 100, [](const std::optional<std::string>&) { return std::string("new"); }, "Cannot save");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
}

// Copies that cannot use the lock file lock the data file itself, which a
// save replaces by a rename. One that waited on the old file and gets it
// once the save before it is done must take the new one instead, or it
// saves beside the copy that locked the new file meanwhile.
TEST(SaveLockTest, ALockOnTheDataFileMovesToItsReplacement) {
    TempDir dir;
    const std::string path = dir.File("data");
    WriteFile(path, "old");
    ForeignLockFile waiting;
    std::optional<SaveLock> later;  // a copy that came after the replacement
    waiting.onFirstLock = [&] {
        // The copy before this one saves, by a rename, and lets go of the
        // old file; a third copy locks the new one.
        SaveFile save(path);
        save.Open();
        save.Write("saved by the first copy");
        save.Commit();
        later.emplace(path, waiting);
    };
    EXPECT_EQ(SecondLock(path, waiting), ETIMEDOUT) << "two copies held the lock at once";
    later.reset();
    EXPECT_EQ(SecondLock(path, waiting), 0);
}

// A link, a folder or a FIFO under the lock file's name is no lock any copy
// can make: every copy locks the data file instead, the save goes through,
// and the thing at the lock's name is left alone.
TEST(SaveLockTest, ALockNameTakenByALinkFolderOrFifoStillSaves) {
    const struct {
        const char* what;
        std::function<void(const std::string&, const std::string&)> make;  // (lock path, elsewhere)
    } cases[] = {
        {"link", [](const std::string& lock, const std::string& elsewhere) { fs::create_symlink(elsewhere, lock); }},
        {"dangling link",
         [](const std::string& lock, const std::string&) { fs::create_symlink("/nowhere/at/all", lock); }},
        {"folder", [](const std::string& lock, const std::string&) { fs::create_directory(lock); }},
        {"fifo", [](const std::string& lock, const std::string&) { zt::testing::MakeFifo(lock); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("data");
        const std::string elsewhere = dir.File("elsewhere");
        WriteFile(path, "old");
        WriteFile(elsewhere, "not ours");
        c.make(path + ".lock", elsewhere);
        const auto kindOfLock = fs::symlink_status(path + ".lock").type();
        {
            const SaveLock held(path);
            EXPECT_EQ(SecondLock(path), ETIMEDOUT);
        }
        SaveMerged(
            path, 100, [](const std::optional<std::string>& now) { return now.value_or("") + "+new"; }, "Cannot save",
            RealFileSystem(), kShortWait);
        EXPECT_EQ(ReadFile(path), "old+new");
        EXPECT_EQ(ReadFile(elsewhere), "not ours");
        EXPECT_EQ(fs::symlink_status(path + ".lock").type(), kindOfLock);
    }
}

// A lock held past the wait fails the save with the caller's message, and
// names the lock and why, so the player knows what stopped the save.
TEST(SaveMergedTest, ALockHeldTooLongIsNamed) {
    TempDir dir;
    const std::string path = dir.File("data");
    WriteFile(path, "old");
    const SaveLock held(path);
    try {
        SaveMerged(
            path, 100, [](const std::optional<std::string>&) { return std::string("new"); }, "Cannot save",
            RealFileSystem(), kShortWait);
        ADD_FAILURE() << "no SaveError";
    } catch (const SaveError& e) {
        EXPECT_EQ(e.Text(), "Cannot save: the lock " + path + ".lock has been held by another program for 50 ms");
    }
    EXPECT_EQ(ReadFile(path), "old");
}

// A link in a folder others may write is written through only when it is
// the player's or root's: another user's link could lead anywhere the player
// may write. Made with lchown, so the tests must run as root.
TEST(SaveMergedTest, NeverWritesThroughAnotherUsersLink) {
    if (::geteuid() != 0) GTEST_SKIP() << "lchown needs root";
    class Player : public FileSystem {
    public:
        uid_t UserId() override { return 1000; }
    } player;
    constexpr uid_t kRoot = 0, kPlayer = 1000, kOther = 4321;
    const struct {
        uid_t firstLink;   // "data" -> "hop"
        uid_t secondLink;  // "hop" -> "profile"
        bool written;
    } cases[] = {
        {kPlayer, kPlayer, true}, {kRoot, kPlayer, true},   {kPlayer, kRoot, true},
        {kOther, kPlayer, false}, {kPlayer, kOther, false}, {kOther, kOther, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstLink << " -> " << c.secondLink);
        TempDir dir;
        const std::string path = dir.File("data");
        WriteFile(dir.File("profile"), "the player's own file");
        fs::create_symlink("profile", dir.File("hop"));
        fs::create_symlink("hop", path);
        ASSERT_EQ(::lchown(path.c_str(), c.firstLink, c.firstLink), 0);
        ASSERT_EQ(::lchown(dir.File("hop").c_str(), c.secondLink, c.secondLink), 0);
        const auto replace = [](const std::optional<std::string>&) { return std::string("new"); };
        if (c.written) {
            SaveMerged(path, 100, replace, "Cannot save", player);
            EXPECT_EQ(ReadFile(dir.File("profile")), "new");
            continue;
        }
        const std::string foreign = c.firstLink == kOther ? path : dir.File("hop");
        try {
            SaveMerged(path, 100, replace, "Cannot save", player);
            ADD_FAILURE() << "no SaveError";
        } catch (const SaveError& e) {
            EXPECT_EQ(e.Text(), "Cannot save: " + foreign +
                                    " is a symbolic link of another user (uid 4321); nothing is written through it");
        }
        // The replacing write on its own (dxgtool's output) refuses it too.
        SaveFile save(path, InPlace::WhereNeeded, player);
        EXPECT_THROW(save.Open(), ForeignLinkError);
        EXPECT_EQ(ReadFile(dir.File("profile")), "the player's own file");
        EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"data", "hop", "profile"}));
    }
}

}  // namespace
}  // namespace zt::files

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
#include <optional>
#include <stdexcept>
#include <string>

#include "files/SaveMerged.h"
#include "tests/files/FaultyFileSystem.h"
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
        EXPECT_TRUE(fs::exists(path + ".lock"));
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

// Another user's lock file, or a folder where the user can make none: the
// lock file is locked for reading, or else the data file itself, and the
// saves are still kept apart.
TEST(SaveLockTest, WithoutALockFileOfItsOwnItLocksWhatItCanOpen) {
    class NoLockFile : public FileSystem {
    public:
        bool mayOpenExisting = true;
        int OpenLockFile(const std::string& path, bool create) override {
            if (create || !mayOpenExisting) {
                errno = EACCES;
                return -1;
            }
            return FileSystem::OpenLockFile(path, create);
        }
    } noLockFile;
    TempDir dir;
    const std::string path = dir.File("data");
    WriteFile(path, "old");

    WriteFile(path + ".lock", "");  // someone else's
    {
        const SaveLock held(path, noLockFile);
        EXPECT_EQ(SecondLock(path), ETIMEDOUT);
        EXPECT_EQ(SecondLock(path, noLockFile), ETIMEDOUT);
    }
    // Removed while locked, as every holder does, where the folder allows it.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});

    noLockFile.mayOpenExisting = false;
    {
        const SaveLock held(path, noLockFile);
        EXPECT_EQ(SecondLock(path, noLockFile), ETIMEDOUT);
    }
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
    EXPECT_EQ(SecondLock(path, noLockFile), 0);

    // Nothing to lock at all.
    fs::remove(path);
    EXPECT_EQ(SecondLock(path, noLockFile), ENOENT);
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
    SaveMerged(path, 100, [](const std::optional<std::string>&) { return std::string("new"); }, "Cannot save");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
}

}  // namespace
}  // namespace zt::files

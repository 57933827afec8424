// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that fail part of the way: the old files must stay whole and the
// user must get the message. Failures are injected through FileSystem, since
// the tests run as root where permissions stop nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "records/BestTables.h"
#include "records/Settings.h"
#include "tests/records/TempDir.h"

namespace zt::records {
namespace {

using zt::testing::ReadFile;
using zt::testing::TempDir;
using zt::testing::WriteFile;

enum class Fault { Create, WriteAtStart, DiskFullMidway, Sync, Close, Rename };

class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(Fault fault) : fault_(fault) {}

    int CreateNew(const std::string& path) override {
        // No room for one more file; a folder the user may not write is a
        // case of its own (the file is then written in place).
        if (fault_ == Fault::Create) return Fail(ENOSPC);
        return FileSystem::CreateNew(path);
    }
    long Write(int fd, const void* data, std::size_t size) override {
        if (fault_ == Fault::WriteAtStart) return Fail(EIO);
        if (fault_ == Fault::DiskFullMidway) {
            // The first few bytes go through, then the disk is full.
            if (written_ >= kRoom) return Fail(ENOSPC);
            size = std::min(size, kRoom - written_);
        }
        const long n = FileSystem::Write(fd, data, size);
        if (n > 0) written_ += static_cast<std::size_t>(n);
        return n;
    }
    int Sync(int fd) override { return fault_ == Fault::Sync ? Fail(EIO) : FileSystem::Sync(fd); }
    int Close(int fd) override {
        const int r = FileSystem::Close(fd);
        return fault_ == Fault::Close ? Fail(EIO) : r;
    }
    int Rename(const std::string& from, const std::string& to) override {
        return fault_ == Fault::Rename ? Fail(EXDEV) : FileSystem::Rename(from, to);
    }

    std::size_t written_ = 0;

private:
    static constexpr std::size_t kRoom = 7;
    static int Fail(int err) {
        errno = err;
        return -1;
    }
    Fault fault_;
};

class SaveFailureTest : public ::testing::TestWithParam<Fault> {
protected:
    TempDir dir_;
    const std::string ini_ = dir_.File("Quorvel.ini");
    const std::string cnf_ = dir_.File("Quorvel.cnf");
    const std::string oldIni_ = "; mine\n[Main]\nLibName=/old.dxg\nWidth=6\nHeight=6\n";
    const std::string oldCnf_ = std::string(12, '\0');
};

TEST_P(SaveFailureTest, SettingsKeepTheOldFileAndReportIt) {
    WriteFile(ini_, oldIni_);
    FaultyFileSystem fs(GetParam());
    try {
        SaveSettings(ini_, Settings{"/new/library.dxg", 8, 8}, fs);
        FAIL() << "no SaveError";
    } catch (const SaveError& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + dir_.Path() + "/Quorvel.ini").c_str());
    }
    EXPECT_EQ(ReadFile(ini_), oldIni_);
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"Quorvel.ini"});
}

TEST_P(SaveFailureTest, RecordsKeepTheOldFileAndReportIt) {
    WriteFile(cnf_, oldCnf_);
    BestTableSet tables;
    tables.Won.push_back({0, "Новый", 10});
    FaultyFileSystem fs(GetParam());
    try {
        SaveBestTables(cnf_, tables, fs);
        FAIL() << "no SaveError";
    } catch (const SaveError& e) {
        EXPECT_STREQ(e.what(), ("Cannot create file " + dir_.Path() + "/Quorvel.cnf").c_str());
    }
    EXPECT_EQ(ReadFile(cnf_), oldCnf_);
    EXPECT_EQ(tables.Won.size(), 1u);  // kept for another try
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"Quorvel.cnf"});
}

TEST_P(SaveFailureTest, NoFileAppearsWhereThereWasNone) {
    FaultyFileSystem fs(GetParam());
    BestTableSet tables;
    EXPECT_THROW(SaveSettings(ini_, Settings{}, fs), SaveError);
    EXPECT_THROW(SaveBestTables(cnf_, tables, fs), SaveError);
    EXPECT_TRUE(dir_.Entries().empty());
}

std::string FaultName(const ::testing::TestParamInfo<Fault>& info) {
    static const char* const kNames[] = {"Create", "WriteAtStart", "DiskFullMidway", "Sync", "Close", "Rename"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SaveFailureTest,
                         ::testing::Values(Fault::Create, Fault::WriteAtStart, Fault::DiskFullMidway, Fault::Sync,
                                           Fault::Close, Fault::Rename),
                         FaultName);

TEST(SaveFailureTest, DiskFullReallyStopsAfterSomeBytes) {
    // Guards the fault above: a midway failure must have written part of the file.
    TempDir dir;
    FaultyFileSystem fs(Fault::DiskFullMidway);
    BestTableSet tables;
    EXPECT_THROW(SaveBestTables(dir.File("Quorvel.cnf"), tables, fs), SaveError);
    EXPECT_EQ(fs.written_, 7u);
}

TEST(SaveFailureTest, RealFailuresAreReportedToo) {
    TempDir dir;
    BestTableSet tables;
    const std::string missingDir = dir.File("gone");
    EXPECT_THROW(SaveSettings(missingDir + "/Quorvel.ini", Settings{}), SaveError);
    EXPECT_THROW(SaveBestTables(missingDir + "/Quorvel.cnf", tables), SaveError);

    // A directory in the settings file's place can be neither read nor replaced.
    std::filesystem::create_directory(dir.File("Quorvel.ini"));
    EXPECT_THROW(SaveSettings(dir.File("Quorvel.ini"), Settings{}), SaveError);
    std::filesystem::create_directory(dir.File("Quorvel.cnf"));
    EXPECT_THROW(SaveBestTables(dir.File("Quorvel.cnf"), tables), SaveError);
}

TEST(SaveFailureTest, RelativePathIsNamedInFull) {
    TempDir dir;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    try {
        BestTableSet tables;
        SaveBestTables("gone/Quorvel.cnf", tables);
        ADD_FAILURE() << "no SaveError";
    } catch (const SaveError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + dir.Path() + "/gone/Quorvel.cnf");
    }
    std::filesystem::current_path(cwd);
}

TEST(SaveFailureTest, ReplacementKeepsPermissions) {
    TempDir dir;
    const std::string ini = dir.File("Quorvel.ini");
    WriteFile(ini, "[Main]\n");
    std::filesystem::permissions(ini, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    SaveSettings(ini, Settings{});
    EXPECT_EQ(std::filesystem::status(ini).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace zt::records

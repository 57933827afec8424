// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that fail part of the way: the old files must stay whole and the
// user must get the message naming the file. How each step fails is the
// business of files/ and tested there; here every data file must come out of
// each failure with its own message and nothing lost.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "records/RecordsFile.h"
#include "records/Settings.h"
#include "tests/files/FaultyFileSystem.h"
#include "tests/files/TempDir.h"

namespace zt::records {
namespace {

using files::SaveError;
using zt::testing::Fault;
using zt::testing::FaultyFileSystem;
using zt::testing::ReadFile;
using zt::testing::TempDir;
using zt::testing::WriteFile;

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
    tables.Won.push_back({BoardSize::Small, "Новый", 10});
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

std::string FaultName(const ::testing::TestParamInfo<Fault>& info) { return zt::testing::FaultName(info.param); }

// Every step a save takes whose failure leaves no way round.
INSTANTIATE_TEST_SUITE_P(EveryStep, SaveFailureTest,
                         ::testing::Values(Fault::Create, Fault::WriteAtStart, Fault::DiskFullMidway, Fault::Sync,
                                           Fault::Close, Fault::Rename, Fault::OpenLock),
                         FaultName);

TEST(SaveFailureTest, DiskFullReallyStopsAfterSomeBytes) {
    // Guards the fault above: a midway failure must have written part of the file.
    TempDir dir;
    FaultyFileSystem fs(Fault::DiskFullMidway);
    BestTableSet tables;
    EXPECT_THROW(SaveBestTables(dir.File("Quorvel.cnf"), tables, fs), SaveError);
    EXPECT_EQ(fs.written_, FaultyFileSystem::kRoom);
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

}  // namespace
}  // namespace zt::records

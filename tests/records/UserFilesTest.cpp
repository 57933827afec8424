// SPDX-License-Identifier: GPL-3.0-or-later
// The data files and what the user may put in their place: nothing that is
// not a regular file is read or written over, let alone waited on, and one
// file failing does not stop the other. How a save treats the user's files
// (links, owners, permissions) is files/'s and tested there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/RegularFile.h"
#include "records/RecordsFile.h"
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
        {"Quorvel.ini", [](const std::string& path) { SaveSettings(path, Settings{"/new.dxg", 8, 8}); }},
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
        EXPECT_TRUE(zt::testing::EndsWithoutHelp(path, [&] {
            EXPECT_THROW(f.save(path), SaveError);
        }));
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
        EXPECT_EQ(loaded.Problem, SettingsUnreadableMessage(ini));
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
             [&] { SaveSettings(ini, Settings{"/x.dxg", 4, 4}); },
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

}  // namespace
}  // namespace zt::records

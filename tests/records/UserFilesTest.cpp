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

// What lies under our names but does not read as our file (a link to a
// script or a photo, a file another program wrote) is never replaced: the
// save fails with a message naming the file and why. What we wrote, cut
// short or not, is saved over as before.
TEST(UserFilesTest, AFileThatIsNotOursIsNeverReplaced) {
    const std::string profile = "# ~/.profile\nif [ -n \"$BASH_VERSION\" ]; then\n    . \"$HOME/.bashrc\"\nfi\n";
    BestTableSet someone;
    someone[0].push_back({"Кто-то", 20});
    const std::string ours = BestTablesBytes(someone);
    const struct {
        const char* what;
        std::string ini;  // empty: no file
        std::string cnf;
        bool iniOurs;
        bool cnfOurs;
    } cases[] = {
        {"a shell script", profile, profile, false, false},
        {"a picture", "", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0'), true, false},
        {"a negative count", "", std::string("\xff\xff\xff\xff", 4), true, false},
        {"bytes after the tables", "", std::string(13, '\0'), true, false},
        {"keys before any section", "PATH=/bin\n[Main]\nWidth=4\n", "", false, true},
        {"our own files", "; mine\n# too\n[Main]\nWidth=6\n\n[Other]\nx = 1\n", ours, true, true},
        {"ours cut short", "[Main]\nWidth=6\nHei", ours.substr(0, 30), true, true},
        {"empty files", "\n", std::string(), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string ini = dir.File("Quorvel.ini");
        const std::string cnf = dir.File("Quorvel.cnf");
        if (!c.ini.empty()) WriteFile(ini, c.ini);
        WriteFile(cnf, c.cnf);
        Session session(ini, cnf);
        session.CurrentSettings() = Settings{"/x.dxg", 8, 8};
        session.BestTables().Won.push_back({smSmall, "Победитель", 12, true});
        std::vector<std::string> expected;
        if (!c.iniOurs)
            expected.push_back("Unable to write to " + ini + ": " + ini +
                               " is not a settings file; it is left as it was");
        if (!c.cnfOurs)
            expected.push_back("Cannot create file " + cnf + ": " + cnf +
                               " is not a records file; it is left as it was");
        EXPECT_EQ(session.Save(), expected);
        if (c.iniOurs) {
            EXPECT_EQ(LoadSettings(ini).LibName, "/x.dxg");
        } else {
            EXPECT_EQ(zt::testing::ReadFile(ini), c.ini);
        }
        if (c.cnfOurs) {
            EXPECT_EQ(TableOf(LoadBestTables(cnf), smSmall).size(), 1u + (c.cnf.size() >= 4 + 48 ? 1u : 0u));
        } else {
            EXPECT_EQ(zt::testing::ReadFile(cnf), c.cnf);
            EXPECT_EQ(session.BestTables().Won.size(), 1u) << "kept for the next save";
        }
    }
}

}  // namespace
}  // namespace zt::records

// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that respect the user's files: a file the user may not write is
// never replaced, a link stays a link, a folder without room for a temporary
// gets the file written in place, and nothing that is not a regular file is
// read or written over, let alone waited on. Permissions are decided through
// FileSystem, since the tests run as root; where they do not, real
// permissions are tried too.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "records/BestTables.h"
#include "records/Settings.h"
#include "tests/records/Fifo.h"
#include "tests/records/TempDir.h"

namespace zt::records {
namespace {

namespace fs = std::filesystem;
using zt::testing::ReadFile;
using zt::testing::TempDir;
using zt::testing::WriteFile;

constexpr int smSmall = 0;

class DenyingFileSystem : public FileSystem {
public:
    bool mayWrite = true;
    bool mayCreate = true;
    int CanWrite(const std::string& path) override {
        if (mayWrite) return FileSystem::CanWrite(path);
        errno = EACCES;
        return -1;
    }
    int CreateNew(const std::string& path) override {
        if (mayCreate) return FileSystem::CreateNew(path);
        errno = EACCES;
        return -1;
    }
};

// The two data files, each saved with its own message on failure.
struct DataFile {
    const char* name;
    const char* failure;
    std::function<void(const std::string& path, FileSystem& fs)> save;
    // Whether the file holds what the save of the old file writes.
    std::function<bool(const std::string& bytes)> isNew;
};

const std::string kOldIni = "; mine\r\n[Main]\r\nLibName=/old.dxg\r\nWidth=6\r\nHeight=6\r\n";
const std::string kOldCnf = std::string(12, '\0');

std::vector<DataFile> DataFiles() {
    return {
        {"Quorvel.ini", "Unable to write to ",
         [](const std::string& path, FileSystem& fs) { SaveSettings(path, Settings{"/new.dxg", 8, 8}, fs); },
         [](const std::string& bytes) {
             // Whatever followed the keys stays after them.
             return bytes.starts_with("; mine\r\n[Main]\r\nLibName=/new.dxg\r\nWidth=8\r\nHeight=8\r\n");
         }},
        {"Quorvel.cnf", "Cannot create file ",
         [](const std::string& path, FileSystem& fs) {
             BestTableSet tables;
             tables.Won.push_back({smSmall, "Новый", 10, true});
             SaveBestTables(path, tables, fs);
         },
         [](const std::string& bytes) {
             BestTableSet expected;
             expected[smSmall] = {{"Новый", 10}};
             return bytes == BestTablesBytes(expected);
         }},
    };
}

std::string OldBytes(const DataFile& f) { return std::string(f.name) == "Quorvel.ini" ? kOldIni : kOldCnf; }

struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

TEST(UserFilesTest, AFileTheUserMayNotWriteIsNotReplaced) {
    for (const DataFile& f : DataFiles()) {
        SCOPED_TRACE(f.name);
        TempDir dir;
        const std::string path = dir.File(f.name);
        WriteFile(path, OldBytes(f));
        const ino_t inode = Stat(path).st_ino;
        DenyingFileSystem denying;
        denying.mayWrite = false;
        try {
            f.save(path, denying);
            ADD_FAILURE() << "no SaveError";
        } catch (const SaveError& e) {
            EXPECT_EQ(std::string(e.what()), f.failure + path);
        }
        EXPECT_EQ(ReadFile(path), OldBytes(f));
        EXPECT_EQ(Stat(path).st_ino, inode);  // the same file, so the same owner
    }
}

TEST(UserFilesTest, AFolderWithoutRoomForATemporaryGetsTheFileWrittenInPlace) {
    for (const DataFile& f : DataFiles()) {
        SCOPED_TRACE(f.name);
        TempDir dir;
        const std::string path = dir.File(f.name);
        WriteFile(path, OldBytes(f) + std::string(500, ' '));  // the new content is shorter
        const ino_t inode = Stat(path).st_ino;
        DenyingFileSystem denying;
        denying.mayCreate = false;
        f.save(path, denying);
        EXPECT_TRUE(f.isNew(ReadFile(path))) << ReadFile(path).size();
        EXPECT_EQ(Stat(path).st_ino, inode);

        // With no file to write into, there is nothing to do but fail.
        fs::remove(path);
        EXPECT_THROW(f.save(path, denying), SaveError);
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST(UserFilesTest, ALinkIsWrittenThroughAndStaysALink) {
    for (const DataFile& f : DataFiles()) {
        for (const bool relative : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (relative ? ", relative link" : ", absolute link"));
            TempDir dir;
            fs::create_directory(dir.File("real"));
            const std::string target = dir.File("real/" + std::string(f.name));
            const std::string link = dir.File(f.name);
            WriteFile(target, OldBytes(f));
            fs::create_symlink(relative ? "real/" + std::string(f.name) : target, link);
            f.save(link, RealFileSystem());
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
            EXPECT_TRUE(f.isNew(ReadFile(target)));
            EXPECT_EQ(dir.Entries(), (std::vector<std::string>{f.name, "real"}));
            EXPECT_EQ(fs::directory_iterator(dir.File("real"))->path().filename(), f.name);
        }
    }
}

TEST(UserFilesTest, ADanglingLinkGetsItsTargetCreated) {
    TempDir dir;
    fs::create_symlink("saved.cnf", dir.File("Quorvel.cnf"));
    BestTableSet tables;
    SaveBestTables(dir.File("Quorvel.cnf"), tables);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.File("Quorvel.cnf"))));
    EXPECT_EQ(ReadFile(dir.File("saved.cnf")), std::string(12, '\0'));
}

TEST(UserFilesTest, AHardLinkedFileKeepsItsOtherNames) {
    TempDir dir;
    const std::string path = dir.File("Quorvel.cnf");
    WriteFile(path, kOldCnf);
    fs::create_hard_link(path, dir.File("backup.cnf"));
    BestTableSet tables;
    tables.Won.push_back({smSmall, "Новый", 10, true});
    SaveBestTables(path, tables);
    EXPECT_EQ(ReadFile(dir.File("backup.cnf")).size(), 60u);
    EXPECT_EQ(Stat(path).st_ino, Stat(dir.File("backup.cnf")).st_ino);
}

TEST(UserFilesTest, ReplacingKeepsTheOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to someone else";
    TempDir dir;
    const std::string path = dir.File("Quorvel.cnf");
    WriteFile(path, kOldCnf);
    ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    BestTableSet tables;
    tables.Won.push_back({smSmall, "Новый", 10, true});
    SaveBestTables(path, tables);
    const struct stat st = Stat(path);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(path).size(), 60u);
}

TEST(UserFilesTest, RealPermissions) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anything";
    for (const DataFile& f : DataFiles()) {
        SCOPED_TRACE(f.name);
        TempDir dir;
        const std::string path = dir.File(f.name);
        WriteFile(path, OldBytes(f));
        fs::permissions(path, fs::perms::owner_read);
        EXPECT_THROW(f.save(path, RealFileSystem()), SaveError);
        EXPECT_EQ(ReadFile(path), OldBytes(f));

        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        f.save(path, RealFileSystem());
        EXPECT_TRUE(f.isNew(ReadFile(path)));
        fs::permissions(dir.Path(), fs::perms::owner_all);
    }
}

TEST(UserFilesTest, WhatIsNotARegularFileIsNeitherReadNorWrittenOver) {
    for (const DataFile& f : DataFiles()) {
        SCOPED_TRACE(f.name);
        TempDir dir;
        const std::string path = dir.File(f.name);
        zt::testing::MakeFifo(path);
        EXPECT_TRUE(zt::testing::EndsWithoutHelp(path, [&] {
            EXPECT_THROW(f.save(path, RealFileSystem()), SaveError);
        }));
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));

        fs::remove(path);
        fs::create_directory(path);
        EXPECT_THROW(f.save(path, RealFileSystem()), SaveError);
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
    EXPECT_EQ(ReadRegularFile(cnf, 100).status, ReadStatus::Unreadable);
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
    ASSERT_EQ(LoadBestTables(cnf)[smSmall].size(), 1u);
    EXPECT_EQ(LoadBestTables(cnf)[smSmall][0].Name, "Победитель");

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

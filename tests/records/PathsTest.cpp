// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/files/TempDir.h"

namespace zt::records {
namespace {

// Checks how the program decides where its settings, records and picture library lie.
// CurrentEnvironment describes the running process, and ChooseDataLocations turns such a
// description into paths, so the table test can fill in an Environment by hand with made-up
// folders. LibraryToOpen then resolves the library name from the settings, and CreateParentFolders
// prepares the folders on a real temporary directory.
TEST(PathsTest, ProgramDirIsTheRunningExecutablesFolder) {
    const std::string dir = ProgramDir();
    // This test's own executable is the running program.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(dir) / "records_tests")) << dir;
    EXPECT_TRUE(std::filesystem::path(dir).is_absolute());
    // A test folder of the build has no installed library above it: portable,
    // as a build runs, whoever runs it.
    const Environment env = CurrentEnvironment();
    EXPECT_EQ(env.ProgramDir, dir);
    // The data folder is a sibling of the program's folder: a program in /b/tests gives
    // /b/share/zantrope.
    EXPECT_EQ(env.InstalledDataDir, (std::filesystem::path(dir).parent_path() / "share/zantrope").string());
    // The two paths below depend on this: with no library installed the choice is portable,
    // whatever HOME and the XDG variables hold on the machine running the test.
    EXPECT_FALSE(env.LibraryInstalled);
    EXPECT_EQ(SettingsPath(), dir + "/Quorvel.ini");
    EXPECT_EQ(RecordsPath(), dir + "/Quorvel.cnf");
}

// One row of the table: the label, then the facts put into the Environment, then the expected
// choice. Rows are filled by position, so a swap of two neighbouring members of the same type
// would still compile.
struct Case {
    const char* what;
    bool libraryThere, libraryInstalled;
    const char* home;
    // An empty string in home, xdgConfig or xdgData stands for a variable that is not set.
    const char* xdgConfig;
    const char* xdgData;
    bool portable;
    const char* settings;
    const char* records;
    const char* library;
};

TEST(PathsTest, ChoiceOfDataLocations) {
    // A row is portable when the library lies beside the program, when none is installed, or when
    // neither a home nor an XDG folder is given. Otherwise settings and records are placed
    // separately: with only xdgData set, records go to /x/data/zantrope while settings fall back
    // to /home/p/.config/zantrope. A relative XDG path counts as unset.
    const Case cases[] = {
        {"build folder", true, false, "/home/p", "/x/cfg", "/x/data", true, "/opt/g/bin/Quorvel.ini",
         "/opt/g/bin/Quorvel.cnf", "/opt/g/bin/Zantrope.dxg"},
        {"unpacked copy beside an installed one", true, true, "/home/p", "", "", true, "/opt/g/bin/Quorvel.ini",
         "/opt/g/bin/Quorvel.cnf", "/opt/g/bin/Zantrope.dxg"},
        {"no library anywhere (a test program)", false, false, "/home/p", "/x/cfg", "/x/data", true,
         "/opt/g/bin/Quorvel.ini", "/opt/g/bin/Quorvel.cnf", "/opt/g/share/zantrope/Zantrope.dxg"},
        {"installed, XDG set", false, true, "/home/p", "/x/cfg", "/x/data", false, "/x/cfg/zantrope/Quorvel.ini",
         "/x/data/zantrope/Quorvel.cnf", "/opt/g/share/zantrope/Zantrope.dxg"},
        {"installed, XDG unset", false, true, "/home/p", "", "", false, "/home/p/.config/zantrope/Quorvel.ini",
         "/home/p/.local/share/zantrope/Quorvel.cnf", "/opt/g/share/zantrope/Zantrope.dxg"},
        {"installed, relative XDG ignored", false, true, "/home/p", "cfg", "./data", false,
         "/home/p/.config/zantrope/Quorvel.ini", "/home/p/.local/share/zantrope/Quorvel.cnf",
         "/opt/g/share/zantrope/Zantrope.dxg"},
        {"installed, one XDG set", false, true, "/home/p", "", "/x/data", false, "/home/p/.config/zantrope/Quorvel.ini",
         "/x/data/zantrope/Quorvel.cnf", "/opt/g/share/zantrope/Zantrope.dxg"},
        {"installed, no home but XDG set", false, true, "", "/x/cfg", "/x/data", false, "/x/cfg/zantrope/Quorvel.ini",
         "/x/data/zantrope/Quorvel.cnf", "/opt/g/share/zantrope/Zantrope.dxg"},
        {"installed, no home, no XDG: stays beside", false, true, "", "", "", true, "/opt/g/bin/Quorvel.ini",
         "/opt/g/bin/Quorvel.cnf", "/opt/g/share/zantrope/Zantrope.dxg"},
        // Neither a folder the user may write (~/.local/bin, root in /usr/bin)
        // nor settings an earlier version left there make an installed copy portable.
        {"installed in a writable folder, settings beside", false, true, "/root", "", "", false,
         "/root/.config/zantrope/Quorvel.ini", "/root/.local/share/zantrope/Quorvel.cnf",
         "/opt/g/share/zantrope/Zantrope.dxg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment env;
        // The program and data folders are the same for the whole table, so a row's result can
        // depend only on the two library flags and the three folder variables.
        env.ProgramDir = "/opt/g/bin";
        env.LibraryBesideProgram = c.libraryThere;
        env.InstalledDataDir = "/opt/g/share/zantrope";
        env.LibraryInstalled = c.libraryInstalled;
        env.Home = c.home;
        env.XdgConfigHome = c.xdgConfig;
        env.XdgDataHome = c.xdgData;
        const DataLocations where = ChooseDataLocations(env);
        EXPECT_EQ(where.Portable, c.portable);
        EXPECT_EQ(where.SettingsPath, c.settings);
        EXPECT_EQ(where.RecordsPath, c.records);
        // Follows libraryThere rather than portable: the row without home and XDG keeps its files
        // beside the program, yet its library is the one in /opt/g/share/zantrope.
        EXPECT_EQ(where.BundledLibrary, c.library);
    }
}

TEST(PathsTest, LibraryToOpen) {
    const std::string ini = "/home/p/.config/zantrope/Quorvel.ini";
    const std::string bundled = "/usr/share/zantrope/Zantrope.dxg";
    // An empty name means the bundled library. An absolute path is taken as it is, and a relative
    // one starts from the folder of the settings file, not from the current directory.
    EXPECT_EQ(LibraryToOpen("", ini, bundled), bundled);
    EXPECT_EQ(LibraryToOpen("/data/animals.dxg", ini, bundled), "/data/animals.dxg");
    EXPECT_EQ(LibraryToOpen("animals.dxg", ini, bundled), "/home/p/.config/zantrope/animals.dxg");
    // The ".." is kept as written: the folder and the name are joined without being normalized.
    EXPECT_EQ(LibraryToOpen("../pics/a b.dxg", ini, bundled), "/home/p/.config/zantrope/../pics/a b.dxg");
    // A settings path without a folder: the name as it stands.
    EXPECT_EQ(LibraryToOpen("animals.dxg", "Quorvel.ini", bundled), "animals.dxg");
}

TEST(PathsTest, CreateParentFoldersMakesTheWholeChain) {
    testing::TempDir dir;
    // The last part of the path is the file's name, so the folders to make are a, a/b and
    // a/b/zantrope.
    const std::string settings = dir.File("a/b/zantrope/Quorvel.ini");
    CreateParentFolders(settings);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("a/b/zantrope")));
    CreateParentFolders(settings);  // again: nothing to do, no harm
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("a/b/zantrope")));
    // Each folder made is the user's alone; one that was there keeps its mode.
    for (const char* made : {"a", "a/b", "a/b/zantrope"})
        EXPECT_EQ(std::filesystem::status(dir.File(made)).permissions(), std::filesystem::perms::owner_all) << made;
    // Opens "a" to its group, mode 0750, so that it differs from the 0700 given to new folders.
    // Without this step the checks below could not tell a folder left alone from one set back to
    // 0700.
    std::filesystem::permissions(dir.File("a"), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                    std::filesystem::perms::group_exec);
    // Needs one new folder, c, inside the existing a: c must get 0700 while a stays at 0750.
    CreateParentFolders(dir.File("a/c/Quorvel.cnf"));
    EXPECT_EQ(std::filesystem::status(dir.File("a/c")).permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(dir.File("a")).permissions(), std::filesystem::perms::owner_all |
                                                                        std::filesystem::perms::group_read |
                                                                        std::filesystem::perms::group_exec);
    // A file where a folder should be: left to the save to report.
    testing::WriteFile(dir.File("file"), "x");
    // Must return normally although no folder can be made below a regular file; an exception here
    // would fail the test.
    CreateParentFolders(dir.File("file/zantrope/Quorvel.ini"));
    // A path that runs through a regular file counts as not found, so exists() answers false here
    // instead of throwing.
    EXPECT_FALSE(std::filesystem::exists(dir.File("file/zantrope")));
}

}  // namespace
}  // namespace zt::records

// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file whole or not at all, with the user's file left as the
// user had it: a file the user may not write is never replaced, a link stays
// a link, owner and permissions stay, and where a rename cannot do that the
// file is written in place if the caller allows it. Permissions are decided
// through FileSystem, since the tests run as root; where they do not, real
// permissions are tried too.
#include "files/SaveFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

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

// The old text has 40 characters and the new one 16, so a write in place that failed to cut the
// file would leave a tail of old text and fail the comparison.
const std::string kOld = "the old content, longer than the new one";
const std::string kNew = "new, and shorter";

// One whole save in the order SaveFile needs: Open, Write, Commit. If a step throws, the local
// object is destroyed on the way out, and the tests rely on that to clear the temporary.
void Save(const std::string& path, std::string_view bytes, InPlace inPlace, FileSystem& fs = RealFileSystem()) {
    SaveFile file(path, inPlace, fs);
    file.Open();
    file.Write(bytes);
    file.Commit();
}

// The error of a save, nullopt when it succeeded.
std::optional<FileError> SaveError(const std::string& path, InPlace inPlace, FileSystem& fs = RealFileSystem()) {
    // Only a FileError becomes a return value. Another kind of exception passes through and fails
    // the test that called.
    try {
        Save(path, kNew, inPlace, fs);
        return std::nullopt;
    } catch (const FileError& e) {
        return e;
    }
}

// Uses lstat, so a link would be described itself and not its target. If the call fails the test
// is marked failed and an all-zero result comes back. The word struct is needed because stat is
// also the name of a function.
struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

class DenyingFileSystem : public FileSystem {
public:
    // Both switches start as true, which makes this behave like the plain FileSystem until a test
    // turns one off. They are separate because permission to write a file and permission to create
    // one beside it are separate in the system too.
    bool mayWrite = true;
    bool mayCreate = true;
    int CanWrite(const std::string& path) override {
        if (mayWrite) return FileSystem::CanWrite(path);
        // Failure is told the way system calls tell it, with -1 and errno. The tests look for this
        // EACCES in the code of the FileError.
        errno = EACCES;
        return -1;
    }
    int CreateNew(const std::string& path) override {
        if (mayCreate) return FileSystem::CreateNew(path);
        errno = EACCES;
        return -1;
    }
};

TEST(SaveFileTest, ReplacesTheFileAndLeavesNothingElse) {
    for (const InPlace inPlace : {InPlace::Never, InPlace::WhereNeeded}) {
        TempDir dir;
        const std::string path = dir.File("data");
        Save(path, "first", inPlace);  // no file yet
        EXPECT_EQ(ReadFile(path), "first");
        // The inode number tells a replaced file from a rewritten one: a rename puts a different
        // file under the name, while writing in place keeps the number. Both modes must replace
        // here, since nothing stands in the way of a rename.
        const ino_t inode = Stat(path).st_ino;
        Save(path, kNew, inPlace);
        EXPECT_EQ(ReadFile(path), kNew);
        EXPECT_NE(Stat(path).st_ino, inode) << "replaced, not rewritten";
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
    }
}

TEST(SaveFileTest, WritesInPiecesAndDropsThemWhenNotCommitted) {
    TempDir dir;
    const std::string path = dir.File("data");
    WriteFile(path, kOld);
    {
        // This block ends with neither Commit nor Cancel, so the destructor alone has to remove
        // the temporary and leave the old file as it was.
        SaveFile file(path);
        file.Open();
        file.Write("half");
        EXPECT_EQ(dir.Entries().size(), 2u);  // the temporary beside it
        // The temporary has to be in the folder of the file itself, because rename works only
        // within one file system.
        EXPECT_EQ(fs::path(file.TempPath()).parent_path(), fs::path(dir.Path()));
    }
    EXPECT_EQ(ReadFile(path), kOld);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});

    SaveFile file(path);
    file.Open();
    file.Write("one, ");
    file.Write("two");
    // Cancel drops what was written but leaves the object usable. The second Open must start from
    // nothing: pieces kept from the first round would give "one, twoone, two".
    file.Cancel();
    EXPECT_EQ(ReadFile(path), kOld);
    file.Open();
    file.Write("one, ");
    file.Write("two");
    file.Commit();
    EXPECT_EQ(ReadFile(path), "one, two");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
}

// A rename needs write permission on the folder only, so the system would let a read-only file be
// replaced. The save therefore has to ask CanWrite about the file itself, and a refusal holds in
// both modes.
TEST(SaveFileTest, AFileTheUserMayNotWriteIsNotReplaced) {
    for (const InPlace inPlace : {InPlace::Never, InPlace::WhereNeeded}) {
        TempDir dir;
        const std::string path = dir.File("data");
        WriteFile(path, kOld);
        const ino_t inode = Stat(path).st_ino;
        DenyingFileSystem denying;
        denying.mayWrite = false;
        const auto error = SaveError(path, inPlace, denying);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code().value(), EACCES);
        EXPECT_EQ(ReadFile(path), kOld);
        EXPECT_EQ(Stat(path).st_ino, inode);  // the same file, so the same owner
    }
}

// Here the file may be written but no file may be created beside it. That refusal, EACCES, opens
// the way to writing in place; a full disk, ENOSPC at the same step, does not, as the table of
// faults below shows.
TEST(SaveFileTest, AFolderWithoutRoomForATemporaryGetsTheFileWrittenInPlaceIfAllowed) {
    TempDir dir;
    const std::string path = dir.File("data");
    WriteFile(path, kOld);
    const ino_t inode = Stat(path).st_ino;
    DenyingFileSystem denying;
    denying.mayCreate = false;

    const auto refused = SaveError(path, InPlace::Never, denying);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code().value(), EACCES);
    EXPECT_EQ(refused->Step(), "creating");
    EXPECT_EQ(ReadFile(path), kOld);

    Save(path, kNew, InPlace::WhereNeeded, denying);
    EXPECT_EQ(ReadFile(path), kNew);  // cut to the new, shorter length
    // The same inode shows that the text went into the existing file, the only way left when no
    // temporary can be made.
    EXPECT_EQ(Stat(path).st_ino, inode);

    // With no file to write into, there is nothing to do but fail.
    fs::remove(path);
    EXPECT_TRUE(SaveError(path, InPlace::WhereNeeded, denying));
    EXPECT_FALSE(fs::exists(path));
}

// Renaming onto the link's own name would put a plain file in its place and leave the target old.
// The save has to find the target first and make its temporary in the target's folder.
TEST(SaveFileTest, ALinkIsWrittenThroughAndStaysALink) {
    for (const bool relative : {true, false}) {
        SCOPED_TRACE(relative ? "relative link" : "absolute link");
        TempDir dir;
        fs::create_directory(dir.File("real"));
        const std::string target = dir.File("real/data");
        const std::string link = dir.File("data");
        WriteFile(target, kOld);
        fs::create_symlink(relative ? "real/data" : target, link);
        Save(link, kNew, InPlace::Never);
        // symlink_status looks at the link itself; status would follow it and report the regular
        // file behind it.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_EQ(ReadFile(target), kNew);
        EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"data", "real"}));
        EXPECT_EQ(fs::directory_iterator(dir.File("real"))->path().filename(), "data");
    }
}

TEST(SaveFileTest, ADanglingLinkGetsItsTargetCreated) {
    TempDir dir;
    // The link says "saved", which counts from the link's folder, so the new file must appear
    // there under that name and the link must remain.
    fs::create_symlink("saved", dir.File("data"));
    Save(dir.File("data"), kNew, InPlace::WhereNeeded);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.File("data"))));
    EXPECT_EQ(ReadFile(dir.File("saved")), kNew);
}

// A rename moves only one name to the new file, and other hard links go on naming the old one.
// WhereNeeded therefore treats a second name as a reason to write in place, while Never accepts
// that the two names part.
TEST(SaveFileTest, AHardLinkedFileKeepsItsOtherNamesWhenWrittenInPlace) {
    for (const InPlace inPlace : {InPlace::Never, InPlace::WhereNeeded}) {
        TempDir dir;
        const std::string path = dir.File("data");
        WriteFile(path, kOld);
        fs::create_hard_link(path, dir.File("backup"));
        Save(path, kNew, inPlace);
        EXPECT_EQ(ReadFile(path), kNew);
        if (inPlace == InPlace::WhereNeeded) {
            EXPECT_EQ(ReadFile(dir.File("backup")), kNew);
            EXPECT_EQ(Stat(path).st_ino, Stat(dir.File("backup")).st_ino);
        } else {
            EXPECT_EQ(ReadFile(dir.File("backup")), kOld);  // the old file under its other name
        }
    }
}

TEST(SaveFileTest, ReplacementKeepsOwnerAndPermissions) {
    TempDir dir;
    const std::string path = dir.File("data");
    WriteFile(path, kOld);
    const bool root = ::geteuid() == 0;
    // Only root can give a file to someone else.
    if (root) {
        // The owner is set once, before the loop, so the later rounds also depend on the earlier
        // saves having kept it.
        ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
    }
    for (const mode_t mode : {0600, 0640, 0604}) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        Save(path, kNew, InPlace::Never);
        const struct stat st = Stat(path);
        // st_mode also holds the kind of file; the mask leaves only the permission bits and the
        // set-id and sticky bits for the comparison.
        EXPECT_EQ(st.st_mode & 07777, mode);
        if (root) {
            EXPECT_EQ(st.st_uid, 4242u);
            EXPECT_EQ(st.st_gid, 4343u);
        }
        EXPECT_EQ(ReadFile(path), kNew);
    }
}

TEST(SaveFileTest, RealPermissions) {
    // Root passes the permission checks this test depends on, so the expected refusals would not
    // come.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anything";
    TempDir dir;
    const std::string path = dir.File("data");
    WriteFile(path, kOld);
    // First the file is read-only while its folder is writable: a rename would work, but the save
    // must still refuse, even with WhereNeeded.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_TRUE(SaveError(path, InPlace::WhereNeeded));
    EXPECT_EQ(ReadFile(path), kOld);

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // Now the reverse: names in the folder can be looked up but none can be added, so no temporary
    // can be made. Never fails and WhereNeeded writes into the file.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(SaveError(path, InPlace::Never));
    Save(path, kNew, InPlace::WhereNeeded);
    EXPECT_EQ(ReadFile(path), kNew);
    // Entries cannot be removed from a folder without write permission on it, so the permission is
    // given back before dir goes out of scope.
    fs::permissions(dir.Path(), fs::perms::owner_all);
}

TEST(SaveFileTest, WhatIsNotARegularFileIsNotWrittenOver) {
    for (const InPlace inPlace : {InPlace::Never, InPlace::WhereNeeded}) {
        TempDir dir;
        const std::string path = dir.File("data");
        zt::testing::MakeFifo(path);
        std::optional<FileError> error;
        // Opening a FIFO can wait for its other end, so the save runs under the watchdog. The
        // error is kept in a variable outside because the action returns nothing.
        EXPECT_TRUE(zt::testing::EndsWithoutHelp(path, [&] { error = SaveError(path, inPlace); }));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code().value(), EINVAL);
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));

        // The same name is used again for a folder, which has an error of its own: EISDIR, where
        // the FIFO gave EINVAL.
        fs::remove(path);
        fs::create_directory(path);
        error = SaveError(path, inPlace);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code().value(), EISDIR);
        EXPECT_TRUE(fs::is_directory(path));
    }
}

// Each step failing, over an old file: the error names the step and the
// system's reason, and the old file stays whole, or, where the replacement
// could not take over the old file's owner or permissions and the caller
// allows it, the file is written in place instead.
struct FaultCase {
    Fault fault;
    // The errno the faulty call sets, expected unchanged in the code of the FileError.
    int error;
    // The exact text Step() must give, so a change of wording in SaveFile has to be made in the
    // table too.
    const char* step;
    bool inPlaceWhereNeeded;  // WhereNeeded then succeeds in place
};

class SaveFileFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveFileFaultTest, TheOldFileStaysOrIsWrittenInPlace) {
    const FaultCase& c = GetParam();
    for (const InPlace inPlace : {InPlace::Never, InPlace::WhereNeeded}) {
        SCOPED_TRACE(inPlace == InPlace::Never ? "never in place" : "in place where needed");
        TempDir dir;
        const std::string path = dir.File("data");
        WriteFile(path, kOld);
        // A fixed mode makes the start independent of the umask. With Fault::ChangeMode the faulty
        // Stat flips the bit 0004, so 0644 is reported as 0640 and the replacement has a mode to
        // hand over.
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        const ino_t inode = Stat(path).st_ino;
        FaultyFileSystem faulty(c.fault);
        const auto error = SaveError(path, inPlace, faulty);
        if (inPlace == InPlace::WhereNeeded && c.inPlaceWhereNeeded) {
            // The message is evaluated only if the check fails, that is, when there is an error to
            // read; an empty optional is not touched.
            EXPECT_FALSE(error) << error->what();
            EXPECT_EQ(ReadFile(path), kNew);
            EXPECT_EQ(Stat(path).st_ino, inode);
        } else {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code().value(), c.error) << error->what();
            EXPECT_EQ(error->Step(), c.step);
            EXPECT_EQ(ReadFile(path), kOld);
        }
        // Holds on both paths: a failed save removes its temporary, and so does one that gave up
        // on the rename and wrote in place.
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data"});
    }
}

TEST_P(SaveFileFaultTest, NoFileAppearsWhereThereWasNone) {
    const FaultCase& c = GetParam();
    TempDir dir;
    FaultyFileSystem faulty(c.fault);
    // WhereNeeded is the mode that permits more, and even so a failed save may not leave a part of
    // the file under the new name.
    const auto error = SaveError(dir.File("data"), InPlace::WhereNeeded, faulty);
    // Without an old file there is no owner or mode to take over.
    if (c.inPlaceWhereNeeded) {
        // The fault is still switched on, but success shows that it was not met: a save with no
        // old file has to get by without the calls that take over an owner or a mode.
        EXPECT_FALSE(error);
        EXPECT_EQ(ReadFile(dir.File("data")), kNew);
    } else {
        EXPECT_TRUE(error);
        EXPECT_TRUE(dir.Entries().empty());
    }
}

TEST(SaveFileFaultTest, DiskFullReallyStopsAfterSomeBytes) {
    // Guards the fault below: a midway failure must have written part of the file.
    TempDir dir;
    FaultyFileSystem faulty(Fault::DiskFullMidway);
    EXPECT_TRUE(SaveError(dir.File("data"), InPlace::Never, faulty));
    // The new text has 16 bytes. The first write is cut to 7 and succeeds, and the next finds no
    // room and gets ENOSPC. A count of 0 would mean that the midway case only repeats
    // WriteAtStart.
    EXPECT_EQ(faulty.written_, FaultyFileSystem::kRoom);
}

// Each row runs through both parameterized tests above. The rows with true are the three about
// taking over owner or permissions; in the others a failure is final in both modes.
INSTANTIATE_TEST_SUITE_P(EveryStep, SaveFileFaultTest,
                         ::testing::Values(FaultCase{Fault::Create, ENOSPC, "creating", false},
                                           FaultCase{Fault::WriteAtStart, EIO, "writing", false},
                                           FaultCase{Fault::DiskFullMidway, ENOSPC, "writing", false},
                                           FaultCase{Fault::Sync, EIO, "syncing", false},
                                           FaultCase{Fault::Close, EIO, "closing", false},
                                           FaultCase{Fault::Rename, EXDEV, "renaming", false},
                                           FaultCase{Fault::TempFileStat, EIO, "reading the owner of", true},
                                           FaultCase{Fault::ChangeOwner, EPERM, "setting the owner of", true},
                                           FaultCase{Fault::ChangeMode, EPERM, "setting the permissions of", true}),
                         [](const ::testing::TestParamInfo<FaultCase>& param) {
                             // The name of the fault becomes the end of the test name. It has to
                             // be unique and made of letters, digits or underscores, as GoogleTest
                             // requires.
                             return std::string(zt::testing::FaultName(param.param.fault));
                         });

// Gives the number of a process that has surely ended. The child leaves through _exit, so it runs
// no exit handlers and flushes no buffers copied from the parent. The wait matters: until the
// parent has collected it, an ended child still holds its number and would look alive.
pid_t DeadPid() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// A temporary is named after its file, then ".~", the process number, a dot and a sequence number.
// The names in kept each break one condition for removal: the process is alive, the number is no
// number, the sequence is absent, or the file is a different one.
TEST(StaleTemporariesTest, OnlyThoseOfGoneProcessesAreRemoved) {
    TempDir dir;
    const std::string path = dir.File("Quorvel.cnf");
    const std::string dead = std::to_string(DeadPid());
    // The test's own process is certain to be running during the cleanup.
    const std::string alive = std::to_string(::getpid());
    const std::vector<std::string> kept{
        "Quorvel.cnf.~" + alive + ".7",  // a save in progress
        "Quorvel.cnf.~x1.2",             // not a name we make
        "Quorvel.cnf.~" + dead,          // no sequence number
        "Quorvel.ini.~" + dead + ".1",   // another file's; its own save clears it
    };
    for (const std::string& name : kept) WriteFile(dir.File(name), "half");
    WriteFile(dir.File("Quorvel.cnf.~" + dead + ".0"), "half a save");
    WriteFile(dir.File("Quorvel.cnf.~" + dead + ".12"), "another");
    // The name fits and the process is gone, yet it must stay because it is a folder.
    fs::create_directory(dir.File("Quorvel.cnf.~" + dead + ".3"));  // not a file we make

    // No file stands under path itself; the cleanup has only the name to go by, and that is
    // enough.
    RemoveStaleTemporaries(path);

    std::vector<std::string> expected = kept;
    expected.push_back("Quorvel.cnf.~" + dead + ".3");
    // Vectors compare position by position, so the expected names are put in sorted order to match
    // the listing.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Entries(), expected);
}

}  // namespace
}  // namespace zt::files

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file never waits on it, whatever stands under its name, and a
// read that fails at any call says so instead of handing back part of a file.
#include "files/RegularFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "files/FileNames.h"
#include "tests/files/FaultyFileSystem.h"
#include "tests/files/Fifo.h"
#include "tests/files/TempDir.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;
using zt::testing::Fault;
using zt::testing::FaultyFileSystem;
using zt::testing::TempDir;
using zt::testing::WriteFile;

// Counts the descriptors opened and not closed again.
class CountingFileSystem : public FileSystem {
public:
    // Holds descriptor numbers, which are unique while open, so an empty set means that each one
    // opened here was closed through this object.
    std::set<int> open;
    int OpenForReading(const std::string& path) override {
        const int fd = FileSystem::OpenForReading(path);
        // A failed open gives a negative number and leaves nothing to close, so it is not counted.
        if (fd >= 0) open.insert(fd);
        return fd;
    }
    int Close(int fd) override {
        // Taken out whatever the real close returns: what counts is that the caller closed it.
        open.erase(fd);
        return FileSystem::Close(fd);
    }
};

TEST(ReadRegularFileTest, WhatEachKindOfNameGives) {
    TempDir dir;
    WriteFile(dir.File("ten"), "0123456789");
    WriteFile(dir.File("empty"), "");
    fs::create_directory(dir.File("folder"));
    zt::testing::MakeFifo(dir.File("fifo"));
    // The limit is inclusive: ten bytes under a limit of 10 are Ok, and an empty file passes a
    // limit of 0. Under a limit of 4 the status is TooLarge and the first four bytes come back.
    const struct {
        const char* name;
        std::size_t limit;
        ReadStatus status;
        std::string bytes;
    } cases[] = {
        {"ten", 100, ReadStatus::Ok, "0123456789"},
        {"ten", 10, ReadStatus::Ok, "0123456789"},
        {"ten", 4, ReadStatus::TooLarge, "0123"},
        {"empty", 0, ReadStatus::Ok, ""},
        {"gone", 100, ReadStatus::Missing, ""},
        {"ten/below", 100, ReadStatus::Missing, ""},  // ENOTDIR: no such file either
        {"folder", 100, ReadStatus::Unreadable, ""},
        {"fifo", 100, ReadStatus::Unreadable, ""},
        {"/dev/null", 100, ReadStatus::Unreadable, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A name starting with a slash is used as it stands; the others lie in the temporary
        // folder.
        const std::string path = c.name[0] == '/' ? c.name : dir.File(c.name);
        CountingFileSystem counting;
        FileRead read;
        // False only if the watchdog had to open the FIFO for writing, which means the read was
        // stuck in open(). The other kinds run under the same guard, where it has nothing to do.
        EXPECT_TRUE(
            zt::testing::EndsWithoutHelp(dir.File("fifo"), [&] { read = ReadRegularFile(path, c.limit, counting); }));
        EXPECT_EQ(read.Status, c.status);
        EXPECT_EQ(read.Bytes, c.bytes);
        EXPECT_TRUE(counting.open.empty()) << "a descriptor left open";
    }
}

TEST(ReadRegularFileTest, AFailedCallGivesUnreadableNotPartOfTheFile) {
    TempDir dir;
    WriteFile(dir.File("f"), "content");
    for (const Fault fault : {Fault::Read, Fault::FileStat}) {
        SCOPED_TRACE(zt::testing::FaultName(fault));
        FaultyFileSystem faulty(fault);
        // The limit of 100 is far above the 7 bytes of the file, so size cannot be the reason for
        // the refusal.
        const FileRead read = ReadRegularFile(dir.File("f"), 100, faulty);
        EXPECT_EQ(read.Status, ReadStatus::Unreadable);
        EXPECT_EQ(read.Bytes, "");
    }
}

TEST(RegularFileTest, SaysWhyItCannotOpen) {
    TempDir dir;
    WriteFile(dir.File("f"), std::string(1000, 'x'));
    fs::create_directory(dir.File("folder"));
    zt::testing::MakeFifo(dir.File("fifo"));
    // The error is an errno value: the system's own ENOENT for a missing name, EISDIR for a
    // folder, and EINVAL for a FIFO or a device.
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {dir.File("gone"), ENOENT},
        {dir.File("folder"), EISDIR},
        {dir.File("fifo"), EINVAL},
        {"/dev/zero", EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CountingFileSystem counting;
        EXPECT_TRUE(zt::testing::EndsWithoutHelp(dir.File("fifo"), [&] {
            // The constructor does the opening, so it has to run inside the guarded action. The
            // object is also gone when the action ends, before the descriptors are counted.
            const RegularFile file(c.path, counting);
            EXPECT_FALSE(file.IsOpen());
            EXPECT_EQ(file.Error(), c.error);
        }));
        EXPECT_TRUE(counting.open.empty());
    }
    CountingFileSystem counting;
    {
        RegularFile file(dir.File("f"), counting);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Size(), 1000u);
        char buffer[600];
        // Reads go on from where the last one stopped: 600 of the 1000 bytes, then the 400 left,
        // then 0 for the end of the file.
        EXPECT_EQ(file.Read(buffer, sizeof buffer), 600);
        EXPECT_EQ(file.Read(buffer, sizeof buffer), 400);
        EXPECT_EQ(file.Read(buffer, sizeof buffer), 0);
        // Reaching the end does not close the file; the descriptor is held until the object is
        // destroyed at the end of this block.
        EXPECT_EQ(counting.open.size(), 1u);
    }
    EXPECT_TRUE(counting.open.empty());
}

TEST(LinkTargetTest, FollowsEveryLinkToTheFileItNames) {
    TempDir dir;
    fs::create_directory(dir.File("real"));
    WriteFile(dir.File("real/data"), "x");
    // A relative target counts from the folder the link is in, not from the working directory.
    fs::create_symlink("real/data", dir.File("relative"));
    fs::create_symlink(dir.File("relative"), dir.File("absolute"));  // a link to a link
    // The link lies in real, so its target is nowhere in the folder above. LinkTarget gives that
    // path with the ".." resolved, though no such file exists.
    fs::create_symlink("../nowhere", dir.File("real/dangling"));
    fs::create_symlink("loop2", dir.File("loop1"));
    fs::create_symlink("loop1", dir.File("loop2"));
    EXPECT_EQ(LinkTarget(dir.File("real/data")), dir.File("real/data"));
    EXPECT_EQ(LinkTarget(dir.File("relative")), dir.File("real/data"));
    EXPECT_EQ(LinkTarget(dir.File("absolute")), dir.File("real/data"));
    EXPECT_EQ(LinkTarget(dir.File("real/dangling")), dir.File("nowhere"));
    // A name that does not exist comes back unchanged, so a file not yet made can be looked up
    // too.
    EXPECT_EQ(LinkTarget(dir.File("missing")), dir.File("missing"));
    // A loop ends at one of its links; opening it then fails as the system decides.
    const std::string end = LinkTarget(dir.File("loop1"));
    EXPECT_TRUE(end == dir.File("loop1") || end == dir.File("loop2")) << end;
}

TEST(TwiceNamedTest, PutsTheMarkBeforeTheExtensionOfTheFileName) {
    // Only the last dot of the last path component starts an extension, and not when it is that
    // component's first character: a.b.dxg splits before .dxg, while .hidden has none and gets the
    // mark at its end.
    const struct {
        const char* path;
        const char* twice;
    } cases[] = {
        {"Zantrope.dxg", "Zantrope@2x.dxg"},
        {"/usr/share/zantrope/Zantrope.dxg", "/usr/share/zantrope/Zantrope@2x.dxg"},
        {"/home/a/my.photos/set", "/home/a/my.photos/set@2x"},  // a dot in a folder is no extension
        {"dir/.hidden", "dir/.hidden@2x"},
        {"a.b.dxg", "a.b@2x.dxg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TwiceNamed(c.path), c.twice) << c.path;
        // OnceNamed must undo TwiceNamed exactly, so each row is checked in both directions.
        EXPECT_EQ(OnceNamed(c.twice), c.path) << c.twice;
    }
    // Names that are no twin's.
    for (const char* path : {"Zantrope.dxg", "dir/@2x.dxg", "my@2x.photos/set.dxg", "a@3x.dxg"})
        EXPECT_EQ(OnceNamed(path), std::nullopt) << path;
}

}  // namespace
}  // namespace zt::files

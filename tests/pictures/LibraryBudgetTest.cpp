// SPDX-License-Identifier: GPL-3.0-or-later
// A few kilobytes must not cost gigabytes: the library reader's budget,
// shown in a child process whose address space is held to 1 GiB, as the
// load and a first draw of every picture would run in the game.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "pictures/LibraryReader.h"
#include "pictures/PictureCollection.h"
#include "picturewriter/LibraryWriter.h"
#include "tests/pictures/LibraryFixtures.h"
#include "tests/pictures/PictureFixtures.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZT_NO_ADDRESS_LIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZT_NO_ADDRESS_LIMIT 1
#endif
#endif

namespace zt::pictures {
namespace {

using zt::testing::DibBlock;
using zt::testing::InfoHeader;
using zt::testing::LibraryBytes;

// 16384 x 4096 at 8 bits, RLE codes that say only "end of picture": 64 MiB
// once expanded, from about a kilobyte.
std::vector<std::uint8_t> EmptyRle8Block() {
    auto w = DibBlock({.Width = 16384, .Height = 4096, .BitCount = 8, .Compression = BI_RLE8, .ImageSize = 2});
    w.Fill(256 * 4);
    w.U8(0).U8(1);
    return w.bytes;
}

std::vector<std::uint8_t> LibraryOf(int pictures, int emptyItems) {
    const std::vector<std::uint8_t> block = EmptyRle8Block();
    LibraryBytes lib;
    lib.List();
    for (int i = 0; i < pictures; ++i) lib.Item().Binary("Picture.Data", block).End();
    for (int i = 0; i < emptyItems; ++i) lib.Item().End();
    lib.End().Finish();
    return lib.w.bytes;
}

enum Outcome { kLoadedAndDrawn = 10, kRefusedTooLarge, kRefusedTooMany, kOtherError, kOutOfMemory, kTwinTaken };

// Draws a row of every picture: the first draw expands RLE codes.
void DrawAll(const TPictureCollection& list) {
    std::vector<std::uint32_t> row(16384);
    for (int i = 0; i < list.Count(); ++i) {
        const auto& picture = list.Item(i).Picture;
        if (picture && !picture->Empty()) picture->ToArgb32(0, 0, picture->Width(), 1, row.data(), 0);
    }
}

// Runs body in a child process held to 1 GiB of address space; body's
// outcome, or how the load failed.
template <typename Body>
int UnderOneGiB(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{std::uint64_t{1} << 30, std::uint64_t{1} << 30};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(1);
        int outcome = kLoadedAndDrawn;
        try {
            outcome = body();
        } catch (const std::bad_alloc&) {
            outcome = kOutOfMemory;
        } catch (const ReadError& e) {
            outcome = std::strcmp(e.what(), kLibraryTooLarge) == 0   ? kRefusedTooLarge
                      : std::strcmp(e.what(), kTooManyPictures) == 0 ? kRefusedTooMany
                                                                     : kOtherError;
        }
        ::_exit(outcome);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Loads the library as the game does and draws a row of every picture, all
// within 1 GiB of address space.
int LoadUnderOneGiB(const std::string& path) {
    return UnderOneGiB([&] {
        TPictureCollection list;
        list.LoadFromLibraryFile(path);
        DrawAll(list);
        return kLoadedAndDrawn;
    });
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(LibraryBudget, WhatItAcceptsLoadsAndDrawsWithinOneGiB) {
#ifdef ZT_NO_ADDRESS_LIMIT
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
    const auto dir = std::filesystem::temp_directory_path() / ("zt_budget_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const struct {
        const char* what;
        int pictures;
        int emptyItems;
        int outcome;
    } cases[] = {
        {"40 pictures of 64 MiB from 44 KB", 40, 0, kRefusedTooLarge},
        {"7 of them, 448 MiB", 7, 0, kLoadedAndDrawn},
        {"100000 empty items", 0, 100000, kRefusedTooMany},
        {"as many as allowed", 0, static_cast<int>(kMaxLibraryItems), kLoadedAndDrawn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = (dir / "hostile.dxg").string();
        const auto bytes = LibraryOf(c.pictures, c.emptyItems);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(LoadUnderOneGiB(path), c.outcome);
    }
    std::filesystem::remove_all(dir);
}

// The refusal is the load's own failure, not one of the property it ended
// in, and what was read before it stays, as with any damage.
TEST(LibraryBudget, TheRefusalSaysWhy) {
    const auto bytes = LibraryOf(9, 0);
    TPictureCollection list;
    try {
        list.LoadFromLibraryBytes({bytes, nullptr});
        FAIL() << "nine pictures of 64 MiB were taken";
    } catch (const ReadError& e) {
        EXPECT_STREQ(e.what(), kLibraryTooLarge);
        EXPECT_EQ(e.Kind(), ReadErrorKind::TooLarge);
    }
    EXPECT_EQ(list.Count(), 8);
}

// 16384 x 4088 at 8 bits: 67 MB once expanded; eight of them stay just
// within one library's budget.
std::vector<std::uint8_t> Rle8Block67() {
    auto w = DibBlock({.Width = 16384, .Height = 4088, .BitCount = 8, .Compression = 1, .ImageSize = 2});
    w.Fill(256 * 4);
    w.U8(0).U8(1);
    return w.bytes;
}

// The library at path and its twin beside it together keep to one
// library's budget: a twin that would pass it is not read, one within what
// the library left is, and both are drawn within 1 GiB.
TEST(LibraryBudget, ALibraryAndItsTwinKeepToOneBudget) {
#ifdef ZT_NO_ADDRESS_LIMIT
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
    const auto dir = std::filesystem::temp_directory_path() / ("zt_twin_budget_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "bomb.dxg").string(), twinPath = (dir / "bomb@2x.dxg").string();
    const struct {
        int pictures;
        int outcome;
    } cases[] = {{8, kLoadedAndDrawn}, {4, kTwinTaken}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        std::vector<std::uint8_t> library;
        {
            const std::vector<std::uint8_t> block = Rle8Block67();
            LibraryBytes lib;
            lib.List();
            for (int i = 0; i < c.pictures; ++i) lib.Item().Binary("Picture.Data", block).End();
            lib.End().Finish();
            library = lib.w.bytes;
        }
        std::vector<std::uint8_t> twin = library;
        MarkAsTwinOf(twin, library);
        WriteFile(path, library);
        WriteFile(twinPath, twin);
        EXPECT_EQ(UnderOneGiB([&] {
                      TPictureCollection list, twice;
                      list.LoadFromLibraryFile(path);
                      const bool taken = LoadTwinLibrary(twice, list, path);
                      DrawAll(list);
                      DrawAll(twice);
                      return taken ? kTwinTaken : kLoadedAndDrawn;
                  }),
                  c.outcome);
    }
    std::filesystem::remove_all(dir);
}

// A library at the budget's edge, a 268 MB file of plain rows and 536 MB
// of pictures drawn, loaded again into the same list: the old pictures go
// before the new file is read.
TEST(LibraryBudget, ALoadAgainNeverHoldsTwoLibraries) {
#ifdef ZT_NO_ADDRESS_LIMIT
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
    const auto dir = std::filesystem::temp_directory_path() / ("zt_reload_budget_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "edge.dxg").string();
    {
        auto plain = DibBlock({.Width = 16384, .Height = 4090, .BitCount = 8});
        plain.Fill(256 * 4);
        plain.Fill(std::size_t{16384} * 4090, 7);
        const std::vector<std::uint8_t> rle = Rle8Block67();
        LibraryBytes lib;
        lib.List();
        for (int i = 0; i < 4; ++i) lib.Item().Binary("Picture.Data", plain.bytes).End();
        for (int i = 0; i < 8; ++i) lib.Item().Binary("Picture.Data", rle).End();
        lib.End().Finish();
        WriteFile(path, lib.w.bytes);
    }
    EXPECT_EQ(UnderOneGiB([&] {
                  TPictureCollection list;
                  for (int load = 0; load < 2; ++load) {
                      list.LoadFromLibraryFile(path);
                      DrawAll(list);
                  }
                  return list.Count() == 12 ? kLoadedAndDrawn : kOtherError;
              }),
              kLoadedAndDrawn);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zt::pictures

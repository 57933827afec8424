// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a library of 100 pictures of 640 x 480 at 8 bits (30 MB) against
// the floor: reading the same file once into fresh memory. Both read from
// the page cache; the goal is a load within 1.5 times the floor.
//
// BM_Renames: a library whose items set their Name again and again, all to
// the same name, loads in time proportional to the renames (goal: 200,000
// well under a second, and twice the renames about twice the time).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "bytes/ByteWriter.h"
#include "pictures/PictureCollection.h"
#include "pictures/StreamTags.h"
#include "picturewriter/LibraryWriter.h"
#include "tools/dxgtool/Dxgtool.h"

namespace {

using namespace zt::pictures;

constexpr int kPictures = 100;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

class TempLibrary {
public:
    TempLibrary() {
        path = (std::filesystem::temp_directory_path() / ("zt_library_bench_" + std::to_string(::getpid()) + ".dxg"))
                   .string();
        std::vector<LibraryItem> items(kPictures);
        std::vector<std::uint32_t> palette(256);
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(kWidth) * kHeight);
        for (int p = 0; p < kPictures; ++p) {
            for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint32_t>(i * 0x010203 + p);
            for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint8_t>(i * 7 + p);
            items[static_cast<std::size_t>(p)].Name = "picture " + std::to_string(p);
            items[static_cast<std::size_t>(p)].PictureData = EncodeDib8Block(kWidth, kHeight, indices, palette);
        }
        const auto bytes = WriteLibrary(items);
        size = bytes.size();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~TempLibrary() { std::remove(path.c_str()); }

    std::string path;
    std::size_t size = 0;
};

const TempLibrary& Library() {
    static const TempLibrary library;
    return library;
}

// The floor: open, one read into fresh uninitialised memory, close.
void BM_ReadFileOnce(benchmark::State& state) {
    const TempLibrary& lib = Library();
    for (auto _ : state) {
        const int fd = ::open(lib.path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        ::fstat(fd, &st);
        const auto n = static_cast<std::size_t>(st.st_size);
        std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[n]);
        std::size_t done = 0;
        while (done < n) {
            const ssize_t got = ::read(fd, buffer.get() + done, n - done);
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.get());
        if (done != n) state.SkipWithError("short read");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lib.size));
}

void BM_LoadFromLibraryFile(benchmark::State& state) {
    const TempLibrary& lib = Library();
    for (auto _ : state) {
        TPictureCollection list;
        list.LoadFromLibraryFile(lib.path);
        benchmark::DoNotOptimize(list.Item(kPictures - 1).Picture.get());
        if (list.Count() != kPictures) state.SkipWithError("library did not load");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lib.size));
}

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The same load as the user runs it, with the listing thrown away.
void BM_DxgtoolInfo(benchmark::State& state) {
    const TempLibrary& lib = Library();
    NullBuffer nothing;
    std::ostream out(&nothing);
    const std::vector<std::string> args{"info", lib.path};
    for (auto _ : state) {
        if (zt::dxgtool::RunDxgtool(args, out, out) != 0) state.SkipWithError("dxgtool info failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lib.size));
}

// Renames of each item: 200,000 renames take 50,000 items, within the
// reader's limit of 65,536.
constexpr int kRenamesPerItem = 4;

// renames / kRenamesPerItem items without pictures, each naming itself "tile"
// again and again.
std::vector<std::uint8_t> RenamingLibrary(std::int64_t renames) {
    zt::bytes::ByteWriter w;
    w.U8(0xFF).U16(10).Raw(std::string_view("R\0", 2)).U16(0x1030).U32(0);
    w.Raw("TPF0").ShortString("TPictureCollectionComponent").ShortString("");
    w.ShortString("List").U8(fvCollection);
    for (std::int64_t i = 0; i < renames / kRenamesPerItem; ++i) {
        w.U8(fvList);
        for (int k = 0; k < kRenamesPerItem; ++k) w.ShortString("Name").U8(fvString).ShortString("tile");
        w.U8(fvEnd);
    }
    w.U8(fvEnd).U8(fvEnd).U8(fvEnd);
    return std::move(w.bytes);
}

void BM_Renames(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = RenamingLibrary(state.range(0));
    for (auto _ : state) {
        TPictureCollection list;
        list.LoadFromLibraryBytes({bytes, nullptr});
        if (list.Find("tile") != list.Count() - 1) state.SkipWithError("the last item is not the one found");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Renames)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileOnce)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadFromLibraryFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DxgtoolInfo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// glibc would raise its mmap threshold after the first 30 MB buffer is freed
// and hand the same warm pages back every iteration; a fixed threshold keeps
// every buffer fresh memory, as on the first load of a run.
int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

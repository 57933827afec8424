// SPDX-License-Identifier: GPL-3.0-or-later
// Turning one 640 x 480 picture into 32-bit pixels, beside a memcpy of the
// output bytes and beside Qt's own BMP reader on the same bytes. Each
// benchmark reports median_us, the median CPU time of one picture, and
// x_memcpy, that time over the memcpy's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "bytes/ByteWriter.h"
#include "pictures/BmpInfo.h"
#include "pictures/DibImage.h"
#include "pictures/GraphicData.h"

#ifdef ZT_BENCH_QT
#include <QImage>
#endif

namespace {

using namespace zt::pictures;
using zt::bytes::ByteWriter;

// The machine is shared, so time is this thread's CPU time (page faults
// included), not the wall clock.
struct Clock {
    static double Now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
};

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr std::size_t kPixels = std::size_t{kWidth} * kHeight;

// Header and palette of an 8-bit DIB, BI_RGB or BI_RLE8.
std::vector<std::uint8_t> DibHead(std::uint32_t compression, std::uint32_t imageSize) {
    ByteWriter b;
    b.U32(40).I32(kWidth).I32(kHeight).U16(1).U16(8).U32(compression).U32(imageSize).Fill(16);
    for (int i = 0; i < 256; ++i) {
        b.U8(static_cast<std::uint8_t>(i * 3)).U8(static_cast<std::uint8_t>(255 - i));
        b.U8(static_cast<std::uint8_t>(i * 7)).U8(0);
    }
    return std::move(b.bytes);
}

// Bottom row first, as stored.
std::vector<std::uint8_t> NoiseIndexes() {
    std::vector<std::uint8_t> px(kPixels);
    std::uint32_t s = 12345;
    for (auto& p : px) {
        s = s * 1664525 + 1013904223;
        p = static_cast<std::uint8_t>(s >> 24);
    }
    return px;
}

// Drawn art: flat background, bands, filled circles and boxes, outlines and
// a little detail, the kind of picture a tile library holds.
std::vector<std::uint8_t> ArtIndexes() {
    std::vector<std::uint8_t> px(kPixels);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t c = y < 320 ? 10 : 20;  // sky and ground
            if ((x + y) / 40 % 7 == 0 && y >= 320) c = 21;
            const double d1 = std::hypot(x - 200.0, y - 200.0);
            const double d2 = std::hypot(x - 460.0, y - 260.0);
            if (d1 < 110) c = d1 > 104 ? 1 : 40;
            if (d2 < 80) c = d2 > 76 ? 1 : 60;
            if (x > 300 && x < 420 && y > 60 && y < 150) c = (x == 301 || x == 419 || y == 61 || y == 149) ? 1 : 80;
            if (x > 380 && x < 400 && y > 100 && y < 130) c = static_cast<std::uint8_t>(90 + (x * 7 + y * 3) % 5);
            px[static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)] = c;
        }
    }
    return px;
}

// RLE8 codes as a BMP writer makes them: runs of repeats, absolute runs for
// mixed stretches, end of line after each row, end of picture.
std::vector<std::uint8_t> EncodeRle8(const std::vector<std::uint8_t>& px) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* row = px.data() + static_cast<std::size_t>(y) * kWidth;
        int x = 0;
        while (x < kWidth) {
            int run = 1;
            while (x + run < kWidth && run < 255 && row[x + run] == row[x]) ++run;
            if (run >= 3 || kWidth - x < 3) {
                out.push_back(static_cast<std::uint8_t>(run));
                out.push_back(row[x]);
                x += run;
                continue;
            }
            int end = x;
            while (end < kWidth && end - x < 255) {
                if (end + 2 < kWidth && row[end] == row[end + 1] && row[end] == row[end + 2]) break;
                ++end;
            }
            const int n = end - x;
            if (n < 3) {
                out.push_back(static_cast<std::uint8_t>(n));
                out.push_back(row[x]);
                for (int i = 1; i < n; ++i) out.insert(out.end(), {1, row[x + i]});
            } else {
                out.insert(out.end(), {0, static_cast<std::uint8_t>(n)});
                out.insert(out.end(), row + x, row + end);
                if (n % 2 != 0) out.push_back(0);
            }
            x = end;
        }
        out.insert(out.end(), {0, 0});
    }
    out.insert(out.end(), {0, 1});
    return out;
}

struct Picture {
    std::vector<std::uint8_t> block;  // "TDIB" data block
    std::vector<std::uint8_t> bmp;    // the same picture as a BMP file
};

Picture MakePicture(bool rle) {
    std::vector<std::uint8_t> data = rle ? EncodeRle8(ArtIndexes()) : NoiseIndexes();
    std::vector<std::uint8_t> dib = DibHead(rle ? BI_RLE8 : BI_RGB, static_cast<std::uint32_t>(data.size()));
    const std::size_t headBytes = dib.size();
    dib.insert(dib.end(), data.begin(), data.end());
    Picture p;
    p.block = ByteWriter().ShortString("TDIB").Raw(dib).bytes;
    p.bmp = ByteWriter()
                .Raw("BM")
                .U32(static_cast<std::uint32_t>(14 + dib.size()))
                .U32(0)
                .U32(static_cast<std::uint32_t>(14 + headBytes))
                .Raw(dib)
                .bytes;
    return p;
}

const Picture& Plain() {
    static const Picture p = MakePicture(false);
    return p;
}
const Picture& Art() {
    static const Picture p = MakePicture(true);
    return p;
}

std::vector<std::uint32_t>& Output() {
    static std::vector<std::uint32_t> out(kPixels, 1);  // touched once, reused
    return out;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Seconds per memcpy of the 1.2 MB output: the median of many, the same
// statistic as the benchmarks below, which other work on the machine
// disturbs least.
double MemcpySeconds() {
    static const double seconds = [] {
        std::vector<std::uint32_t> src(kPixels, 7);
        auto& dst = Output();
        std::vector<double> times;
        for (int round = 0; round < 2000; ++round) {
            const double t0 = Clock::Now();
            std::memcpy(dst.data(), src.data(), kPixels * 4);
            benchmark::ClobberMemory();
            times.push_back(Clock::Now() - t0);
        }
        return Median(times);
    }();
    return seconds;
}

// Runs body once per iteration and reports the median time of one run
// against the memcpy's.
template <typename Body>
void Timed(benchmark::State& state, Body&& body) {
    const double base = MemcpySeconds();
    std::vector<double> times;
    for (auto _ : state) {
        const double t0 = Clock::Now();
        body();
        times.push_back(Clock::Now() - t0);
    }
    state.counters["median_us"] = Median(times) * 1e6;
    state.counters["x_memcpy"] = Median(times) / base;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kPixels * 4));
}

ByteBlock Owned(const std::vector<std::uint8_t>& bytes) {
    return {bytes, std::shared_ptr<const void>(&bytes, [](const void*) {})};
}

void BM_Memcpy(benchmark::State& state) {
    std::vector<std::uint32_t> src(kPixels, 7);
    auto& dst = Output();
    Timed(state, [&] {
        std::memcpy(dst.data(), src.data(), kPixels * 4);
        benchmark::ClobberMemory();
    });
}

// The 8-bit picture decoded once; the conversion alone.
void BM_Dib8_ToArgb32(benchmark::State& state) {
    auto g = ReadGraphicData(Owned(Plain().block));
    auto& dst = Output();
    Timed(state, [&] {
        g->ToArgb32(0, 0, kWidth, kHeight, dst.data(), kWidth);
        benchmark::ClobberMemory();
    });
}

// Reading the block as the library reader does, then converting.
void BM_Dib8_ReadAndToArgb32(benchmark::State& state) {
    auto& dst = Output();
    const ByteBlock block = Owned(Plain().block);
    Timed(state, [&] {
        auto g = ReadGraphicData(block);
        g->ToArgb32(0, 0, kWidth, kHeight, dst.data(), kWidth);
        benchmark::ClobberMemory();
    });
}

// RLE8 drawn art, first use: read, expand once, convert.
void BM_Rle8_ReadExpandAndToArgb32(benchmark::State& state) {
    auto& dst = Output();
    const ByteBlock block = Owned(Art().block);
    state.counters["codes_bytes"] = static_cast<double>(Art().block.size());
    Timed(state, [&] {
        auto g = ReadGraphicData(block);
        g->ToArgb32(0, 0, kWidth, kHeight, dst.data(), kWidth);
        benchmark::ClobberMemory();
    });
}

// RLE8 drawn art after its first use: the conversion alone.
void BM_Rle8_ToArgb32Expanded(benchmark::State& state) {
    auto g = ReadGraphicData(Owned(Art().block));
    auto& dst = Output();
    g->ToArgb32(0, 0, 1, 1, dst.data(), 1);
    Timed(state, [&] {
        g->ToArgb32(0, 0, kWidth, kHeight, dst.data(), kWidth);
        benchmark::ClobberMemory();
    });
}

#ifdef ZT_BENCH_QT
void QtLoadAndConvert(benchmark::State& state, const std::vector<std::uint8_t>& bmp) {
    Timed(state, [&] {
        QImage image;
        image.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
        image.convertTo(QImage::Format_ARGB32);
        benchmark::DoNotOptimize(image.constBits());
    });
}
void BM_Qt_Bmp8_LoadAndConvert(benchmark::State& state) { QtLoadAndConvert(state, Plain().bmp); }
void BM_Qt_Rle8_LoadAndConvert(benchmark::State& state) { QtLoadAndConvert(state, Art().bmp); }
#endif

// Both readers must see the same pixels, or the race means nothing.
bool SamePixels() {
#ifdef ZT_BENCH_QT
    for (const Picture* p : {&Plain(), &Art()}) {
        auto g = ReadGraphicData(Owned(p->block));
        std::vector<std::uint32_t> ours(kPixels);
        g->ToArgb32(0, 0, kWidth, kHeight, ours.data(), kWidth);
        QImage image;
        if (!image.loadFromData(p->bmp.data(), static_cast<int>(p->bmp.size()), "BMP")) return false;
        image.convertTo(QImage::Format_ARGB32);
        for (int y = 0; y < kHeight; ++y) {
            if (std::memcmp(image.constScanLine(y), ours.data() + static_cast<std::size_t>(y) * kWidth, kWidth * 4) !=
                0) {
                return false;
            }
        }
    }
#endif
    return true;
}

}  // namespace

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dib8_ToArgb32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dib8_ReadAndToArgb32)->Unit(benchmark::kMicrosecond);
#ifdef ZT_BENCH_QT
BENCHMARK(BM_Qt_Bmp8_LoadAndConvert)->Unit(benchmark::kMicrosecond);
#endif
BENCHMARK(BM_Rle8_ReadExpandAndToArgb32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rle8_ToArgb32Expanded)->Unit(benchmark::kMicrosecond);
#ifdef ZT_BENCH_QT
BENCHMARK(BM_Qt_Rle8_LoadAndConvert)->Unit(benchmark::kMicrosecond);
#endif

int main(int argc, char** argv) {
    if (!SamePixels()) {
        std::fprintf(stderr, "the decoders disagree on the benchmark pictures\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

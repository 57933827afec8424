// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file at the limit it reads: what a read and a save of 16 MiB
// of short lines cost in memory. Counters: the file and the most memory held
// at once, in MiB, and the peak as a multiple of the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "records/Settings.h"

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

}  // namespace

// Every allocation of this program counted, with its size kept before it.
void* operator new(std::size_t size) {
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) throw std::bad_alloc();
    *block = size;
    const std::size_t now = live += size;
    std::size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {}
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
    live -= *block;
    std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

std::string FileOf(const std::string& lines) {
    std::string text = "[Main]\r\nLibName=\r\nWidth=6\r\nHeight=6\r\n";
    while (text.size() + lines.size() < zt::records::kMaxSettingsBytes) text += lines;
    return text;
}

void Measure(benchmark::State& state, const std::string& lines, bool save) {
    const std::string text = FileOf(lines);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zt_settings_bench." + std::to_string(::getpid()))).string();
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        const std::size_t before = live.load();
        peak = before;
        state.ResumeTiming();
        const zt::records::Settings s = zt::records::LoadSettings(path);
        if (save) zt::records::SaveSettings(path, s, s);
        state.counters["file_MiB"] = static_cast<double>(text.size()) / (1 << 20);
        state.counters["peak_MiB"] = static_cast<double>(peak.load() - before) / (1 << 20);
        state.counters["peak_per_file"] = static_cast<double>(peak.load() - before) / static_cast<double>(text.size());
    }
    std::filesystem::remove(path);
}

void BM_ReadLineBreaks(benchmark::State& state) { Measure(state, "\n", false); }
void BM_SaveLineBreaks(benchmark::State& state) { Measure(state, "\n", true); }
void BM_ReadKeyLines(benchmark::State& state) { Measure(state, "k=v\n", false); }
void BM_SaveKeyLines(benchmark::State& state) { Measure(state, "k=v\n", true); }
BENCHMARK(BM_ReadLineBreaks)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLineBreaks)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadKeyLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveKeyLines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the game on the Qt drawing surface, each beside a memcpy of one
// frame of the back surface (640 x 480 x 4 at ratio 1, 1280 x 960 x 4 at
// ratio 2) measured in the same run: the counter x_memcpy is a frame's time
// over that copy's. Goals, at both ratios: a fade frame of the 8 x 8 board at
// most 10, a play frame at rest at most 0.05. The surfaces of ratio 2 stand
// on a screen of that ratio of Qt's offscreen platform. The full-screen
// frames show the board as large as a 1920 x 1080 or 3840 x 2160 surface
// takes (ratios 2.25 and 4.5), against a memcpy of that back surface.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/Board.h"
#include "game/FrameLoop.h"
#include "tests/pictures/FakeGraphic.h"
#include "ui/surface/DrawSurface.h"

namespace {

using zt::pictures::Rect;
using zt::pictures::TPictureCollection;
using zt::testing::FakeGraphic;
using zt::ui::DrawSurface;

constexpr std::size_t kFrameBytes = 640u * 480u * 4u;

std::size_t FrameBytes(double ratio) {
    return static_cast<std::size_t>(std::lround(640 * ratio)) * static_cast<std::size_t>(std::lround(480 * ratio)) * 4u;
}

// Both sides of every ratio are the mean CPU time of this thread, so other
// processes on the machine do not tilt them.
double CpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Nanoseconds of one memcpy of a frame at ratio, the mean of many.
double MemcpyNs(double ratio) {
    static std::map<double, double> measured;
    const auto found = measured.find(ratio);
    if (found != measured.end()) return found->second;
    const std::size_t bytes = FrameBytes(ratio);
    std::vector<char> src(bytes, 1), dst(bytes, 0);
    for (int i = 0; i < 50; ++i) std::memcpy(dst.data(), src.data(), bytes);
    const int runs = static_cast<int>(3000 * kFrameBytes / bytes);
    const double start = CpuNs();
    for (int i = 0; i < runs; ++i) {
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::ClobberMemory();
    }
    return measured[ratio] = (CpuNs() - start) / runs;
}

// The first screen of that ratio with room for size.
QScreen* ScreenOfRatio(double ratio, QSize size = {}) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio && screen->geometry().width() >= size.width() &&
            screen->geometry().height() >= size.height())
            return screen;
    return nullptr;
}

// The main window's two lists on a shown surface: "Game logo" and "Game over"
// opaque, and a library of 8-bit 640 x 480 pictures with the default key.
struct Scene {
    // fullScreen: the surface's widget size, the board fitted into it; empty for 640 x 480.
    explicit Scene(int libraryPictures = 33, double ratio = 1.0, QSize fullScreen = {}) {
        for (const char* name : {"Game logo", "Game over"}) {
            auto& item = imageList.Add();
            item.SetName(name);
            item.Picture = FakeGraphic::Indexed(640, 480, 7);
            item.Transparent = false;
        }
        for (int i = 0; i < libraryPictures; ++i)
            tileImages.Add().Picture = FakeGraphic::Indexed(640, 480, static_cast<std::uint8_t>(i));
        surface.BindPictureList(imageList);
        surface.BindPictureList(tileImages);
        if (QScreen* screen = ScreenOfRatio(ratio, fullScreen)) {
            surface.setScreen(screen);
            surface.move(screen->geometry().topLeft());
        }
        if (!fullScreen.isEmpty()) surface.setFixedSize(fullScreen);
        surface.show();
        surface.CheckReady();
    }
    // The surface stands where it was asked to, else the benchmark says so.
    bool AtRatio(benchmark::State& state, double ratio) {
        if (surface.Ratio() == ratio) return true;
        state.SkipWithError("no screen of that ratio");
        return false;
    }

    TPictureCollection imageList;
    TPictureCollection tileImages;
    std::shared_ptr<zt::ui::PictureCache> cache = std::make_shared<zt::ui::PictureCache>();
    DrawSurface surface{nullptr, cache};
};

// A game of the 8 x 8 board dealt on the scene, with a clock the benchmark sets.
struct GameScene : Scene {
    explicit GameScene(double ratio = 1.0, QSize screen = {})
        : Scene(33, ratio, screen),
          board([this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }),
          frames(board, tileImages, imageList, {}) {
        board.PrepareBoard(tick);
        board.SelectSizeMode(zt::game::smLarge);
        board.NewGame(tileImages.Count(), tick);
    }
    std::uint32_t tick = 100000;
    std::mt19937 random{2024};
    zt::game::Board board;
    zt::game::FrameLoop frames;
};

void ReportAgainstMemcpy(benchmark::State& state, double totalNs, double ratio = 1.0) {
    state.counters["memcpy_ns"] = MemcpyNs(ratio);
    state.counters["x_memcpy"] = totalNs / static_cast<double>(state.iterations()) / MemcpyNs(ratio);
}

void BM_Memcpy640x480x4(benchmark::State& state) {
    std::vector<char> src(kFrameBytes, 1), dst(kFrameBytes, 0);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_Memcpy640x480x4);

void BM_Memcpy1280x960x4(benchmark::State& state) {
    const std::size_t bytes = FrameBytes(2.0);
    std::vector<char> src(bytes, 1), dst(bytes, 0);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Memcpy1280x960x4);

// FrameLoop::Frame in gmTitleToBoard on the 8 x 8 board: fill, the logo blended
// over the whole surface, 64 tile backs blended into 66 x 46 (132 x 92 device
// pixels at ratio 2), with the fade's alpha moving through its range.
void RunFadeFrames(benchmark::State& state, GameScene& scene, double ratio) {
    const std::uint32_t fadeStart = scene.board.FadeStart();
    std::uint32_t step = 0;
    const double start = CpuNs();
    for (auto _ : state) {
        scene.tick = fadeStart + 16 + (step++ % 254) * 16;  // alpha 255 down to 2
        scene.frames.Frame(scene.surface, scene.tick);
    }
    ReportAgainstMemcpy(state, CpuNs() - start, ratio);
    if (scene.board.GameMode() != zt::game::gmTitleToBoard) state.SkipWithError("the fade ended");
}
void BM_FadeFrame8x8(benchmark::State& state, double ratio) {
    GameScene scene(ratio);
    if (scene.AtRatio(state, ratio)) RunFadeFrames(state, scene, ratio);
}
BENCHMARK_CAPTURE(BM_FadeFrame8x8, 1x, 1.0);
BENCHMARK_CAPTURE(BM_FadeFrame8x8, 2x, 2.0);

// The same fade in full screen at ratio 1: the board at 2.25 or 4.5.
void BM_FadeFrame8x8FullScreen(benchmark::State& state, int width, int height) {
    GameScene scene(1.0, QSize(width, height));
    const double ratio = scene.surface.Ratio();
    state.counters["ratio"] = ratio;
    if (ratio != std::min(width / 640.0, height / 480.0)) {
        state.SkipWithError("not the full-screen ratio");
        return;
    }
    RunFadeFrames(state, scene, ratio);
}
BENCHMARK_CAPTURE(BM_FadeFrame8x8FullScreen, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FadeFrame8x8FullScreen, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);

// The two parts of a fade frame on their own.
void BM_FadeLogoOnly(benchmark::State& state, double ratio) {
    Scene scene(33, ratio);
    if (!scene.AtRatio(state, ratio)) return;
    DrawSurface& s = scene.surface;
    const auto& logo = scene.imageList.FindItem("Game logo");
    const double start = CpuNs();
    for (auto _ : state) {
        s.DrawAlpha({0, 0, 640, 480}, logo, 0, 100);
    }
    ReportAgainstMemcpy(state, CpuNs() - start, ratio);
}
BENCHMARK_CAPTURE(BM_FadeLogoOnly, 1x, 1.0);
BENCHMARK_CAPTURE(BM_FadeLogoOnly, 2x, 2.0);

void BM_FadeTileBacksOnly(benchmark::State& state, double ratio) {
    Scene scene(33, ratio);
    if (!scene.AtRatio(state, ratio)) return;
    DrawSurface& s = scene.surface;
    const auto& back = scene.tileImages.Item(0);
    const zt::game::Layout layout(8, 8);
    const double start = CpuNs();
    for (auto _ : state) {
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col) s.DrawAlpha(layout.TileRect(col, row), back, 0, 100);
    }
    ReportAgainstMemcpy(state, CpuNs() - start, ratio);
}
BENCHMARK_CAPTURE(BM_FadeTileBacksOnly, 1x, 1.0);
BENCHMARK_CAPTURE(BM_FadeTileBacksOnly, 2x, 2.0);

// FrameLoop::Frame in gmPlaying with every tile at rest and the count shown:
// nothing is drawn.
void RunRestFrames(benchmark::State& state, GameScene& scene, double ratio) {
    scene.tick += 5000;
    for (int i = 0; i < 3; ++i) scene.frames.Frame(scene.surface, scene.tick);  // the fade ends, the board is drawn
    const double start = CpuNs();
    for (auto _ : state) {
        scene.tick += 33;
        scene.frames.Frame(scene.surface, scene.tick);
    }
    ReportAgainstMemcpy(state, CpuNs() - start, ratio);
    if (scene.board.GameMode() != zt::game::gmPlaying) state.SkipWithError("not in play");
}
void BM_PlayFrameAtRest8x8(benchmark::State& state, double ratio) {
    GameScene scene(ratio);
    if (scene.AtRatio(state, ratio)) RunRestFrames(state, scene, ratio);
}
BENCHMARK_CAPTURE(BM_PlayFrameAtRest8x8, 1x, 1.0);
BENCHMARK_CAPTURE(BM_PlayFrameAtRest8x8, 2x, 2.0);

void BM_PlayFrameAtRest8x8FullScreen(benchmark::State& state, int width, int height) {
    GameScene scene(1.0, QSize(width, height));
    const double ratio = scene.surface.Ratio();
    state.counters["ratio"] = ratio;
    RunRestFrames(state, scene, ratio);
}
BENCHMARK_CAPTURE(BM_PlayFrameAtRest8x8FullScreen, 1920x1080, 1920, 1080);
BENCHMARK_CAPTURE(BM_PlayFrameAtRest8x8FullScreen, 3840x2160, 3840, 2160);

// A zoom step: the first frame at the new size, from the resize to the
// frame drawn (the back surface remade, the pictures prepared again, the
// whole board drawn), in milliseconds against the 33 ms frame period.
void BM_FirstFrameAfterZoom(benchmark::State& state) {
    GameScene scene;
    scene.tick += 5000;
    for (int i = 0; i < 3; ++i) scene.frames.Frame(scene.surface, scene.tick);
    bool large = false;
    const double start = CpuNs();
    for (auto _ : state) {
        large = !large;
        scene.surface.setFixedSize(large ? QSize(1280, 960) : QSize(960, 720));
        QCoreApplication::processEvents();
        scene.tick += 33;
        scene.frames.Frame(scene.surface, scene.tick);
    }
    state.counters["x_frame_period"] = (CpuNs() - start) / static_cast<double>(state.iterations()) / 33e6;
    if (scene.surface.BackSurface().width() != (large ? 1280 : 960)) state.SkipWithError("no frame at the new size");
}
BENCHMARK(BM_FirstFrameAfterZoom)->Unit(benchmark::kMillisecond);

// The same with the keyboard's focus frame shown: once drawn, it costs nothing more.
void BM_PlayFrameAtRest8x8FocusShown(benchmark::State& state) {
    GameScene scene;
    scene.tick += 5000;
    scene.board.MoveFocus(zt::game::FocusMove::Down);
    scene.board.MoveFocus(zt::game::FocusMove::Down);
    for (int i = 0; i < 3; ++i) scene.frames.Frame(scene.surface, scene.tick);
    const double start = CpuNs();
    for (auto _ : state) {
        scene.tick += 33;
        scene.frames.Frame(scene.surface, scene.tick);
    }
    ReportAgainstMemcpy(state, CpuNs() - start);
    if (!scene.board.FocusShown()) state.SkipWithError("no focus frame");
}
BENCHMARK(BM_PlayFrameAtRest8x8FocusShown);

// A library of 100 8-bit pictures of 640 x 480, prepared, then one 4 x 4
// game's worth of drawing: every face and the back at tile size, one turn,
// and the two full-screen pictures. Counters in MiB.
void BM_PrepareLibrary100(benchmark::State& state) {
    for (auto _ : state) {
        Scene scene(100);
        std::size_t libraryBytes = 0;
        for (int i = 0; i < scene.tileImages.Count(); ++i)
            libraryBytes += static_cast<const FakeGraphic&>(*scene.tileImages.Item(i).Picture).Bytes();
        DrawSurface& s = scene.surface;
        s.PreparePictures(scene.tileImages);
        const std::size_t afterPrepare = scene.cache->Bytes();
        s.Draw(0, 0, scene.imageList.FindItem("Game logo"), 0);
        for (int i = 0; i < 9; ++i)
            s.StretchDraw(zt::game::Layout(4, 4).TileRect(1 + i % 4, 1 + i / 4), scene.tileImages.Item(i), 0);
        for (int phase = 0; phase <= 64; ++phase) {
            const int turnWidth = 142 * std::abs(32 - phase) / 32;
            s.StretchDraw({91 - turnWidth / 2, 10, 91 + turnWidth / 2, 113}, scene.tileImages.Item(phase < 32 ? 0 : 1),
                          0);
        }
        s.DrawAlpha({0, 0, 640, 480}, scene.imageList.FindItem("Game over"), 0, 128);
        state.counters["library_MiB"] = static_cast<double>(libraryBytes) / (1 << 20);
        state.counters["prepared_MiB"] = static_cast<double>(afterPrepare) / (1 << 20);
        state.counters["after_game_MiB"] = static_cast<double>(scene.cache->Bytes()) / (1 << 20);
        state.counters["whole_32bit_MiB"] = 100.0 * 640 * 480 * 4 / (1 << 20);
    }
}
BENCHMARK(BM_PrepareLibrary100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen, with a second screen of ratio 2 for the high-density frames
    // and one of 3840 x 2160 for full screen.
    std::filesystem::path config;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        config = std::filesystem::temp_directory_path() / ("zt-frame-bench-" + std::to_string(::getpid()) + ".json");
        std::ofstream(config) << R"({"screens": [
  {"name": "r1", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
  {"name": "r2", "x": 1024, "y": 0, "width": 2048, "height": 1536, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
  {"name": "uhd", "x": 3072, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
]})";
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str());
    }
    int status = 0;
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            status = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
    }
    if (!config.empty()) {
        std::error_code ignored;
        std::filesystem::remove(config, ignored);
    }
    return status;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the game against a bare Qt window program, and the parts of the
// game's start measured one by one.
//
// StartRatio runs the two programs in turn, each ended by its first frame
// (the game as built for this beside the shipped one, zantrope_first_frame),
// and reports the medians of the whole-process times, their ratio and the
// median of the ratios pair by pair; the goal is a ratio of at most 1.1. The
// other cases show where the game's start goes: the picture library read,
// the built-in pictures' decoding, the font registration, the preparation of
// the pictures for the surface, the forms, warm (in this process, again and
// again) and cold (ColdPhases: a fresh process per sample, step by step).
// Run it with the platform the programs should use, e.g. under xvfb-run, or
// with QT_QPA_PLATFORM=offscreen.
//
// Where the game's start went beyond the bare window's, measured by leaving
// one part out (offscreen, whole-process CPU, medians of 11): the tile
// library read 12.6 ms when its tiles were 24-bit (3.2 MB read into fresh
// memory: FreshPages shows what each MB of that costs here), the five dialogs
// 5 to 7 ms (now made when first wanted; ColdPhases p8 shows what that costs
// then), the title picture's drawable copy 4 to 6 ms (640 x 480 x 4 bytes of
// fresh memory; it is now converted straight onto the back surface), the
// window icon and the fonts under 2 ms each: fontconfig starts in both
// programs alike, and the faces are now registered at first need. The
// library buffer and the back surface are faulted in at once (about half
// the cost of page by page). The title, drawn twice at start (once for each
// pass of a frame), was converted through a row buffer with a look-up per
// pixel, 27 million instructions of the game's 93 million to its first
// frame (callgrind); at its own size it is now converted straight into
// place, 24-bit rows four pixels from three words, 4.7 million. Offscreen,
// medians of 31 and 41, alternating runs: the ratio went from 1.25 to 1.15.
// Under an X server the game's first frame waits for the window to become
// active (no frame runs before); meanwhile the board is painted black once.
// The activation then repainted it black a second time (the focus arriving
// on the board), and the title waited for the next update pass: the focus
// now repaints nothing and the first frame is painted at once. What remains
// there beyond the bare window is mostly the server's: the round trip of the
// activation and the flush of the black board, which the title's paint must
// wait for (1.19 to 1.21 in wall time, 1.05 to 1.11 in CPU).
// Later, with the machine shared by eight builds, offscreen: 1.27 to 1.29.
// Of the 9 to 12 ms, libheif took about 4 (PhotoLibrariesLoad: its four
// video codecs, libde265 building its tables as it loads among them), for
// photos no one had picked yet: it is now loaded at the first HEIC photo
// (photos/LazyCodecs.cpp), and the ratio is 1.15 to 1.16. What remains is
// spread thin: the first frame's title converted on both passes (0.55 ms),
// the tile library read and faulted in (0.5), the back surface faulted in
// (0.5), the relocations of a larger program (0.7); the menu bar's fonts and
// the board's first black paint cost the bare window as much.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QResource>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "pictures/LibraryReader.h"
#include "pictures/PictureCollection.h"
#include "records/Session.h"
#include "ui/About.h"
#include "ui/Application.h"
#include "ui/Best.h"
#include "ui/BuiltInArt.h"
#include "ui/DialogKit.h"
#include "ui/Dialogs.h"
#include "ui/EnterName.h"
#include "ui/Main.h"
#include "ui/PngResource.h"
#include "ui/Rules.h"
#include "ui/Setup.h"
#include "ui/surface/DrawSurface.h"

extern char** environ;

namespace {

struct StartTime {
    double wallMs = -1;  // from spawning to the exit at the first frame
    double cpuMs = -1;   // user and system time of the process
};

// The program's start; negative times when it did not end at its first frame.
StartTime RunToFirstFrame(const char* program) {
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_usec) / 1000;
    };
    return {std::chrono::duration<double, std::milli>(end - start).count(), ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void StartRatio(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    std::vector<double> bare, game, bareCpu, gameCpu, pairRatio, pairCpuRatio;
    for (auto _ : state) {
        // One start of each first, unmeasured: the page cache holds both.
        RunToFirstFrame(ZT_BARE_WINDOW);
        RunToFirstFrame(ZT_GAME);
        for (int i = 0; i < pairs; ++i) {
            const StartTime b = RunToFirstFrame(ZT_BARE_WINDOW);
            const StartTime g = RunToFirstFrame(ZT_GAME);
            if (b.wallMs < 0 || g.wallMs < 0) {
                state.SkipWithError("a program did not end at its first frame");
                return;
            }
            bare.push_back(b.wallMs);
            game.push_back(g.wallMs);
            bareCpu.push_back(b.cpuMs);
            gameCpu.push_back(g.cpuMs);
            pairRatio.push_back(g.wallMs / b.wallMs);
            pairCpuRatio.push_back(g.cpuMs / b.cpuMs);
        }
        state.SetIterationTime(Median(game) / 1000);
    }
    state.counters["bare_ms"] = Median(bare);
    state.counters["game_ms"] = Median(game);
    state.counters["ratio"] = Median(game) / Median(bare);
    // The ratio pair by pair holds when the machine's speed drifts during
    // the run, which moves whole runs of samples by 10 ms and more here.
    state.counters["pair_ratio"] = Median(pairRatio);
    state.counters["pair_cpu_ratio"] = Median(pairCpuRatio);
    state.counters["bare_cpu_ms"] = Median(bareCpu);
    state.counters["game_cpu_ms"] = Median(gameCpu);
    state.counters["cpu_ratio"] = Median(gameCpu) / Median(bareCpu);
}
BENCHMARK(StartRatio)->Arg(31)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void ProcessToFirstFrame(benchmark::State& state, const char* program) {
    for (auto _ : state) {
        const StartTime t = RunToFirstFrame(program);
        if (t.wallMs < 0) {
            state.SkipWithError("the program did not end at its first frame");
            return;
        }
        state.SetIterationTime(t.wallMs / 1000);
    }
}
BENCHMARK_CAPTURE(ProcessToFirstFrame, bare, ZT_BARE_WINDOW)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProcessToFirstFrame, game, ZT_GAME)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What the photo readers' shared libraries cost a start: a fresh process
// that does nothing but load them (Arg 1 libheif, 2 libtiff, 3 libjpeg, 4 all
// three) against one that loads none (0); CPU time of the whole process. The
// game loads all three, and libheif's four video codecs with it, before its
// first frame, though only photos chosen under "Картинки..." need them.
void PhotoLibrariesLoad(benchmark::State& state) {
    std::vector<std::string> args{ZT_LOAD_LIBRARIES};
    const int which = static_cast<int>(state.range(0));
    int k = 0;
    for (const char* library : {ZT_HEIF_LIBRARY, ZT_TIFF_LIBRARY, ZT_JPEG_LIBRARY}) {
        ++k;
        if ((which == k || which == 4) && *library != '\0') args.emplace_back(library);
    }
    std::vector<double> cpu, wall;
    for (auto _ : state) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("load_libraries did not start");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("a library did not load");
            return;
        }
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back((usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                      (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0);
        state.SetIterationTime(wall.back() / 1000);
    }
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["wall_ms"] = Median(wall);
}
BENCHMARK(PhotoLibrariesLoad)->DenseRange(0, 4)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

// Memory the process has not touched before, written once: what reading a
// file into a fresh buffer or making a picture copy costs beyond the copying
// itself, per MB (Arg 1). Some machines charge far more for a first touch
// than others: where it is dear, every MB read or copied at start shows.
void FreshPages(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0)) << 20;
    for (auto _ : state) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            state.SkipWithError("mmap failed");
            return;
        }
        std::memset(p, 1, bytes);
        benchmark::ClobberMemory();
        state.PauseTiming();
        munmap(p, bytes);
        state.ResumeTiming();
    }
}
BENCHMARK(FreshPages)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The bundled tile library, read as the start reads it.
void LibraryRead(benchmark::State& state) {
    for (auto _ : state) {
        zt::pictures::TPictureCollection tiles;
        benchmark::DoNotOptimize(zt::pictures::LoadTileLibrary(tiles, ZT_TILE_LIBRARY));
    }
}
BENCHMARK(LibraryRead)->Unit(benchmark::kMillisecond);

// The built-in pictures as the window reads them: the Russian title in place
// (Arg 0, all a Russian start reads), the English one, its words drawn onto
// the one without words (1, an English start), the game-over picture (2, at the first
// deal, Russian; 3 English) and the title of twice the pixels (4, at start
// on a denser screen, Russian; 5 English).
void BuiltInPicturesRead(benchmark::State& state) {
    using zt::ui::BuiltInArt;
    using zt::ui::Language;
    const struct {
        BuiltInArt which;
        Language language;
    } cases[] = {{BuiltInArt::Title, Language::Russian},      {BuiltInArt::Title, Language::English},
                 {BuiltInArt::GameOver, Language::Russian},   {BuiltInArt::GameOver, Language::English},
                 {BuiltInArt::TitleTwice, Language::Russian}, {BuiltInArt::TitleTwice, Language::English}};
    const auto& c = cases[state.range(0)];
    for (auto _ : state) {
        zt::pictures::TPictureCollection list;
        zt::ui::ReadBuiltInArt(c.which, c.language, list);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BuiltInPicturesRead)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The window icon's pictures, decoded and handed to a shown window, up to
// the largest size given (the game stops at 64).
void WindowIcon(benchmark::State& state) {
    QWidget window;
    window.resize(64, 64);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QIcon icon;
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            if (size > state.range(0)) break;
            icon.addPixmap(QPixmap::fromImage(zt::ui::ReadPngResource(QStringLiteral(":/art/icon-%1.png").arg(size))));
        }
        window.setWindowIcon(icon);
    }
}
BENCHMARK(WindowIcon)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

// The about box's picture, decoded from its PNG.
void AboutPictureDecode(benchmark::State& state) {
    for (auto _ : state) {
        QImage image = zt::ui::ReadPngResource(QStringLiteral(":/art/about.png"));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(AboutPictureDecode)->Unit(benchmark::kMillisecond);

// Registering the three carried faces at their first need, decoded from
// their packed resources, and dropping them again.
void FontRegistration(benchmark::State& state) {
    const QString names[] = {QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("LiberationSans-Bold.ttf"),
                             QStringLiteral("LiberationMono-Regular.ttf")};
    for (auto _ : state) {
        std::vector<int> ids;
        for (const QString& name : names) ids.push_back(QFontDatabase::addApplicationFont(":/fonts/" + name));
        state.PauseTiming();
        for (const int id : ids) QFontDatabase::removeApplicationFont(id);
        state.ResumeTiming();
    }
}
BENCHMARK(FontRegistration)->Unit(benchmark::kMillisecond);

// Every tile made drawable on a shown surface, as the first frame does.
void TilePreparation(benchmark::State& state) {
    zt::ui::DrawSurface surface;
    surface.setFixedSize(640, 480);
    surface.show();
    QApplication::processEvents();
    surface.CheckReady();
    zt::pictures::TPictureCollection tiles;
    zt::pictures::LoadTileLibrary(tiles, ZT_TILE_LIBRARY);
    // Each call prepares the whole list afresh.
    for (auto _ : state) surface.PreparePictures(tiles);
}
BENCHMARK(TilePreparation)->Unit(benchmark::kMillisecond);

// The five dialogs built.
void DialogsCreated(benchmark::State& state) {
    for (auto _ : state) {
        zt::ui::TfrmSetup setup;
        zt::ui::TfrmAbout about;
        zt::ui::TfrmBest best;
        zt::ui::TfrmName name;
        zt::ui::TfrmRules rules;
        benchmark::DoNotOptimize(&rules);
    }
}
BENCHMARK(DialogsCreated)->Unit(benchmark::kMillisecond);

// The six forms with the bundled library, as the program creates them.
void FormsCreated(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string ini = dir.filePath(QStringLiteral("Quorvel.ini")).toStdString();
    std::ofstream(ini) << "[Main]\nLibName=" << ZT_TILE_LIBRARY << "\nWidth=4\nHeight=4\n";
    zt::records::Session session(ini, dir.filePath(QStringLiteral("Quorvel.cnf")).toStdString());
    session.Load();
    for (auto _ : state) {
        zt::ui::MainOptions options;
        options.TimerEnabled = false;
        zt::ui::Forms forms = zt::ui::CreateForms(session, options);
        benchmark::DoNotOptimize(forms.main.get());
        state.PauseTiming();
        forms.Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(FormsCreated)->Unit(benchmark::kMillisecond);

// Cold start, phase by phase: the bench starts itself afresh for every
// sample (--phases-child game|bare), the child goes through the program's
// start step by step and prints when each step ended, in milliseconds since
// it was spawned. Warm cases above miss what only a fresh process pays:
// first touches of memory and files, first use of fonts and styles.
std::vector<std::pair<std::string, double>> RunPhases(const char* self, const char* which) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto spawned = std::chrono::steady_clock::now();
    std::string start = std::to_string(spawned.time_since_epoch().count());
    std::string path = self, flag = "--phases-child", kind = which;
    char* argv[] = {path.data(), flag.data(), kind.data(), start.data(), nullptr};
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    if (spawnError != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<std::pair<std::string, double>> phases;
    std::istringstream lines(text);
    std::string name;
    double ms = 0;
    while (lines >> name >> ms) phases.emplace_back(name, ms);
    return phases;
}

void ColdPhases(benchmark::State& state, const char* which) {
    std::map<std::string, std::vector<double>> steps;
    std::vector<std::string> order;
    for (auto _ : state) {
        for (int i = 0; i < 9; ++i) {
            double last = 0;
            const auto phases = RunPhases(ZT_START_BENCH, which);
            if (phases.empty()) {
                state.SkipWithError("the child did not report");
                return;
            }
            for (const auto& [name, at] : phases) {
                if (steps.find(name) == steps.end()) order.push_back(name);
                steps[name].push_back(at - last);
                last = at;
            }
        }
        state.SetIterationTime(0.001);
    }
    for (const std::string& name : order) state.counters[name] = Median(steps[name]);
}
BENCHMARK_CAPTURE(ColdPhases, bare, "bare")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdPhases, game, "game")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The child: steps are numbered so that the counters list them in turn.
int PhasesChild(int argc, char** argv) {
    const std::chrono::steady_clock::time_point spawned(std::chrono::steady_clock::duration(std::stoll(argv[3])));
    auto mark = [&](const char* name) {
        std::printf("%s %.3f\n", name,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - spawned).count());
    };
    mark("p0_exec_to_main");
    const bool game = std::strcmp(argv[2], "game") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    mark("p1_application");
    QTemporaryDir dir;
    std::unique_ptr<zt::records::Session> session;
    std::unique_ptr<zt::ui::DialogSet> dialogs;
    std::unique_ptr<zt::ui::TfrmMain> main;
    QWidget* surface = nullptr;
    std::unique_ptr<QMainWindow> bare;
    std::function<bool()> shown = [] { return true; };
    if (game) {
        // As the program: the faces wait for their first need, the icon for
        // the first frame.
        zt::ui::InitApplicationTitle();
        mark("p3_title");
        const std::string ini = dir.filePath(QStringLiteral("Quorvel.ini")).toStdString();
        std::ofstream(ini) << "[Main]\nLibName=" << ZT_TILE_LIBRARY << "\nWidth=4\nHeight=4\n";
        session =
            std::make_unique<zt::records::Session>(ini, dir.filePath(QStringLiteral("Quorvel.cnf")).toStdString());
        session->Load();
        mark("p4_data_files");
        // As the program does: the dialogs are made when first wanted.
        dialogs = std::make_unique<zt::ui::DialogSet>();
        main = std::make_unique<zt::ui::TfrmMain>(*session, *dialogs);
        mark("p6_main_window");
        main->CentreOnScreen();
        zt::ui::DrawSurface* drawSurface = main->Controls().DXDraw;
        surface = drawSurface;
        shown = [drawSurface] { return !drawSurface->BackSurface().isNull(); };
    } else {
        bare = std::make_unique<QMainWindow>();
        QMenu* menu = bare->menuBar()->addMenu(QStringLiteral("Игра"));
        menu->addAction(QStringLiteral("Выход"));
        surface = new QWidget;
        surface->setFixedSize(640, 480);
        bare->setCentralWidget(surface);
        mark("p6_main_window");
    }
    // The first paint that shows the frame waited for ends the run.
    struct Probe : QObject {
        std::function<bool()> shown;
        std::function<void()> done;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && shown()) {
                QMetaObject::invokeMethod(qApp, done, Qt::QueuedConnection);
                shown = [] { return false; };
            }
            return false;
        }
    } probe;
    probe.shown = shown;
    probe.done = [&] {
        mark("p7_show_to_first_frame");
        // What the first dialog shown later costs, made cold here.
        if (dialogs) {
            dialogs->Get();
            mark("p8_dialogs_when_first_wanted");
        }
        std::fflush(stdout);
        _exit(0);
    };
    surface->installEventFilter(&probe);
    QWidget* window = game ? static_cast<QWidget*>(main.get()) : bare.get();
    window->show();
    window->activateWindow();
    (void)argc;
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--phases-child") == 0) return PhasesChild(argc, argv);
    QApplication app(argc, argv);
    zt::ui::LoadBundledFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

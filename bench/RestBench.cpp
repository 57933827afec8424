// SPDX-License-Identifier: GPL-3.0-or-later
// Wake-ups of the game at rest: the shipped program is started, left alone
// until nothing on its screen moves any more, and then watched for 10 s;
// the voluntary context switches of all its threads, per second, are how
// often it woke up. Goal: at most 1 a second on the title, on a board at
// rest, zoomed and full screen. Run it with the platform the game should
// use, e.g. under xvfb-run, or with QT_QPA_PLATFORM=offscreen;
// ZT_REST_GAME names another build of the game to watch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Switches {
    long long voluntary = 0;
    long long involuntary = 0;
};

// Summed over the threads alive now.
Switches CountSwitches(pid_t pid) {
    Switches total;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream status(task.path() / "status");
        std::string key;
        while (status >> key) {
            if (key == "voluntary_ctxt_switches:")
                status >> total.voluntary;
            else if (key == "nonvoluntary_ctxt_switches:")
                status >> total.involuntary;
        }
    }
    return total;
}

void AtRest(benchmark::State& state, std::vector<std::string> args, int settleMs) {
    constexpr int kWatchMs = 10000;
    for (auto _ : state) {
        const char* other = std::getenv("ZT_REST_GAME");
        std::vector<std::string> argv{other != nullptr ? other : ZT_SHIPPED_GAME};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        const Switches before = CountSwitches(pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(kWatchMs));
        const Switches after = CountSwitches(pid);
        int status = 0;
        const bool alive = waitpid(pid, &status, WNOHANG) == 0;
        // No tear-down: a kill saves nothing into the build's data files.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        if (!alive || before.voluntary == 0) {
            state.SkipWithError("the game ended before it was watched");
            return;
        }
        state.SetIterationTime(kWatchMs / 1000.0);
        state.counters["wakeups_per_s"] = double(after.voluntary - before.voluntary) * 1000 / kWatchMs;
        state.counters["involuntary_per_s"] = double(after.involuntary - before.involuntary) * 1000 / kWatchMs;
        state.counters["goal_per_s"] = 1;
    }
}

// The board's settle time covers the deal's fade, about 4.1 s.
BENCHMARK_CAPTURE(AtRest, title, std::vector<std::string>{}, 2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, board, std::vector<std::string>{"--small"}, 6000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, zoomed_board, std::vector<std::string>{"--small", "--zoom=200"}, 6000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, full_screen_title, std::vector<std::string>{"--fullscreen"}, 2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A FIFO with no writer, the file whose opening blocks for ever, and a
// watchdog that frees a reader stuck on it so a failing test ends.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace zt::testing {

inline void MakeFifo(const std::string& path) {
    if (::mkfifo(path.c_str(), 0666) != 0) throw std::runtime_error("mkfifo failed for " + path);
}

// Runs `action`. Should it still run after `limit` (a hang: the limit is far
// beyond any real run), the FIFO gets a writer for a moment, which releases
// an open() waiting on it. True when the action ended without that help.
inline bool EndsWithoutHelp(const std::string& fifo, const std::function<void()>& action,
                            std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    bool helped = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        while (!cv.wait_for(lock, helped ? std::chrono::milliseconds(50) : limit, [&] { return done; })) {
            helped = true;
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
    });
    const auto finish = [&] {
        {
            std::lock_guard lock(m);
            done = true;
        }
        cv.notify_one();
        watchdog.join();
    };
    try {
        action();
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return !helped;
}

}  // namespace zt::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the workers reading pictures may hold at once: of pictures decoded at
// full size (a PNG wallpaper of 5120 x 2880 is 59 MB, the coefficients of a
// progressive JPEG as large 44 MB), and of the files' bytes read for them.
// One large picture or file at a time rather than one per core, while small
// and reduced ones go on side by side.
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace zt::photos {

inline constexpr std::int64_t kDecodeBudgetBytes = std::int64_t{96} << 20;

class DecodeBudget {
public:
    explicit DecodeBudget(std::int64_t bytes) : limit_(bytes) {}
    DecodeBudget(const DecodeBudget&) = delete;
    DecodeBudget& operator=(const DecodeBudget&) = delete;

    // Decoded pixels.
    static DecodeBudget& Pixels() {
        static DecodeBudget budget(kDecodeBudgetBytes);
        return budget;
    }
    // File bytes held while a picture is decoded. A worker takes its share
    // of the files before one of the pixels, never the other way round, so
    // no two wait on each other.
    static DecodeBudget& Files() {
        static DecodeBudget budget(kDecodeBudgetBytes);
        return budget;
    }

    // Held while the bytes are; waits until they fit beside what the other
    // workers hold. More than the whole budget waits until it is alone.
    class Share {
    public:
        Share(DecodeBudget& budget, std::int64_t bytes)
            : budget_(budget), bytes_(std::clamp<std::int64_t>(bytes, 0, budget.limit_)) {
            std::unique_lock lock(budget_.mutex_);
            budget_.freed_.wait(lock, [&] { return budget_.used_ + bytes_ <= budget_.limit_; });
            budget_.used_ += bytes_;
        }
        ~Share() {
            {
                const std::lock_guard lock(budget_.mutex_);
                budget_.used_ -= bytes_;
            }
            budget_.freed_.notify_all();
        }
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;

    private:
        DecodeBudget& budget_;
        std::int64_t bytes_;
    };

private:
    std::int64_t limit_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::int64_t used_ = 0;
};

}  // namespace zt::photos

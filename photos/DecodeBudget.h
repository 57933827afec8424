// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the workers reading pictures may hold at once of pictures decoded at
// full size (a PNG wallpaper of 5120 x 2880 is 59 MB, the coefficients of a
// progressive JPEG as large 44 MB): one such picture at a time rather than
// one per core, while small and reduced pictures go on side by side.
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace zt::photos {

inline constexpr std::int64_t kDecodeBudgetBytes = std::int64_t{96} << 20;

// Held while a picture is decoded; waits until its bytes fit in what the
// other workers hold. A picture larger than the whole budget waits until it
// is alone.
class DecodeShare {
public:
    explicit DecodeShare(std::int64_t bytes) : bytes_(std::clamp<std::int64_t>(bytes, 0, kDecodeBudgetBytes)) {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return used_ + bytes_ <= kDecodeBudgetBytes; });
        used_ += bytes_;
    }
    ~DecodeShare() {
        {
            const std::lock_guard lock(mutex_);
            used_ -= bytes_;
        }
        freed_.notify_all();
    }
    DecodeShare(const DecodeShare&) = delete;
    DecodeShare& operator=(const DecodeShare&) = delete;

private:
    std::int64_t bytes_;
    static inline std::mutex mutex_;
    static inline std::condition_variable freed_;
    static inline std::int64_t used_ = 0;
};

}  // namespace zt::photos

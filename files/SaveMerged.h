// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save of a data file that another copy of the program may have saved
// since this one read it: under the save lock, the caller gets the file as
// it stands, merges its own changes into it, and the outcome is written
// through a SaveFile that rewrites in place where it must.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "files/FileSystem.h"
#include "files/SaveLock.h"

namespace zt::files {

// A save that failed; what() is the caller's message for any failure, and
// Reason() says more where the cause is one the player can act on (a lock
// that someone holds, a file that is not ours), naming the file; empty
// otherwise. Text() is the two together, the error box's text without its
// full stop.
class SaveError : public std::runtime_error {
public:
    explicit SaveError(const std::string& message, std::string reason = {})
        : std::runtime_error(message), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }
    std::string Text() const { return reason_.empty() ? std::string(what()) : what() + (": " + reason_); }

private:
    std::string reason_;
};

// Takes the lock, removes stale temporaries, reads the file as it stands
// now, lets `merge` build the new content from it (nullopt when there is no
// file yet), and writes that (InPlace::WhereNeeded). A file that cannot be
// read, or one larger than maxBytes, is never written over, and neither is
// anything behind another user's link. Any failure, including an exception
// out of `merge`, throws SaveError(failureMessage); a merge that finds the
// file is none of ours throws SaveError with a reason, which is kept.
using MergeFunction = std::function<std::string(const std::optional<std::string>& current)>;
void SaveMerged(const std::string& path, std::size_t maxBytes, const MergeFunction& merge,
                const std::string& failureMessage, FileSystem& fs = RealFileSystem(),
                std::chrono::milliseconds wait = SaveLock::kDefaultWait);

}  // namespace zt::files

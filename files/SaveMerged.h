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

// The step of a save that failed.
enum class SaveStep {
    Locking,       // the lock could not be had
    Reading,       // the file as it stands could not be read whole
    Merging,       // the merge refused or failed
    SettingAside,  // the copy of a damaged file could not be kept
    Writing,       // the new content could not be written
};

// A save that failed; what() is the caller's message for any failure, and
// Reason() says more where the cause is one the player can act on (a lock
// that someone holds, a file that is not ours), naming the file; empty
// otherwise. Text() is the two together, the error box's text without its
// full stop.
class SaveError : public std::runtime_error {
public:
    explicit SaveError(const std::string& message, std::string reason = {}, SaveStep step = SaveStep::Merging)
        : std::runtime_error(message), reason_(std::move(reason)), step_(step) {}
    const std::string& Reason() const { return reason_; }
    SaveStep Step() const { return step_; }
    std::string Text() const { return reason_.empty() ? std::string(what()) : what() + (": " + reason_); }

private:
    std::string reason_;
    SaveStep step_;
};

// What a merge makes of the file: the new content, and whether the file as
// it stood holds something the new content drops (a damaged file), so that
// its bytes are kept aside before it is replaced.
struct Merged {
    // Not explicit: a merge that keeps whatever it finds returns its bytes alone.
    Merged(std::string bytes, bool setAside = false) : Bytes(std::move(bytes)), SetAside(setAside) {}
    std::string Bytes;
    bool SetAside;
};

// Where a damaged file's bytes are kept: "<file>.damaged", one copy, the
// latest, beside the file that links lead to.
std::string SetAsideName(const std::string& target);

// Takes the lock, removes stale temporaries, reads the file as it stands
// now, lets `merge` build the new content from it (nullopt when there is no
// file yet), keeps the old bytes in SetAsideName() when the merge asks so,
// and writes the new content (InPlace::WhereNeeded). A file that cannot be
// read, or one larger than maxBytes, is never written over, and neither is
// anything behind another user's link, nor a file whose copy could not be
// kept. Any failure, including an exception out of `merge`, throws
// SaveError(failureMessage) with the failing step; a merge that finds the
// file is none of ours throws SaveError with a reason, which is kept.
using MergeFunction = std::function<Merged(const std::optional<std::string>& current)>;
void SaveMerged(const std::string& path, std::size_t maxBytes, const MergeFunction& merge,
                const std::string& failureMessage, FileSystem& fs = RealFileSystem(),
                std::chrono::milliseconds wait = SaveLock::kDefaultWait);

}  // namespace zt::files

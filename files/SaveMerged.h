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

#include "files/FileSystem.h"
#include "files/SaveLock.h"

namespace zt::files {

// A save that failed; what() is the text of the error box, without its full stop.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes the lock, removes stale temporaries, reads the file as it stands
// now, lets `merge` build the new content from it (nullopt when there is no
// file yet), and writes that (InPlace::WhereNeeded). A file that cannot be
// read, or one larger than maxBytes, is never written over. Any failure,
// including an exception out of `merge`, throws SaveError(failureMessage).
using MergeFunction = std::function<std::string(const std::optional<std::string>& current)>;
void SaveMerged(const std::string& path, std::size_t maxBytes, const MergeFunction& merge,
                const std::string& failureMessage, FileSystem& fs = RealFileSystem(),
                std::chrono::milliseconds wait = SaveLock::kDefaultWait);

}  // namespace zt::files

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock that keeps two copies of the program from interleaving their
// saves of one file: an exclusive flock on "<file>.lock" beside it, a file
// made for the purpose and gone again once the save is done.
#include <chrono>
#include <string>

#include "files/FileSystem.h"

namespace zt::files {

// The lock beside a data file, held while the object lives.
class SaveLock {
public:
    // How long a save waits for another copy's save before it gives up.
    static constexpr std::chrono::milliseconds kDefaultWait{10000};

    // Locks "<target>.lock", made for the purpose (the user's alone) and
    // removed by the destructor. Where no such file of the user's can be had
    // (a folder the user cannot write, another user's file, a link, folder
    // or FIFO under its name), it locks the target itself, checked after the
    // lock to be still the file at that name, or its folder while there is
    // no target yet (checked after the lock to be still missing): another
    // user's lock file would let its owner hold up every save. Throws
    // FileError when the lock cannot be had within `wait` (ETIMEDOUT) or at all.
    explicit SaveLock(const std::string& target, FileSystem& fs = RealFileSystem(),
                      std::chrono::milliseconds wait = kDefaultWait);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    FileSystem& fs_;
    int fd_ = -1;
    std::string lockPath_;  // the lock file to remove when done
};

}  // namespace zt::files

// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveLock.h"

#include <cerrno>
#include <thread>

#include "files/FileNames.h"

namespace zt::files {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Why the lock file cannot serve: a folder that takes no new file, another
// user's file, a link, folder, FIFO or device under its name.
bool NoLockFileHere(int err) {
    return err == EACCES || err == EPERM || err == EROFS || err == ELOOP || err == EISDIR || err == EINVAL ||
           err == ENXIO || err == ETXTBSY;
}

}  // namespace

SaveLock::SaveLock(const std::string& target, FileSystem& fs, std::chrono::milliseconds wait) : fs_(fs) {
    const std::string lockPath = target + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const auto fail = [&](int err) {
        if (fd_ >= 0) fs_.Close(fd_);
        fd_ = -1;
        throw FileError(err, "locking", lockPath);
    };
    for (;;) {
        bool lockFile = true;
        fd_ = fs_.OpenLockFile(lockPath);
        struct stat held {};
        if (fd_ >= 0) {
            if (fs_.FileStat(fd_, held) != 0) fail(EINVAL);
            // Anyone who can open a file can flock it: another user's lock
            // file would let its owner stop every save of ours.
            if (!S_ISREG(held.st_mode) || held.st_uid != fs_.UserId()) {
                fs_.Close(fd_);
                fd_ = -1;
                errno = EPERM;
            }
        }
        bool folder = false;
        if (fd_ < 0 && NoLockFileHere(errno)) {
            // Every copy that finds no lock file of its own takes the file itself.
            lockFile = false;
            fd_ = fs_.OpenForReading(target);
            if (fd_ < 0 && errno == ENOENT) {
                // The first save makes the file: until then its folder, which
                // no save renames, stands for it.
                folder = true;
                fd_ = fs_.OpenFolder(FolderOf(target));
            } else if (fd_ >= 0 && (fs_.FileStat(fd_, held) != 0 || !S_ISREG(held.st_mode))) {
                fail(EINVAL);
            }
        }
        if (fd_ < 0) fail(errno);
        for (;;) {
            if (fs_.Lock(fd_) == 0) break;
            const int err = errno;
            if (err == EINTR) continue;
            if (err != EWOULDBLOCK) fail(err);
            if (std::chrono::steady_clock::now() >= deadline) fail(ETIMEDOUT);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The copy before us removes the lock file as it finishes, and a save
        // replaces the data file by a rename: a lock on a file no longer under
        // that name locks nothing, so start again on the file there now.
        struct stat named {};
        if (folder) {
            // A copy before us may have made the file meanwhile: lock that.
            if (fs_.Stat(target, named) != 0 && errno == ENOENT) return;
        } else if (fs_.Stat(lockFile ? lockPath : target, named) == 0 && SameFile(held, named)) {
            if (lockFile) lockPath_ = lockPath;
            return;
        }
        fs_.Close(fd_);
        fd_ = -1;
    }
}

SaveLock::~SaveLock() {
    // Removed while still locked, so that no one finds the name and locks
    // the old file after us; the folder keeps only the data files.
    if (!lockPath_.empty()) fs_.Remove(lockPath_);
    if (fd_ >= 0) fs_.Close(fd_);
}

}  // namespace zt::files

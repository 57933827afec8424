// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <utility>
#include <vector>

#include "files/FileNames.h"

namespace zt::files {

namespace {

// Saves a file by writing a temporary beside it and renaming that over the target on Commit, so
// readers see the old or the new content whole. Where that cannot keep the file's links, owner or
// permissions, and the caller allows it, the target is overwritten in place instead. Open comes
// first, then any number of Writes, then Commit; an empty tempPath_ with an open fd_ marks the
// in-place way. Cancel drops an unfinished temporary but cannot bring back bytes overwritten in
// place. RemoveStaleTemporaries clears what dead processes left.
constexpr std::string_view kTempMark = ".~";

// A name in the same folder, so the rename never crosses file systems.
int CreateTemp(const std::string& path, FileSystem& fs, std::string& tempPath) {
    // Shared by all saves in the process and atomic, so two threads never draw the same number.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + std::string(kTempMark) + std::to_string(::getpid()) + "." + std::to_string(counter++);
        const int fd = fs.CreateNew(tempPath);
        // Only a name already taken is worth another try; other errors would come back with the
        // next name too.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolderOf(const std::string& path, FileSystem& fs) {
    // Makes the rename itself durable; the data is already safe, so a
    // failure here is not worth failing the save for.
    const int fd = fs.OpenFolder(FolderOf(path));
    if (fd < 0) return;
    fs.Sync(fd);
    fs.Close(fd);
}

bool AllDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

SaveFile::SaveFile(std::string path, InPlace inPlace, FileSystem& fs)
    : path_(std::move(path)), inPlace_(inPlace), fs_(fs) {}

SaveFile::~SaveFile() { Cancel(); }

void SaveFile::Open() {
    Cancel();
    written_ = 0;
    target_ = OwnLinkTarget(path_, fs_);
    struct stat old {};
    const bool exists = fs_.Stat(target_, old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) throw FileError(EISDIR, "opening", target_);
        if (!S_ISREG(old.st_mode)) throw FileError(EINVAL, "opening", target_);
        // A rename needs permission on the folder only, so without this check a read-only file
        // would be replaced.
        if (fs_.CanWrite(target_) != 0) throw FileError(errno, "checking the permission to write", target_);
        // A rename would give this name a new file and leave the other hard links with the old
        // content.
        if (old.st_nlink > 1 && inPlace_ == InPlace::WhereNeeded) return OpenInPlace();
    }
    if (!OpenTemp(exists ? &old : nullptr)) OpenInPlace();
}

// False, with nothing left behind, when the file is to be written in place.
bool SaveFile::OpenTemp(const struct stat* old) {
    std::string tempPath;
    const int fd = CreateTemp(target_, fs_, tempPath);
    if (fd < 0) {
        const int err = errno;
        // The folder may refuse new files while the file itself can be written. Without an old
        // file there is nothing to write in place.
        if (old != nullptr && inPlace_ == InPlace::WhereNeeded && (err == EACCES || err == EPERM)) return false;
        throw FileError(err, "creating", tempPath);
    }
    if (old != nullptr) {
        if (const char* step = TakeOverOwnerAndMode(fd, *old)) {
            // Close and Remove may change errno, so it is saved first.
            const int err = errno;
            fs_.Close(fd);
            fs_.Remove(tempPath);
            if (inPlace_ == InPlace::WhereNeeded) return false;
            throw FileError(err, step, tempPath);
        }
    }
    fd_ = fd;
    tempPath_ = std::move(tempPath);
    return true;
}

// The step that failed, nullptr when the new file has the old one's owner
// and permissions.
const char* SaveFile::TakeOverOwnerAndMode(int fd, const struct stat& old) {
    struct stat made {};
    if (fs_.FileStat(fd, made) != 0) return "reading the owner of";
    bool chowned = false;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        if (fs_.ChangeOwner(fd, old.st_uid, old.st_gid) != 0) return "setting the owner of";
        chowned = true;
    }
    // After a chown, which may clear set-id bits.
    if (chowned || (made.st_mode & 07777) != (old.st_mode & 07777)) {
        // 07777 keeps the permission, set-id and sticky bits and leaves out the file type.
        if (fs_.ChangeMode(fd, old.st_mode & 07777) != 0) return "setting the permissions of";
    }
    return nullptr;
}

void SaveFile::OpenInPlace() {
    // The path may have changed since Open looked at it, so the type is checked again on the
    // descriptor.
    const int fd = fs_.OpenExisting(target_);
    if (fd < 0) throw FileError(errno, "opening", target_);
    struct stat st {};
    int err = 0;
    if (fs_.FileStat(fd, st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = EINVAL;
    }
    if (err != 0) {
        fs_.Close(fd);
        throw FileError(err, "opening", target_);
    }
    fd_ = fd;
}

void SaveFile::Write(std::string_view bytes) {
    if (fd_ < 0) throw FileError(EBADF, "writing", target_);
    while (!bytes.empty()) {
        const long n = fs_.Write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "writing");
        }
        if (n == 0) Fail(ENOSPC, "writing");
        // A write may take only part: if 4 of 10 bytes go out, the next round offers the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
        written_ += static_cast<std::size_t>(n);
    }
}

void SaveFile::Commit() {
    if (fd_ < 0) throw FileError(EBADF, "writing", target_);
    const bool inPlace = tempPath_.empty();
    // An old file of 100 bytes overwritten with 60 would otherwise keep its last 40.
    if (inPlace && fs_.Truncate(fd_, written_) != 0) Fail(errno, "truncating");
    // Must come before the rename, or a crash could leave the target's name on a file whose data
    // never reached the disk.
    if (fs_.Sync(fd_) != 0) Fail(errno, "syncing");
    // close can report a deferred write error (network file systems).
    const int fd = std::exchange(fd_, -1);
    // fd_ is already -1, so the Cancel inside Fail does not close the same number twice.
    if (fs_.Close(fd) != 0) Fail(errno, "closing");
    if (inPlace) return;
    if (fs_.Rename(tempPath_, target_) != 0) Fail(errno, "renaming");
    // The temporary is now the target. With the name forgotten, a later Cancel has nothing to
    // remove.
    tempPath_.clear();
    SyncFolderOf(target_, fs_);
}

void SaveFile::Cancel() {
    if (fd_ >= 0) fs_.Close(std::exchange(fd_, -1));
    if (!tempPath_.empty()) fs_.Remove(std::exchange(tempPath_, {}));
}

void SaveFile::Fail(int err, const char* step) {
    const std::string name = Writing();
    Cancel();
    throw FileError(err, step, name);
}

void RemoveStaleTemporaries(const std::string& target, FileSystem& fs) {
    const std::string folder = FolderOf(target);
    const std::string prefix = std::filesystem::path(target).filename().string() + std::string(kTempMark);
    std::vector<std::string> names;
    if (fs.ListFolder(folder, names) != 0) return;
    for (const std::string& name : names) {
        if (!name.starts_with(prefix)) continue;
        // "<target>.~PID.N", a regular file, made by a process that is gone.
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const auto dot = rest.find('.');
        // For "a.txt.~1234.0" rest is "1234.0" and dot is 4. At most nine digits are let through,
        // so stol cannot overflow.
        if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) || !AllDigits(rest.substr(dot + 1)) ||
            dot > 9) {
            continue;
        }
        const long pid = std::stol(std::string(rest.substr(0, dot)));
        if (pid <= 0 || pid > INT_MAX) continue;
        // Only ESRCH shows that the maker is gone; on any other answer the file may still be in
        // use.
        if (fs.ProbeProcess(static_cast<pid_t>(pid)) == 0 || errno != ESRCH) continue;
        const std::string path = (std::filesystem::path(folder) / name).string();
        struct stat st {};
        // LinkStat does not follow links, so a link with a matching name is left alone.
        if (fs.LinkStat(path, st) != 0 || !S_ISREG(st.st_mode)) continue;
        fs.Remove(path);
    }
}

}  // namespace zt::files

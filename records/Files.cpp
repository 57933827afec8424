// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>
#include <thread>

namespace zt::records {

int FileSystem::CreateNew(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

int FileSystem::OpenExisting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

int FileSystem::CanWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS); }

long FileSystem::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileSystem::Truncate(int fd, std::size_t size) { return ::ftruncate(fd, static_cast<off_t>(size)); }

int FileSystem::Sync(int fd) { return ::fsync(fd); }

int FileSystem::Close(int fd) { return ::close(fd); }

int FileSystem::Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }

int FileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()); }

FileSystem& RealFileSystem() {
    static FileSystem fs;
    return fs;
}

namespace {

[[noreturn]] void ThrowErrno(int err, const char* what) { throw std::system_error(err, std::generic_category(), what); }

constexpr std::string_view kTempMark = ".~";

// A name in the same directory, so the rename never crosses file systems.
int CreateTemp(const std::string& path, FileSystem& fs, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + std::string(kTempMark) + std::to_string(::getpid()) + "." + std::to_string(counter++);
        const int fd = fs.CreateNew(tempPath);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void WriteAll(FileSystem& fs, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const long n = fs.Write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(errno, "write");
        }
        if (n == 0) ThrowErrno(ENOSPC, "write");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string DirectoryOf(const std::string& path) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

void SyncDirectoryOf(const std::string& path) {
    // Makes the rename itself durable; the data is already safe, so a
    // failure here is not worth failing the save for.
    const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes through a temporary file and a rename. False, with nothing left
// behind, when the file must be rewritten in place instead: no temporary can
// be made in its folder, or the replacement could not keep the owner of the
// file it replaces.
bool TryReplace(const std::string& path, std::string_view bytes, FileSystem& fs, const struct stat* old) {
    std::string tempPath;
    const int fd = CreateTemp(path, fs, tempPath);
    if (fd < 0) {
        const int err = errno;
        if (old != nullptr && (err == EACCES || err == EPERM)) return false;
        ThrowErrno(err, "create");
    }

    if (old != nullptr) {
        struct stat made {};
        if (::fstat(fd, &made) == 0 && (made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
            ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            fs.Close(fd);
            fs.Remove(tempPath);
            return false;
        }
        // After the chown, which may clear set-id bits.
        ::fchmod(fd, old->st_mode & 07777);
    }

    try {
        WriteAll(fs, fd, bytes);
        if (fs.Sync(fd) != 0) ThrowErrno(errno, "fsync");
    } catch (...) {
        fs.Close(fd);
        fs.Remove(tempPath);
        throw;
    }
    // close can report a deferred write error (network file systems).
    if (fs.Close(fd) != 0) {
        const int err = errno;
        fs.Remove(tempPath);
        ThrowErrno(err, "close");
    }
    if (fs.Rename(tempPath, path) != 0) {
        const int err = errno;
        fs.Remove(tempPath);
        ThrowErrno(err, "rename");
    }
    SyncDirectoryOf(path);
    return true;
}

// Overwrites from the start and cuts the file to the new length afterwards,
// so that a short write leaves as much of the old content as it can.
void WriteInPlace(const std::string& path, std::string_view bytes, FileSystem& fs) {
    const int fd = fs.OpenExisting(path);
    if (fd < 0) ThrowErrno(errno, "open");
    try {
        struct stat st {};
        if (::fstat(fd, &st) != 0) ThrowErrno(errno, "fstat");
        if (!S_ISREG(st.st_mode)) ThrowErrno(EINVAL, "open");
        WriteAll(fs, fd, bytes);
        if (fs.Truncate(fd, bytes.size()) != 0) ThrowErrno(errno, "truncate");
        if (fs.Sync(fd) != 0) ThrowErrno(errno, "fsync");
    } catch (...) {
        fs.Close(fd);
        throw;
    }
    if (fs.Close(fd) != 0) ThrowErrno(errno, "close");
}

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view bytes, FileSystem& fs) {
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (!TryReplace(path, bytes, fs, exists ? &old : nullptr)) ThrowErrno(EACCES, "create");
}

void WriteFileSafely(const std::string& path, std::string_view bytes, FileSystem& fs) {
    const std::string target = LinkTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) ThrowErrno(EISDIR, "open");
        if (!S_ISREG(old.st_mode)) ThrowErrno(EINVAL, "open");
        // Never replace what the user may not change: the rename would need
        // only the folder's permission, not the file's.
        if (fs.CanWrite(target) != 0) ThrowErrno(errno, "access");
        // A rename would cut the other names of a hard-linked file loose.
        if (old.st_nlink > 1) return WriteInPlace(target, bytes, fs);
    }
    if (!TryReplace(target, bytes, fs, exists ? &old : nullptr)) WriteInPlace(target, bytes, fs);
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    result.status = ReadStatus::Unreadable;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return result;
    // Read in pieces rather than trusting the size the file reports.
    char buffer[65536];
    std::string bytes;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return result;
        }
        if (got == 0) break;
        const auto n = static_cast<std::size_t>(got);
        if (n > maxBytes - bytes.size()) {
            bytes.append(buffer, maxBytes - bytes.size());
            result.status = ReadStatus::TooLarge;
            result.bytes = std::move(bytes);
            return result;
        }
        bytes.append(buffer, n);
    }
    result.status = ReadStatus::Ok;
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t maxBytes) {
    FileRead read = ReadRegularFile(path, maxBytes);
    if (read.status != ReadStatus::Ok) return std::nullopt;
    return std::move(read.bytes);
}

std::string LinkTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p = path;
    // As many links as the system itself follows; a loop then fails on open.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = (to.is_absolute() ? to : p.parent_path() / to).lexically_normal();
    }
    return p.string();
}

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

SaveLock::SaveLock(const std::string& target, std::chrono::milliseconds wait) {
    const std::string lockPath = target + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        bool lockFile = true;
        fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Another user's lock file, or a folder where none can be made: lock
        // what can be opened, the lock file for reading or the file itself.
        if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            fd_ = ::open(lockPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
            if (fd_ < 0) {
                lockFile = false;
                fd_ = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            }
        }
        if (fd_ < 0) ThrowErrno(errno, "lock");
        struct stat held {};
        if (::fstat(fd_, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            ThrowErrno(EINVAL, "lock");
        }
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) break;
            const int err = errno;
            if (err == EINTR) continue;
            if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
                ::close(fd_);
                fd_ = -1;
                ThrowErrno(err == EWOULDBLOCK ? ETIMEDOUT : err, "lock");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!lockFile) return;
        // The copy before us removes the lock file as it finishes; a lock
        // on a file no longer under that name locks nothing, so start again.
        struct stat named {};
        if (::stat(lockPath.c_str(), &named) == 0 && SameFile(held, named)) {
            lockPath_ = lockPath;
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
}

SaveLock::~SaveLock() {
    // Removed while still locked, so that no one finds the name and locks
    // the old file after us; the folder keeps only the data files.
    if (!lockPath_.empty()) ::unlink(lockPath_.c_str());
    if (fd_ >= 0) ::close(fd_);
}

void RemoveStaleTemporaries(const std::string& target, FileSystem& fs) {
    namespace fsys = std::filesystem;
    const std::string prefix = fsys::path(target).filename().string() + std::string(kTempMark);
    std::error_code ec;
    fsys::directory_iterator it(DirectoryOf(target), ec);
    for (; !ec && it != fsys::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // "<target>.~PID.N", a regular file, made by a process that is gone.
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const auto dot = rest.find('.');
        if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) || !AllDigits(rest.substr(dot + 1)) ||
            dot > 9) {
            continue;
        }
        const long pid = std::stol(std::string(rest.substr(0, dot)));
        if (pid <= 0 || pid > INT_MAX) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code typeError;
        if (!fsys::is_regular_file(it->symlink_status(typeError))) continue;
        fs.Remove(it->path().string());
    }
}

void SaveMerged(const std::string& path, std::size_t maxBytes, const MergeFunction& merge,
                const std::string& failureMessage, FileSystem& fs, std::chrono::milliseconds wait) {
    try {
        const std::string target = LinkTarget(path);
        const SaveLock lock(target, wait);
        RemoveStaleTemporaries(target, fs);
        FileRead current = ReadRegularFile(target, maxBytes);
        std::optional<std::string> content;
        switch (current.status) {
        case ReadStatus::Ok:
            content = std::move(current.bytes);
            break;
        case ReadStatus::Missing:
            break;
        case ReadStatus::Unreadable:
        case ReadStatus::TooLarge:
            // Writing would lose what we could not read.
            throw SaveError(failureMessage);
        }
        WriteFileSafely(target, merge(content), fs);
    } catch (const std::exception&) {
        throw SaveError(failureMessage);
    }
}

std::string FullPath(const std::string& path) {
    std::error_code ec;
    const auto full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

}  // namespace zt::records

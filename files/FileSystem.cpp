// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zt::files {

// Hands each call to its POSIX counterpart and passes the result and errno straight back, apart
// from ReadLink and ListFolder, which loop to gather a whole answer. The class keeps no state, so
// a descriptor belongs to the caller, who gives it back through Close. Interrupted calls are not
// repeated here: the loops in RegularFile and SaveFile::Write do that.
int FileSystem::OpenForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// O_EXCL also refuses a symbolic link at that name, even a dangling one. The umask cuts 0666 down.
int FileSystem::CreateNew(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

// There is no O_TRUNC: the old bytes stay until SaveFile::Commit cuts the file to the length
// written.
int FileSystem::OpenExisting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
}

int FileSystem::OpenLockFile(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int FileSystem::OpenFolder(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

long FileSystem::Read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }
long FileSystem::ReadAt(int fd, void* data, std::size_t size, std::uint64_t offset) {
    return ::pread(fd, data, size, static_cast<off_t>(offset));
}

long FileSystem::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileSystem::Truncate(int fd, std::size_t size) { return ::ftruncate(fd, static_cast<off_t>(size)); }

int FileSystem::Sync(int fd) { return ::fsync(fd); }

int FileSystem::Close(int fd) { return ::close(fd); }

int FileSystem::Lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB); }

int FileSystem::Stat(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st); }

int FileSystem::LinkStat(const std::string& path, struct stat& st) { return ::lstat(path.c_str(), &st); }

int FileSystem::FileStat(int fd, struct stat& st) { return ::fstat(fd, &st); }

int FileSystem::ReadLink(const std::string& path, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        // readlink neither terminates the text nor reports that it was cut. With 256 bytes of room
        // a 255-byte text is accepted, while a 256-byte one goes round again with 512.
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return -1;
        // A full buffer may hold a cut text: try again with more room.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(n));
            target = std::move(buffer);
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

int FileSystem::ListFolder(const std::string& path, std::vector<std::string>& names) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return -1;
    names.clear();
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it must be zero before each call.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) break;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    // closedir may change errno, so the result of the loop is kept across it. On failure, names
    // may hold part of the folder.
    const int err = errno;
    ::closedir(dir);
    errno = err;
    return err == 0 ? 0 : -1;
}

int FileSystem::CanWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS); }

// Signal 0 sends nothing. A failure with EPERM still means that the process exists; ESRCH means
// that it does not.
int FileSystem::ProbeProcess(pid_t pid) { return ::kill(pid, 0); }

uid_t FileSystem::UserId() { return ::geteuid(); }

int FileSystem::ChangeOwner(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int FileSystem::ChangeMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int FileSystem::Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }

int FileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()); }

FileSystem& RealFileSystem() {
    static FileSystem fs;
    return fs;
}

// The base class is built first, so the message is put together before step and path are moved
// into the members.
FileError::FileError(int err, std::string step, std::string path)
    : std::system_error(err, std::generic_category(), step + " " + path),
      step_(std::move(step)),
      path_(std::move(path)) {}

}  // namespace zt::files

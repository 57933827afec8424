// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every system call of this library goes through FileSystem, so that tests
// can make any one of them fail (tests run as root, where permissions stop
// nothing).
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

namespace zt::files {

// The real POSIX calls; derive and override one to inject a failure.
// Every call returns -1 and sets errno on failure, like the call it wraps.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // open(O_RDONLY | O_NONBLOCK): a FIFO without a writer must not hold us up.
    virtual int OpenForReading(const std::string& path);
    // open(O_WRONLY | O_CREAT | O_EXCL): a file that must not exist yet.
    virtual int CreateNew(const std::string& path);
    // open(O_WRONLY | O_NONBLOCK | O_NOFOLLOW): an existing file, written in
    // place; its links were checked and followed before.
    virtual int OpenExisting(const std::string& path);
    // open(O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0600) of a lock file:
    // no one else may open it, so no one else can hold its lock.
    virtual int OpenLockFile(const std::string& path);
    // open(O_RDONLY | O_DIRECTORY), to sync a folder.
    virtual int OpenFolder(const std::string& path);

    virtual long Read(int fd, void* data, std::size_t size);
    virtual long ReadAt(int fd, void* data, std::size_t size, std::uint64_t offset);  // pread
    virtual long Write(int fd, const void* data, std::size_t size);
    virtual int Truncate(int fd, std::size_t size);  // ftruncate
    virtual int Sync(int fd);                        // fsync
    virtual int Close(int fd);
    virtual int Lock(int fd);  // flock(LOCK_EX | LOCK_NB)

    virtual int Stat(const std::string& path, struct stat& st);      // stat
    virtual int LinkStat(const std::string& path, struct stat& st);  // lstat
    virtual int FileStat(int fd, struct stat& st);                   // fstat
    // readlink; the link's text, which may be relative to its folder.
    virtual int ReadLink(const std::string& path, std::string& target);
    // The names in a folder, "." and ".." left out (opendir, readdir).
    virtual int ListFolder(const std::string& path, std::vector<std::string>& names);
    // faccessat(W_OK, AT_EACCESS): whether the program's user may write the file.
    virtual int CanWrite(const std::string& path);
    // kill(pid, 0): 0 while the process exists.
    virtual int ProbeProcess(pid_t pid);
    // geteuid: whose links the program follows when it writes.
    virtual uid_t UserId();

    virtual int ChangeOwner(int fd, uid_t owner, gid_t group);  // fchown
    virtual int ChangeMode(int fd, mode_t mode);                // fchmod
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Remove(const std::string& path);  // unlink
};

FileSystem& RealFileSystem();

// A call that failed: its errno, the step ("creating", "writing", ...) and
// the file it was about. what() reads "<step> <path>: <system message>".
class FileError : public std::system_error {
public:
    FileError(int err, std::string step, std::string path);
    const std::string& Step() const { return step_; }
    const std::string& Path() const { return path_; }

private:
    std::string step_;
    std::string path_;
};

}  // namespace zt::files

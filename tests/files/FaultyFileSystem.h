// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A FileSystem that fails one kind of call, for the saves that must keep the
// old file whole when a step fails part of the way. The tests run as root,
// where permissions stop nothing, so failures are made here.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>

#include "files/FileSystem.h"

namespace zt::testing {

enum class Fault {
    Create,  // no room for one more file (a folder the user may not write is a case of its own)
    WriteAtStart,
    DiskFullMidway,  // the first few bytes go through, then the disk is full
    Sync,
    Close,
    Rename,
    OpenLock,      // no lock file can be opened (a reason that leaves no way round)
    Lock,          // flock refuses
    FileStat,      // every fstat
    TempFileStat,  // fstat of the temporary file only
    ChangeOwner,   // fchown; the old file is made to look someone else's
    ChangeMode,    // fchmod
    Read,
};

inline const char* FaultName(Fault f) {
    static const char* const kNames[] = {
        "Create", "WriteAtStart", "DiskFullMidway", "Sync",        "Close",      "Rename", "OpenLock",
        "Lock",   "FileStat",     "TempFileStat",   "ChangeOwner", "ChangeMode", "Read"};
    return kNames[static_cast<int>(f)];
}

class FaultyFileSystem : public files::FileSystem {
public:
    static constexpr std::size_t kRoom = 7;

    explicit FaultyFileSystem(Fault fault) : fault_(fault) {}

    int CreateNew(const std::string& path) override {
        if (fault_ == Fault::Create) return Fail(ENOSPC);
        const int fd = FileSystem::CreateNew(path);
        if (fd >= 0) temps_.insert(fd);
        return fd;
    }
    long Write(int fd, const void* data, std::size_t size) override {
        if (fault_ == Fault::WriteAtStart) return Fail(EIO);
        if (fault_ == Fault::DiskFullMidway) {
            if (written_ >= kRoom) return Fail(ENOSPC);
            size = std::min(size, kRoom - written_);
        }
        const long n = FileSystem::Write(fd, data, size);
        if (n > 0) written_ += static_cast<std::size_t>(n);
        return n;
    }
    long Read(int fd, void* data, std::size_t size) override {
        return fault_ == Fault::Read ? Fail(EIO) : FileSystem::Read(fd, data, size);
    }
    int Sync(int fd) override { return fault_ == Fault::Sync ? Fail(EIO) : FileSystem::Sync(fd); }
    int Close(int fd) override {
        temps_.erase(fd);
        const int r = FileSystem::Close(fd);
        return fault_ == Fault::Close ? Fail(EIO) : r;
    }
    int Rename(const std::string& from, const std::string& to) override {
        return fault_ == Fault::Rename ? Fail(EXDEV) : FileSystem::Rename(from, to);
    }
    int OpenLockFile(const std::string& path) override {
        return fault_ == Fault::OpenLock ? Fail(EMFILE) : FileSystem::OpenLockFile(path);
    }
    int Lock(int fd) override { return fault_ == Fault::Lock ? Fail(ENOLCK) : FileSystem::Lock(fd); }
    int FileStat(int fd, struct stat& st) override {
        if (fault_ == Fault::FileStat || (fault_ == Fault::TempFileStat && temps_.count(fd) != 0)) return Fail(EIO);
        return FileSystem::FileStat(fd, st);
    }
    int Stat(const std::string& path, struct stat& st) override {
        const int r = FileSystem::Stat(path, st);
        // Only then does a replacement need to hand the file over.
        if (r == 0 && fault_ == Fault::ChangeOwner && S_ISREG(st.st_mode)) st.st_uid += 1;
        if (r == 0 && fault_ == Fault::ChangeMode && S_ISREG(st.st_mode)) st.st_mode ^= 0004;
        return r;
    }
    int ChangeOwner(int fd, uid_t owner, gid_t group) override {
        return fault_ == Fault::ChangeOwner ? Fail(EPERM) : FileSystem::ChangeOwner(fd, owner, group);
    }
    int ChangeMode(int fd, mode_t mode) override {
        return fault_ == Fault::ChangeMode ? Fail(EPERM) : FileSystem::ChangeMode(fd, mode);
    }

    std::size_t written_ = 0;

private:
    static int Fail(int err) {
        errno = err;
        return -1;
    }
    Fault fault_;
    std::set<int> temps_;
};

}  // namespace zt::testing

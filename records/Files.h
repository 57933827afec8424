// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File access of the settings and records files.
//
// Reading never blocks: files are opened with O_NONBLOCK and anything that is
// not a regular file (a FIFO, a socket, a device, a directory) counts as a
// file that cannot be opened.
//
// Saving runs under an exclusive lock on "<file>.lock" beside the file (gone
// again once the save is done), so two copies of the program never
// interleave their saves; the caller reads the
// file as it stands under that lock, merges its own changes into it and
// writes. The write goes through a temporary file beside the target and a
// rename, so a failed save never leaves a torn or emptied file behind; a file
// the user cannot write is never replaced; a symbolic link is written through
// to its target; a file that a rename would take from its owner (or from its
// other hard links), or that sits in a folder where no temporary file can be
// made, is rewritten in place.
//
// The system calls sit behind FileSystem so tests can make them fail (tests
// run as root, where permissions stop nothing).
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zt::records {

// A save that failed; what() is the text of the error box, without its full stop.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The real POSIX calls; derive and override one to inject a failure.
// Every call returns -1 and sets errno on failure, like the call it wraps.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Creates a file that must not exist yet, for writing.
    virtual int CreateNew(const std::string& path);
    // Opens an existing file for writing in place, without blocking.
    virtual int OpenExisting(const std::string& path);
    // Whether the program's user may write the file: access(W_OK) for the
    // effective user.
    virtual int CanWrite(const std::string& path);
    virtual long Write(int fd, const void* data, std::size_t size);
    virtual int Truncate(int fd, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Remove(const std::string& path);
};

FileSystem& RealFileSystem();

// What a read found.
enum class ReadStatus {
    Ok,          // bytes holds the whole file
    Missing,     // no such file
    Unreadable,  // cannot be opened or read, or not a regular file
    TooLarge,    // larger than the limit; bytes holds its first maxBytes bytes
};

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

// Reads a regular file of at most maxBytes bytes without ever blocking.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

// The whole content of a regular file of at most maxBytes bytes; nullopt when
// it is missing, unreadable, not a regular file or larger.
std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t maxBytes);

// The file a path names once symbolic links are followed (a dangling link
// gives the path it points to); the path itself when it is no link.
std::string LinkTarget(const std::string& path);

// The lock beside a data file, held while the object lives.
class SaveLock {
public:
    // How long a save waits for another copy's save before it gives up.
    static constexpr std::chrono::milliseconds kDefaultWait{10000};

    // Locks "<target>.lock", made for the purpose and removed by the
    // destructor; where that file cannot be made (a folder the user cannot
    // write), the target itself. Throws std::system_error when the lock
    // cannot be had within `wait` (ETIMEDOUT) or at all.
    explicit SaveLock(const std::string& target, std::chrono::milliseconds wait = kDefaultWait);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    int fd_ = -1;
    std::string lockPath_;  // the lock file to remove when done
};

// Removes temporaries "<target>.~PID.N" that a save left behind when its
// process died; those of running processes stay.
void RemoveStaleTemporaries(const std::string& target, FileSystem& fs = RealFileSystem());

// Writes `bytes` to `path` as described at the top: through links, atomically
// where it can, in place where it must. On failure throws std::system_error;
// an atomic write then leaves whatever stood at `path` unchanged and no
// temporary file behind. A file that exists but that the user may not write,
// or that is not a regular file, fails with EACCES or EINVAL and is left as it is.
void WriteFileSafely(const std::string& path, std::string_view bytes, FileSystem& fs = RealFileSystem());

// The save of one data file: takes the lock, removes stale temporaries, reads
// the file as it stands now, lets `merge` build the new content from it
// (nullopt when there is no file yet), and writes that. A file that cannot be
// read, or one larger than maxBytes, is never written over. Any failure,
// including an exception out of `merge`, throws SaveError(failureMessage).
using MergeFunction = std::function<std::string(const std::optional<std::string>& current)>;
void SaveMerged(const std::string& path, std::size_t maxBytes, const MergeFunction& merge,
                const std::string& failureMessage, FileSystem& fs = RealFileSystem(),
                std::chrono::milliseconds wait = SaveLock::kDefaultWait);

// Writes `bytes` to a new temporary file in the directory of `path`, flushes
// it to disk and renames it over `path`. On failure throws std::system_error;
// whatever stood at `path` is then unchanged and the temporary file is gone.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes, FileSystem& fs = RealFileSystem());

// The path made absolute, for messages that name a file in full.
std::string FullPath(const std::string& path);

}  // namespace zt::records

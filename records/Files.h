#pragma once
// File access of the settings and records files. Saves go through a temporary
// file beside the target and a rename, so a failed save never leaves a torn or
// emptied file behind. The system calls sit behind FileSystem so tests can
// make them fail (tests run as root, where permissions stop nothing).
#include <cstddef>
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
    virtual long Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Remove(const std::string& path);
};

FileSystem& RealFileSystem();

// Writes `bytes` to a new temporary file in the directory of `path`, flushes
// it to disk and renames it over `path`. On failure throws std::system_error;
// whatever stood at `path` is then unchanged and the temporary file is gone.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes, FileSystem& fs = RealFileSystem());

// The whole content of a regular file of at most maxBytes bytes; nullopt when
// it is missing, unreadable, not a regular file or larger.
std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t maxBytes);

// The path made absolute, for messages that name a file in full.
std::string FullPath(const std::string& path);

}  // namespace zt::records

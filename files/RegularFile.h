// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading never blocks: files are opened with O_NONBLOCK, and anything that
// is not a regular file (a FIFO, a socket, a device, a folder) counts as a
// file that cannot be opened.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/FileSystem.h"

namespace zt::files {

// A regular file open for reading, closed when the object goes.
class RegularFile {
public:
    // Opens without ever blocking. When that fails, IsOpen() is false and
    // Error() holds why: the open's own errno, EISDIR for a folder, EINVAL
    // for anything else that is not a regular file.
    explicit RegularFile(const std::string& path, FileSystem& fs = RealFileSystem());
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Error() const { return error_; }
    // The size the file had when opened; it may change while it is read.
    std::uint64_t Size() const { return size_; }
    // Who owned the file when it was opened.
    uid_t Owner() const { return owner_; }
    // Up to `size` bytes: the count read, 0 at the end, -1 with errno set.
    // An interrupted read is tried again.
    long Read(void* data, std::size_t size);
    // As Read, from offset, leaving the position where it was: the parts of
    // a file a reader needs, without reading what lies between.
    long ReadAt(void* data, std::size_t size, std::uint64_t offset);

private:
    FileSystem& fs_;
    int fd_ = -1;
    int error_ = 0;
    std::uint64_t size_ = 0;
    uid_t owner_ = 0;
};

// What a whole-file read found.
enum class ReadStatus {
    Ok,          // Bytes holds the whole file
    Missing,     // no such file
    Unreadable,  // cannot be opened or read, or not a regular file
    TooLarge,    // larger than the limit; Bytes holds its first maxBytes bytes
};

struct FileRead {
    ReadStatus Status = ReadStatus::Missing;
    std::string Bytes;
};

// Reads a regular file of at most maxBytes bytes without ever blocking.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, FileSystem& fs = RealFileSystem());

}  // namespace zt::files

// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RegularFile.h"

#include <cerrno>
#include <utility>

namespace zt::files {

// Opens a file, keeps the descriptor only if it proves to be a regular file, and reads it to the
// end under a limit. The type is checked on the open descriptor, not the path, so the file checked
// is the file read. ReadRegularFile builds on this and turns errors into a status.
RegularFile::RegularFile(const std::string& path, FileSystem& fs) : fs_(fs) {
    const int fd = fs_.OpenForReading(path);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    struct stat st {};
    if (fs_.FileStat(fd, st) != 0) {
        error_ = errno;
    } else if (S_ISDIR(st.st_mode)) {
        error_ = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        // Pipes and devices have no size to read up to, and /dev/zero never ends.
        error_ = EINVAL;
    } else {
        fd_ = fd;
        size_ = static_cast<std::uint64_t>(st.st_size);
        owner_ = st.st_uid;
        return;
    }
    // Every refusal after the open ends here with fd_ still -1, so the destructor will not close
    // the descriptor again.
    fs_.Close(fd);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) fs_.Close(fd_);
}

long RegularFile::Read(void* data, std::size_t size) {
    for (;;) {
        const long got = fs_.Read(fd_, data, size);
        if (got < 0 && errno == EINTR) continue;
        return got;
    }
}

long RegularFile::ReadAt(void* data, std::size_t size, std::uint64_t offset) {
    for (;;) {
        const long got = fs_.ReadAt(fd_, data, size, offset);
        if (got < 0 && errno == EINTR) continue;
        return got;
    }
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, FileSystem& fs) {
    FileRead result;
    RegularFile file(path, fs);
    if (!file.IsOpen()) {
        // ENOTDIR means that a parent in the path is no folder, so the file cannot exist either.
        const int err = file.Error();
        result.Status = (err == ENOENT || err == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    result.Status = ReadStatus::Unreadable;
    // Read in pieces rather than trusting the size the file reports.
    char buffer[65536];
    std::string bytes;
    for (;;) {
        const long got = file.Read(buffer, sizeof buffer);
        if (got < 0) return result;
        if (got == 0) break;
        const auto n = static_cast<std::size_t>(got);
        // bytes never outgrows maxBytes, so the subtraction cannot wrap. With a limit of 70000 and
        // a first read of 65536, 4464 are left; a second read of 5000 keeps 4464 and reports
        // TooLarge.
        if (n > maxBytes - bytes.size()) {
            bytes.append(buffer, maxBytes - bytes.size());
            result.Status = ReadStatus::TooLarge;
            result.Bytes = std::move(bytes);
            return result;
        }
        bytes.append(buffer, n);
    }
    result.Status = ReadStatus::Ok;
    result.Bytes = std::move(bytes);
    return result;
}

}  // namespace zt::files

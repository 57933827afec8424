#include "records/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zt::records {

int FileSystem::CreateNew(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

long FileSystem::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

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

// A name in the same directory, so the rename never crosses file systems.
int CreateTemp(const std::string& path, FileSystem& fs, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".~" + std::to_string(::getpid()) + "." + std::to_string(counter++);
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

void SyncDirectoryOf(const std::string& path) {
    // Makes the rename itself durable; the data is already safe, so a
    // failure here is not worth failing the save for.
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view bytes, FileSystem& fs) {
    std::string tempPath;
    const int fd = CreateTemp(path, fs, tempPath);
    if (fd < 0) ThrowErrno(errno, "create");

    // The replacement keeps the permissions of the file it replaces.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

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
}

std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string out;
    char buffer[4096];
    // Read in pieces rather than trusting the size the file reports.
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > maxBytes - out.size()) return std::nullopt;
        out.append(buffer, got);
    }
    if (in.bad()) return std::nullopt;
    return out;
}

std::string FullPath(const std::string& path) {
    std::error_code ec;
    const auto full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

}  // namespace zt::records

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/LibraryFile.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include "files/RegularFile.h"
#include "pictures/Errors.h"

namespace zt::pictures {
namespace {

// A buffer for size bytes that read() fills. Every fresh page costs a fault
// on first touch; for a large file, asking the system for all of them at once
// is about half as dear as faulting them in one by one.
std::shared_ptr<std::uint8_t[]> FreshBuffer(std::size_t size) {
    constexpr std::size_t kPrefaultFrom = 256u << 10;
    if (size >= kPrefaultFrom) {
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p != MAP_FAILED) {
            return std::shared_ptr<std::uint8_t[]>(static_cast<std::uint8_t*>(p),
                                                   [size](std::uint8_t* q) { ::munmap(q, size); });
        }
    }
    return std::shared_ptr<std::uint8_t[]>(new std::uint8_t[size]);
}

}  // namespace

ByteBlock ReadWholeFile(const std::string& path) {
    auto fail = [&](int err) -> FileOpenError {
        return FileOpenError("Cannot open file \"" + path + "\". " + std::strerror(err));
    };
    if (path.empty()) throw fail(ENOENT);
    // A FIFO, a device or a folder is turned away without waiting on it.
    files::RegularFile file(path);
    if (!file.IsOpen()) throw fail(file.Error());

    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), kMaxLibraryFileBytes));
    // Left uninitialised: read() is the first to write it.
    std::shared_ptr<std::uint8_t[]> buffer = FreshBuffer(size);
    std::size_t done = 0;
    while (done < size) {
        const long got = file.Read(buffer.get() + done, size - done);
        // A file that shrank or failed to read further simply ends here;
        // the reader reports what is missing.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    std::span<const std::uint8_t> bytes(buffer.get(), done);
    return ByteBlock{bytes, std::shared_ptr<const void>(std::move(buffer))};
}

std::optional<std::size_t> LibraryStreamOffset(std::span<const std::uint8_t> file) {
    // The name's zero byte is looked for in the first 79 bytes only: a longer
    // name ends there. The stream starts 10 bytes past the name.
    std::array<std::uint8_t, 80> head{};
    bytes::ByteReader in(file);
    in.ReadUpTo(head.data(), 79);
    if (head[0] != 0xFF || (head[1] | (head[2] << 8)) != 10) return std::nullopt;
    const std::size_t nameLength = std::strlen(reinterpret_cast<const char*>(head.data() + 3));
    return std::min(nameLength + 10, file.size());
}

}  // namespace zt::pictures

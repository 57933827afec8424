// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/LibraryFile.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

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

LibraryFile::LibraryFile(const std::string& path) {
    auto fail = [&](int err) -> FileOpenError {
        return FileOpenError("Cannot open file \"" + path + "\". " + std::strerror(err));
    };
    if (path.empty()) throw fail(ENOENT);
    // A FIFO, a device or a folder is turned away without waiting on it.
    file_ = std::make_unique<files::RegularFile>(path);
    if (!file_->IsOpen()) throw fail(file_->Error());
}

LibraryFile::~LibraryFile() = default;

std::uint64_t LibraryFile::Size() const { return file_->Size(); }

uid_t LibraryFile::Owner() const { return file_->Owner(); }

ByteBlock LibraryFile::Read(std::size_t limit) {
    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(file_->Size(), limit));
    // Left uninitialised: read() is the first to write it.
    std::shared_ptr<std::uint8_t[]> buffer = FreshBuffer(size);
    std::size_t done = 0;
    while (done < size) {
        const long got = file_->Read(buffer.get() + done, size - done);
        // A file that shrank or failed to read further simply ends here;
        // the reader reports what is missing.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    std::span<const std::uint8_t> bytes(buffer.get(), done);
    return ByteBlock{bytes, std::shared_ptr<const void>(std::move(buffer))};
}

ByteBlock ReadWholeFile(const std::string& path) { return LibraryFile(path).Read(); }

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

namespace {

constexpr std::string_view kTwinPrefix = "TWIN OF ";

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87u;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Fu;

std::uint64_t Rotate(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }

std::uint64_t Word(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = (v << 8) | p[k];
    return v;
}

// Not for secrets, only to tell one library from another at memory speed:
// four lanes of 8-byte words, multiplied and rotated, then mixed.
std::uint64_t Digest(std::span<const std::uint8_t> bytes) {
    std::uint64_t lanes[4] = {kPrime1, kPrime2, ~kPrime1, ~kPrime2};
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 32; left -= 32, p += 32)
        for (int k = 0; k < 4; ++k) lanes[k] = Rotate(lanes[k] + Word(p + 8 * k) * kPrime2, 31) * kPrime1;
    std::uint64_t h = bytes.size();
    for (const std::uint64_t lane : lanes)
        h = Rotate(h ^ (Rotate(lane * kPrime2, 31) * kPrime1), 27) * kPrime1 + kPrime2;
    for (; left > 0; --left, ++p) h = Rotate(h ^ (*p * kPrime1), 11) * kPrime2;
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime1;
    return h ^ (h >> 32);
}

}  // namespace

TwinMark MarkOf(std::span<const std::uint8_t> library) { return {library.size(), Digest(library)}; }

std::string TwinResourceName(const TwinMark& mark) {
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(mark.Digest));
    return std::string(kTwinPrefix) + std::to_string(mark.Size) + " " + digest;
}

std::optional<TwinMark> TwinMarkIn(std::span<const std::uint8_t> file) {
    if (!LibraryStreamOffset(file)) return std::nullopt;
    std::array<char, 80> head{};
    bytes::ByteReader in(file);
    in.ReadUpTo(reinterpret_cast<std::uint8_t*>(head.data()), 79);
    const std::string_view name(head.data() + 3);
    if (!name.starts_with(kTwinPrefix)) return std::nullopt;
    const std::string_view rest = name.substr(kTwinPrefix.size());
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    TwinMark mark;
    const std::string_view size = rest.substr(0, space), digest = rest.substr(space + 1);
    const auto [sizeEnd, sizeError] = std::from_chars(size.data(), size.data() + size.size(), mark.Size);
    const auto [digestEnd, digestError] =
        std::from_chars(digest.data(), digest.data() + digest.size(), mark.Digest, 16);
    if (sizeError != std::errc{} || sizeEnd != size.data() + size.size() || digest.size() != 16 ||
        digestError != std::errc{} || digestEnd != digest.data() + digest.size())
        return std::nullopt;
    return mark;
}

}  // namespace zt::pictures

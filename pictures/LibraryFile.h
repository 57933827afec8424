// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture library file around its component stream: the file read whole,
// the one-entry resource header in front of the stream, and the mark a twin
// carries there of the library it was written with.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "bytes/ByteReader.h"

namespace zt::files {
class RegularFile;
}

namespace zt::pictures {

using bytes::ByteBlock;

// Files beyond this size are read only this far; a library that needs more
// then ends with "Stream read error" like any truncated file. A full 8 x 8
// board needs 33 pictures: even at 24 bits and 640 x 480 that is 31 MB.
inline constexpr std::size_t kMaxLibraryFileBytes = std::size_t{256} << 20;

// A library file open for reading. Opened before it is read, so that a
// caller can let go of what it held before the new bytes come in.
class LibraryFile {
public:
    // Throws FileOpenError when the file cannot be opened.
    explicit LibraryFile(const std::string& path);
    ~LibraryFile();
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;

    std::uint64_t Size() const;
    uid_t Owner() const;
    // The file's first `limit` bytes (all of it, when smaller) in one fresh
    // buffer that the returned owner keeps alive; a read that fails ends it.
    ByteBlock Read(std::size_t limit = kMaxLibraryFileBytes);

private:
    std::unique_ptr<files::RegularFile> file_;
};

// The whole file in one fresh buffer that the returned owner keeps alive.
// Throws FileOpenError when the file cannot be opened or read.
ByteBlock ReadWholeFile(const std::string& path);

// Where the component stream starts in file, which may be only the file's
// first bytes: past the resource header (0xFF, type 10, a name ending at its
// zero byte within the first 79 bytes, flags and size), at most the end of
// file. nullopt when the header is not a library's.
std::optional<std::size_t> LibraryStreamOffset(std::span<const std::uint8_t> file);

// What a twin (NAME@2x.dxg) carries of its library NAME.dxg: the library's
// size and a digest of its bytes, written as the twin's resource name, which
// every reader skips. A twin whose mark is not that of the library beside it
// was not written with it.
struct TwinMark {
    std::uint64_t Size = 0;
    std::uint64_t Digest = 0;
    friend bool operator==(const TwinMark&, const TwinMark&) = default;
};

TwinMark MarkOf(std::span<const std::uint8_t> library);
// "TWIN OF <size> <digest in 16 hex digits>": 45 bytes at most, within the
// 76 a resource name may have.
std::string TwinResourceName(const TwinMark& mark);
// The mark in a library file's resource name, or nullopt when it has none.
std::optional<TwinMark> TwinMarkIn(std::span<const std::uint8_t> file);

}  // namespace zt::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture library file around its component stream: the file read whole,
// and the one-entry resource header in front of the stream.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "bytes/ByteReader.h"

namespace zt::pictures {

using bytes::ByteBlock;

// Files beyond this size are read only this far; a library that needs more
// then ends with "Stream read error" like any truncated file. A full 8 x 8
// board needs 33 pictures: even at 24 bits and 640 x 480 that is 31 MB.
inline constexpr std::size_t kMaxLibraryFileBytes = std::size_t{256} << 20;

// The whole file in one fresh buffer that the returned owner keeps alive.
// Throws FileOpenError when the file cannot be opened or read.
ByteBlock ReadWholeFile(const std::string& path);

// Where the component stream starts in file, which may be only the file's
// first bytes: past the resource header (0xFF, type 10, a name ending at its
// zero byte within the first 79 bytes, flags and size), at most the end of
// file. nullopt when the header is not a library's.
std::optional<std::size_t> LibraryStreamOffset(std::span<const std::uint8_t> file);

}  // namespace zt::pictures

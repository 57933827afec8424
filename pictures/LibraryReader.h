// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading picture library files: a one-entry resource header, then a
// component stream whose root holds the picture list.
// TPictureCollection::LoadFromLibraryFile and ReadLibraryStream (declared in
// PictureCollection.h) are built on these.
#include <cstddef>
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

}  // namespace zt::pictures

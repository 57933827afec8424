// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing picture libraries and TDIB picture blocks: what photos/ packs tile
// sets with (dxgtool pack, the game's photo import), and what tests and
// benchmarks build their libraries with. Part of the pictures subsystem, but
// a library of its own: only what writes libraries links it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pictures/Types.h"

namespace zt::pictures {

struct LibraryItem {
    std::string Name;  // Windows-1251 bytes
    // A whole Picture.Data block (class name, then the class's data); left
    // empty, the item is written without a picture.
    std::vector<std::uint8_t> PictureData;
    std::int32_t PatternHeight = 0;
    std::int32_t PatternWidth = 0;
    std::int32_t SkipHeight = 0;
    std::int32_t SkipWidth = 0;
    bool SystemMemory = false;
    bool Transparent = true;
    TColor TransparentColor = clBlack;
};

// The library file's bytes: resource header, component stream of a
// TPictureCollectionComponent whose List holds the items.
std::vector<std::uint8_t> WriteLibrary(std::span<const LibraryItem> items);

// Makes the library file `twin` the twin of the library file `library`: its
// resource name becomes the library's mark (TwinResourceName); the rest of
// the file stays as it was. A twin that is no library is left alone.
void MarkAsTwinOf(std::vector<std::uint8_t>& twin, std::span<const std::uint8_t> library);

// A "TDIB" picture block of 0xAARRGGBB pixels given top row first (alpha is
// dropped): 8 bits with a palette when there are at most 256 colours,
// otherwise 24 bits. Rows are stored bottom row first.
std::vector<std::uint8_t> EncodeDibBlock(int width, int height, std::span<const std::uint32_t> pixels);

// An 8-bit "TDIB" block from palette indices (top row first) and up to 256
// palette colours 0x00RRGGBB.
std::vector<std::uint8_t> EncodeDib8Block(int width, int height, std::span<const std::uint8_t> indices,
                                          std::span<const std::uint32_t> palette);

}  // namespace zt::pictures

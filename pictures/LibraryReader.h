// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture library reader: the component stream whose root holds the
// picture list. TPictureCollection::LoadFromLibraryBytes and
// LoadFromLibraryFile (declared in PictureCollection.h) are its entries, and
// LoadTileLibrary the game's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "pictures/PictureCollection.h"

namespace zt::pictures {

// What one library may cost, so that a small hostile file cannot take the
// machine's memory or hold the game for minutes: with the file itself (at
// most kMaxLibraryFileBytes) a load stays within 1 GiB. Pixels count as they
// are held once drawn (RLE codes expanded, PNG and icons decoded); rows read
// straight from the file cost nothing more. Each item counts kItemMemory and
// twice its name. Past either limit the load fails with the message below.
inline constexpr std::size_t kMaxLibraryItems = 65536;
inline constexpr std::uint64_t kMaxLibraryMemory = std::uint64_t{512} << 20;
inline constexpr std::uint64_t kItemMemory = 256;
inline constexpr const char* kTooManyPictures = "The picture library has more than 65536 pictures";
inline constexpr const char* kLibraryTooLarge = "The picture library needs more than 512 MB of memory";

// Outcome of loading the tile library, for the main window to report.
enum class LoadTilesResult { NotFound, TooFew, Loaded };

// Loads the library at path into list: NotFound when the file cannot be opened
// (list untouched), TooFew when it holds fewer than two pictures, Loaded
// otherwise. Any other failure throws ReadError with the user's message.
LoadTilesResult LoadTileLibrary(TPictureCollection& list, const std::string& path);

// Reads into twin the twin of the library that `library` holds, as loaded
// from path: NAME@2x.dxg beside NAME.dxg. It is taken only when it is the
// user's or root's (through links of theirs), carries the mark of the very
// bytes the library was read from, fits in what the library left of its
// budget (file and memory), and holds as many pictures; otherwise, and when
// it is missing or damaged, twin is left empty and false returned.
bool LoadTwinLibrary(TPictureCollection& twin, const TPictureCollection& library, const std::string& path);

}  // namespace zt::pictures

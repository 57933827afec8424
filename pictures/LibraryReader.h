// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture library reader: the component stream whose root holds the
// picture list. TPictureCollection::ReadLibraryStream and
// LoadFromLibraryFile (declared in PictureCollection.h) are its entries, and
// LoadTileLibrary the game's.
#include <string>

#include "pictures/PictureCollection.h"

namespace zt::pictures {

// Outcome of loading the tile library, for the main window to report.
enum class LoadTilesResult { NotFound, TooFew, Loaded };

// Loads the library at path into list: NotFound when the file cannot be opened
// (list untouched), TooFew when it holds fewer than two pictures, Loaded
// otherwise. Any other failure throws ReadError with the user's message.
LoadTilesResult LoadTileLibrary(TPictureCollection& list, const std::string& path);

}  // namespace zt::pictures

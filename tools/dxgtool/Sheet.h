// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>
#include <string>

#include "pictures/PictureCollection.h"

namespace zt::dxgtool {

// A contact sheet: every picture of list stretched by nearest neighbour to the
// 8 x 8 board's tile, as the game draws it, with its index and name, on the
// board's colour. Returns false after telling err why the file was not written.
bool WriteSheet(const pictures::TPictureCollection& list, const std::string& path, std::ostream& err);

}  // namespace zt::dxgtool

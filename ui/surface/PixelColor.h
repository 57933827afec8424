// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture's colour value as a pixel of the back surface: TColor keeps red
// in its low byte where the surface keeps blue, and a system colour
// (0x80000000 + n) is the desktop's.
#include "pictures/Types.h"
#include "ui/surface/PictureCache.h"

namespace zt::ui {

// Opaque always; opaque black for a system colour number out of range.
Pixel PixelColor(pictures::TColor color);

}  // namespace zt::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "pictures/Graphic.h"

namespace zt::dxgtool {

// Writes the whole picture as 8-bit RGBA, every pixel opaque unless
// keepAlpha. Converts one row at a time, so a large picture never needs a
// second full-size copy. Returns false with a message when the file cannot
// be written.
bool WritePictureAsPng(const pictures::Graphic& picture, const std::string& path, std::string& error,
                       bool keepAlpha = false);

}  // namespace zt::dxgtool

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bitmaps stored as whole BMP files (class TBitmap).
#include <cstdint>
#include <memory>

#include "bytes/ByteReader.h"
#include "pictures/DibImage.h"
#include "pictures/Graphic.h"

namespace zt::pictures {

inline constexpr const char* kBitmapInvalid = "Bitmap image is not valid";

// A picture of class TBitmap.
class TBitmap : public DibGraphic<GraphicKind::Bitmap> {};

// Reads TBitmap data: a 32-bit length, then a BMP file of that many bytes.
// JPEG and PNG compressed bitmaps are not decoded ("Bitmap image is not valid").
std::unique_ptr<TBitmap> ReadBitmap(bytes::ByteReader& reader, const std::shared_ptr<const void>& owner);

}  // namespace zt::pictures

#pragma once
// Bitmaps stored as whole BMP files (class TBitmap), and the BMP info header
// that icon images share.
#include <cstdint>
#include <memory>

#include "bytes/ByteReader.h"
#include "pictures/DibImage.h"
#include "pictures/Graphic.h"

namespace zt::pictures {

inline constexpr const char* kBitmapInvalid = "Bitmap image is not valid";

// The fields of a BMP info header that decoding needs; larger header forms
// are read whole and their extra fields skipped.
struct BmpInfoHeader {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
    bool headerMasks = false;  // the header itself holds the channel masks
    std::uint32_t redMask = 0, greenMask = 0, blueMask = 0, alphaMask = 0;
    bool Core() const { return size == 12; }
};

// Reads a header of 12, 40, 52, 56, 108 or 124 bytes; any other size throws
// ReadError(invalidMessage).
BmpInfoHeader ReadBmpInfoHeader(bytes::ByteReader& reader, const char* invalidMessage);

// Reads the colour table that follows a BMP info header into pixels: the
// colours-used count, or 2^bit count up to 8 bits; above 256 entries throws
// ReadError(invalidMessage).
void ReadBmpColorTable(bytes::ByteReader& reader, const BmpInfoHeader& header, DibPixels& pixels,
                       const char* invalidMessage);

// A picture of class TBitmap.
class TBitmap : public DibGraphic<GraphicKind::Bitmap> {};

// Reads TBitmap data: a 32-bit length, then a BMP file of that many bytes.
// JPEG and PNG compressed bitmaps are not decoded ("Bitmap image is not valid").
std::unique_ptr<TBitmap> ReadBitmap(bytes::ByteReader& reader, const std::shared_ptr<const void>& owner);

}  // namespace zt::pictures

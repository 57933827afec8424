// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The BMP info header, the colour table after it and then the pixels, read
// in one place for the three containers that hold them: TDIB data, BMP files
// (TBitmap) and the images of icons. Each container checks what it allows;
// what they have in common is read here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "bytes/ByteReader.h"
#include "pictures/DibImage.h"

namespace zt::pictures {

// The info header's compression field, under the BMP format's own names.
inline constexpr std::uint32_t BI_RGB = 0;
inline constexpr std::uint32_t BI_RLE8 = 1;
inline constexpr std::uint32_t BI_RLE4 = 2;
inline constexpr std::uint32_t BI_BITFIELDS = 3;
inline constexpr std::uint32_t BI_JPEG = 4;
inline constexpr std::uint32_t BI_PNG = 5;

struct BmpInfoHeader {
    std::uint32_t Size = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = BI_RGB;
    std::uint32_t ImageSize = 0;
    std::uint32_t ColorsUsed = 0;
    bool Os2 = false;          // an OS/2 2.x form: compression 3 and 4 mean Huffman and RLE24
    bool HeaderMasks = false;  // the header itself holds the channel masks
    std::uint32_t RedMask = 0, GreenMask = 0, BlueMask = 0, AlphaMask = 0;
    bool Core() const { return Size == 12; }
};

enum class BmpForms {
    Dib,  // 12 or 40 bytes, nothing else
    Any,  // 12; 16 to 64 (OS/2 2.x, fields it lacks read as zero); any larger size that fits
};

// Reads the header at the reader's position; a size forms do not allow
// throws ReadError(invalidMessage), a header beyond the data "Stream read error".
BmpInfoHeader ReadBmpInfoHeader(bytes::ByteReader& reader, BmpForms forms, const char* invalidMessage);

// 1, 4, 8, 16, 24 and 32 bits per pixel.
bool BitCountAllowed(unsigned bitCount);

enum class ColorOverflow { Clamp, Refuse };

// Reads the colour table that follows the header into pixels: the
// colours-used count (never with the 12-byte header), else 2^bit count up to
// 8 bits; entries of 3 bytes after the 12-byte header, of 4 otherwise.
void ReadBmpColorTable(bytes::ByteReader& reader, const BmpInfoHeader& header, DibPixels& pixels,
                       ColorOverflow overflow, const char* invalidMessage);

// Where a container's pixels are, once its header and colour table are read.
struct BmpPixelLayout {
    std::int64_t Width = 0;
    std::int64_t Height = 0;  // rows, never negative
    unsigned BitCount = 0;
    bool TopDown = false;
    DibCompression Compression = DibCompression::None;
    std::size_t CodeBytes = 0;  // RLE: the codes to take
    // Bytes of each row kept beside the pixels (an icon's AND mask); they
    // count towards the size limit.
    std::uint64_t ExtraStride = 0;
    // Uncompressed rows running past the data: this message, or when null
    // "Stream read error".
    const char* ShortRowsMessage = nullptr;
};

// Checks the picture's size, gives pixels their format, and takes the rows
// (or the RLE codes) from the reader's position. Channel fields are left at
// the format's defaults for the caller to set. Returns the rows, empty for RLE.
std::span<const std::uint8_t> ReadBmpPixels(bytes::ByteReader& reader, const BmpPixelLayout& layout, DibPixels& pixels,
                                            const std::shared_ptr<const void>& owner);

}  // namespace zt::pictures

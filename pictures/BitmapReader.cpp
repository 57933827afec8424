// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BitmapReader.h"

#include <algorithm>

#include "pictures/BmpInfo.h"
#include "pictures/Errors.h"

namespace zt::pictures {

namespace {

// A mask must lie inside the pixel and be one run of ones.
ChannelField CheckedField(std::uint32_t mask, unsigned bits) {
    if (bits < 32 && (mask >> bits) != 0) throw ReadError(kBitmapInvalid);
    if (!IsSingleRun(mask)) throw ReadError(kBitmapInvalid);
    return FieldFromMask(mask);
}

}  // namespace

std::unique_ptr<TBitmap> ReadBitmap(bytes::ByteReader& reader, const std::shared_ptr<const void>& owner) {
    auto bitmap = std::make_unique<TBitmap>();
    const std::uint32_t length = reader.U32();
    if (length == 0) return bitmap;
    bytes::ByteReader file(reader.Bytes(length));

    const auto fileHeader = file.Bytes(14);
    if (fileHeader[0] != 0x42 || fileHeader[1] != 0x4D) throw ReadError(kBitmapInvalid);
    // The offset field of the file header is not used: the header, the
    // colour table and the pixels follow one another directly.
    const BmpInfoHeader header = ReadBmpInfoHeader(file, BmpForms::Any, kBitmapInvalid);
    if (header.Planes != 1) throw ReadError(kBitmapInvalid);
    const unsigned bits = header.BitCount;
    if (!BitCountAllowed(bits)) throw ReadError(kBitmapInvalid);
    const std::uint32_t compression = header.Compression;
    const bool ok = compression == BI_RGB || (compression == BI_RLE8 && bits == 8) ||
                    (compression == BI_RLE4 && bits == 4) ||
                    (compression == BI_BITFIELDS && (bits == 16 || bits == 32));
    if (!ok) throw ReadError(kBitmapInvalid);  // also JPEG and PNG inside a bitmap
    // OS/2's compression 3 is Huffman 1D, not bit fields; it is not decoded.
    if (header.Os2 && compression == BI_BITFIELDS) throw ReadError(kBitmapInvalid);

    std::uint32_t masks[4] = {header.RedMask, header.GreenMask, header.BlueMask, header.AlphaMask};
    if (compression == BI_BITFIELDS && !header.HeaderMasks) {
        masks[0] = file.U32();
        masks[1] = file.U32();
        masks[2] = file.U32();
        masks[3] = 0;
    }

    DibPixels& pixels = bitmap->Pixels();
    ReadBmpColorTable(file, header, pixels, ColorOverflow::Refuse, kBitmapInvalid);

    std::int64_t height = header.Height;
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (header.Width < 0) throw ReadError(kBitmapInvalid);
    if (topDown && compression != BI_RGB && compression != BI_BITFIELDS) throw ReadError(kBitmapInvalid);

    // The image-size field is often wrong for uncompressed bitmaps; the rows
    // are what counts. RLE codes run to it, or to the end of the file.
    BmpPixelLayout layout{.Width = header.Width,
                          .Height = height,
                          .BitCount = bits,
                          .TopDown = topDown,
                          .ShortRowsMessage = kBitmapInvalid};
    if (compression == BI_RLE8 || compression == BI_RLE4) {
        layout.Compression = compression == BI_RLE8 ? DibCompression::Rle8 : DibCompression::Rle4;
        layout.CodeBytes =
            header.ImageSize != 0 ? std::min<std::size_t>(header.ImageSize, file.Remaining()) : file.Remaining();
    }
    ReadBmpPixels(file, layout, pixels, owner);
    if (compression == BI_BITFIELDS) {
        pixels.SetFields(CheckedField(masks[0], bits), CheckedField(masks[1], bits), CheckedField(masks[2], bits),
                         CheckedField(masks[3], bits));
    }
    return bitmap;
}

}  // namespace zt::pictures

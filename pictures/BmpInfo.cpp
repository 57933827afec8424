// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BmpInfo.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "pictures/Errors.h"

namespace zt::pictures {

namespace {

constexpr std::uint32_t kCoreSize = 12;
constexpr std::uint32_t kInfoSize = 40;
constexpr std::uint32_t kOs2MinSize = 16;
constexpr std::uint32_t kOs2MaxSize = 64;

// 16 to 64 bytes, except the Windows forms of 40, 52 and 56 bytes.
bool IsOs2Form(std::uint32_t size) {
    return size >= kOs2MinSize && size <= kOs2MaxSize && size != 40 && size != 52 && size != 56;
}

}  // namespace

BmpInfoHeader ReadBmpInfoHeader(bytes::ByteReader& reader, BmpForms forms, const char* invalidMessage) {
    BmpInfoHeader h;
    h.Size = reader.U32();
    if (h.Size == kCoreSize) {
        h.Width = reader.U16();
        h.Height = reader.U16();
        h.Planes = reader.U16();
        h.BitCount = reader.U16();
        return h;
    }
    const bool allowed = forms == BmpForms::Dib ? h.Size == kInfoSize : h.Size >= kOs2MinSize;
    if (!allowed) throw ReadError(invalidMessage);

    // The whole header is read; the fields of the 40-byte form that a
    // shorter one lacks are zero.
    const auto rest = reader.Bytes(h.Size - 4);
    std::array<std::uint8_t, kInfoSize - 4> info{};
    std::memcpy(info.data(), rest.data(), std::min(rest.size(), info.size()));
    bytes::ByteReader r{std::span<const std::uint8_t>(info)};
    h.Width = r.I32();
    h.Height = r.I32();
    h.Planes = r.U16();
    h.BitCount = r.U16();
    h.Compression = r.U32();
    h.ImageSize = r.U32();
    r.Skip(8);  // resolutions
    h.ColorsUsed = r.U32();
    // colours important: not used

    h.Os2 = IsOs2Form(h.Size);
    if (!h.Os2 && h.Size >= 52) {
        bytes::ByteReader masks(rest.subspan(kInfoSize - 4));
        h.HeaderMasks = true;
        h.RedMask = masks.U32();
        h.GreenMask = masks.U32();
        h.BlueMask = masks.U32();
        if (h.Size >= 56) h.AlphaMask = masks.U32();
    }
    return h;
}

bool BitCountAllowed(unsigned bitCount) {
    switch (bitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32: return true;
        default: return false;
    }
}

void ReadBmpColorTable(bytes::ByteReader& reader, const BmpInfoHeader& header, DibPixels& pixels,
                       ColorOverflow overflow, const char* invalidMessage) {
    std::uint32_t colors = header.Core() ? 0 : header.ColorsUsed;
    if (colors == 0 && header.BitCount <= 8) colors = std::uint32_t{1} << header.BitCount;
    // The table has room for 256 colours. TDIB data reads no more than 256
    // entries and takes its pixels right after them, so clamping is its
    // layout. A BMP file puts its pixels after as many entries as it says;
    // reading only 256 would take the rest for pixels, so it is refused.
    if (colors > 256) {
        switch (overflow) {
            case ColorOverflow::Clamp: colors = 256; break;
            case ColorOverflow::Refuse: throw ReadError(invalidMessage);
        }
    }
    const std::size_t entrySize = header.Core() ? 3 : 4;
    const auto table = reader.Bytes(colors * entrySize);
    for (std::uint32_t i = 0; i < colors; ++i) {
        const std::uint8_t* e = table.data() + i * entrySize;
        pixels.SetPaletteEntry(static_cast<int>(i), e[0], e[1], e[2]);
    }
}

std::span<const std::uint8_t> ReadBmpPixels(bytes::ByteReader& reader, const BmpPixelLayout& layout, DibPixels& pixels,
                                            const std::shared_ptr<const void>& owner) {
    const std::uint64_t stride = DibStride(static_cast<std::uint64_t>(layout.Width), layout.BitCount);
    const std::uint64_t height = static_cast<std::uint64_t>(layout.Height);
    CheckPictureSize(layout.Width, layout.Height, (stride + layout.ExtraStride) * height);
    pixels.SetFormat(static_cast<int>(layout.Width), static_cast<int>(layout.Height),
                     static_cast<int>(layout.BitCount));
    if (layout.Compression != DibCompression::None) {
        pixels.SetRle(reader.Bytes(layout.CodeBytes), layout.Compression, owner);
        return {};
    }
    const std::uint64_t rowBytes = stride * height;
    if (layout.ShortRowsMessage != nullptr && reader.Remaining() < rowBytes) throw ReadError(layout.ShortRowsMessage);
    const auto rows = reader.Bytes(static_cast<std::size_t>(rowBytes));
    pixels.SetRows(rows, layout.TopDown, owner);
    return rows;
}

}  // namespace zt::pictures

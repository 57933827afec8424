// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturewriter/LibraryWriter.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bytes/ByteWriter.h"
#include "pictures/BmpInfo.h"
#include "pictures/DibImage.h"
#include "pictures/LibraryFile.h"
#include "pictures/StreamTags.h"

namespace zt::pictures {
namespace {

// Properties of the component stream, each with the smallest tag that holds it.
class Out {
public:
    explicit Out(bytes::ByteWriter& w) : w_(w) {}

    void Integer(std::string_view name, std::int32_t v) {
        w_.ShortString(name);
        // 127 takes one byte, 128 goes on to two, and 40000, past 32767, takes four.
        if (v >= -128 && v <= 127) {
            w_.U8(fvInt8).I8(static_cast<std::int8_t>(v));
        } else if (v >= -32768 && v <= 32767) {
            w_.U8(fvInt16).I16(static_cast<std::int16_t>(v));
        } else {
            w_.U8(fvInt32).I32(v);
        }
    }
    void Text(std::string_view name, std::string_view v) {
        w_.ShortString(name);
        // A short string's length is a single byte, so 255 is the longest it can hold; longer text
        // carries a 32-bit length instead.
        if (v.size() <= 255) {
            w_.U8(fvString).ShortString(v);
        } else {
            w_.U8(fvLString).U32(static_cast<std::uint32_t>(v.size())).Raw(v);
        }
    }
    // The tag is itself the value; no data byte follows it.
    void Boolean(std::string_view name, bool v) { w_.ShortString(name).U8(v ? fvTrue : fvFalse); }
    void Binary(std::string_view name, std::span<const std::uint8_t> v) {
        w_.ShortString(name).U8(fvBinary).U32(static_cast<std::uint32_t>(v.size())).Raw(v);
    }

private:
    // Borrowed: the writer must outlive this object, and the caller may write to it directly
    // between properties, as WriteLibrary does for the list tags.
    bytes::ByteWriter& w_;
};

// DIB rows are padded to four bytes: 3 pixels at 24 bits are 9 bytes in a 12-byte row.
std::uint32_t Stride(int width, int bitCount) {
    return static_cast<std::uint32_t>(DibStride(static_cast<std::uint64_t>(width), static_cast<unsigned>(bitCount)));
}

// Both encoders call this before any block is built. The limit is taken at 24 bits for either
// depth, and leaves 65535 bytes below 2^31 - 1 for the header and colour table.
void CheckSize(int width, int height, std::size_t pixelCount) {
    // The signs are tested before the casts: as unsigned 64-bit values, -1 x -1 wraps to 1 and
    // would match a single pixel.
    if (width < 0 || height < 0 || static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) != pixelCount)
        throw std::invalid_argument("picture size does not match its pixels");
    // The stored block must stay within a 32-bit length.
    if (static_cast<std::uint64_t>(Stride(width, 24)) * static_cast<std::uint64_t>(height) > 0x7FFF0000u)
        throw std::invalid_argument("picture too large for a library");
}

void DibHeader(bytes::ByteWriter& out, int width, int height, int bitCount, std::uint32_t imageSize) {
    out.ShortString("TDIB");
    out.U32(40);
    out.I32(width);
    // A positive height means that the rows run bottom-up, the order in which DibBlock stores
    // them.
    out.I32(height);
    out.U16(1);
    out.U16(static_cast<std::uint16_t>(bitCount));
    out.U32(BI_RGB);
    out.U32(imageSize);
    out.U32(0);
    out.U32(0);
    out.U32(0);  // colours used: all 2^bitCount entries follow
    out.U32(0);
}

// A TDIB block: the header, palette as the colour table (8 bits only; short
// of 256 entries, black), then the rows bottom row first, writeRow(y, dst)
// filling row y (counted from the top).
template <class WriteRow>
std::vector<std::uint8_t> DibBlock(int width, int height, int bitCount, std::span<const std::uint32_t> palette,
                                   WriteRow writeRow) {
    const std::uint32_t stride = Stride(width, bitCount);
    // Cannot wrap in 32 bits, since CheckSize has already bounded the 24-bit size, the larger of
    // the two.
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height);
    const std::size_t tableSize = bitCount == 8 ? 1024 : 0;
    bytes::ByteWriter out;
    // The 5 is the class name "TDIB" with its length byte, the 40 the header.
    out.bytes.reserve(5 + 40 + tableSize + imageSize);
    DibHeader(out, width, height, bitCount, imageSize);
    for (std::size_t i = 0; i < tableSize / 4; ++i) {
        const std::uint32_t c = i < palette.size() ? palette[i] : 0;
        out.U8(static_cast<std::uint8_t>(c));        // blue
        out.U8(static_cast<std::uint8_t>(c >> 8));   // green
        out.U8(static_cast<std::uint8_t>(c >> 16));  // red
        out.U8(0);
    }
    std::vector<std::uint8_t>& data = out.bytes;
    const std::size_t pixelsAt = data.size();
    // Zeroed here because writeRow fills only the pixels of a row; its padding bytes stay 0. The
    // buffer must not grow after this, as the rows are written through raw pointers into it.
    data.resize(pixelsAt + imageSize, 0);
    for (int y = 0; y < height; ++y)
        writeRow(y, data.data() + pixelsAt + static_cast<std::size_t>(height - 1 - y) * stride);
    // A member is not moved implicitly on return, so without std::move the whole block would be
    // copied.
    return std::move(out.bytes);
}

}  // namespace

// Writes front to back in one pass: the resource header with a size of 0, then the stream, whose
// length is known only at the end and is patched in. Each fvCollection and fvList opened must be
// closed by its own fvEnd, or the nesting of all that follows shifts.
std::vector<std::uint8_t> WriteLibrary(std::span<const LibraryItem> items) {
    // Only an estimate to spare reallocations; the buffer still grows if the names and tags need
    // more.
    std::size_t total = 200;
    for (const LibraryItem& item : items) total += item.PictureData.size() + item.Name.size() + 200;
    bytes::ByteWriter w;
    w.bytes.reserve(total);
    Out out(w);

    // Resource header: type 10 (raw data), named after the root class.
    w.U8(0xFF).U16(10).Raw(std::string_view("TPICTURECOLLECTIONCOMPONENT\0", 28)).U16(0x1030);
    const std::size_t sizeAt = w.Size();
    w.U32(0);

    const std::size_t streamAt = w.Size();
    w.Raw("TPF0").ShortString("TPictureCollectionComponent").ShortString("");
    w.ShortString("List").U8(fvCollection);
    for (const LibraryItem& item : items) {
        w.U8(fvList);
        out.Text("Name", item.Name);
        out.Integer("PatternHeight", item.PatternHeight);
        out.Integer("PatternWidth", item.PatternWidth);
        if (!item.PictureData.empty()) out.Binary("Picture.Data", item.PictureData);
        // A gap of 0 is left out, as it is the value a new TPictureCollectionItem starts with.
        if (item.SkipHeight != 0) out.Integer("SkipHeight", item.SkipHeight);
        if (item.SkipWidth != 0) out.Integer("SkipWidth", item.SkipWidth);
        out.Boolean("SystemMemory", item.SystemMemory);
        out.Boolean("Transparent", item.Transparent);
        out.Integer("TransparentColor", item.TransparentColor);
        w.U8(fvEnd);
    }
    w.U8(fvEnd);  // end of the collection
    w.U8(fvEnd);  // end of the root's properties
    w.U8(fvEnd);  // no child objects

    // The size counts from "TPF0" to the end, without the resource header.
    w.PatchU32(sizeAt, static_cast<std::uint32_t>(w.Size() - streamAt));
    return std::move(w.bytes);
}

std::vector<std::uint8_t> EncodeDib8Block(int width, int height, std::span<const std::uint8_t> indices,
                                          std::span<const std::uint32_t> palette) {
    CheckSize(width, height, indices.size());
    if (palette.size() > 256) throw std::invalid_argument("more than 256 palette colours");
    return DibBlock(width, height, 8, palette, [&](int y, std::uint8_t* dst) {
        const std::uint8_t* src = indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        // An empty span may hold a null pointer, which memcpy must not be given even for 0 bytes.
        if (width > 0) std::memcpy(dst, src, static_cast<std::size_t>(width));
    });
}

// One pass builds the palette and the indices together. If it ends early, both are dropped and the
// original pixels are written at 24 bits.
std::vector<std::uint8_t> EncodeDibBlock(int width, int height, std::span<const std::uint32_t> pixels) {
    CheckSize(width, height, pixels.size());

    // Palette in order of first appearance, given up at the 257th colour.
    std::unordered_map<std::uint32_t, std::uint8_t> slots;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices(pixels.size());
    bool fits = true;
    std::uint32_t last = 0;
    std::uint8_t lastIndex = 0;
    // Needed because last starts as 0, a real colour: without the flag, a leading black pixel
    // would skip the lookup and never get a palette entry.
    bool haveLast = false;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Alpha is masked off first, so colours that differ only in alpha share one palette entry.
        const std::uint32_t rgb = pixels[i] & 0xFFFFFFu;
        if (!haveLast || rgb != last) {
            // At the 257th colour the cast turns 256 into 0, but that slot is never used: the loop
            // breaks before reading it.
            auto [it, added] = slots.try_emplace(rgb, static_cast<std::uint8_t>(palette.size()));
            if (added) {
                if (palette.size() == 256) {
                    fits = false;
                    break;
                }
                palette.push_back(rgb);
            }
            last = rgb;
            lastIndex = it->second;
            haveLast = true;
        }
        indices[i] = lastIndex;
    }
    if (fits) return EncodeDib8Block(width, height, indices, palette);

    return DibBlock(width, height, 24, {}, [&](int y, std::uint8_t* dst) {
        const std::uint32_t* src = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            // Blue comes first in a 24-bit DIB: 0x00112233 is stored as 33 22 11.
            dst[3 * x] = static_cast<std::uint8_t>(src[x]);
            dst[3 * x + 1] = static_cast<std::uint8_t>(src[x] >> 8);
            dst[3 * x + 2] = static_cast<std::uint8_t>(src[x] >> 16);
        }
    });
}

void MarkAsTwinOf(std::vector<std::uint8_t>& twin, std::span<const std::uint8_t> library) {
    // The offset is where the stream starts, just past the resource header, so the old name's
    // length need not be known.
    const std::optional<std::size_t> stream = LibraryStreamOffset(twin);
    // The name's zero byte, the flags and the size stand between the name and the stream.
    if (!stream || *stream < 10) return;
    const std::string name = TwinResourceName(MarkOf(library));
    // The same opening as in WriteLibrary: 0xFF, then type 10 as a little-endian word.
    std::vector<std::uint8_t> marked{0xFF, 10, 0};
    marked.reserve(twin.size() + name.size());
    marked.insert(marked.end(), name.begin(), name.end());
    marked.push_back(0);
    // Six bytes back from the stream are the two of the flags and the four of the size. The size
    // stays right because the stream itself is unchanged.
    marked.insert(marked.end(), twin.begin() + static_cast<std::ptrdiff_t>(*stream - 6), twin.end());
    twin = std::move(marked);
}

}  // namespace zt::pictures

/*
 * Builds a picture library in memory: a resource header followed by a component stream in which
 * each picture is one collection item. The two encoders turn pixels into a bitmap block, and
 * WriteLibrary copies an item's picture data unchanged, so encoding has to come first. Headers and
 * properties go through one little-endian appender over a byte vector, while pixel rows are copied
 * straight into place. EncodeDibBlock tries a palette and hands over to EncodeDib8Block when at
 * most 256 colours occur; otherwise it writes 24-bit rows.
 */
#include "pictures/LibraryWriter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace zt::pictures {
namespace {

class Out {
public:
    explicit Out(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void Raw(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
    void Raw(std::span<const std::uint8_t> s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
    // The length is a single byte, so s may hold at most 255 characters; callers pass short
    // literals or a string that Text has measured.
    void ShortString(std::string_view s) {
        U8(static_cast<std::uint8_t>(s.size()));
        Raw(s);
    }

    // Properties of the component stream, each with the smallest tag that holds it.
    void Integer(std::string_view name, std::int32_t v) {
        // 200 misses the signed 8-bit range, so it goes out as tag 3 and the bytes C8 00; -1 fits
        // and becomes tag 2 and FF.
        ShortString(name);
        if (v >= -128 && v <= 127) {
            U8(2);
            U8(static_cast<std::uint8_t>(v));
        } else if (v >= -32768 && v <= 32767) {
            U8(3);
            U16(static_cast<std::uint16_t>(v));
        } else {
            U8(4);
            U32(static_cast<std::uint32_t>(v));
        }
    }
    void Text(std::string_view name, std::string_view v) {
        ShortString(name);
        if (v.size() <= 255) {
            U8(6);
            ShortString(v);
        } else {
            U8(12);
            U32(static_cast<std::uint32_t>(v.size()));
            Raw(v);
        }
    }
    void Boolean(std::string_view name, bool v) {
        ShortString(name);
        U8(v ? 9 : 8);
    }
    void Binary(std::string_view name, std::span<const std::uint8_t> v) {
        ShortString(name);
        U8(10);
        U32(static_cast<std::uint32_t>(v.size()));
        Raw(v);
    }

private:
    std::vector<std::uint8_t>& bytes_;
};

// Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, so 16 bytes for 15 of colour.
std::uint32_t Stride(int width, int bitCount) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4);
}

// The 24-bit row is the wider of the two formats, so its limit serves the 8-bit encoder too. The
// 65535 bytes left below 2^31 leave room for the header and the 1024-byte palette.
void CheckSize(int width, int height, std::size_t pixelCount) {
    if (width < 0 || height < 0 || static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) != pixelCount)
        throw std::invalid_argument("picture size does not match its pixels");
    // The stored block must stay within a 32-bit length.
    if (static_cast<std::uint64_t>(Stride(width, 24)) * static_cast<std::uint64_t>(height) > 0x7FFF0000u)
        throw std::invalid_argument("picture too large for a library");
}

void DibHeader(Out& out, int width, int height, int bitCount, std::uint32_t imageSize) {
    out.ShortString("TDIB");
    out.U32(40);
    out.U32(static_cast<std::uint32_t>(width));
    // A positive height marks the rows as stored bottom up, which is why both encoders flip them.
    out.U32(static_cast<std::uint32_t>(height));
    out.U16(1);
    out.U16(static_cast<std::uint16_t>(bitCount));
    out.U32(0);  // no compression
    out.U32(imageSize);
    out.U32(0);
    out.U32(0);
    out.U32(0);  // colours used: all 2^bitCount entries follow
    out.U32(0);
}

}  // namespace

std::vector<std::uint8_t> WriteLibrary(std::span<const LibraryItem> items) {
    std::size_t total = 200;
    for (const LibraryItem& item : items) total += item.pictureData.size() + item.name.size() + 200;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(total);
    Out out(bytes);

    // Resource header: type 10 (raw data), named after the root class.
    out.U8(0xFF);
    out.U16(10);
    // The name is 27 letters and a terminating zero; the explicit length keeps that zero, which a
    // string_view of the bare literal would drop.
    out.Raw(std::string_view("TPICTURECOLLECTIONCOMPONENT\0", 28));
    out.U16(0x1030);
    // The stream's length is known only at the end, so four bytes are held here and filled in
    // later by offset, which stays valid if the vector reallocates.
    const std::size_t sizeAt = bytes.size();
    out.U32(0);

    const std::size_t streamAt = bytes.size();
    out.Raw("TPF0");
    out.ShortString("TPictureCollectionComponent");
    out.ShortString("");
    out.ShortString("List");
    out.U8(14);
    for (const LibraryItem& item : items) {
        // 1 opens an item; the 0 after its last property stands where the next property name's
        // length would be and closes it.
        out.U8(1);
        out.Text("Name", item.name);
        out.Integer("PatternHeight", item.patternHeight);
        out.Integer("PatternWidth", item.patternWidth);
        if (!item.pictureData.empty()) out.Binary("Picture.Data", item.pictureData);
        if (item.skipHeight != 0) out.Integer("SkipHeight", item.skipHeight);
        if (item.skipWidth != 0) out.Integer("SkipWidth", item.skipWidth);
        out.Boolean("SystemMemory", item.systemMemory);
        out.Boolean("Transparent", item.transparent);
        out.Integer("TransparentColor", item.transparentColor);
        out.U8(0);
    }
    out.U8(0);  // end of the collection
    out.U8(0);  // end of the root's properties
    out.U8(0);  // no child objects

    const auto streamSize = static_cast<std::uint32_t>(bytes.size() - streamAt);
    for (int i = 0; i < 4; ++i) bytes[sizeAt + i] = static_cast<std::uint8_t>(streamSize >> (8 * i));
    return bytes;
}

std::vector<std::uint8_t> EncodeDib8Block(int width, int height, std::span<const std::uint8_t> indices,
                                          std::span<const std::uint32_t> palette) {
    CheckSize(width, height, indices.size());
    if (palette.size() > 256) throw std::invalid_argument("more than 256 palette colours");
    const std::uint32_t stride = Stride(width, 8);
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(5 + 40 + 1024 + imageSize);
    Out out(bytes);
    DibHeader(out, width, height, 8, imageSize);
    for (std::size_t i = 0; i < 256; ++i) {
        // All 256 entries are written however short the palette is, so the pixels start at a fixed
        // offset and an index past the given colours shows black.
        const std::uint32_t c = i < palette.size() ? palette[i] : 0;
        out.U8(static_cast<std::uint8_t>(c));        // blue
        out.U8(static_cast<std::uint8_t>(c >> 8));   // green
        out.U8(static_cast<std::uint8_t>(c >> 16));  // red
        out.U8(0);
    }
    const std::size_t pixelsAt = bytes.size();
    // Zero filling also sets the padding at the row ends: a 5-pixel row takes 8 bytes and leaves
    // the last 3 at 0.
    bytes.resize(pixelsAt + imageSize, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        // With height 3, row 0 lands at 2 * stride and row 2 at the start of the pixels.
        std::uint8_t* dst = bytes.data() + pixelsAt + static_cast<std::size_t>(height - 1 - y) * stride;
        // With width 0 the source may be null, which memcpy does not allow even for zero bytes.
        if (width > 0) std::memcpy(dst, src, static_cast<std::size_t>(width));
    }
    return bytes;
}

std::vector<std::uint8_t> EncodeDibBlock(int width, int height, std::span<const std::uint32_t> pixels) {
    CheckSize(width, height, pixels.size());

    // Palette in order of first appearance, given up at the 257th colour.
    std::unordered_map<std::uint32_t, std::uint8_t> slots;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices(pixels.size());
    bool fits = true;
    std::uint32_t last = 0;
    std::uint8_t lastIndex = 0;
    bool haveLast = false;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The top byte is dropped, so pixels that differ only there share one palette entry.
        const std::uint32_t rgb = pixels[i] & 0xFFFFFFu;
        // Runs of one colour skip the hash lookup. haveLast is needed because a black first pixel
        // would equal the initial last and never get its slot.
        if (!haveLast || rgb != last) {
            // The 256th colour gets slot 255. At the 257th the cast wraps to 0, but the loop ends
            // before that slot is used.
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

    const std::uint32_t stride = Stride(width, 24);
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(5 + 40 + imageSize);
    Out out(bytes);
    DibHeader(out, width, height, 24, imageSize);
    const std::size_t pixelsAt = bytes.size();
    bytes.resize(pixelsAt + imageSize, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* src = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        std::uint8_t* dst = bytes.data() + pixelsAt + static_cast<std::size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            dst[3 * x] = static_cast<std::uint8_t>(src[x]);
            dst[3 * x + 1] = static_cast<std::uint8_t>(src[x] >> 8);
            dst[3 * x + 2] = static_cast<std::uint8_t>(src[x] >> 16);
        }
    }
    return bytes;
}

}  // namespace zt::pictures

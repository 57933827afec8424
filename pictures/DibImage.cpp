// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/DibImage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "pictures/BmpInfo.h"
#include "pictures/Errors.h"

namespace zt::pictures {

namespace {

// Reads bitmap data and turns it into 32-bit ARGB pixels when something is drawn. ReadDib checks
// the header, masks and colour table, then leaves rows or run-length codes in a DibPixels. There
// SetFormat comes first, because the row setters use its height and stride and it resets the
// channel fields that SetFields may then replace. ScanLine and ToArgb32 reach rows of either order
// through one shared pair, top_ and step_. Run-length codes normally wait until one of those two
// needs rows; Expand then decodes them and sets the same pair. ToArgb32 clips and passes each row
// to ConvertRow.
constexpr const char* kDibInvalid = "DIB is invalid";
// "in invalid": kept as the program always showed it.
constexpr const char* kPixelFormatInvalid = "PixelFormat in invalid";

}  // namespace

// Both limits are inclusive: 4096 x 4096 at 4 bytes a pixel is exactly 64 MiB and passes. A
// negative side is not refused here, so a caller has to settle the sign first.
void CheckPictureSize(std::int64_t width, std::int64_t height, std::uint64_t bytes) {
    if (width > kMaxPictureSide || height > kMaxPictureSide || bytes > kMaxPictureBytes) {
        throw ReadError(ReadErrorKind::TooLarge,
                        "Picture is too large (" + std::to_string(width) + " x " + std::to_string(height) + ")");
    }
}

// 0x07E0 has five zeros below six ones and gives {5, 6}. A gap ends the run, so 0x0F0F gives {0,
// 4}. Zero has to return early: its count of trailing zeros is 32, and shifting a 32-bit value
// that far is undefined.
ChannelField FieldFromMask(std::uint32_t mask) {
    if (mask == 0) return {};
    const int shift = std::countr_zero(mask);
    const int width = std::countr_one(mask >> shift);
    return {static_cast<std::uint8_t>(shift), static_cast<std::uint8_t>(width)};
}

bool IsSingleRun(std::uint32_t mask) {
    const ChannelField field = FieldFromMask(mask);
    // Ones above the first run survive the shift and break the equality: 0x0F0F stays 0x0F0F while
    // its field gives 0x0F. For mask 0 both sides are 0.
    return (mask >> field.Shift) == LowBits(field.Width);
}

DibPixels::DibPixels() {
    palette_.fill(0xFF000000u);  // entries the data does not supply are black
    SetFields({10, 5}, {5, 5}, {0, 5});
}

// The palette is left alone, so a colour table read before this call survives it. Channel fields
// do not: a caller's own fields must be set afterwards.
void DibPixels::SetFormat(int width, int height, int bitCount) {
    width_ = width;
    height_ = height;
    bitCount_ = bitCount;
    stride_ = static_cast<std::size_t>(DibStride(static_cast<std::uint64_t>(width), static_cast<unsigned>(bitCount)));
    if (bitCount == 16) {
        SetFields({10, 5}, {5, 5}, {0, 5});
    } else {
        SetFields({16, 8}, {8, 8}, {0, 8});
    }
}

void DibPixels::PrepareChannel(Channel& channel, ChannelField field) {
    channel.shift = field.Shift;
    channel.width = field.Width;
    channel.mask = LowBits(field.Width);
    // Wider fields would need more than the 256 entries of widen; ConvertRow shifts those down
    // instead. Width 0 leaves entry 0 at zero, so an absent colour channel reads as 0.
    if (field.Width >= 1 && field.Width <= 8) {
        // Scaled to the full 0..255 range, rounded: 5-bit 31 and 6-bit 63 both give 255.
        const std::uint32_t top = channel.mask;
        // Adding top / 2 rounds to nearest: 5-bit 16 gives (4080 + 15) / 31 = 132, where plain
        // division would give 131.
        for (std::uint32_t v = 0; v <= top; ++v) {
            channel.widen[v] = static_cast<std::uint8_t>((v * 255 + top / 2) / top);
        }
    }
}

void DibPixels::SetFields(ChannelField red, ChannelField green, ChannelField blue, ChannelField alpha) {
    red_ = red;
    green_ = green;
    blue_ = blue;
    alpha_ = alpha;
    PrepareChannel(redCh_, red);
    PrepareChannel(greenCh_, green);
    PrepareChannel(blueCh_, blue);
    PrepareChannel(alphaCh_, alpha);
    // With these fields the stored 32-bit value already is 0xAARRGGBB, so ConvertRow can take it
    // whole and needs no channel tables. An alpha field of any other shape forces the general
    // path.
    standard32_ = red == ChannelField{16, 8} && green == ChannelField{8, 8} && blue == ChannelField{0, 8} &&
                  (alpha.Width == 0 || alpha == ChannelField{24, 8});
}

void DibPixels::SetPaletteEntry(int index, std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
    // The mask keeps the index inside the 256 entries; 256 would land on entry 0.
    palette_[static_cast<std::size_t>(index) & 255] =
        0xFF000000u | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
}

// With an owner the rows stay a view into the caller's bytes and the shared pointer keeps them
// valid. SetFormat must have run, since the place of the top row follows from height and stride.
void DibPixels::SetRows(std::span<const std::uint8_t> rows, bool topDown, std::shared_ptr<const void> owner) {
    const std::uint8_t* base;
    if (owner) {
        keepAlive_ = std::move(owner);
        base = rows.data();
    } else {
        owned_.assign(rows.begin(), rows.end());
        base = owned_.data();
    }
    compression_ = DibCompression::None;
    // Without this case the bottom-up branch would compute 0 - 1 in size_t and point far outside
    // the data.
    if (height_ == 0) {
        top_ = base;
        step_ = 0;
    } else if (topDown) {
        top_ = base;
        step_ = static_cast<std::ptrdiff_t>(stride_);
    } else {
        // Bottom-up rows have the top row last: with 3 rows of 8 bytes top_ is base + 16 and step_
        // is -8, so row 2 is at base again.
        top_ = base + (static_cast<std::size_t>(height_) - 1) * stride_;
        step_ = -static_cast<std::ptrdiff_t>(stride_);
    }
}

void DibPixels::SetRle(std::span<const std::uint8_t> codes, DibCompression compression,
                       std::shared_ptr<const void> owner) {
    compression_ = compression;
    if (owner) {
        keepAlive_ = std::move(owner);
        rleCodes_ = codes;
    } else {
        ownedCodes_.assign(codes.begin(), codes.end());
        rleCodes_ = ownedCodes_;
    }
    // New codes make any earlier expansion stale; clearing the flag lets the next access decode
    // again.
    expanded_ = false;
    // Expand uses compression_, stride_ and height_, so all three must be set by now.
    if (rleCodes_.empty()) Expand();  // nothing to wait for: all index 0
}

const std::uint8_t* DibPixels::ScanLine(int y) const {
    // The first call on run-length data writes the mutable row members, although the method is
    // const. Later calls just compute an address. y is not checked here.
    if (!expanded_ && compression_ != DibCompression::None) Expand();
    return top_ + static_cast<std::ptrdiff_t>(y) * step_;
}

void DibPixels::Expand() const {
    // Pixels that no code sets stay palette index 0.
    owned_.assign(stride_ * static_cast<std::size_t>(height_), 0);
    if (compression_ == DibCompression::Rle8) {
        ExpandRle8();
    } else {
        ExpandRle4();
    }
    // WalkRle writes row 0 as the bottom row, so the result is addressed bottom-up, whatever a
    // header said about the order. With height 0 the offset stays 0 to avoid a wrapped height - 1.
    top_ = owned_.data() + (height_ > 0 ? (static_cast<std::size_t>(height_) - 1) * stride_ : 0);
    step_ = -static_cast<std::ptrdiff_t>(stride_);
    expanded_ = true;
}

namespace {

// RLE8 and RLE4 as the BMP format defines them. Row 0 is the bottom row and
// rows are only ever walked upwards, so the first code past the top row ends
// the work. Codes that would write outside the picture are dropped. Rows
// says how a run of pixels lands in a row of its bit count.
template <class Rows>
void WalkRle(std::span<const std::uint8_t> codes, std::uint64_t height, Rows& rows) {
    const std::uint8_t* p = codes.data();
    const std::size_t n = codes.size();
    std::size_t pos = 0;
    std::uint64_t x = 0, y = 0;
    // Each code takes at least two bytes, so a single leftover byte ends the walk. Testing y here
    // means the row helpers below need to check x alone. Data that stops early is no error: the
    // remaining pixels keep index 0.
    while (y < height && n - pos >= 2) {
        const std::uint8_t a = p[pos];
        const std::uint8_t b = p[pos + 1];
        pos += 2;
        if (a != 0) {
            // A non-zero first byte is a run: 03 05 in RLE8 sets three pixels to index 5. x
            // advances by the full count even when the run is cut at the row's end, and it does
            // not wrap to the next row.
            rows.Run(x, y, a, b);
            x += a;
        } else if (b == 0) {
            x = 0;
            ++y;
        } else if (b == 1) {
            break;
        } else if (b == 2) {
            // A move gives the distance right and up in two more bytes: 00 02 05 01 goes 5 pixels
            // right and 1 row up. The pixels passed over keep index 0.
            if (n - pos < 2) break;
            x += p[pos];
            y += p[pos + 1];
            pos += 2;
        } else {
            // A second byte of 3 or more is a count of literal pixels, not of bytes: 5 pixels take
            // 5 bytes in RLE8 but 3 in RLE4.
            const std::size_t bytes = Rows::AbsoluteBytes(b);
            const std::size_t avail = std::min(bytes, n - pos);
            // When the codes end inside the run, the pixels whose bytes are present are still
            // drawn. PixelsIn can exceed b, as 3 bytes hold 6 RLE4 pixels for a count of 5, hence
            // the minimum.
            rows.Copy(x, y, std::min<std::uint64_t>(b, Rows::PixelsIn(avail)), p + pos);
            x += b;
            pos += avail;
            if (avail < bytes) break;
            // Every code before this one left pos even, so an odd pos means this run had an odd
            // number of bytes and a pad byte follows.
            if (pos % 2 != 0 && pos < n) ++pos;  // absolute runs are padded to 16 bits
        }
    }
}

struct Rle8Rows {
    std::uint8_t* rows;
    std::size_t stride;
    std::uint64_t width;

    static std::size_t AbsoluteBytes(unsigned count) { return count; }
    static std::uint64_t PixelsIn(std::size_t bytes) { return bytes; }
    void Run(std::uint64_t x, std::uint64_t y, std::uint64_t count, std::uint8_t value) const {
        // The test must come before width - x, which is unsigned and would wrap to a huge length
        // once x has passed the width.
        if (x < width) std::memset(rows + y * stride + x, value, std::min(count, width - x));
    }
    void Copy(std::uint64_t x, std::uint64_t y, std::uint64_t count, const std::uint8_t* src) const {
        if (x < width) std::memcpy(rows + y * stride + x, src, std::min(count, width - x));
    }
};

struct Rle4Rows {
    std::uint8_t* rows;
    std::size_t stride;
    std::uint64_t width;

    static std::size_t AbsoluteBytes(unsigned count) { return (std::size_t{count} + 1) / 2; }
    static std::uint64_t PixelsIn(std::size_t bytes) { return std::uint64_t{bytes} * 2; }
    void Put(std::uint64_t x, std::uint64_t y, unsigned v) const {
        std::uint8_t& cell = rows[y * stride + x / 2];
        // Two pixels share a byte, with the even x in the high half. The other half is kept, as a
        // neighbouring run may have set it.
        cell = (x % 2 == 0) ? static_cast<std::uint8_t>((cell & 0x0F) | (v << 4))
                            : static_cast<std::uint8_t>((cell & 0xF0) | v);
    }
    // Encoded runs alternate the high and the low half of their byte.
    void Run(std::uint64_t x, std::uint64_t y, std::uint64_t count, std::uint8_t value) const {
        // The halves alternate from the start of the run, not from x: value 0x12 at x = 3 gives
        // pixel 3 index 1 and pixel 4 index 2.
        const std::uint64_t end = std::min(x + count, width);
        for (std::uint64_t i = 0; x + i < end; ++i) Put(x + i, y, i % 2 == 0 ? value >> 4 : value & 0x0F);
    }
    void Copy(std::uint64_t x, std::uint64_t y, std::uint64_t count, const std::uint8_t* src) const {
        const std::uint64_t end = std::min(x + count, width);
        for (std::uint64_t i = 0; x + i < end; ++i) Put(x + i, y, i % 2 == 0 ? src[i / 2] >> 4 : src[i / 2] & 0x0F);
    }
};

}  // namespace

void DibPixels::ExpandRle8() const {
    Rle8Rows rows{owned_.data(), stride_, static_cast<std::uint64_t>(width_)};
    WalkRle(rleCodes_, static_cast<std::uint64_t>(height_), rows);
}

void DibPixels::ExpandRle4() const {
    Rle4Rows rows{owned_.data(), stride_, static_cast<std::uint64_t>(width_)};
    WalkRle(rleCodes_, static_cast<std::uint64_t>(height_), rows);
}

// Writes w pixels from column x. The caller has already clipped both to the row; nothing is
// checked again here. A bit count without a case leaves dst untouched.
void DibPixels::ConvertRow(const std::uint8_t* row, int x, int w, std::uint32_t* dst) const {
    const std::uint32_t* pal = palette_.data();
    switch (bitCount_) {
        case 1:
            for (int i = 0; i < w; ++i) {
                const int px = x + i;
                // The leftmost pixel is the top bit: pixel 10 is in byte 1, shifted right by 5.
                dst[i] = pal[(row[px >> 3] >> (7 - (px & 7))) & 1];
            }
            break;
        case 4:
            for (int i = 0; i < w; ++i) {
                const int px = x + i;
                // An even pixel is the high half of its byte: pixel 5 is the low half of byte 2.
                dst[i] = pal[(row[px >> 1] >> ((px & 1) != 0 ? 0 : 4)) & 0x0F];
            }
            break;
        case 8: {
            // Eight indexes per load; the table lookups set the pace.
            const std::uint8_t* s = row + x;
            int i = 0;
            for (; i + 8 <= w; i += 8) {
                std::uint64_t idx;
                // memcpy allows any alignment of s. On a big-endian machine the swap puts the
                // first pixel back in the low byte, which the shifts below rely on.
                std::memcpy(&idx, s + i, 8);
                if constexpr (std::endian::native == std::endian::big) {
                    idx = __builtin_bswap64(idx);
                }
                dst[i] = pal[idx & 0xFF];
                dst[i + 1] = pal[(idx >> 8) & 0xFF];
                dst[i + 2] = pal[(idx >> 16) & 0xFF];
                dst[i + 3] = pal[(idx >> 24) & 0xFF];
                dst[i + 4] = pal[(idx >> 32) & 0xFF];
                dst[i + 5] = pal[(idx >> 40) & 0xFF];
                dst[i + 6] = pal[(idx >> 48) & 0xFF];
                dst[i + 7] = pal[idx >> 56];
            }
            for (; i < w; ++i) dst[i] = pal[s[i]];
            break;
        }
        case 24: {
            // Blue, green, red in memory: four pixels are three little-endian
            // words, read without going past the fourth pixel's last byte.
            const std::uint8_t* s = row + static_cast<std::ptrdiff_t>(x) * 3;
            int i = 0;
            if constexpr (std::endian::native == std::endian::little) {
                for (; i + 4 <= w; i += 4, s += 12) {
                    std::uint32_t a, b, c;
                    std::memcpy(&a, s, 4);
                    std::memcpy(&b, s + 4, 4);
                    std::memcpy(&c, s + 8, 4);
                    // The top byte of a is the second pixel's blue; the OR replaces it with full
                    // alpha. The second pixel then takes that blue from a and its green and red
                    // from the low half of b.
                    dst[i] = a | 0xFF000000u;
                    dst[i + 1] = (a >> 24) | (b << 8) | 0xFF000000u;
                    dst[i + 2] = (b >> 16) | (c << 16) | 0xFF000000u;
                    dst[i + 3] = (c >> 8) | 0xFF000000u;
                }
            }
            for (; i < w; ++i, s += 3)
                dst[i] = 0xFF000000u | (std::uint32_t{s[2]} << 16) | (std::uint32_t{s[1]} << 8) | s[0];
            break;
        }
        case 16:
        case 32: {
            const int bytes = bitCount_ / 8;
            const std::uint8_t* s = row + static_cast<std::ptrdiff_t>(x) * bytes;
            if (bitCount_ == 32 && standard32_) {
                // Without an alpha field the fourth byte may hold anything, so it is forced to
                // 255. With one, the stored value passes through unchanged.
                const std::uint32_t opaque = alpha_.Width == 0 ? 0xFF000000u : 0;
                for (int i = 0; i < w; ++i, s += 4) {
                    const std::uint32_t v = std::uint32_t{s[0]} | (std::uint32_t{s[1]} << 8) |
                                            (std::uint32_t{s[2]} << 16) | (std::uint32_t{s[3]} << 24);
                    dst[i] = v | opaque;
                }
                break;
            }
            auto channel = [](const Channel& c, std::uint32_t v) -> std::uint32_t {
                const std::uint32_t value = (v >> c.shift) & c.mask;
                // A field wider than 8 bits keeps its top 8: 10-bit 1023 shifts by 2 to 255.
                return c.width <= 8 ? c.widen[value] : (value >> (c.width - 8)) & 0xFF;
            };
            const bool opaque = alphaCh_.width == 0;
            for (int i = 0; i < w; ++i, s += bytes) {
                std::uint32_t v = std::uint32_t{s[0]} | (std::uint32_t{s[1]} << 8);
                if (bytes == 4) v |= (std::uint32_t{s[2]} << 16) | (std::uint32_t{s[3]} << 24);
                const std::uint32_t a = opaque ? 255 : channel(alphaCh_, v);
                dst[i] = (a << 24) | (channel(redCh_, v) << 16) | (channel(greenCh_, v) << 8) | channel(blueCh_, v);
            }
            break;
        }
        default: break;
    }
}

void DibPixels::ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const {
    // The caller promises a rectangle inside the picture; clip anyway so a
    // wrong one can never read outside the rows.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x >= width_ || y >= height_) return;
    // Comparing with the room left avoids computing x + w, which could overflow for a large w.
    w = std::min(w, width_ - x);
    h = std::min(h, height_ - y);
    if (!expanded_ && compression_ != DibCompression::None) Expand();
    for (int j = 0; j < h; ++j) {
        ConvertRow(top_ + static_cast<std::ptrdiff_t>(y + j) * step_, x, w, dst + j * dstStride);
    }
}

std::unique_ptr<TDIBImage> ReadDib(bytes::ByteReader& reader, const std::shared_ptr<const void>& owner) {
    auto image = std::make_unique<TDIBImage>();
    // No data is a valid empty picture with width and height 0, not an error.
    if (reader.AtEnd()) return image;
    if (reader.Remaining() < 4) throw ReadError(kDibInvalid);

    const BmpInfoHeader header = ReadBmpInfoHeader(reader, BmpForms::Dib, kDibInvalid);
    const std::int64_t width = header.Width;
    std::int64_t height = header.Height;
    const unsigned bitCount = header.BitCount;
    const std::uint32_t compression = header.Compression;

    // Only the widths of the masks count; the fields are packed from bit 0.
    unsigned redWidth = 8, greenWidth = 8, blueWidth = 8;
    if (bitCount == 16) redWidth = greenWidth = blueWidth = 5;
    if (compression == BI_BITFIELDS) {
        // Each read moves the reader on by 4 bytes, so all three masks must be taken before the
        // colour table that follows them.
        redWidth = FieldFromMask(reader.U32()).Width;
        greenWidth = FieldFromMask(reader.U32()).Width;
        blueWidth = FieldFromMask(reader.U32()).Width;
    }

    DibPixels& pixels = image->Pixels();
    ReadBmpColorTable(reader, header, pixels, ColorOverflow::Clamp, kDibInvalid);

    // "in invalid": kept as the program always showed it.
    if (!BitCountAllowed(bitCount)) throw ReadError("Bitcount in invalid (" + std::to_string(bitCount) + ")");
    const bool is555 = redWidth == 5 && greenWidth == 5 && blueWidth == 5;
    const bool is565 = redWidth == 5 && greenWidth == 6 && blueWidth == 5;
    const bool is888 = redWidth == 8 && greenWidth == 8 && blueWidth == 8;
    // Without masks the defaults set above always pass. With them, 16 bits must be 5-5-5 or 5-6-5,
    // and the other depths need 8-8-8.
    if (bitCount == 16 ? !(is555 || is565) : !is888) throw ReadError(kPixelFormatInvalid);

    if (compression > BI_BITFIELDS) throw ReadError(kDibInvalid);
    // The format has RLE8 for 8 bits and RLE4 for 4 bits only.
    if ((compression == BI_RLE8 && bitCount != 8) || (compression == BI_RLE4 && bitCount != 4))
        throw ReadError(kDibInvalid);
    if (width < 0) throw ReadError(kDibInvalid);
    const bool topDown = height < 0;
    // Negating in 64 bits also holds for -2147483648, which has no positive 32-bit counterpart.
    if (topDown) height = -height;

    // Run-length data is drawn bottom-up whatever the sign of the height;
    // its codes are as many bytes as the image-size field says.
    BmpPixelLayout layout{.Width = width, .Height = height, .BitCount = bitCount, .TopDown = topDown};
    if (compression == BI_RLE8 || compression == BI_RLE4) {
        layout.Compression = compression == BI_RLE8 ? DibCompression::Rle8 : DibCompression::Rle4;
        layout.CodeBytes = header.ImageSize;
    }
    ReadBmpPixels(reader, layout, pixels, owner);
    if (bitCount == 16) {
        // This has to follow ReadBmpPixels, which sets the format and with it the default fields.
        // A green width of 6 puts red at bit 11, one of 5 at bit 10.
        pixels.SetFields({static_cast<std::uint8_t>(5 + greenWidth), 5}, {5, static_cast<std::uint8_t>(greenWidth)},
                         {0, 5});
    }
    return image;
}

}  // namespace zt::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Device-independent bitmap pixels, kept in their stored format, and the
// decoded TDIB picture built on them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "bytes/ByteReader.h"
#include "pictures/Graphic.h"

namespace zt::pictures {

inline constexpr std::int64_t kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPictureBytes = std::uint64_t{64} << 20;

// Throws "Picture is too large (W x H)" beyond the limits above. bytes is
// what the decoded pixels would take.
void CheckPictureSize(std::int64_t width, std::int64_t height, std::uint64_t bytes);

// Bytes of one stored row: rows are padded to 32 bits.
inline std::uint64_t DibStride(std::uint64_t width, unsigned bitCount) { return (width * bitCount + 31) / 32 * 4; }

// One colour field of a 16- or 32-bit pixel.
struct ChannelField {
    std::uint8_t Shift = 0;
    std::uint8_t Width = 0;  // 0: the channel is absent (alpha: opaque)
    friend bool operator==(const ChannelField&, const ChannelField&) = default;
};

// Lowest set bit and the run of ones above it; the rest of the mask is not used.
ChannelField FieldFromMask(std::uint32_t mask);
// True when the mask's ones are one unbroken run (or there are none).
bool IsSingleRun(std::uint32_t mask);

// The low width bits set.
inline std::uint32_t LowBits(unsigned width) { return width >= 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << width) - 1; }

enum class DibCompression { None, Rle8, Rle4 };

// The pixels of a bitmap in the format they were stored in: 1/4/8 bits with
// a palette, 16/32 bits with channel fields, 24 bits BGR. Uncompressed rows
// stay where the caller's bytes are when an owner keeps those alive; RLE
// codes are kept and expanded on first use.
class DibPixels {
public:
    DibPixels();

    // Geometry and format; width and height must already have passed
    // CheckPictureSize.
    void SetFormat(int width, int height, int bitCount);
    // 16 and 32 bits; without a call they are 5-5-5 and 8-8-8, no alpha.
    void SetFields(ChannelField red, ChannelField green, ChannelField blue, ChannelField alpha = {});
    void SetPaletteEntry(int index, std::uint8_t blue, std::uint8_t green, std::uint8_t red);

    // Stride() * Height() bytes of rows, bottom row first unless topDown.
    // Without an owner the bytes are copied.
    void SetRows(std::span<const std::uint8_t> rows, bool topDown, std::shared_ptr<const void> owner);
    void SetRle(std::span<const std::uint8_t> codes, DibCompression compression, std::shared_ptr<const void> owner);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitCount() const { return bitCount_; }
    std::size_t Stride() const { return stride_; }
    DibCompression Compression() const { return compression_; }
    ChannelField Alpha() const { return alpha_; }
    // True while RLE codes wait to be expanded.
    bool Encoded() const { return !rleCodes_.empty() && !expanded_; }
    // True when the rows are a view into the caller's bytes.
    bool SharesBytes() const { return keepAlive_ != nullptr && owned_.empty(); }

    // Bytes of rows held beside the caller's: a copy, or RLE codes expanded
    // (counted before they are, since the first draw does it).
    std::uint64_t OwnBytes() const {
        if (compression_ != DibCompression::None)
            return std::uint64_t(stride_) * std::uint64_t(height_) + ownedCodes_.size();
        return owned_.size();
    }

    // Row y counted from the top; expands RLE codes the first time.
    const std::uint8_t* ScanLine(int y) const;

    void ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const;

private:
    struct Channel {
        std::uint32_t mask = 0;  // after the shift
        std::uint8_t shift = 0;
        std::uint8_t width = 0;
        std::array<std::uint8_t, 256> widen{};  // only for width <= 8
    };
    static void PrepareChannel(Channel& channel, ChannelField field);
    void Expand() const;
    void ExpandRle8() const;
    void ExpandRle4() const;
    void ConvertRow(const std::uint8_t* row, int x, int w, std::uint32_t* dst) const;

    int width_ = 0;
    int height_ = 0;
    int bitCount_ = 8;
    std::size_t stride_ = 0;
    DibCompression compression_ = DibCompression::None;
    ChannelField red_, green_, blue_, alpha_;
    Channel redCh_, greenCh_, blueCh_, alphaCh_;
    bool standard32_ = true;  // 32 bits as B, G, R, unused or alpha
    std::array<std::uint32_t, 256> palette_{};

    // Rows: top_ is the top row, step_ the distance to the row below it.
    mutable const std::uint8_t* top_ = nullptr;
    mutable std::ptrdiff_t step_ = 0;
    mutable std::vector<std::uint8_t> owned_;
    std::shared_ptr<const void> keepAlive_;
    std::span<const std::uint8_t> rleCodes_;
    std::vector<std::uint8_t> ownedCodes_;
    mutable bool expanded_ = false;
};

// A picture whose pixels are a device-independent bitmap: TDIB and TBitmap
// differ only in how their data block is laid out.
template <GraphicKind kKind>
class DibGraphic : public Graphic {
public:
    GraphicKind Kind() const override { return kKind; }
    int Width() const override { return pixels_.Width(); }
    int Height() const override { return pixels_.Height(); }
    void ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const override {
        pixels_.ToArgb32(x, y, w, h, dst, dstStride);
    }

    std::uint64_t MemoryBytes() const override { return pixels_.OwnBytes(); }

    const DibPixels& Pixels() const { return pixels_; }
    DibPixels& Pixels() { return pixels_; }

private:
    DibPixels pixels_;
};

// A picture of class TDIB.
class TDIBImage : public DibGraphic<GraphicKind::Dib> {};

// Reads TDIB data from the reader's position (the rest of a data block).
// owner keeps the reader's bytes alive, so the rows need not be copied.
std::unique_ptr<TDIBImage> ReadDib(bytes::ByteReader& reader, const std::shared_ptr<const void>& owner);

}  // namespace zt::pictures

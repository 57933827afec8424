// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/IconReader.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "pictures/BmpInfo.h"
#include "pictures/Errors.h"

namespace zt::pictures {

namespace {

// Picks the best image out of an icon's directory and decodes it for drawing. ReadIcon probes each
// entry's own header, keeps the one with the largest area and then the greatest depth, and decodes
// just that one, as PNG or as a BMP image with a 1-bit mask. The result lives in png_ or in dib_,
// and TIcon's methods choose by whether dib_ is set. Transparency of a BMP image comes from its
// alpha bytes or from the mask, not from both. With an owner the mask stays a view into the file's
// bytes.
constexpr std::uint8_t kPngSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

bool IsPngData(std::span<const std::uint8_t> image) {
    return image.size() >= 8 && std::memcmp(image.data(), kPngSignature, 8) == 0;
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

struct Candidate {
    std::span<const std::uint8_t> image;
    std::uint64_t area = 0;
    int depth = 0;
};

// Size and depth from the image's own header; the directory's fields are
// often zero or wrong. nullopt: not an image we can read.
std::optional<Candidate> Probe(std::span<const std::uint8_t> image) {
    if (IsPngData(image)) {
        // 33 bytes are the signature, the IHDR chunk's length and type, its 13 data bytes and its
        // checksum, so the fixed offsets read below are all inside the image.
        if (image.size() < 33 || std::memcmp(image.data() + 12, "IHDR", 4) != 0) return std::nullopt;
        const std::uint32_t w = BigEndian32(image.data() + 16);
        const std::uint32_t h = BigEndian32(image.data() + 20);
        const int bitDepth = image[24];
        int samples = 0;
        // Samples per pixel for each PNG colour type, so that depth compares with a BMP bit count:
        // type 6 at 8 bits gives 32, a palette image at 8 bits gives 8.
        switch (image[25]) {
            case 0: samples = 1; break;
            case 2: samples = 3; break;
            case 3: samples = 1; break;
            case 4: samples = 2; break;
            case 6: samples = 4; break;
            default: return std::nullopt;
        }
        return Candidate{image, std::uint64_t{w} * h, bitDepth * samples};
    }
    try {
        bytes::ByteReader r(image);
        const BmpInfoHeader header = ReadBmpInfoHeader(r, BmpForms::Any, kIconInvalid);
        // Refusing negative sizes here lets ReadIcon convert the chosen image's width and height
        // to unsigned types without testing them again.
        if (header.Width < 0 || header.Height < 0) return std::nullopt;
        return Candidate{image,
                         static_cast<std::uint64_t>(header.Width) * static_cast<std::uint64_t>(header.Height / 2),
                         header.BitCount};
    } catch (const ReadError&) {
        // An unreadable image drops out of the choice instead of failing the whole icon.
        return std::nullopt;
    }
}

}  // namespace

int TIcon::Width() const { return dib_ ? dib_->Width() : png_.Width; }
int TIcon::Height() const { return dib_ ? dib_->Height() : png_.Height; }

void TIcon::ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const {
    const int width = Width();
    const int height = Height();
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x >= width || y >= height) return;
    w = std::min(w, width - x);
    h = std::min(h, height - y);
    if (!dib_) {
        for (int j = 0; j < h; ++j) {
            std::memcpy(dst + j * dstStride, png_.Pixels.data() + static_cast<std::size_t>(y + j) * png_.Width + x,
                        static_cast<std::size_t>(w) * 4);
        }
        return;
    }
    dib_->ToArgb32(x, y, w, h, dst, dstStride);
    if (mask_.empty()) return;
    for (int j = 0; j < h; ++j) {
        // Mask rows are stored bottom row first, so in a 32-row icon the top row is mask row 31.
        const std::uint8_t* m = mask_.data() + static_cast<std::size_t>(height - 1 - (y + j)) * maskStride_;
        std::uint32_t* d = dst + j * dstStride;
        for (int i = 0; i < w; ++i) {
            const int px = x + i;
            // A set mask bit makes the pixel transparent by clearing its alpha; the colour bits
            // stay.
            if ((m[px >> 3] >> (7 - (px & 7))) & 1) d[i] &= 0x00FFFFFFu;
        }
    }
}

std::unique_ptr<TIcon> ReadIcon(bytes::ByteReader& reader, const std::shared_ptr<const void>& owner) {
    auto icon = std::make_unique<TIcon>();
    if (reader.AtEnd()) return icon;
    // Image offsets count from the start of the icon, so a new reader begins there, wherever the
    // outer one stood.
    const auto file = reader.Rest();
    bytes::ByteReader r(file);
    r.Skip(2);  // reserved
    const std::uint16_t type = r.U16();
    const std::uint16_t count = r.U16();
    if (type > 1) throw ReadError(kIconInvalid);
    if (count == 0) throw ReadError(kIconInvalid);

    std::optional<Candidate> best;
    for (unsigned i = 0; i < count; ++i) {
        r.Skip(8);  // width, height, colours, reserved, planes, bit count: the image says better
        const std::uint32_t size = r.U32();
        const std::uint32_t offset = r.U32();
        // Written as a subtraction because the sum of two 32-bit values could wrap: 0xFFFFFFF0 +
        // 0x20 would become 0x10 and pass. A range outside the data ends the read, unlike an image
        // Probe cannot use.
        if (offset > file.size() || size > file.size() - offset)
            throw ReadError(ReadErrorKind::Truncated, kStreamReadError);
        const auto candidate = Probe(file.subspan(offset, size));
        if (!candidate) continue;
        // 48 x 48 at 4 bits beats 32 x 32 at 32 bits; depth decides between equal areas. On a full
        // tie the earlier entry stays.
        if (!best || candidate->area > best->area ||
            (candidate->area == best->area && candidate->depth > best->depth)) {
            best = candidate;
        }
    }
    if (!best) throw ReadError(kIconInvalid);
    icon->depth_ = best->depth;

    if (IsPngData(best->image)) {
        try {
            icon->png_ = DecodePng(best->image);
        } catch (const ReadError& e) {
            // A damaged image is a damaged icon; a picture too large says so.
            if (e.Kind() == ReadErrorKind::Malformed) throw ReadError(kIconInvalid);
            throw;
        }
        return icon;
    }

    // A BMP image: info header with the height of both masks, colour table,
    // XOR rows, then the 1-bit AND mask, all bottom row first.
    bytes::ByteReader image(best->image);
    const BmpInfoHeader header = ReadBmpInfoHeader(image, BmpForms::Any, kIconInvalid);
    const unsigned bits = header.BitCount;
    if (!BitCountAllowed(bits)) throw ReadError(kIconInvalid);
    if (header.Compression != BI_RGB) throw ReadError(kIconInvalid);
    auto pixels = std::make_unique<DibPixels>();
    ReadBmpColorTable(image, header, *pixels, ColorOverflow::Refuse, kIconInvalid);
    const std::int64_t width = header.Width;
    const std::int64_t height = header.Height / 2;
    const std::uint64_t maskStride = DibStride(static_cast<std::uint64_t>(width), 1);
    const auto rows = ReadBmpPixels(
        image, {.Width = width, .Height = height, .BitCount = bits, .ExtraStride = maskStride}, *pixels, owner);
    bool channelAlpha = false;
    if (bits == 32) {
        // Icons without any alpha in their pixels rely on the mask alone.
        for (std::size_t k = 3; k < rows.size() && !channelAlpha; k += 4) channelAlpha = rows[k] != 0;
        if (channelAlpha) pixels->SetFields({16, 8}, {8, 8}, {0, 8}, {24, 8});
    }
    // A 33-pixel row needs 5 bytes and is padded to 8, so 32 such rows take 256 bytes.
    const std::size_t maskBytes = static_cast<std::size_t>(maskStride * static_cast<std::uint64_t>(height));
    // A missing or short mask is no error: the icon is then drawn without one.
    if (!channelAlpha && image.Remaining() >= maskBytes && maskBytes != 0) {
        const auto mask = image.Bytes(maskBytes);
        if (owner) {
            icon->mask_ = mask;
            icon->keepAlive_ = owner;
        } else {
            icon->ownedMask_.assign(mask.begin(), mask.end());
            // The view has to be taken after the copy, since assign may move the vector's storage.
            icon->mask_ = icon->ownedMask_;
        }
        icon->maskStride_ = static_cast<std::size_t>(maskStride);
    }
    icon->dib_ = std::move(pixels);
    return icon;
}

}  // namespace zt::pictures

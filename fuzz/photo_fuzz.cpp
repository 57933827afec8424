// SPDX-License-Identifier: GPL-3.0-or-later
// A picture file as the import reads it: the format sniffed from its bytes
// (HEIC, JPEG, then Qt's readers), the completeness checks, the SVG checks,
// the colour profile and the fit. The corpora of photo_fuzz (every format)
// and heif_fuzz (HEIC only, so that the fuzzer stays with libheif's boxes)
// both run here. Whatever is read must come out at the tile's size, opaque.
#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "QtFuzz.h"
#include "photos/ReadPicture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zt::fuzz::StartQt();
    return 0;
}

namespace {

// Pictures the import reads whole, 4 to 100 megapixels, take seconds each
// under the sanitizers and would set the pace of the whole run; those over
// the limit are refused from their header and still read.
bool LargeButAllowed(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes = zt::fuzz::Bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize s = QImageReader(&buffer).size();
    std::int64_t pixels = s.isValid() ? std::int64_t{s.width()} * s.height() : 0;
    // Qt's GIF reader gives the first frame's size but decodes onto the
    // logical screen, grown to take in the first frame where it lies.
    if (size >= 13 && bytes.startsWith("GIF8")) {
        const auto u16 = [&](std::size_t at) { return std::int64_t{data[at] | data[at + 1] << 8}; };
        std::int64_t w = u16(6), h = u16(8);
        std::size_t at = 13 + (data[10] & 0x80 ? 3u << ((data[10] & 7) + 1) : 0);
        while (at + 2 < size && data[at] == 0x21) {  // extensions, block by block
            at += 2;
            while (at < size && data[at] != 0) at += 1 + data[at];
            ++at;
        }
        if (at + 9 < size && data[at] == 0x2C) {
            w = std::max(w, u16(at + 1) + u16(at + 5));
            h = std::max(h, u16(at + 3) + u16(at + 7));
        }
        pixels = std::max(pixels, w * h);
    }
    return pixels > 4'000'000 && pixels <= zt::photos::kMaxInputPixels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::photos;
    if (LargeButAllowed(data, size)) return 0;
    static zt::fuzz::InputFile file;
    const std::string& path = file.Write(data, size);
    // Each input is read with a crop and keyed, or letter-boxed; FitMode::None
    // would hand whole 100-megapixel pictures to the fit and crawl.
    FitOptions fit;
    fit.Mode = size % 2 == 0 ? FitMode::Crop : FitMode::Pad;
    const ReadResult r = ReadFittedPicture(path, fit, size % 2 == 0);
    if (r.Image.isNull()) {
        if (r.Error.isEmpty()) std::abort();
        return 0;
    }
    if (!r.Error.isEmpty() || r.Image.size() != fit.Size || r.Image.format() != QImage::Format_RGB32) std::abort();
    return 0;
}

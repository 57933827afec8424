// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG decoder alone: markers, EXIF orientation, colour profiles split
// over APP2 blocks, CMYK, progressive scans and the reduction while
// decoding. The size asked for comes from the picture's own size, refused
// over the import's limit as the import refuses it. A picture decoded must
// be upright at no less than the size asked for, and never larger than the
// picture.
#include <QColorSpace>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "QtFuzz.h"
#include "photos/Jpeg.h"
#include "photos/ReadPicture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zt::fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::photos;
    const QByteArray bytes = zt::fuzz::Bytes(data, size);
    // Whole, or reduced by one to eight, as the input's length picks.
    const int divisor = static_cast<int>(size % 9);
    QSize upright, needed;
    const JpegResult r = DecodeJpeg(bytes, [&](QSize s, QString& error) {
        upright = s;
        if (static_cast<std::int64_t>(s.width()) * s.height() > kMaxInputPixels) error = QStringLiteral("too large");
        needed =
            divisor == 0 ? QSize() : QSize((s.width() + divisor - 1) / divisor, (s.height() + divisor - 1) / divisor);
        return needed;
    });
    if (r.Image.isNull()) {
        if (r.Error.isEmpty()) std::abort();
        return 0;
    }
    if (!r.Error.isEmpty() || r.Image.format() != QImage::Format_RGB32) std::abort();
    const QSize got = r.Image.size();
    if (got.width() > upright.width() || got.height() > upright.height()) std::abort();
    if (needed.isValid() && (got.width() < needed.width() || got.height() < needed.height())) std::abort();
    // What the import does next with a profile: to sRGB.
    if (r.Image.colorSpace().isValid()) (void)r.Image.convertedToColorSpace(QColorSpace::SRgb);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The EXIF orientation of a JPEG's APP1 block: a TIFF header and its first
// directory, either byte order, offsets from the file. Always 1 to 8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "QtFuzz.h"
#include "photos/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray exif = zt::fuzz::Bytes(data, size);
    const int o = zt::photos::ExifOrientation(exif);
    if (o < 1 || o > 8) std::abort();
    return 0;
}

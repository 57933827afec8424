// SPDX-License-Identifier: GPL-3.0-or-later
// A picture file as the import reads it: the format sniffed from its bytes
// (HEIC, JPEG, then Qt's readers), the completeness checks, the SVG checks,
// the colour profile and the fit. The corpora of photo_fuzz (every format)
// and heif_fuzz (HEIC only, so that the fuzzer stays with libheif's boxes)
// both run here. Whatever is read must come out at the tile's size, opaque.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "QtFuzz.h"
#include "photos/ReadPicture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zt::fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::photos;
    static zt::fuzz::InputFile file;
    const std::string& path = file.Write(data, size);
    // Each input is read with a crop and keyed, or letter-boxed; FitMode::None
    // would hand whole 100-megapixel pictures to the fit and crawl.
    FitOptions fit;
    fit.mode = size % 2 == 0 ? FitMode::Crop : FitMode::Pad;
    const ReadResult r = ReadFittedPicture(path, fit, size % 2 == 0);
    if (r.image.isNull()) {
        if (r.error.isEmpty()) std::abort();
        return 0;
    }
    if (!r.error.isEmpty() || r.image.size() != fit.size || r.image.format() != QImage::Format_RGB32) std::abort();
    return 0;
}

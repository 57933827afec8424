// SPDX-License-Identifier: GPL-3.0-or-later
// SVG pictures as the import reads them: the checks before Qt's renderer
// sees the file (gzip, the XML, the pictures embedded as data: URIs and
// their sizes), then the drawing at the tile's size. With the first byte
// odd, the rest is gzipped first, so that the fuzzer mutates the text of
// an .svgz rather than its compressed bytes.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "QtFuzz.h"
#include "photos/ReadPicture.h"

namespace {

std::vector<std::uint8_t> Gzip(const std::uint8_t* data, std::size_t size) {
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(size)));
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zt::fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::photos;
    if (size == 0) return 0;
    static zt::fuzz::InputFile file;
    const std::string* path;
    if (data[0] & 1) {
        const std::vector<std::uint8_t> packed = Gzip(data + 1, size - 1);
        path = &file.Write(packed.data(), packed.size());
    } else {
        path = &file.Write(data + 1, size - 1);
    }
    const FitOptions fit;
    const ReadResult r = ReadFittedPicture(*path, fit, false);
    if (r.Image.isNull() ? r.Error.isEmpty() : !r.Error.isEmpty() || r.Image.size() != fit.Size) std::abort();
    return 0;
}

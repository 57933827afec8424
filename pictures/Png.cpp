// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Png.h"

#include <png.h>

#include <bit>
#include <cstring>

#include "pictures/DibImage.h"
#include "pictures/Errors.h"

namespace zt::pictures {

// Decodes a PNG into top-down 0xAARRGGBB pixels in two libpng steps. The first reads the header,
// so the size is checked before the pixel buffer is allocated; the second decodes straight into
// that buffer. A failure in either step frees the image and throws.
RgbaImage DecodePng(std::span<const std::uint8_t> data) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // The simplified reader keeps libpng's error jumps inside libpng.
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        png_image_free(&image);
        throw ReadError(kPngInvalid);
    }
    // Widened before multiplying: 65536 x 65536 x 4 is 2^34, which would wrap to 0 in 32 bits and
    // pass the limit.
    const std::uint64_t bytes = std::uint64_t{image.width} * image.height * 4;
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide || bytes > kMaxPictureBytes) {
        png_image_free(&image);
        CheckPictureSize(image.width, image.height, bytes);
    }
    // BGRA in memory is 0xAARRGGBB in a little-endian word.
    image.format = PNG_FORMAT_BGRA;
    RgbaImage out;
    out.Width = static_cast<int>(image.width);
    out.Height = static_cast<int>(image.height);
    out.Pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, out.Pixels.data(), static_cast<png_int_32>(image.width * 4), nullptr)) {
        png_image_free(&image);
        throw ReadError(kPngInvalid);
    }
    static_assert(std::endian::native == std::endian::little, "BGRA bytes are read as 0xAARRGGBB words");
    return out;
}

}  // namespace zt::pictures

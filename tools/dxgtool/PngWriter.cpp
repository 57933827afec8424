// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dxgtool/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zt::dxgtool {
namespace {

using pictures::Graphic;

// Everything libpng touches lives here, so that its error jump never
// crosses a C++ object with a destructor.
bool WriteRows(png_structp png, png_infop info, std::FILE* file, const Graphic& picture, std::uint32_t* argb,
               png_bytep rgba, bool keepAlpha) {
    // libpng reports an error by jumping back to this point, so a failure in any png call below
    // ends as false. It has to be set before the first of them.
    if (setjmp(png_jmpbuf(png))) return false;
    const int w = picture.Width();
    const int h = picture.Height();
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        picture.ToArgb32(0, y, w, 1, argb, w);
        for (int x = 0; x < w; ++x) {
            // Shifts take the bytes out of the 0xAARRGGBB word in PNG order whatever the machine's
            // byte order: 0xFF102030 becomes 10 20 30 FF.
            rgba[4 * x] = static_cast<png_byte>(argb[x] >> 16);
            rgba[4 * x + 1] = static_cast<png_byte>(argb[x] >> 8);
            rgba[4 * x + 2] = static_cast<png_byte>(argb[x]);
            // The game draws with a colour key, never with alpha.
            rgba[4 * x + 3] = keepAlpha ? static_cast<png_byte>(argb[x] >> 24) : 255;
        }
        png_write_row(png, rgba);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool WritePictureAsPng(const Graphic& picture, const std::string& path, std::string& error, bool keepAlpha) {
    // Allocated before the file is opened, so an allocation that throws cannot leave it open.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(picture.Width()));
    std::vector<png_byte> rgba(argb.size() * 4);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // If either create call failed, info is null and WriteRows is not reached. The destroy call
    // below accepts null pointers, so one path cleans up every case.
    bool ok = info != nullptr && WriteRows(png, info, file, picture, argb.data(), rgba.data(), keepAlpha);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only on closing, so a full disk can show up first here and
    // must still count as a failure.
    if (std::fclose(file) != 0) ok = false;
    if (!ok) error = "cannot write " + path;
    return ok;
}

}  // namespace zt::dxgtool

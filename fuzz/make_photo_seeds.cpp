// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seeds of the photo targets under the folder given (usually
// fuzz/corpus): small pictures of every format the import reads, drawn here
// and written by Qt's own writers and libheif, plus what those writers
// cannot make (EXIF blocks, a GIF, SVG text, files cut short).
#include <QBuffer>
#include <QColorSpace>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <jpeglib.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef ZT_HAVE_HEIF
#include <libheif/heif.h>
#endif

namespace {

// Put builds each path from this, so main has to set it before the first seed is written; while it
// is empty, the folders would be made under the current directory.
std::filesystem::path gRoot;

// The target's folder is made on demand, and a seed of the same name is replaced, so a second run
// refreshes the corpus in place. Binary mode keeps the bytes as they are on every platform.
void Put(const char* target, const std::string& name, const QByteArray& bytes) {
    const std::filesystem::path folder = gRoot / target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary).write(bytes.constData(), bytes.size());
}

// A few colours and an edge, so that every decoder has something to do.
QImage Picture(int w, int h, QImage::Format format = QImage::Format_RGB32) {
    // Drawn in ARGB32 and converted last, because QPainter cannot paint on an indexed image.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(40, 120, 200));
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 3, QColor(220, 30, 30));
    // Half-transparent green over the opaque blue blends to about (30, 160, 120) and leaves the
    // picture opaque, so it adds a colour but no transparency.
    p.fillRect(w / 3, h / 2, w / 2, h / 3, QColor(20, 200, 40, 128));
    p.end();
    return image.convertToFormat(format);
}

// A quality of -1 leaves the choice to the format's writer. A failed write is only reported: the
// run goes on, and the caller gets whatever reached the buffer, which is nothing when Qt has no
// writer for the format.
QByteArray Encode(const QImage& image, const char* format, int quality = -1, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        std::fprintf(stderr, "make_photo_seeds: no %s: %s\n", format, qPrintable(writer.errorString()));
    return bytes;
}

// High byte first: 0x0112 gives 01 12. Bits above the low 16 are dropped, which the 32-bit helper
// in Exif relies on when it passes a whole value for its low half.
QByteArray Be16(int v) { return QByteArray(1, static_cast<char>(v >> 8)) + QByteArray(1, static_cast<char>(v)); }

// An APP1 block's content: a TIFF header and one directory with the
// orientation, in either byte order.
QByteArray Exif(int orientation, bool little) {
    const auto u16 = [&](int v) {
        QByteArray b = Be16(v);
        if (little) std::swap(b[0], b[1]);
        return b;
    };
    // Both the order of the halves and the bytes within them follow the byte order: 8 becomes 08
    // 00 00 00 in little-endian and 00 00 00 08 in big-endian.
    const auto u32 = [&](int v) { return little ? u16(v) + u16(v >> 16) : u16(v >> 16) + u16(v); };
    // The 8 is the directory's offset, counted from the byte order mark and not from "Exif": two
    // bytes of mark, two of the number 42 and four of this offset.
    QByteArray tiff = QByteArray(little ? "II" : "MM") + u16(42) + u32(8);
    tiff += u16(2);                                                  // two entries
    // Four bytes fit in the entry's value field, so the text stands there itself instead of an
    // offset to it. The explicit length keeps the closing NUL.
    tiff += u16(0x010F) + u16(2) + u32(4) + QByteArray("cam\0", 4);  // Make, ASCII
    // A 16-bit value sits at the start of its four-byte field, so orientation 6 in big-endian is
    // 00 06 00 00; writing it with u32 would put it in the wrong half.
    tiff += u16(0x0112) + u16(3) + u32(1) + u16(orientation) + u16(0);
    // A next-directory offset of zero ends the chain.
    tiff += u32(0);
    return QByteArray("Exif\0\0", 6) + tiff;
}

// The JPEG with an APP1 block after its start marker.
QByteArray WithExif(const QByteArray& jpeg, const QByteArray& exif) {
    // The segment length counts its own two bytes but not the marker: the 44 bytes Exif returns
    // are announced as 46.
    return jpeg.left(2) + "\xFF\xE1" + Be16(static_cast<int>(exif.size()) + 2) + exif + jpeg.mid(2);
}

QByteArray Gzip(const QByteArray& text) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Asked after deflateInit2, so the bound covers the gzip wrapper too. With that much room a
    // single deflate call with Z_FINISH completes the stream, and the array is then cut to
    // total_out.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(text.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

// Qt writes no CMYK JPEG: libjpeg itself, with Adobe's inverted inks.
QByteArray CmykJpeg(int w, int h) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the program on a fatal error.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer, libjpeg allocates the buffer and replaces it as it grows; the
    // caller owns the final one.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    // The defaults depend on in_color_space, so it is set first; they also reset the quality, so
    // that is set after. For CMYK input they keep four inks and turn on the Adobe marker.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 70, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * 4);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and shifts the pattern
    // by row: x 1, ink 2, row 3 gives 255 - (40 + 120 + 27) = 68.
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                row[static_cast<std::size_t>(x) * 4 + c] =
                    static_cast<JSAMPLE>(255 - (x * 40 + c * 60 + cinfo.next_scanline * 9) % 256);
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Pointer and size are final only after jpeg_finish_compress. Destroying the compressor does
    // not free the buffer, so it is copied here and then released with free.
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    return bytes;
}

#ifdef ZT_HAVE_HEIF
// Output callback for heif_context_write: userdata is the array Heic passes, and appending lets
// the file arrive in several pieces.
heif_error Append(heif_context*, const void* data, size_t size, void* userdata) {
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
}

QByteArray Heic(const QImage& picture, const QByteArray& icc) {
    QByteArray out;
    heif_context* ctx = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_image_handle* handle = nullptr;
    // The chain stops at the first failure and leaves the later pointers null, which is why each
    // release below tests its pointer.
    bool ok =
        heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &encoder).code == heif_error_Ok &&
        heif_image_create(picture.width(), picture.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image)
                .code == heif_error_Ok &&
        heif_image_add_plane(image, heif_channel_interleaved, picture.width(), picture.height(), 8).code ==
            heif_error_Ok;
    if (ok) {
        // Both libraries may pad their rows, and differently, so rows are copied one by one, three
        // bytes a pixel, each side stepping by its own stride.
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(plane + y * stride, rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * 3);
        if (!icc.isEmpty()) heif_image_set_raw_color_profile(image, "prof", icc.constData(), icc.size());
        heif_encoder_set_lossy_quality(encoder, 50);
        heif_writer writer{1, Append};
        // Encoding adds the picture to the context, and only then is there something to write.
        ok = heif_context_encode_image(ctx, image, encoder, nullptr, &handle).code == heif_error_Ok &&
             heif_context_write(ctx, &writer, &out).code == heif_error_Ok;
    }
    if (!ok) std::fprintf(stderr, "make_photo_seeds: no HEVC encoder, no HEIC seeds\n");
    if (handle) heif_image_handle_release(handle);
    if (image) heif_image_release(image);
    if (encoder) heif_encoder_release(encoder);
    heif_context_free(ctx);
    return ok ? out : QByteArray();
}
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_photo_seeds FOLDER\n");
        return 2;
    }
    // Taken before QGuiApplication is built, since that removes the options it recognises from
    // argv.
    gRoot = argv[1];
    QGuiApplication app(argc, argv);

    QImage p3 = Picture(24, 16);
    // This only labels the picture with Display P3; the pixel values are not converted.
    p3.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const QByteArray p3Icc = p3.colorSpace().iccProfile();

    // JPEG: plain, with a profile, progressive, greyscale, turned by EXIF;
    // odd sizes so that each reduction rounds.
    const QByteArray jpeg = Encode(Picture(37, 23), "jpeg", 80);
    const QByteArray jpegIcc = Encode(p3, "jpeg", 80);
    const QByteArray progressive = Encode(Picture(40, 30), "jpeg", 60, true);
    const QByteArray grey = Encode(Picture(17, 9, QImage::Format_Grayscale8), "jpeg", 50);
    const QByteArray turned = WithExif(jpeg, Exif(6, false));
    // Together with the one above, this covers both byte orders, and here the EXIF block shares
    // the file with a colour profile.
    const QByteArray mirrored = WithExif(jpegIcc, Exif(5, true));
    const QByteArray cmyk = CmykJpeg(19, 11);
    for (const char* target : {"jpeg_fuzz", "photo_fuzz"}) {
        Put(target, "plain.jpg", jpeg);
        Put(target, "profile.jpg", jpegIcc);
        Put(target, "progressive.jpg", progressive);
        Put(target, "grey.jpg", grey);
        Put(target, "exif6.jpg", turned);
        Put(target, "exif5_profile.jpg", mirrored);
        Put(target, "profile_cut.jpg", jpegIcc.left(jpegIcc.size() * 2 / 3));
        Put(target, "cmyk.jpg", cmyk);
    }
    // These seeds are the bare block from "Exif" on, with no JPEG around it.
    for (int o : {3, 8}) Put("exif_fuzz", "exif" + std::to_string(o) + "_mm", Exif(o, false));
    for (int o : {2, 7}) Put("exif_fuzz", "exif" + std::to_string(o) + "_ii", Exif(o, true));

    // The formats Qt reads, whole and cut short.
    QImage indexed = Picture(13, 7).convertToFormat(QImage::Format_Indexed8);
    const struct {
        const char* name;
        QByteArray bytes;
    } others[] = {
        {"plain.png", Encode(Picture(21, 11, QImage::Format_ARGB32), "png")},
        {"profile.png", Encode(p3, "png")},
        {"indexed.png", Encode(indexed, "png")},
        {"rgb64.png", Encode(Picture(9, 5, QImage::Format_RGBA64), "png")},
        {"plain.bmp", Encode(Picture(11, 6), "bmp")},
        {"indexed.bmp", Encode(indexed, "bmp")},
        {"lossy.webp", Encode(Picture(20, 12), "webp", 50)},
        {"lossless.webp", Encode(Picture(20, 12, QImage::Format_ARGB32), "webp", 100)},
        {"plain.tif", Encode(Picture(12, 8), "tiff")},
        // The smallest GIF there is: one pixel, a two-colour table and the
        // graphic control extension.
        {"pixel.gif",
         QByteArray("GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0!\xf9\x04\x01\0\0\0\0,\0\0\0\0\x01\0\x01\0\0"
                    "\x02\x02\x44\x01\0;",
                    43)},
    };
    // The cut copy loses its last three bytes, which leaves the 43-byte GIF ending inside its
    // pixel data. If a writer failed and the bytes are empty, the negative length gives an empty
    // file.
    for (const auto& o : others) {
        Put("photo_fuzz", o.name, o.bytes);
        Put("complete_fuzz", o.name, o.bytes);
        Put("complete_fuzz", std::string(o.name) + ".cut", o.bytes.left(o.bytes.size() - 3));
    }
    // Relies on the PNG being first in the table. Twenty bytes take away the 12-byte IEND chunk
    // and eight bytes before it.
    Put("photo_fuzz", "plain.png.cut", others[0].bytes.left(others[0].bytes.size() - 20));

    // SVG: plain, with an embedded PNG, with a picture it refers to, and
    // gzipped. svg_fuzz takes a first byte: even as it is, odd to gzip.
    const QByteArray png = Encode(Picture(6, 4), "png");
    const QByteArray svg =
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
        "<rect x=\"2\" y=\"2\" width=\"20\" height=\"10\" fill=\"#c03\"/><circle cx=\"30\" cy=\"20\" r=\"8\"/></svg>\n";
    const QByteArray embedded =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" "
        "height=\"20\"><image width=\"20\" height=\"20\" xlink:href=\"data:image/png;base64," +
        png.toBase64() + "\"/></svg>";
    const QByteArray linked =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><image href=\"other.png\" "
        "width=\"8\" height=\"8\"/></svg>";
    Put("photo_fuzz", "plain.svg", svg);
    Put("photo_fuzz", "embedded.svg", embedded);
    Put("photo_fuzz", "plain.svgz", Gzip(svg));
    // QByteArray(1, 0) is one byte of value zero, not the digit.
    Put("svg_fuzz", "plain", QByteArray(1, 0) + svg);
    // The text after the odd byte stays uncompressed, unlike plain.svgz, since the target does the
    // gzipping.
    Put("svg_fuzz", "plain_gzip", QByteArray(1, 1) + svg);
    Put("svg_fuzz", "embedded", QByteArray(1, 0) + embedded);
    Put("svg_fuzz", "embedded_gzip", QByteArray(1, 1) + embedded);
    Put("svg_fuzz", "linked", QByteArray(1, 0) + linked);

#ifdef ZT_HAVE_HEIF
    const QByteArray heic = Heic(Picture(16, 8), {});
    const QByteArray heicIcc = Heic(Picture(8, 16), p3Icc);
    // Without an encoder both results are empty; the first one decides for the pair, and no HEIC
    // files are written.
    if (!heic.isEmpty()) {
        for (const char* target : {"heif_fuzz", "photo_fuzz"}) {
            Put(target, "plain.heic", heic);
            Put(target, "profile.heic", heicIcc);
        }
        Put("heif_fuzz", "plain_cut.heic", heic.left(heic.size() / 2));
    }
#endif
    return 0;
}

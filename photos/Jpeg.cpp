// SPDX-License-Identifier: GPL-3.0-or-later
#include "photos/Jpeg.h"

#include "photos/DecodeBudget.h"

#include <QColorSpace>
#include <QtEndian>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <jpeglib.h>

namespace zt::photos {
namespace {

// Decodes a JPEG in memory with libjpeg and turns it upright. DecodeJpeg reads the header and its
// saved markers, shows the upright size to the caller's callback, picks the strongest reduction
// that still satisfies the answer, and only then allocates and decodes. Errors and data warnings
// both end in OnJpegError, which stores the text in this struct and jumps back into DecodeJpeg,
// where the decoder is destroyed and the text becomes the result's error.
struct ErrorManager {
    jpeg_error_mgr pub;  // first, so that libjpeg's pointer is ours too
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect this call to return, and its default handler ends the process. The text
// is formatted before the jump, while the decoder's state is still there.
extern "C" void OnJpegError(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<ErrorManager*>(cinfo->err);
    cinfo->err->format_message(cinfo, e->message);
    std::longjmp(e->jump, 1);
}

// libjpeg's warnings are about damaged data (a file cut short, a bad
// Huffman code): the picture it would go on to give is not the photo.
extern "C" void OnJpegMessage(j_common_ptr cinfo, int level) {
    // Levels from 0 up are trace messages and are dropped.
    if (level < 0) OnJpegError(cinfo);
}

// Undoes the EXIF orientation. Values 5 to 8 share one clockwise quarter turn and differ in the
// mirroring after it: 8 adds both mirrorings, a half turn, which makes three quarters in all.
QImage Upright(const QImage& image, int orientation) {
    QTransform quarter;
    quarter.rotate(90);
    switch (orientation) {
        case 2: return image.mirrored(true, false);
        case 3: return image.mirrored(true, true);
        case 4: return image.mirrored(false, true);
        case 5: return image.transformed(quarter).mirrored(true, false);
        case 6: return image.transformed(quarter);
        case 7: return image.transformed(quarter).mirrored(false, true);
        case 8: return image.transformed(quarter).mirrored(true, true);
        default: return image;
    }
}

bool Turned(int orientation) { return orientation >= 5 && orientation <= 8; }

// Adobe's CMYK JPEGs store the inks inverted; so does nearly every CMYK
// JPEG there is.
void CmykToRgb(const JSAMPLE* cmyk, QRgb* out, int width) {
    for (int x = 0; x < width; ++x, cmyk += 4) {
        // With inverted inks 255 means no ink, so a colour is the product of its ink and black:
        // 255 and 255 give 255, while 128 and 128 give 64.
        const int k = cmyk[3];
        out[x] = qRgb(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
    }
}

}  // namespace

int ExifOrientation(const QByteArray& exif) {
    if (exif.size() < 14 || !exif.startsWith(QByteArray("Exif\0\0", 6))) return 1;
    const QByteArray tiff = exif.mid(6);
    const bool little = tiff.startsWith("II");
    if (!little && !tiff.startsWith("MM")) return 1;
    const auto* p = reinterpret_cast<const uchar*>(tiff.constData());
    const auto size = static_cast<quint64>(tiff.size());
    const auto u16 = [&](quint64 at) -> quint32 {
        return little ? qFromLittleEndian<quint16>(p + at) : qFromBigEndian<quint16>(p + at);
    };
    const auto u32 = [&](quint64 at) -> quint32 {
        return little ? qFromLittleEndian<quint32>(p + at) : qFromBigEndian<quint32>(p + at);
    };
    const quint64 ifd = u32(4);
    if (ifd + 2 > size) return 1;
    const quint32 count = u16(ifd);
    for (quint32 i = 0; i < count; ++i) {
        const quint64 entry = ifd + 2 + quint64{i} * 12;
        if (entry + 12 > size) return 1;
        if (u16(entry) != 0x0112) continue;
        const quint32 value = u16(entry + 8);  // a SHORT sits at the start of the value field
        return u16(entry + 2) == 3 && value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

namespace {

// Everything of a decode that has a destructor lives here, in the caller's
// frame: a jump back from libjpeg then skips none of them.
struct Decoding {
    jpeg_decompress_struct Cinfo{};
    ErrorManager Errors{};
    JOCTET* Icc = nullptr;
    unsigned int IccLength = 0;
    int Orientation = 1;
    QImage Image;
    std::shared_ptr<const DecodeBudget::Share> Share;
    QImage CmykLine;
    QString Error;
    bool Failed = false;
};

// The libjpeg calls, between setjmp and the end of the decode: only plain
// locals here. False when libjpeg gave up (errors.message says why) or the
// caller refused the picture (error says why).
bool RunDecode(Decoding& d, const QByteArray& bytes, const JpegNeed& need) {
    jpeg_decompress_struct& cinfo = d.Cinfo;
    if (setjmp(d.Errors.jump) != 0) {
        d.Failed = true;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);

    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m != nullptr; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= 6 && std::memcmp(m->data, "Exif\0\0", 6) == 0) {
            d.Orientation = ExifOrientation(
                QByteArray(reinterpret_cast<const char*>(m->data), static_cast<qsizetype>(m->data_length)));
            break;
        }
    if (!jpeg_read_icc_profile(&cinfo, &d.Icc, &d.IccLength)) d.Icc = nullptr;

    const QSize stored(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
    const QSize upright = Turned(d.Orientation) ? stored.transposed() : stored;
    QSize needed = need(upright, d.Error);
    if (!d.Error.isEmpty()) return false;
    if (Turned(d.Orientation)) needed.transpose();
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    if (needed.isValid())
        for (unsigned den = 8; den >= 2; den /= 2)
            if ((stored.width() + den - 1) / den >= static_cast<unsigned>(needed.width()) &&
                (stored.height() + den - 1) / den >= static_cast<unsigned>(needed.height())) {
                cinfo.scale_denom = den;
                break;
            }
    cinfo.dct_method = JDCT_ISLOW;
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB);
    // Counted in the budget: the picture as decoded and the copy the fit
    // makes of it, 4 bytes a pixel each; and a progressive file's
    // coefficients of the whole picture, kept while its scans come in, about
    // 3 bytes a pixel (4:2:0).
    jpeg_calc_output_dimensions(&cinfo);
    d.Share = std::make_shared<const DecodeBudget::Share>(
        DecodeBudget::Pixels(),
        std::int64_t{cinfo.output_width} * cinfo.output_height * 8 +
            (jpeg_has_multiple_scans(&cinfo) ? std::int64_t{stored.width()} * stored.height() * 3 : 0));
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    d.Image = QImage(w, h, QImage::Format_RGB32);
    if (cmyk) d.CmykLine = QImage(w, 1, QImage::Format_RGB32);  // four bytes a pixel, as the inks need
    if (d.Image.isNull() || (cmyk && d.CmykLine.isNull())) {
        d.Error = QStringLiteral("not enough memory for the picture");
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW row = cmyk ? d.CmykLine.bits() : d.Image.scanLine(y);
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (cmyk) CmykToRgb(row, reinterpret_cast<QRgb*>(d.Image.scanLine(y)), w);
    }
    // Read on to the end marker: a file cut short there is damaged too.
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

JpegResult DecodeJpeg(const QByteArray& bytes, const JpegNeed& need) {
    Decoding d;
    d.Cinfo.err = jpeg_std_error(&d.Errors.pub);
    d.Errors.pub.error_exit = OnJpegError;
    d.Errors.pub.emit_message = OnJpegMessage;
    const bool decoded = RunDecode(d, bytes, need);
    jpeg_destroy_decompress(&d.Cinfo);
    QColorSpace colorSpace;
    if (d.Icc != nullptr) {
        if (decoded)
            colorSpace = QColorSpace::fromIccProfile(QByteArray(reinterpret_cast<const char*>(d.Icc), d.IccLength));
        std::free(d.Icc);
    }
    JpegResult r;
    if (!decoded) {
        r.Error =
            d.Failed ? QStringLiteral("damaged picture: %1").arg(QString::fromLocal8Bit(d.Errors.message)) : d.Error;
        return r;
    }
    if (colorSpace.isValid()) d.Image.setColorSpace(colorSpace);
    r.Held = d.Share;
    r.Image = Upright(d.Image, d.Orientation);
    return r;
}

}  // namespace zt::photos

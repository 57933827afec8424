// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dxgtool/ReadPicture.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <memory>

#ifdef ZT_HAVE_HEIF
#include <libheif/heif.h>
#endif

namespace zt::dxgtool {
namespace {

const char* const kNotAPicture = "not a picture (JPEG, PNG, BMP, GIF, WebP, TIFF, SVG or HEIC expected)";

// Rounds to the nearest megapixel: 12000 x 9050 is 108,600,000 pixels, and adding half a million
// before the division gives 109. The 64-bit parameters keep the product from overflowing an int.
QString TooLarge(std::int64_t w, std::int64_t h) {
    return QStringLiteral("picture is too large: %1 x %2 is %3 megapixels, the limit is %4")
        .arg(w)
        .arg(h)
        .arg((w * h + 500'000) / 1'000'000)
        .arg(kMaxInputPixels / 1'000'000);
}

// The width is widened before multiplying, since 50000 x 50000 no longer fits an int. Exactly
// kMaxInputPixels still passes.
bool OverLimit(QSize s) { return static_cast<std::int64_t>(s.width()) * s.height() > kMaxInputPixels; }

// HEIF files are ISO media files whose first box is "ftyp" with a HEIF brand.
bool LooksLikeHeif(const QByteArray& head) {
    // Bytes 4 to 7 hold the box type and 8 to 11 the major brand, so fewer than 12 bytes cannot be
    // judged. Compatible brands further on are not looked at.
    if (head.size() < 12 || head.mid(4, 4) != "ftyp") return false;
    const QByteArray brand = head.mid(8, 4);
    for (const char* b : {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs", "mif1", "msf1"})
        if (brand == b) return true;
    return false;
}

// Brings the picture to one of two 32-bit formats, keeping alpha if it has any, and then converts
// the colours. A picture without a valid profile is taken as sRGB already and keeps its values.
QImage ToSrgb(QImage image) {
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QColorSpace cs = image.colorSpace();
    if (cs.isValid() && cs != QColorSpace(QColorSpace::SRgb)) image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

#ifdef ZT_HAVE_HEIF
ReadResult ReadHeif(const QString& path, const FitOptions& fit, bool keyed) {
    ReadResult r;
    // Each libheif object gets an owner with its own release function, so every early return below
    // frees what exists so far. Destruction runs backwards: image, handle, then context.
    const std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(), heif_context_free);
    heif_error e = heif_context_read_from_file(ctx.get(), QFile::encodeName(path).constData(), nullptr);
    if (e.code != heif_error_Ok) {
        r.error = QStringLiteral("damaged HEIC picture: %1").arg(QString::fromUtf8(e.message));
        return r;
    }
    heif_image_handle* rawHandle = nullptr;
    e = heif_context_get_primary_image_handle(ctx.get(), &rawHandle);
    if (e.code != heif_error_Ok) {
        r.error = QStringLiteral("damaged HEIC picture: %1").arg(QString::fromUtf8(e.message));
        return r;
    }
    const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(rawHandle, heif_image_handle_release);
    const int w = heif_image_handle_get_width(handle.get());
    const int h = heif_image_handle_get_height(handle.get());
    // The handle knows the size before anything is decoded, so a picture over the limit is turned
    // away without allocating its pixels.
    if (OverLimit(QSize(w, h))) {
        r.error = TooLarge(w, h);
        return r;
    }
    QColorSpace colorSpace;
    // A missing or unreadable profile is no error: colorSpace stays invalid, and ToSrgb then
    // leaves the colours as they are.
    if (const size_t n = heif_image_handle_get_raw_color_profile_size(handle.get()); n > 0) {
        QByteArray icc(static_cast<qsizetype>(n), '\0');
        if (heif_image_handle_get_raw_color_profile(handle.get(), icc.data()).code == heif_error_Ok)
            colorSpace = QColorSpace::fromIccProfile(icc);
    }
    heif_image* rawImage = nullptr;
    // The decoder applies the file's rotation and mirroring itself.
    e = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    if (e.code != heif_error_Ok) {
        r.error = QStringLiteral("damaged HEIC picture: %1").arg(QString::fromUtf8(e.message));
        return r;
    }
    const std::unique_ptr<heif_image, void (*)(const heif_image*)> image(rawImage, heif_image_release);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    // The size is asked of the decoded image, not taken from the handle, because the QImage below
    // must match this plane and its stride.
    const int iw = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int ih = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (plane == nullptr || iw <= 0 || ih <= 0) {
        r.error = QStringLiteral("damaged HEIC picture: no pixels");
        return r;
    }
    // The inner QImage only borrows the plane. Converting to another format makes a copy with its
    // own memory, which is what lets the pixels outlive the release of image on return.
    QImage decoded = QImage(plane, iw, ih, stride, QImage::Format_RGBA8888).convertToFormat(QImage::Format_ARGB32);
    if (colorSpace.isValid()) decoded.setColorSpace(colorSpace);
    r.image = FitPicture(ToSrgb(std::move(decoded)), fit, keyed);
    return r;
}
#endif

// The largest libjpeg reduction (1/2, 1/4, 1/8) that still leaves at least
// the pixels the fit needs, as the exact size the decoder then produces, so
// that Qt does not resample it on its own. stored is the size in the file.
QSize JpegDecodeSize(QSize stored, QSize needed) {
    // Tries the strongest reduction first. For 4000 x 3000 stored and 600 x 450 needed, 1/8 gives
    // 500 x 375, which is too small, and 1/4 gives 1000 x 750, which is returned. Sizes round up,
    // as libjpeg's do.
    for (int d = 8; d >= 2; d /= 2) {
        const QSize out((stored.width() + d - 1) / d, (stored.height() + d - 1) / d);
        if (out.width() < needed.width() || out.height() < needed.height()) continue;
        // Qt derives its reduction from the requested size; it must land on d.
        const int q = std::min(stored.width() / out.width(), stored.height() / out.height());
        // Rounding up can make a small picture land on another step: 9 x 9 at d = 8 gives 2 x 2,
        // so q is 4 and picked is 4, and this d is passed over.
        const int picked = q < 2 ? 1 : q < 4 ? 2 : q < 8 ? 4 : 8;
        if (picked == d) return out;
    }
    // An invalid size tells the caller to leave the scaled size unset and decode in full.
    return {};
}

}  // namespace

QString MissingReader(const QByteArray& head, const QString& path, const QList<QByteArray>& installed) {
    struct Plugin {
        const char* format;  // as Qt names it
        const char* shown;
        const char* package;
    };
    // The formats Debian's Qt reads only through a plugin of another package.
    static constexpr Plugin kWebp{"webp", "WebP", "qt6-image-formats-plugins"};
    static constexpr Plugin kTiff{"tiff", "TIFF", "qt6-image-formats-plugins"};
    static constexpr Plugin kSvg{"svg", "SVG", "libqt6svg6"};
    const Plugin* plugin = nullptr;
    const QString suffix = path.section(u'.', -1).toLower();
    // The leading bytes are tried before the name, so a TIFF file called x.svg counts as TIFF. The
    // TIFF marks are built with an explicit length of 4 because they contain a zero byte.
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        plugin = &kWebp;
    else if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)))
        plugin = &kTiff;
    else if (suffix == u"svg" || suffix == u"svgz" || head.contains("<svg"))
        plugin = &kSvg;
    // An installed plugin means the file itself is at fault, so no package is suggested.
    if (plugin == nullptr || installed.contains(plugin->format)) return {};
    return QStringLiteral("no reader for %1 installed (package %2)")
        .arg(QLatin1String(plugin->shown), QLatin1String(plugin->package));
}

bool CanReadHeif() {
#ifdef ZT_HAVE_HEIF
    // Being built with libheif is not enough: the library must also have an HEVC decoder at run
    // time.
    return heif_have_decoder_for_format(heif_compression_HEVC) != 0;
#else
    return false;
#endif
}

ReadResult ReadFittedPicture(const QString& path, const FitOptions& fit, bool keyed) {
    ReadResult r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("cannot open: %1").arg(file.errorString());
        return r;
    }
    if (file.size() == 0) {
        r.error = QStringLiteral("empty file");
        return r;
    }
    // peek leaves the read position at the start, so QImageReader still sees the whole file if
    // this is not HEIF.
    if (LooksLikeHeif(file.peek(12))) {
#ifdef ZT_HAVE_HEIF
        file.close();
        return ReadHeif(path, fit, keyed);
#else
        r.error = QStringLiteral("HEIC pictures cannot be read by this build (it was made without libheif)");
        return r;
#endif
    }

    // Kept now, before the reader moves through the file, because notRead may need these bytes
    // after a failed read.
    const QByteArray head = file.peek(512);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // Qt's own default (256 MB) would refuse pictures well below our limit.
    reader.setAllocationLimit(static_cast<int>(kMaxInputPixels * 4 / (1024 * 1024) + 64));
    // A format known but not installed says which package reads it.
    const auto notRead = [&] {
        const QString missing = MissingReader(head, path, QImageReader::supportedImageFormats());
        return missing.isEmpty() ? QString::fromLatin1(kNotAPicture) : missing;
    };
    if (!reader.canRead()) {
        r.error = notRead();
        return r;
    }
    const QByteArray format = reader.format();
    // Invalid when the format cannot tell its size ahead of decoding. Both size checks below are
    // then skipped, and the one after read() has to catch the picture.
    const QSize stored = reader.size();
    if (format == "svg" || format == "svgz") {
        // Vector pictures are drawn straight at the size the fit needs.
        if (stored.isValid() && !stored.isEmpty()) {
            // For a drawing the limit applies to the size it will be rendered at, not to the size
            // it states.
            const QSize target = ScaledSizeFor(stored, fit);
            if (OverLimit(target)) {
                r.error = TooLarge(target.width(), target.height());
                return r;
            }
            reader.setScaledSize(target);
        }
    } else if (stored.isValid()) {
        if (OverLimit(stored)) {
            r.error = TooLarge(stored.width(), stored.height());
            return r;
        }
        if (format == "jpeg" && fit.mode != FitMode::None) {
            // The reduction applies to the picture as stored, before it is
            // turned upright.
            const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
            // The fit is worked out on the upright picture and then turned back, since the decoder
            // reduces the stored one. A 4000 x 3000 file with a quarter turn is fitted as 3000 x
            // 4000. The Rotate90 bit is also set for 270 degrees and for the mirrored quarter
            // turns.
            const QSize upright = turned ? stored.transposed() : stored;
            QSize needed = ScaledSizeFor(upright, fit);
            if (turned) needed.transpose();
            if (const QSize decode = JpegDecodeSize(stored, needed); decode.isValid()) reader.setScaledSize(decode);
        }
    }
    // With a scaled size set, this yields the reduced JPEG or the drawn SVG; FitPicture below
    // brings it to the final size.
    QImage image = reader.read();
    if (image.isNull()) {
        r.error = reader.error() == QImageReader::UnsupportedFormatError
                      ? notRead()
                      : QStringLiteral("damaged picture: %1").arg(reader.errorString());
        return r;
    }
    if (OverLimit(image.size())) {
        r.error = TooLarge(image.width(), image.height());
        return r;
    }
    r.image = FitPicture(ToSrgb(std::move(image)), fit, keyed);
    return r;
}

}  // namespace zt::dxgtool

// SPDX-License-Identifier: GPL-3.0-or-later
#include "photos/ReadPicture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QtEndian>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>

#include "files/RegularFile.h"
#include "photos/Complete.h"
#include "photos/DecodeBudget.h"
#include "photos/Jpeg.h"

#ifdef ZT_HAVE_HEIF
#include <libheif/heif.h>

#include "photos/LazyCodecs.h"
#endif

namespace zt::photos {
namespace {

const char* const kNotAPicture = "not a picture (JPEG, PNG, BMP, GIF, WebP, TIFF, SVG or HEIC expected)";

QString TooLarge(std::int64_t w, std::int64_t h) {
    // Whole megapixels unless rounding would make it look within the limit.
    QString mp = QString::number((w * h + 500'000) / 1'000'000);
    if ((w * h + 500'000) / 1'000'000 <= kMaxInputPixels / 1'000'000) {
        mp = QString::number(static_cast<double>(w * h) / 1e6, 'f', 6);
        while (mp.endsWith(u'0')) mp.chop(1);
    }
    return QStringLiteral("picture is too large: %1 x %2 is %3 megapixels, the limit is %4")
        .arg(w)
        .arg(h)
        .arg(mp)
        .arg(kMaxInputPixels / 1'000'000);
}

bool OverLimit(QSize s) { return static_cast<std::int64_t>(s.width()) * s.height() > kMaxInputPixels; }

// HEIF files are ISO media files whose first box is "ftyp" with a HEIF brand.
bool LooksLikeHeif(const QByteArray& head) {
    if (head.size() < 12 || head.mid(4, 4) != "ftyp") return false;
    const QByteArray brand = head.mid(8, 4);
    for (const char* b : {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs", "mif1", "msf1"})
        if (brand == b) return true;
    return false;
}

QImage ToSrgb(QImage image) {
    // Converted in place where Qt can (16-bit RGBA narrows into its own
    // buffer; a 100-megapixel one is 800 MB, its copy 400 MB more). The fit
    // reads premultiplied pixels as they are.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        if (image.depth() == 64)
            image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        else
            image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    const QColorSpace cs = image.colorSpace();
    if (cs.isValid() && cs != QColorSpace(QColorSpace::SRgb)) image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

#ifdef ZT_HAVE_HEIF
// libheif ends some of its messages with a line break; the picture's
// message is one line.
QString HeifMessage(const heif_error& e) {
    return QStringLiteral("damaged HEIC picture: %1").arg(QString::fromUtf8(e.message).trimmed());
}

ReadResult ReadHeif(const QByteArray& bytes, const FitOptions& fit, bool keyed) {
    ReadResult r;
    const std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(), heif_context_free);
    heif_error e = heif_context_read_from_memory_without_copy(ctx.get(), bytes.constData(),
                                                              static_cast<size_t>(bytes.size()), nullptr);
    if (e.code != heif_error_Ok) {
        r.Error = HeifMessage(e);
        return r;
    }
    heif_image_handle* rawHandle = nullptr;
    e = heif_context_get_primary_image_handle(ctx.get(), &rawHandle);
    if (e.code != heif_error_Ok) {
        r.Error = HeifMessage(e);
        return r;
    }
    const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(rawHandle,
                                                                                        heif_image_handle_release);
    const int w = heif_image_handle_get_width(handle.get());
    const int h = heif_image_handle_get_height(handle.get());
    if (OverLimit(QSize(w, h))) {
        r.Error = TooLarge(w, h);
        return r;
    }
    // The HEVC stream codes its own size: a kilobyte said to be 8 x 16 can
    // make the decoder allocate gigabytes. Larger than the file says (and a
    // little for the coding blocks) is refused before it is decoded.
    const int side = std::max(
        {w, h, heif_image_handle_get_ispe_width(handle.get()), heif_image_handle_get_ispe_height(handle.get())});
    heif_context_set_maximum_image_size_limit(ctx.get(), side + 64);
    QColorSpace colorSpace;
    if (const size_t n = heif_image_handle_get_raw_color_profile_size(handle.get()); n > 0) {
        QByteArray icc(static_cast<qsizetype>(n), '\0');
        if (heif_image_handle_get_raw_color_profile(handle.get(), icc.data()).code == heif_error_Ok)
            colorSpace = QColorSpace::fromIccProfile(icc);
    }
    // Decoded whole: 4 bytes a pixel, and as many for the converted copy.
    const DecodeBudget::Share share(DecodeBudget::Pixels(), static_cast<std::int64_t>(w) * h * 8);
    heif_image* rawImage = nullptr;
    // The decoder applies the file's rotation and mirroring itself.
    e = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    if (e.code != heif_error_Ok) {
        r.Error = HeifMessage(e);
        return r;
    }
    const std::unique_ptr<heif_image, void (*)(const heif_image*)> image(rawImage, heif_image_release);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int iw = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int ih = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (plane == nullptr || iw <= 0 || ih <= 0) {
        r.Error = QStringLiteral("damaged HEIC picture: no pixels");
        return r;
    }
    QImage decoded = QImage(plane, iw, ih, stride, QImage::Format_RGBA8888).convertToFormat(QImage::Format_ARGB32);
    if (colorSpace.isValid()) decoded.setColorSpace(colorSpace);
    r.Image = FitPicture(ToSrgb(std::move(decoded)), fit, keyed);
    return r;
}
#endif

// SVG text, unpacked when gzipped (svgz), at most kMaxSvgTextBytes.
std::optional<QByteArray> SvgText(const QByteArray& bytes) {
    if (!bytes.startsWith("\x1f\x8b")) return bytes.size() <= kMaxSvgTextBytes ? std::optional(bytes) : std::nullopt;
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    QByteArray out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= kMaxSvgTextBytes) break;
        const qsizetype had = out.size();
        out.resize(std::min<qsizetype>(had + (1 << 20), kMaxSvgTextBytes));
        z.next_out = reinterpret_cast<Bytef*>(out.data() + had);
        z.avail_out = static_cast<uInt>(out.size() - had);
        status = inflate(&z, Z_NO_FLUSH);
        out.resize(out.size() - static_cast<qsizetype>(z.avail_out));
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

// Qt's SVG renderer opens any file an <image> names (a FIFO holds it for
// ever, and a downloaded SVG could pull the user's own pictures into a set
// they share) and decodes embedded pictures whatever their size. Only
// pictures inside the SVG are allowed, as data: URIs, and together they
// must keep to the limit of a picture.
QString CheckSvg(const QByteArray& bytes) {
    const std::optional<QByteArray> text = SvgText(bytes);
    if (!text) return QStringLiteral("damaged or too large SVG picture");
    QXmlStreamReader xml(*text);
    std::int64_t embedded = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() != u"image") continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        QStringView href = attributes.value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"));
        if (href.isEmpty()) href = attributes.value(QStringLiteral("href"));
        const QStringView data = href.trimmed();
        if (data.isEmpty()) continue;
        if (!data.startsWith(QStringLiteral("data:"), Qt::CaseInsensitive))
            return QStringLiteral("SVG picture refers to another file (%1); only what is inside it is read")
                .arg(data.left(200));
        const qsizetype comma = data.indexOf(u',');
        if (comma < 0 || !data.left(comma).endsWith(QStringLiteral(";base64"), Qt::CaseInsensitive))
            return QStringLiteral("SVG picture embeds a picture that is not in base64");
        QByteArray raw = QByteArray::fromBase64(data.mid(comma + 1).toLatin1());
        QBuffer buffer(&raw);
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer).size();
        if (!size.isValid()) return QStringLiteral("SVG picture embeds a picture whose size cannot be read");
        embedded += static_cast<std::int64_t>(size.width()) * size.height();
        if (embedded > kMaxInputPixels)
            return QStringLiteral("SVG picture embeds pictures of more than %1 megapixels")
                .arg(kMaxInputPixels / 1'000'000);
    }
    if (xml.hasError()) return QStringLiteral("damaged SVG picture: %1").arg(xml.errorString());
    return {};
}

// A PNG's chunks a decoder needs: the critical ones and those of colour
// and transparency. Text, thumbnails and private data are passed over
// unread, however long they say they are.
bool KeepPngChunk(const char* type, std::uint64_t length) {
    if (type[0] >= 'A' && type[0] <= 'Z') return true;
    constexpr std::uint64_t kLargestKept = std::uint64_t{16} << 20;
    for (const char* kept : {"tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT", "eXIf"})
        if (std::memcmp(type, kept, 4) == 0) return length <= kLargestKept;
    return false;
}

// Reads a file in windows of 64 KB: the headers of many small chunks come
// from memory, a long chunk passed over is never read.
class Window {
public:
    explicit Window(files::RegularFile& file) : file_(file) {}
    // length bytes from at, appended to out; false at a read error.
    bool Append(std::uint64_t at, std::uint64_t length, QByteArray* out) {
        while (length > 0) {
            if (at < start_ || at >= start_ + filled_) {
                const long n = file_.ReadAt(buffer_, sizeof buffer_, at);
                if (n <= 0) return n == 0;
                start_ = at;
                filled_ = static_cast<std::uint64_t>(n);
            }
            const std::uint64_t take = std::min(length, start_ + filled_ - at);
            if (out != nullptr) out->append(buffer_ + (at - start_), static_cast<qsizetype>(take));
            at += take;
            length -= take;
        }
        return true;
    }
    // The byte at `at`; -1 past the end or at a read error.
    int Byte(std::uint64_t at) {
        if (at < start_ || at >= start_ + filled_) {
            const long n = file_.ReadAt(buffer_, sizeof buffer_, at);
            if (n <= 0) return -1;
            start_ = at;
            filled_ = static_cast<std::uint64_t>(n);
        }
        return static_cast<unsigned char>(buffer_[at - start_]);
    }
    // Where the next byte c is from `at` on; -1 when there is none.
    std::int64_t Find(std::uint64_t at, char c) {
        while (Byte(at) >= 0) {
            const char* from = buffer_ + (at - start_);
            if (const void* found = std::memchr(from, c, static_cast<std::size_t>(start_ + filled_ - at)))
                return static_cast<std::int64_t>(at +
                                                 static_cast<std::uint64_t>(static_cast<const char*>(found) - from));
            at = start_ + filled_;
        }
        return -1;
    }

private:
    files::RegularFile& file_;
    char buffer_[65536];
    std::uint64_t start_ = 0, filled_ = 0;
};

// Goes through a PNG's chunks up to IEND, calling keep(at, length) with the
// part of the file each chunk kept takes. A chunk the file cuts short keeps
// its header only, so that the copy is found cut short too.
template <typename Keep>
bool WalkPng(Window& window, std::uint64_t size, Keep keep) {
    std::uint64_t at = 8;
    while (at + 8 <= size) {
        QByteArray header;
        if (!window.Append(at, 8, &header)) return false;
        const std::uint64_t length = qFromBigEndian<quint32>(header.constData());
        const std::uint64_t end = at + 12 + length;
        // A length out of range keeps what shows it, one cut short its header.
        if (length > 0x7FFFFFFFu) return keep(at, std::min<std::uint64_t>(size - at, 12));
        if (end > size) return keep(at, std::min<std::uint64_t>(size - at, 8));
        if (KeepPngChunk(header.constData() + 4, length) && !keep(at, end - at)) return false;
        if (header.mid(4) == "IEND") return true;
        at = end;
    }
    return keep(at, size - at);
}

// Where a JPEG's end marker ends, found by its segments' lengths and, in
// the coded data, the next marker; the file's size when there is none (a
// file cut short: the decoder says so) or the layout is not what a JPEG's
// is. Whatever follows the end marker is no part of the picture.
std::uint64_t JpegEnd(Window& window, std::uint64_t size) {
    const auto byteAt = [&](std::uint64_t at) { return at < size ? window.Byte(at) : -1; };
    std::uint64_t at = 2;
    for (;;) {
        if (byteAt(at) != 0xFF) return size;
        while (byteAt(at + 1) == 0xFF) ++at;  // fill bytes
        const int marker = byteAt(at + 1);
        if (marker < 0) return size;
        if (marker == 0xD9) return at + 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const int high = byteAt(at + 2), low = byteAt(at + 3);
        if (high < 0 || low < 0) return size;
        at += 2 + static_cast<std::uint64_t>(high << 8 | low);
        if (marker != 0xDA) continue;
        // Coded data up to the next marker: 0xFF is followed by 0 (a coded
        // 0xFF) or a restart marker inside it.
        for (;;) {
            const std::int64_t ff = window.Find(at, '\xFF');
            if (ff < 0 || static_cast<std::uint64_t>(ff) >= size) return size;
            at = static_cast<std::uint64_t>(ff);
            const int next = byteAt(at + 1);
            if (next < 0) return size;
            if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7)) break;
            at += 2;
        }
    }
}

// Of a JPEG, WebP or uncompressed BMP, the part of the file its decoder
// reads (what follows is no part of the picture); of any other file all of it.
std::uint64_t DeclaredEnd(Window& window, const QByteArray& head, std::uint64_t size) {
    if (head.startsWith("\xFF\xD8\xFF")) return JpegEnd(window, size);
    QByteArray header;
    if (!window.Append(0, std::min<std::uint64_t>(size, 54), &header)) return size;
    const auto* p = reinterpret_cast<const uchar*>(header.constData());
    if (header.size() >= 12 && header.startsWith("RIFF") && header.mid(8, 4) == "WEBP")
        return std::min<std::uint64_t>(size, 8 + std::uint64_t{qFromLittleEndian<quint32>(p + 4)});
    if (header.size() >= 54 && header.startsWith("BM") && qFromLittleEndian<quint32>(p + 14) >= 40) {
        const std::uint64_t offset = qFromLittleEndian<quint32>(p + 10);
        const qint64 width = qFromLittleEndian<qint32>(p + 18), height = qFromLittleEndian<qint32>(p + 22);
        const quint32 bits = qFromLittleEndian<quint16>(p + 28), compression = qFromLittleEndian<quint32>(p + 30);
        if ((compression != 0 && compression != 3) || width <= 0 || bits == 0 || bits > 32) return size;
        const std::uint64_t row = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
        const auto rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
        if (rows != 0 && row > size / rows) return size;  // more than the file holds: the check says so
        return std::min(size, offset + row * rows);
    }
    return size;
}

QString ReadError() { return QStringLiteral("cannot read: %1").arg(QString::fromLocal8Bit(std::strerror(errno))); }

// What a decoder needs of the file, opened without blocking (a FIFO or a
// device named as a picture is refused, not waited on), its bytes counted in
// the files' budget for as long as `held` lives. The path is taken byte for
// byte, so a name that is not UTF-8 opens as it is. ":/" names a picture
// built in.
std::optional<QByteArray> ReadInput(const std::string& path, std::optional<DecodeBudget::Share>& held, QString& error) {
    if (path.starts_with(":/")) {
        QFile resource(QString::fromUtf8(path));
        if (!resource.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot open: %1").arg(resource.errorString());
            return std::nullopt;
        }
        return resource.readAll();
    }
    files::RegularFile file(path);
    if (!file.IsOpen()) {
        struct stat st {};
        if (file.Error() == EINVAL && ::stat(path.c_str(), &st) == 0) {
            error = S_ISFIFO(st.st_mode)   ? QStringLiteral("cannot open: it is a FIFO, not a picture file")
                    : S_ISSOCK(st.st_mode) ? QStringLiteral("cannot open: it is a socket, not a picture file")
                                           : QStringLiteral("cannot open: it is a device, not a picture file");
        } else {
            error = QStringLiteral("cannot open: %1").arg(QString::fromLocal8Bit(std::strerror(file.Error())));
        }
        return std::nullopt;
    }
    const auto tooLarge = [&](std::uint64_t bytes) {
        if (bytes <= kMaxInputFileBytes) return false;
        error = QStringLiteral("file is too large: %1 MB, the limit is %2 MB")
                    .arg((bytes + (1 << 20) - 1) >> 20)
                    .arg(kMaxInputFileBytes >> 20);
        return true;
    };
    const auto window = std::make_unique<Window>(file);
    QByteArray bytes;
    if (!window->Append(0, std::min<std::uint64_t>(file.Size(), 8), &bytes)) {
        error = ReadError();
        return std::nullopt;
    }
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        std::int64_t kept = 8;
        if (!WalkPng(*window, file.Size(), [&](std::uint64_t, std::uint64_t length) {
                kept += static_cast<std::int64_t>(length);
                return true;
            })) {
            error = ReadError();
            return std::nullopt;
        }
        if (tooLarge(static_cast<std::uint64_t>(kept))) return std::nullopt;
        held.emplace(DecodeBudget::Files(), kept);
        bytes.reserve(static_cast<qsizetype>(kept));
        if (!WalkPng(*window, file.Size(),
                     [&](std::uint64_t at, std::uint64_t length) { return window->Append(at, length, &bytes); })) {
            error = ReadError();
            return std::nullopt;
        }
        return bytes;
    }
    const std::uint64_t needed = DeclaredEnd(*window, bytes, file.Size());
    if (tooLarge(needed)) return std::nullopt;
    held.emplace(DecodeBudget::Files(), static_cast<std::int64_t>(needed));
    bytes.clear();
    bytes.resize(static_cast<qsizetype>(needed));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const long n = file.Read(bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (n < 0) {
            error = ReadError();
            return std::nullopt;
        }
        if (n == 0) break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

}  // namespace

QString MissingReader(const QByteArray& head, const QString& path, const QList<QByteArray>& installed) {
    struct Plugin {
        const char* Format;  // as Qt names it
        const char* Shown;
        const char* Package;
    };
    // The formats Debian's Qt reads only through a plugin of another package.
    static constexpr Plugin kWebp{"webp", "WebP", "qt6-image-formats-plugins"};
    static constexpr Plugin kTiff{"tiff", "TIFF", "qt6-image-formats-plugins"};
    static constexpr Plugin kSvg{"svg", "SVG", "libqt6svg6"};
    const Plugin* plugin = nullptr;
    const QString suffix = path.section(u'.', -1).toLower();
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        plugin = &kWebp;
    else if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)))
        plugin = &kTiff;
    else if (suffix == u"svg" || suffix == u"svgz" || head.contains("<svg"))
        plugin = &kSvg;
    if (plugin == nullptr || installed.contains(plugin->Format)) return {};
    return QStringLiteral("no reader for %1 installed (package %2)")
        .arg(QLatin1String(plugin->Shown), QLatin1String(plugin->Package));
}

bool CanReadHeif() {
#ifdef ZT_HAVE_HEIF
    return heif_have_decoder_for_format(heif_compression_HEVC) != 0;
#else
    return false;
#endif
}

ReadResult ReadFittedPicture(const std::string& path, const FitOptions& fit, bool keyed) {
    ReadResult r;
    std::optional<DecodeBudget::Share> fileShare;
    std::optional<QByteArray> bytes = ReadInput(path, fileShare, r.Error);
    if (!bytes) return r;
    if (bytes->isEmpty()) {
        r.Error = QStringLiteral("empty file");
        return r;
    }
    if (LooksLikeHeif(bytes->left(12))) {
#ifdef ZT_HAVE_HEIF
        if (!HeifLoaded()) {
            r.Error = QStringLiteral("HEIC pictures cannot be read here: libheif is not installed");
            return r;
        }
        return ReadHeif(*bytes, fit, keyed);
#else
        r.Error = QStringLiteral("HEIC pictures cannot be read by this build (it was made without libheif)");
        return r;
#endif
    }

    if (bytes->startsWith("\xFF\xD8\xFF")) {
        const JpegResult jpeg = DecodeJpeg(*bytes, [&](QSize upright, QString& error) {
            if (OverLimit(upright)) error = TooLarge(upright.width(), upright.height());
            return fit.Mode == FitMode::None ? QSize() : ScaledSizeFor(upright, fit);
        });
        if (jpeg.Image.isNull()) {
            r.Error = jpeg.Error;
            return r;
        }
        r.Image = FitPicture(ToSrgb(jpeg.Image), fit, keyed);
        return r;
    }

    QBuffer file(&*bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // Qt's own default (256 MB) would refuse pictures well below our limit;
    // 16-bit RGBA (PNG, TIFF) takes 8 bytes a pixel as decoded.
    reader.setAllocationLimit(static_cast<int>(kMaxInputPixels * 8 / (1024 * 1024) + 64));
    // A format known but not installed says which package reads it.
    const auto notRead = [&] {
        const QString missing =
            MissingReader(bytes->left(512), QString::fromStdString(path), QImageReader::supportedImageFormats());
        return missing.isEmpty() ? QString::fromLatin1(kNotAPicture) : missing;
    };
    if (!reader.canRead()) {
        r.Error = notRead();
        return r;
    }
    const QByteArray format = reader.format();
    // Before its size is asked for, which parses the whole SVG.
    if (format == "svg" || format == "svgz") {
        if (QString problem = CheckSvg(*bytes); !problem.isEmpty()) {
            r.Error = problem;
            return r;
        }
    }
    const QSize stored = reader.size();
    if (format == "svg" || format == "svgz") {
        // Vector pictures are drawn straight at the size the fit needs.
        if (stored.isValid() && !stored.isEmpty()) {
            const QSize target = ScaledSizeFor(stored, fit);
            if (OverLimit(target)) {
                r.Error = TooLarge(target.width(), target.height());
                return r;
            }
            reader.setScaledSize(target);
        }
    } else if (stored.isValid()) {
        if (OverLimit(stored)) {
            r.Error = TooLarge(stored.width(), stored.height());
            return r;
        }
    }
    // Qt's readers give what they could decode of a file cut short.
    if (QString incomplete = IncompleteFile(*bytes); !incomplete.isEmpty()) {
        r.Error = incomplete;
        return r;
    }
    // Pictures decoded whole (PNG, WebP, TIFF) take their memory from the
    // budget the workers share: their pixels as decoded (8 bytes each at
    // 16 bits a channel) and the 4 bytes each of the copy the conversion to
    // sRGB or the fitting hold for a while.
    // Qt's JPEG reader, given a damaged header, can answer with a value that
    // is no format at all (and Qt's table of formats is read past with it);
    // an unknown format counts as the widest.
    const auto decodedFormat = static_cast<std::underlying_type_t<QImage::Format>>(reader.imageFormat());
    const int decodedBytes =
        decodedFormat > QImage::Format_Invalid && decodedFormat < QImage::NImageFormats
            ? std::max(4, QImage::toPixelFormat(static_cast<QImage::Format>(decodedFormat)).bitsPerPixel() / 8)
            : 8;
    const DecodeBudget::Share share(
        DecodeBudget::Pixels(),
        stored.isValid() ? static_cast<std::int64_t>(stored.width()) * stored.height() * (decodedBytes + 4) : 0);
    QImage image = reader.read();
    if (image.isNull()) {
        r.Error = reader.error() == QImageReader::UnsupportedFormatError
                      ? notRead()
                      : QStringLiteral("damaged picture: %1").arg(reader.errorString());
        return r;
    }
    if (OverLimit(image.size())) {
        r.Error = TooLarge(image.width(), image.height());
        return r;
    }
    r.Image = FitPicture(ToSrgb(std::move(image)), fit, keyed);
    return r;
}

}  // namespace zt::photos

// SPDX-License-Identifier: GPL-3.0-or-later
#include "photos/Complete.h"

#include <QtEndian>
#include <zlib.h>

namespace zt::photos {
namespace {

// Tells whether a picture's bytes reach as far as the lengths inside it say, without decoding a
// pixel. IncompleteFile picks a checker by the leading signature, and the checker returns an empty
// string or the text of what is wrong. PNG and GIF are walked block by block to their end marker,
// while WebP and BMP are settled by arithmetic on the header. Bytes after the end are not looked
// at.
const QString kCutShort = QStringLiteral("damaged picture: the file is cut short");

// Every chunk whole and with its checksum, up to IEND.
QString CheckPng(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const auto size = static_cast<quint64>(bytes.size());
    // Starts behind the 8-byte signature. A chunk takes 12 bytes (length, type, checksum) besides
    // its data, so an empty one still moves the walk on.
    for (quint64 at = 8;;) {
        if (at + 12 > size) return kCutShort;
        const quint64 length = qFromBigEndian<quint32>(p + at);
        if (length > 0x7FFFFFFFu) return QStringLiteral("damaged picture: a chunk's length is out of range");
        if (at + 12 + length > size) return kCutShort;
        // The checksum covers type and data but not the length field. The size test above must
        // come first, as this reads the whole chunk.
        const uLong crc = crc32(crc32(0, nullptr, 0), p + at + 4, static_cast<uInt>(length + 4));
        const QByteArray type(reinterpret_cast<const char*>(p + at + 4), 4);
        if (crc != qFromBigEndian<quint32>(p + at + 8 + length))
            return QStringLiteral("damaged picture: wrong checksum (CRC) of the %1 chunk")
                .arg(QString::fromLatin1(type.toPercentEncoding()));
        if (type == "IEND") return {};
        at += 12 + length;
    }
}

// Data sub-blocks from at to their terminator; 0 when the file ends first.
quint64 SkipSubBlocks(const uchar* p, quint64 size, quint64 at) {
    // A length byte of 0 ends the chain; any other is followed by that many bytes of data. No
    // valid end is at 0, so 0 can mean failure.
    while (at < size) {
        if (p[at] == 0) return at + 1;
        at += 1 + p[at];
    }
    return 0;
}

// Blocks up to the trailer: extensions and images, each with its data.
QString CheckGif(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const auto size = static_cast<quint64>(bytes.size());
    if (size < 13) return kCutShort;
    quint64 at = 13;
    // The top bit announces a colour table, the low three bits its size: 7 gives 3 << 8 = 768
    // bytes, 256 colours of three bytes.
    if (p[10] & 0x80) at += 3u << ((p[10] & 7) + 1);
    for (;;) {
        if (at >= size) return kCutShort;
        switch (p[at]) {
            case 0x3B: return {};
            case 0x21:
                if (at + 2 > size || (at = SkipSubBlocks(p, size, at + 2)) == 0) return kCutShort;
                break;
            case 0x2C: {
                if (at + 10 > size) return kCutShort;
                const uchar flags = p[at + 9];
                at += 10;
                if (flags & 0x80) at += 3u << ((flags & 7) + 1);
                // The one byte stepped over is the LZW code size, which stands before the
                // sub-blocks.
                if (at + 1 > size || (at = SkipSubBlocks(p, size, at + 1)) == 0) return kCutShort;
                break;
            }
            default: return QStringLiteral("damaged picture: unknown GIF block");
        }
    }
}

// The RIFF header says how long the file is.
QString CheckWebp(const QByteArray& bytes) {
    // The RIFF length leaves out the 8 bytes of tag and length before it. The caller has made sure
    // of 12 bytes.
    const quint64 length = qFromLittleEndian<quint32>(bytes.constData() + 4);
    return static_cast<quint64>(bytes.size()) < length + 8 ? kCutShort : QString();
}

// An uncompressed BMP holds every row it declares.
QString CheckBmp(const QByteArray& bytes) {
    if (bytes.size() < 30) return kCutShort;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 header = qFromLittleEndian<quint32>(p + 14);
    if (header < 40) return {};  // OS/2 headers: left to the decoder
    if (bytes.size() < 54) return kCutShort;
    const quint64 offset = qFromLittleEndian<quint32>(p + 10);
    const qint64 width = qFromLittleEndian<qint32>(p + 18);
    const qint64 height = qFromLittleEndian<qint32>(p + 22);
    const quint32 bits = qFromLittleEndian<quint16>(p + 28);
    const quint32 compression = qFromLittleEndian<quint32>(p + 30);
    if (compression != 0 && compression != 3) return {};  // run-length data ends where its codes say
    if (width <= 0 || bits == 0 || bits > 32) return {};
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, so 4 words or 16 bytes.
    const quint64 row = ((static_cast<quint64>(width) * bits + 31) / 32) * 4;
    // A negative height means rows stored from the top down; their number is the same.
    const quint64 rows = static_cast<quint64>(height < 0 ? -height : height);
    return static_cast<quint64>(bytes.size()) < offset + row * rows ? kCutShort : QString();
}

}  // namespace

QString IncompleteFile(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return CheckPng(bytes);
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return CheckGif(bytes);
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return CheckWebp(bytes);
    if (bytes.startsWith("BM")) return CheckBmp(bytes);
    return {};
}

}  // namespace zt::photos

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dxgtool/Sheet.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "photos/Fit.h"
#include "text/Cp1251.h"

namespace zt::dxgtool {
namespace {

// The 8 x 8 board's tile as the game draws it, and the board's colour.
constexpr int kTileW = 66;
constexpr int kTileH = 46;
constexpr QRgb kBoard = 0xFF028242;
constexpr int kColumns = 8;
constexpr int kCellW = 100;
// The 24 pixels beyond the tile hold 4 above it and the caption: the tile covers y + 4 to y + 49
// of its cell, the 16-pixel caption y + 52 to y + 67, inside the 70.
constexpr int kCellH = kTileH + 24;

// Nearest neighbour as the game stretches: target pixel i of n takes source
// pixel floor((i + 0.5) * size / n). Key-coloured pixels of a transparent
// item show the board, as in play.
QImage AsDrawn(const pictures::TPictureCollectionItem& item) {
    QImage tile(kTileW, kTileH, QImage::Format_RGB32);
    // Must come before the pixel loop: a key-coloured pixel is skipped there, not written, so what
    // shows through is this fill.
    tile.fill(kBoard);
    // The picture must exist and not be empty, which WriteSheet checks before it calls; with a
    // width of 0 the loop would index an empty row.
    const pictures::Graphic& g = *item.Picture;
    const int w = g.Width(), h = g.Height();
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
    const std::uint32_t c = static_cast<std::uint32_t>(item.TransparentColor);
    // TransparentColor keeps red in its low byte, the pixels keep blue there, so the two are
    // swapped: 0x00302010 becomes 0x102030.
    const std::uint32_t key = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    for (int y = 0; y < kTileH; ++y) {
        // The formula in whole numbers, 64 bits wide so that the product cannot overflow. The last
        // row, 45, gives 91 * h / 92, which stays below h.
        const int sy = static_cast<int>((2LL * y + 1) * h / (2LL * kTileH));
        g.ToArgb32(0, sy, w, 1, row.data(), w);
        auto* dst = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < kTileW; ++x) {
            const std::uint32_t p = row[static_cast<std::size_t>((2LL * x + 1) * w / (2LL * kTileW))] & 0xFFFFFFu;
            // A colour with its top bit set matches no pixel, so such an item is drawn whole even
            // when marked transparent.
            if (!(item.Transparent && c < 0x80000000u && p == key)) dst[x] = 0xFF000000u | p;
        }
    }
    return tile;
}

}  // namespace

bool WriteSheet(const pictures::TPictureCollection& list, const std::string& path, std::ostream& err) {
    // With ec the check does not throw; a path that does not exist counts as no folder and goes on
    // to the open below.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        err << "error: cannot write " << path << ": it is a folder; give the sheet a file name, such as "
            << (std::filesystem::path(path) / "sheet.png").string() << "\n";
        return false;
    }
    // Rounds up: 8 items take one row, 9 take two. An empty list still gets one row, so the image
    // has a height.
    const int rows = std::max(1, (list.Count() + kColumns - 1) / kColumns);
    QImage sheet(kColumns * kCellW + 8, rows * kCellH + 8, QImage::Format_RGB32);
    sheet.fill(kBoard);
    QPainter p(&sheet);
    QFont font;
    font.setPixelSize(11);
    p.setFont(font);
    const QFontMetrics metrics(font);
    // Tiles are drawn up front because each is compared with the earlier ones; an item without a
    // drawable picture keeps a null image here.
    std::vector<QImage> drawn(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        if (list.Item(i).Picture && !list.Item(i).Picture->Empty())
            drawn[static_cast<std::size_t>(i)] = AsDrawn(list.Item(i));
    for (int i = 0; i < list.Count(); ++i) {
        const pictures::TPictureCollectionItem& item = list.Item(i);
        // A face players cannot tell from an earlier one says which, in yellow.
        int like = -1;
        // Stops at the first match, so the label names the lowest index that looks alike. An item
        // without a tile is not compared.
        for (int j = 0; j < i && like < 0 && !drawn[static_cast<std::size_t>(i)].isNull(); ++j)
            if (photos::LookDifference(drawn[static_cast<std::size_t>(i)], drawn[static_cast<std::size_t>(j)]) <
                photos::kAlikeBelow)
                like = j;
        // Item 10 falls in column 2 of row 1: x = 204, y = 74.
        const int x = 4 + (i % kColumns) * kCellW;
        const int y = 4 + (i / kColumns) * kCellH;
        const QRect tile(x + (kCellW - kTileW) / 2, y + 4, kTileW, kTileH);
        if (item.Picture && !item.Picture->Empty()) {
            p.drawImage(tile.topLeft(), drawn[static_cast<std::size_t>(i)]);
        } else {
            // An item the game cannot draw: an empty frame, crossed.
            p.setPen(QColor(255, 255, 255, 160));
            // A one-pixel pen draws the right and bottom edges just outside the rectangle; one
            // less each way keeps the frame within 66 x 46.
            p.drawRect(tile.adjusted(0, 0, -1, -1));
            p.drawLine(tile.topLeft(), tile.bottomRight());
            p.drawLine(tile.topRight(), tile.bottomLeft());
        }
        QString label = QString::number(i) + QLatin1Char(' ') + QString::fromStdString(text::Cp1251ToUtf8(item.Name()));
        if (like >= 0)
            label = QString::number(i) + QStringLiteral(" \u2248") + QString::number(like) + QLatin1Char(' ') +
                    QString::fromStdString(text::Cp1251ToUtf8(item.Name()));
        p.setPen(like >= 0 ? QColor(255, 230, 0) : QColor(Qt::white));
        p.drawText(QRect(x + 2, tile.bottom() + 3, kCellW - 4, 16), Qt::AlignHCenter | Qt::AlignTop,
                   metrics.elidedText(label, Qt::ElideRight, kCellW - 4));
    }
    // The painter has to let go of the sheet before it is encoded.
    p.end();

    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err << "error: cannot write " << path << ": " << file.errorString().toStdString() << "\n";
        return false;
    }
    QImageWriter writer(&file, "png");
    // QFile buffers its writes, so a full disk may show only at the flush.
    if (!writer.write(sheet) || !file.flush()) {
        err << "error: cannot write " << path << ": " << file.errorString().toStdString() << "\n";
        // Leaves no half-written PNG behind; the message is taken first.
        file.remove();
        return false;
    }
    return true;
}

}  // namespace zt::dxgtool

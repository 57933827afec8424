// SPDX-License-Identifier: GPL-3.0-or-later
// dxgtool_aliasing_sheet OUT.png
// Draws docs/dxgtool-aliasing.png: a zone plate and fine stripes reduced to
// the three board tile sizes by dxgtool's fitting, by Qt's smooth scaling and
// by plain sampling, and how the game then shows a 142 x 103 face on the
// smaller boards (it stretches by nearest neighbour).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

#include "photos/Fit.h"
#include "tools/dxgtool/GuiApplication.h"

namespace {

// Rings whose frequency grows outwards (at the corners a ring every 8 source
// pixels, three times finer than the 4 x 4 tile can hold), above a band of
// one-pixel stripes in both directions.
QImage TestPicture() {
    const int w = 2000, h = 1450;
    QImage image(w, h, QImage::Format_RGB32);
    const double k = M_PI * 0.125 / std::hypot(w / 2.0, 550.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int v;
            if (y < 1100) {
                const double dx = x - w / 2.0, dy = y - 550.0;
                v = static_cast<int>(127.5 + 127.5 * std::cos(k * (dx * dx + dy * dy)));
            } else {
                v = (x < w / 2 ? x : y) % 2 ? 255 : 0;
            }
            image.setPixel(x, y, qRgb(v, v, v));
        }
    return image;
}

QImage Nearest(const QImage& src, int width, int height) {
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.setPixel(x, y,
                         src.pixel(static_cast<int>((2LL * x + 1) * src.width() / (2LL * width)),
                                   static_cast<int>((2LL * y + 1) * src.height() / (2LL * height))));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dxgtool_aliasing_sheet OUT.png\n");
        return 2;
    }
    zt::dxgtool::EnsureGuiApplication();
    const QImage picture = TestPicture();
    const QSize sizes[] = {{142, 103}, {90, 65}, {66, 46}};
    const char* rows[] = {"dxgtool pack (area average)", "Qt smooth scaling", "sampling, no filter",
                          "game shows a 142 x 103 face"};
    const int labelW = 210, cellW = 160, cellH = 125;
    QImage sheet(labelW + 3 * cellW + 10, 30 + 4 * cellH, QImage::Format_RGB32);
    sheet.fill(0xFF028242u);
    QPainter p(&sheet);
    QFont font;
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    const char* boards[] = {"4 x 4: 142 x 103", "6 x 6: 90 x 65", "8 x 8: 66 x 46"};
    for (int c = 0; c < 3; ++c) p.drawText(QRect(labelW + c * cellW, 6, cellW, 20), Qt::AlignCenter, boards[c]);
    const QImage face = zt::photos::FitPicture(picture, {zt::photos::FitMode::Crop, sizes[0]});
    for (int r = 0; r < 4; ++r) {
        const int y = 30 + r * cellH;
        p.drawText(QRect(8, y, labelW - 12, cellH - 10), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, rows[r]);
        for (int c = 0; c < 3; ++c) {
            const QSize s = sizes[c];
            // Same crop for every row: the picture's centre at the tile's aspect.
            const double scale = std::max(static_cast<double>(s.width()) / picture.width(),
                                          static_cast<double>(s.height()) / picture.height());
            const QRect crop(static_cast<int>((picture.width() - s.width() / scale) / 2),
                             static_cast<int>((picture.height() - s.height() / scale) / 2),
                             static_cast<int>(s.width() / scale), static_cast<int>(s.height() / scale));
            QImage tile;
            if (r == 0)
                tile = zt::photos::FitPicture(picture, {zt::photos::FitMode::Crop, s});
            else if (r == 1)
                tile = picture.copy(crop).scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            else if (r == 2)
                tile = Nearest(picture.copy(crop), s.width(), s.height());
            else
                tile = Nearest(face, s.width(), s.height());
            p.drawImage(labelW + c * cellW + (cellW - s.width()) / 2, y + (cellH - 10 - s.height()) / 2, tile);
        }
    }
    p.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

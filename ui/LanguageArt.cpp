// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LanguageArt.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QResource>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "pictures/Graphic.h"

namespace zt::ui {
namespace {

constexpr int kScreenWidth = 640;

// A picture that holds its pixels as drawn.
class DrawnGraphic : public pictures::Graphic {
public:
    explicit DrawnGraphic(QImage image) : image_(std::move(image)) {}
    pictures::GraphicKind Kind() const override { return pictures::GraphicKind::Dib; }
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    void ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const override {
        for (int row = 0; row < h; ++row) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y + row));
            // Opaque, as the pictures it replaces.
            for (int col = 0; col < w; ++col) dst[row * dstStride + col] = line[x + col] | 0xFF000000u;
        }
    }

private:
    QImage image_;
};

QImage ImageOf(const pictures::Graphic& picture) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    picture.ToArgb32(0, 0, picture.Width(), picture.Height(), reinterpret_cast<std::uint32_t*>(image.bits()),
                     image.bytesPerLine() / 4);
    return image;
}

// The words of the picture named name ("Game logo", "Game over@2x"), or an
// empty picture when the program has none for it.
QPicture WordsFor(const std::string& name, Language language) {
    std::string base = name;
    if (base.ends_with("@2x")) base.resize(base.size() - 3);
    if (base != "Game logo" && base != "Game over") return QPicture();
    const std::string_view code = LanguageCode(language);
    const QResource resource(
        QStringLiteral(":/art/%1/%2.words")
            .arg(QString::fromLatin1(code.data(), qsizetype(code.size())), QString::fromStdString(base)));
    if (!resource.isValid()) return QPicture();
    const QByteArray bytes = resource.uncompressedData();
    QPicture words;
    words.setData(bytes.constData(), static_cast<uint>(bytes.size()));
    return words;
}

}  // namespace

void WordlessTwice(pictures::TPictureCollection& twice, const pictures::TPictureCollection& russian,
                   const pictures::TPictureCollection& plain) {
    if (twice.Count() != 1 || russian.Count() != 1 || plain.Count() != 1) return;
    pictures::TPictureCollectionItem& item = twice.Item(0);
    const pictures::Graphic* r = russian.Item(0).Picture.get();
    const pictures::Graphic* w = plain.Item(0).Picture.get();
    if (!item.Picture || !r || !w) return;
    QImage big = ImageOf(*item.Picture);
    const QImage ru = ImageOf(*r), bare = ImageOf(*w);
    if (ru.size() != bare.size() || big.size() != ru.size() * 2) return;
    // One pixel around what differs too: the larger picture's words reach a
    // little past the smaller's.
    for (int y = 0; y < ru.height(); ++y) {
        for (int x = 0; x < ru.width(); ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < ru.width() && ny < ru.height() &&
                           ru.pixel(nx, ny) != bare.pixel(nx, ny);
                }
            if (!near) continue;
            // Between this pixel and its neighbours, as a smooth enlargement would have it.
            for (int sy = 0; sy < 2; ++sy)
                for (int sx = 0; sx < 2; ++sx) {
                    const int ox = std::clamp(x + (sx == 0 ? -1 : 1), 0, ru.width() - 1);
                    const int oy = std::clamp(y + (sy == 0 ? -1 : 1), 0, ru.height() - 1);
                    const QRgb c = bare.pixel(x, y), h = bare.pixel(ox, y), v = bare.pixel(x, oy),
                               d = bare.pixel(ox, oy);
                    const auto mix = [&](int (*channel)(QRgb)) {
                        return (9 * channel(c) + 3 * channel(h) + 3 * channel(v) + channel(d) + 8) / 16;
                    };
                    big.setPixel(2 * x + sx, 2 * y + sy, qRgb(mix(qRed), mix(qGreen), mix(qBlue)));
                }
        }
    }
    item.Picture = std::make_unique<DrawnGraphic>(std::move(big));
}

void DrawLanguageWords(pictures::TPictureCollection& list, Language language) {
    if (language == Language::Russian) return;
    for (int i = 0; i < list.Count(); ++i) {
        pictures::TPictureCollectionItem& item = list.Item(i);
        if (!item.Picture || item.Picture->Empty()) continue;
        const QPicture words = WordsFor(item.Name(), language);
        if (words.isNull()) continue;
        QImage image = ImageOf(*item.Picture);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const double scale = double(image.width()) / kScreenWidth;
            painter.scale(scale, scale);
            painter.drawPicture(0, 0, words);
        }
        item.Picture = std::make_unique<DrawnGraphic>(std::move(image));
    }
}

}  // namespace zt::ui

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
#include <vector>

#include "pictures/Graphic.h"

namespace zt::ui {
namespace {

// Prepares pictures whose lettering depends on the language. Each picture is copied out through
// ToArgb32 into a QImage, changed there, and put back into its collection item as a DrawnGraphic.
// WordlessTwice makes a clean ground out of a double-size picture that still carries Russian
// words, and DrawLanguageWords paints recorded words on such a ground; for double-size pictures
// the first has to run before the second, or both sets of words would show.
constexpr int kScreenWidth = 640;

// A picture that holds its pixels as drawn.
class DrawnGraphic : public pictures::Graphic {
public:
    // The image must have 32 bits per pixel, because ToArgb32 reads its lines as 32-bit values.
    explicit DrawnGraphic(QImage image) : image_(std::move(image)) {}
    pictures::GraphicKind Kind() const override { return pictures::GraphicKind::Dib; }
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    // The rectangle has to lie inside the picture, as nothing is clipped here. dstStride counts
    // pixels, not bytes.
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
    // bytesPerLine counts bytes and the stride counts pixels of four bytes, hence the division.
    picture.ToArgb32(0, 0, picture.Width(), picture.Height(), reinterpret_cast<std::uint32_t*>(image.bits()),
                     image.bytesPerLine() / 4);
    return image;
}

// The words of the picture named name ("Game logo", "Game over@2x"), or an
// empty picture when the program has none for it.
QPicture WordsFor(const std::string& name, Language language) {
    std::string base = name;
    // "Game over@2x" loses its last three characters and shares the words of "Game over", which
    // are scaled when drawn.
    if (base.ends_with("@2x")) base.resize(base.size() - 3);
    if (base != "Game logo" && base != "Game over") return QPicture();
    const std::string_view code = LanguageCode(language);
    const QResource resource(
        QStringLiteral(":/art/%1/%2.words")
            .arg(QString::fromLatin1(code.data(), qsizetype(code.size())), QString::fromStdString(base)));
    if (!resource.isValid()) return QPicture();
    const QByteArray bytes = resource.uncompressedData();
    QPicture words;
    // setData copies the bytes, so the picture outlives this local array.
    words.setData(bytes.constData(), static_cast<uint>(bytes.size()));
    return words;
}

}  // namespace

void WordlessTwice(pictures::TPictureCollection& twice, const pictures::TPictureCollection& russian,
                   const pictures::TPictureCollection& plain) {
    // Each early return leaves twice as it was, with its Russian words.
    if (twice.Count() != 1 || russian.Count() != 1 || plain.Count() != 1) return;
    pictures::TPictureCollectionItem& item = twice.Item(0);
    const pictures::Graphic* r = russian.Item(0).Picture.get();
    const pictures::Graphic* p = plain.Item(0).Picture.get();
    if (!item.Picture || !r || !p) return;
    QImage big = ImageOf(*item.Picture);
    const QImage ru = ImageOf(*r), bare = ImageOf(*p);
    // The larger picture has to be exactly double, such as 1280 x 960 for 640 x 480, for each
    // small pixel to own a block of 2 x 2.
    if (ru.size() != bare.size() || big.size() != ru.size() * 2) return;
    const int w = ru.width(), h = ru.height();
    // Where the two differ, and one pixel around: the larger picture's words
    // reach a little past the smaller's.
    std::vector<std::uint8_t> differs(std::size_t(w) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ru.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(bare.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (a[x] == b[x]) continue;
            // Marks the 3 x 3 block around the pixel, cut off at the borders: a difference at (0,
            // 0) marks columns 0 and 1 of rows 0 and 1.
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
                    differs[std::size_t(ny) * std::size_t(w) + std::size_t(nx)] = 1;
        }
    }
    const auto channel = [](QRgb c, int shift) { return int((c >> shift) & 0xFF); };
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bare.constScanLine(y));
        for (int sy = 0; sy < 2; ++sy) {
            // The upper half of the block leans on the row above, the lower half on the row below.
            // At the top and bottom edges the clamp makes the row its own neighbour.
            const auto* other =
                reinterpret_cast<const QRgb*>(bare.constScanLine(std::clamp(y + (sy ? 1 : -1), 0, h - 1)));
            auto* out = reinterpret_cast<QRgb*>(big.scanLine(2 * y + sy));
            for (int x = 0; x < w; ++x) {
                // Unmarked pixels keep the finer detail of the larger picture.
                if (!differs[std::size_t(y) * std::size_t(w) + std::size_t(x)]) continue;
                for (int sx = 0; sx < 2; ++sx) {
                    // Between this pixel and its neighbours, as a smooth enlargement has it.
                    const int ox = std::clamp(x + (sx ? 1 : -1), 0, w - 1);
                    const QRgb c = row[x], hz = row[ox], v = other[x], d = other[ox];
                    QRgb mixed = 0xFF000000u;
                    for (const int shift : {16, 8, 0}) {
                        // The weights are 3/4 and 1/4 in each direction, multiplied: 9, 3, 3 and 1
                        // sixteenths, with 8 added to round. A pixel of 200 among neighbours of
                        // 100 gives 2508 / 16 = 156. The result cannot pass 255, so no channel
                        // spills into the next.
                        const int m = (9 * channel(c, shift) + 3 * channel(hz, shift) + 3 * channel(v, shift) +
                                       channel(d, shift) + 8) /
                                      16;
                        mixed |= QRgb(m) << shift;
                    }
                    out[2 * x + sx] = mixed;
                }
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
        // Any name but the two known ones, or a language without recorded words, yields a null
        // picture, and the item is left alone.
        const QPicture words = WordsFor(item.Name(), language);
        if (words.isNull()) continue;
        QImage image = ImageOf(*item.Picture);
        {
            // The painter has its own scope so that it has finished with the image before the
            // image is moved away.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // The words are recorded for a width of 640, so a picture 1280 wide gets a factor of
            // 2, applied to both axes.
            const double scale = double(image.width()) / kScreenWidth;
            painter.scale(scale, scale);
            painter.drawPicture(0, 0, words);
        }
        item.Picture = std::make_unique<DrawnGraphic>(std::move(image));
    }
}

}  // namespace zt::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LanguageArt.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QResource>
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paint.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <stdexcept>

namespace zt::artgen {

namespace {

// Provides drawing helpers: loading fonts, turning text into outlines, and painting felt,
// lettering and panels. A family name from LoadFonts goes into MakeFont, the font into TextPath or
// CentredText, and the resulting outline can be resized by FitPath and coloured by PaintLettering.
// The fonts are registered once and shared for the rest of the run; Qt needs a QGuiApplication to
// exist before that. The painting functions hand the painter back in the state they received it.
QString Register(const QString& file) {
    const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + file;
    const int id = QFontDatabase::addApplicationFont(path);
    // A negative id means the file could not be loaded. It becomes an empty list, so one check
    // covers both that and a file without families.
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        throw std::runtime_error("cannot load font " + path.toStdString() + " (Debian package fonts-dejavu-core)");
    }
    return families.front();
}

}  // namespace

const Fonts& LoadFonts() {
    // Registration runs on the first call only. If it throws, the static stays uninitialised and
    // the next call tries again.
    static const Fonts fonts = [] {
        Fonts f;
        f.sans = Register(QStringLiteral("DejaVuSans.ttf"));
        f.sansBold = Register(QStringLiteral("DejaVuSans-Bold.ttf"));
        f.serifBold = Register(QStringLiteral("DejaVuSerif-Bold.ttf"));
        return f;
    }();
    return fonts;
}

QFont MakeFont(const QString& family, double pixelSize, bool bold) {
    QFont font(family);
    // The fraction is cut off, so 23.9 gives 23; sizes below 1 become 0, which Qt does not accept.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Keeps Qt from borrowing missing glyphs from other installed fonts, which would make the
    // result depend on the machine.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QPainterPath TextPath(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath FitPath(const QPainterPath& path, const QRectF& box) {
    const QRectF b = path.boundingRect();
    // Text without ink, such as a space, has no extent to divide by and comes back unchanged.
    if (b.isEmpty()) return path;
    // The smaller ratio keeps the proportions: a 200 x 50 path in a 100 x 100 box gets min(0.5, 2)
    // = 0.5 and becomes 100 x 25.
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

void PaintFelt(QPainter& p, const QRectF& area, QPointF light, double lightRadius) {
    QRadialGradient g(light, lightRadius);
    g.setColorAt(0.0, QColor(22, 168, 92));
    g.setColorAt(0.55, kBoardGreen);
    g.setColorAt(1.0, QColor(0, 84, 40));
    p.fillRect(area, g);

    // Grain: a fixed seed keeps every build's pictures byte-identical.
    QRandomGenerator rng(20261215);
    p.save();
    p.setPen(Qt::NoPen);
    // One dot per nine square units, so a 90 x 100 area gets 1000.
    const int dots = static_cast<int>(area.width() * area.height() / 9);
    for (int i = 0; i < dots; ++i) {
        // Each dot takes three draws in a fixed order: x, y, shade. Adding or reordering draws
        // changes the whole grain.
        const double x = area.left() + rng.bounded(area.width());
        const double y = area.top() + rng.bounded(area.height());
        const bool pale = rng.bounded(2) == 0;
        p.setBrush(pale ? QColor(255, 255, 255, 10) : QColor(0, 0, 0, 14));
        p.drawRect(QRectF(x, y, 1.0, 1.0));
    }
    p.restore();
}

void PaintLettering(QPainter& p, const QPainterPath& path, const LetterStyle& style) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b = path.boundingRect();

    // Soft shadow: a few widened copies, fainter as they grow. The painter
    // moves, not the path: words recorded as outlines then hold each path once.
    p.translate(style.shadowOffset, style.shadowOffset);
    // Widest first, so the narrower copies pile up near the letters. With the default style the
    // widths are 13.5, 11 and 8.5 and the alphas 27, 36 and 55.
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(QColor(0, 0, 0, style.shadowAlpha / (i + 1)), style.rimWidth + 2.5 * i, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 0, style.shadowAlpha / (i + 1)));
        p.drawPath(path);
    }
    p.translate(-style.shadowOffset, -style.shadowOffset);

    // The stroke is centred on the outline and the fill then covers its inner half, so about half
    // of rimWidth stays visible.
    p.setPen(QPen(style.rim, style.rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.0, style.top);
    // The two close stops at 0.48 and 0.52 make a quick change of colour across the middle.
    g.setColorAt(0.48, style.top.darker(104));
    g.setColorAt(0.52, style.bottom.lighter(112));
    g.setColorAt(1.0, style.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);

    // A thin highlight along the top edge of the letters.
    p.setClipPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 120), style.rimWidth * 0.35));
    p.setBrush(Qt::NoBrush);
    // The clip set above does not move with the painter. The shifted stroke therefore shows just
    // inside upper edges, while at lower edges it falls outside the letters and is cut off.
    p.translate(0, style.rimWidth * 0.35);
    p.drawPath(path);
    p.restore();
}

QPainterPath CentredText(const QString& text, const QFont& font, double cx, double baseline) {
    QPainterPath path = TextPath(text, font);
    const QRectF b = path.boundingRect();
    // Centres the visible ink rather than the advance width. The outline already has its baseline
    // at y = 0, so moving it by baseline is enough.
    return path.translated(cx - b.center().x(), baseline);
}

void PaintBand(QPainter& p, const QRectF& r, int alpha) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 236, 150, alpha / 2), 1.5));
    p.setBrush(QColor(0, 36, 16, alpha));
    // A radius of half the height makes the ends semicircles.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.restore();
}

void SavePng(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace zt::artgen

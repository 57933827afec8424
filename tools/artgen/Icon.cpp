// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTransform>

namespace zt::artgen {

namespace {

// Everything in a 256 x 256 design space.
struct Card {
    // x and y give the upper-left corner before rotation. The angle is in degrees and turns the
    // card about its own centre, clockwise when positive because y grows downwards.
    double x, y, w, h, radius, angle;
};
// Drawn first, so the front card covers part of it. Its centre is (16 + 180 / 2, 26 + 132 / 2) =
// (106, 92).
const Card kBack{16, 26, 180, 132, 16, -9};
const Card kFront{60, 100, 180, 132, 16, 7};
const char* const kBackFill = "#1c3468";
const char* const kBackEdge = "#0a1430";
const char* const kFrame = "#f0e2b8";
const char* const kFrontFill = "#fffaf0";
const char* const kFrontEdge = "#96784f";
const char* const kHeartFill = "#d0202c";
const char* const kHeartEdge = "#50080c";

QPointF Centre(const Card& c) { return {c.x + c.w / 2, c.y + c.h / 2}; }

// Heart in the front card's frame, as cubic segments from its bottom point.
struct Cubic {
    QPointF c1, c2, end;
};
// The start must equal the end of the last segment, or closing the path would add a straight edge.
// The control points mirror each other about x = 150, the front card's centre: 88 and 212 both lie
// 62 away.
const QPointF kHeartStart(150, 208);
const Cubic kHeart[] = {
    {{88, 166}, {104, 100}, {150, 132}},
    {{196, 100}, {212, 166}, {150, 208}},
};

QPainterPath HeartPath() {
    QPainterPath path(kHeartStart);
    for (const Cubic& c : kHeart) path.cubicTo(c.c1, c.c2, c.end);
    // Makes the bottom point a proper join; without it the stroke would have two loose ends there.
    path.closeSubpath();
    return path;
}

// Six significant digits, with a decimal point whatever the locale, as SVG requires.
QString Num(double v) { return QString::number(v, 'g', 6); }

}  // namespace

// The size must be positive, since it is a divisor below. The painter is scaled once, so all
// drawing stays in design units and a pen of width w comes out w * size / 256 pixels wide.
QImage RenderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the area around the cards must be cleared
    // explicitly.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    // Below 32 pixels the thin frame only muddies the picture.
    const bool detail = size >= 32;
    // Keep edges at least about one device pixel wide.
    const double minPen = 256.0 / size;

    auto rotateAbout = [&](const Card& c) {
        // Painter transforms apply to the shape in reverse order: its centre moves to the origin,
        // it turns, and it moves back. The caller must save and restore around this, or the second
        // card would inherit the first one's rotation.
        p.translate(Centre(c));
        p.rotate(c.angle);
        p.translate(-Centre(c));
    };

    p.save();
    rotateAbout(kBack);
    // At size 16 minPen is 16 units, exactly one pixel; from size 64 upwards the design width of 4
    // wins.
    p.setPen(QPen(QColor(kBackEdge), std::max(4.0, minPen)));
    p.setBrush(QColor(kBackFill));
    p.drawRoundedRect(QRectF(kBack.x, kBack.y, kBack.w, kBack.h), kBack.radius, kBack.radius);
    if (detail) {
        p.setPen(QPen(QColor(kFrame), 5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(kBack.x + 12, kBack.y + 12, kBack.w - 24, kBack.h - 24), 8, 8);
    }
    p.restore();

    p.save();
    rotateAbout(kFront);
    p.setPen(QPen(QColor(kFrontEdge), std::max(4.0, minPen)));
    p.setBrush(QColor(kFrontFill));
    p.drawRoundedRect(QRectF(kFront.x, kFront.y, kFront.w, kFront.h), kFront.radius, kFront.radius);
    // Still inside the front card's rotation, so the heart tilts with the card.
    p.setPen(QPen(QColor(kHeartEdge), std::max(5.0, minPen), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(kHeartFill));
    p.drawPath(HeartPath());
    p.restore();
    return image;
}

// Writes the same shapes in the same back-to-front order as RenderIcon, but with fixed stroke
// widths and always with the inner frame, since an SVG has no pixel size to adapt to.
QByteArray IconSvg() {
    auto rotate = [](const Card& c) {
        // The very matrix QPainter draws with, so the SVG and the PNGs agree.
        QTransform t;
        t.translate(Centre(c).x(), Centre(c).y());
        t.rotate(c.angle);
        t.translate(-Centre(c).x(), -Centre(c).y());
        // SVG reads matrix(a b c d e f) as x' = ax + cy + e and y' = bx + dy + f, which is this
        // order of QTransform's elements.
        return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
            .arg(Num(t.m11()), Num(t.m12()), Num(t.m21()), Num(t.m22()), Num(t.dx()), Num(t.dy()));
    };
    auto rect = [](const Card& c, double inset, double radius, const QString& attrs) {
        // The inset is taken from both sides: 12 on the 180 x 132 back card leaves 156 x 108.
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>")
            .arg(Num(c.x + inset), Num(c.y + inset), Num(c.w - 2 * inset), Num(c.h - 2 * inset), Num(radius), attrs);
    };
    QString heart = QStringLiteral("M%1 %2").arg(Num(kHeartStart.x()), Num(kHeartStart.y()));
    for (const Cubic& c : kHeart) {
        heart += QStringLiteral(" C%1 %2 %3 %4 %5 %6")
                     .arg(Num(c.c1.x()), Num(c.c1.y()), Num(c.c2.x()), Num(c.c2.y()), Num(c.end.x()), Num(c.end.y()));
    }
    heart += QStringLiteral(" Z");

    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n");
    svg += QStringLiteral("  <title>Zantrope</title>\n");
    svg += QStringLiteral("  <g transform=\"%1\">\n").arg(rotate(kBack));
    svg += QStringLiteral("    ") +
           rect(kBack, 0, kBack.radius,
                QStringLiteral("fill=\"%1\" stroke=\"%2\" stroke-width=\"4\"").arg(kBackFill, kBackEdge)) +
           "\n";
    svg += QStringLiteral("    ") +
           rect(kBack, 12, 8, QStringLiteral("fill=\"none\" stroke=\"%1\" stroke-width=\"5\"").arg(kFrame)) + "\n";
    svg += QStringLiteral("  </g>\n");
    svg += QStringLiteral("  <g transform=\"%1\">\n").arg(rotate(kFront));
    svg += QStringLiteral("    ") +
           rect(kFront, 0, kFront.radius,
                QStringLiteral("fill=\"%1\" stroke=\"%2\" stroke-width=\"4\"").arg(kFrontFill, kFrontEdge)) +
           "\n";
    svg +=
        QStringLiteral("    <path d=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"5\" stroke-linejoin=\"round\"/>\n")
            .arg(heart, kHeartFill, kHeartEdge);
    svg += QStringLiteral("  </g>\n</svg>\n");
    return svg.toUtf8();
}

}  // namespace zt::artgen

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tiles.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRawFont>
#include <array>
#include <stdexcept>

namespace zt::artgen {

namespace {

// Hues dark enough to stand out on the ivory card; each face also has a
// shape of its own, so no face depends on its colour to be told apart.
const std::array<QColor, 10> kHues = {
    QColor(204, 32, 44),   // 0 red
    QColor(226, 108, 10),  // 1 orange
    QColor(190, 146, 0),   // 2 ochre
    QColor(34, 142, 52),   // 3 green
    QColor(0, 128, 142),   // 4 teal
    QColor(32, 84, 204),   // 5 blue
    QColor(122, 52, 176),  // 6 purple
    QColor(206, 44, 146),  // 7 magenta
    QColor(128, 72, 28),   // 8 brown
    QColor(48, 52, 66),    // 9 charcoal
};

// Shapes DejaVu Sans has no symbol for, drawn in any units (they are fitted
// to the symbol box like the glyphs).
QPainterPath FishPath() {
    // Two curves from nose to tail and back. Control points at 34 give a half-height of 25.5, as
    // such a curve reaches three quarters of the way, so the tail at 28 stands out a little beyond
    // the body.
    QPainterPath body;
    body.moveTo(0, 0);
    body.cubicTo(22, -34, 74, -34, 100, 0);
    body.cubicTo(74, 34, 22, 34, 0, 0);
    QPainterPath tail;
    // The tail starts at 14, inside the body, so that the union joins them without a seam.
    tail.moveTo(14, 0);
    tail.lineTo(-26, -28);
    tail.lineTo(-16, 0);
    tail.lineTo(-26, 28);
    tail.closeSubpath();
    QPainterPath eye;
    eye.addEllipse(QPointF(76, -6), 6, 6);
    // The eye is cut out last and is a real hole, through which the card shows.
    return body.united(tail).subtracted(eye);
}

QPainterPath KeyPath() {
    QPainterPath bow;
    bow.addEllipse(QPointF(0, 0), 30, 30);
    QPainterPath blade;
    blade.addRect(QRectF(22, -9, 92, 18));
    blade.addRect(QRectF(80, 5, 13, 26));
    blade.addRect(QRectF(99, 5, 13, 19));
    QPainterPath hole;
    // Set 4 to the left of the bow's centre, the hole leaves a ring 13 thick on the outer side and
    // 21 towards the blade.
    hole.addEllipse(QPointF(-4, 0), 13, 13);
    return bow.united(blade).subtracted(hole);
}

// One row of the face table. PaintFace looks at draw first and reads glyph only when draw is null,
// so a row with glyph 0 must name a function.
struct Face {
    char32_t glyph;    // a symbol of DejaVu Sans, or 0 when draw gives the shape
    const char* name;  // UTF-8; a word the player knows, read out by screen readers
    // Index into kHues, 0 to 9, used there without a check.
    int hue;
    double scale;  // share of the symbol box the glyph fills
    // Null by default, so rows with a symbol can leave it out.
    QPainterPath (*draw)() = nullptr;
};

// Chosen for bold, different outlines at 66 x 46; near-twins (outlined and
// filled variants, one and two notes, the two florettes) are left out.
const Face kFaces[] = {
    {U'\u2660', "пика", 9, 1.0},
    {U'\u2665', "сердце", 0, 1.0},
    {U'\u2663', "трефа", 3, 1.0},
    {U'\u2666', "ромб", 1, 1.0},
    {U'\u265A', "король", 6, 1.0},
    {U'\u265B', "ферзь", 7, 1.0},
    {U'\u265C', "ладья", 8, 1.0},
    {U'\u265D', "слон", 5, 1.0},
    {U'\u265E', "конь", 4, 1.0},
    {U'\u265F', "пешка", 2, 1.0},
    {U'\u2600', "солнце", 1, 1.0},
    {U'\u2601', "облако", 5, 1.0},
    {U'\u2602', "зонт", 7, 1.0},
    {U'\u2646', "трезубец", 4, 1.0},
    {U'\u2B0C', "двойная стрелка", 6, 1.0},
    {U'\u2605', "звезда", 2, 1.0},
    {U'\u260E', "телефон", 0, 1.0},
    {U'\u2615', "чашка кофе", 8, 1.0},
    {U'\u26AD', "кольца", 2, 1.0},
    {U'\u261B', "указующая рука", 9, 1.0},
    {U'\u2622', "радиация", 2, 1.0},
    {U'\u2623', "биоугроза", 3, 1.0},
    {U'\u262F', "инь-ян", 9, 1.0},
    {U'\u263B', "улыбка", 1, 1.0},
    {U'\u263E', "луна", 5, 1.0},
    {U'\u266B', "ноты", 6, 1.0},
    {U'\u267B', "переработка", 3, 1.0},
    {U'\u2691', "флаг", 0, 1.0},
    {U'\u2693', "якорь", 5, 1.0},
    {U'\u2694', "мечи", 9, 1.0},
    {U'\u2696', "весы", 8, 1.0},
    {U'\u2698', "цветок", 7, 1.0},
    {U'\u2699', "шестерёнка", 4, 1.0},
    {U'\u269B', "атом", 6, 1.0},
    {U'\u269C', "лилия", 5, 1.0},
    {U'\u26A0', "знак внимания", 1, 1.0},
    {U'\u26A1', "молния", 2, 1.0},
    {U'\u2702', "ножницы", 0, 1.0},
    {U'\u2708', "самолёт", 5, 1.0},
    {U'\u2709', "конверт", 8, 1.0},
    {U'\u270C', "знак победы", 1, 1.0},
    {U'\u270D', "пишущая рука", 4, 1.0},
    {U'\u270E', "карандаш", 7, 1.0},
    {U'\u2714', "галочка", 3, 1.0},
    {U'\u2716', "крестик", 0, 1.0},
    {U'\u271A', "плюс", 5, 1.0},
    {0, "рыба", 7, 1.0, FishPath},
    {U'\u2726', "искра", 4, 1.0},
    {U'\u272A', "медаль", 0, 1.0},
    {U'\u2731', "звёздочка", 6, 1.0},
    {U'\u273F', "ромашка", 3, 1.0},
    {U'\u2744', "снежинка", 5, 1.0},
    {0, "ключ", 2, 1.0, KeyPath},
    {U'\u2766', "листок", 7, 1.0},
    {U'\u27A4', "стрелка", 9, 1.0},
    {U'\u27B2', "стрелка в круге", 1, 1.0},
    {U'\u2318', "петля", 4, 1.0},
    {U'\u2302', "домик", 8, 1.0},
    {U'\u2328', "клавиатура", 9, 1.0},
    {U'\u2692', "кирка и молот", 1, 1.0},
    {U'\u2712', "перо", 6, 1.0},
    {U'\u2624', "жезл", 2, 1.0},
    {U'\u2668', "горячий источник", 0, 1.0},
    {U'\u29D3', "галстук-бабочка", 5, 1.0},
    {U'\u26C2', "шашка", 9, 1.0},
    {U'\u2684', "кубик", 0, 1.0},
    {U'\u267E', "бесконечность", 3, 1.0},
    {U'\u25CE', "мишень", 7, 1.0},
    {U'\u2B22', "шестиугольник", 2, 1.0},
    {U'\u2652', "волны", 4, 1.0},
    {U'\u25D0', "полукруг", 6, 1.0},
    {U'\u2630', "три черты", 8, 1.0},
};

// Taken from the table itself, so a new row counts at once. A face's number is its position in the
// table: inserting a row in the middle renumbers those after it.
constexpr int kFaceCount = static_cast<int>(sizeof kFaces / sizeof kFaces[0]);

QPainterPath CardPath(const QRectF& r) {
    // PaintLyingTile clips to a card of the same proportions, so a change of radius has to be made
    // there as well.
    const double radius = r.height() * 0.10;
    QPainterPath path;
    path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return path;
}

// Corners show the board, so a tile looks rounded on the green board while
// the picture itself stays opaque.
void PaintCardBase(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, const QColor& edge) {
    // Fills the whole rectangle, corners included. RenderFace and RenderBack rely on this, as
    // their new images start with undefined pixels.
    p.fillRect(r, kBoardGreen);
    const QPainterPath card = CardPath(r);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    // The edge is 2 percent of the height but at least one pixel: 2 at a height of 100, and 1
    // instead of 0.8 at a height of 40.
    p.setPen(QPen(edge, std::max(1.0, r.height() * 0.02)));
    p.setBrush(g);
    p.drawPath(card);
}

}  // namespace

int FaceCount() { return kFaceCount; }

QString FaceName(int i) {
    if (i < 0 || i >= kFaceCount) throw std::out_of_range("face index");
    return QString::fromUtf8(kFaces[i].name);
}

void PaintFace(QPainter& p, const QRectF& rect, int i) {
    // Checked before the painter's state is saved, so a bad index leaves the painter as it was.
    if (i < 0 || i >= kFaceCount) throw std::out_of_range("face index");
    const Face& face = kFaces[i];
    // Line widths, insets and offsets below are multiplied by u, so a picture of twice the height
    // has the same look with everything doubled.
    const double u = rect.height() / kTileHeight;  // 1 at the drawing size

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    PaintCardBase(p, rect, QColor(255, 252, 240), QColor(238, 228, 200), QColor(150, 124, 80));
    p.setPen(QPen(QColor(214, 190, 140), 1.2 * u));
    p.setBrush(Qt::NoBrush);
    const double inset = 5 * u;
    p.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), 7 * u, 7 * u);

    // The symbol gets 74 percent of the width and 78 percent of the height, centred: 59.2 x 78 on
    // a card of 80 x 100 at scale 1.
    const QSizeF boxSize(rect.width() * 0.74 * face.scale, rect.height() * 0.78 * face.scale);
    const QRectF box(rect.center() - QPointF(boxSize.width() / 2, boxSize.height() / 2), boxSize);
    QPainterPath shape;
    if (face.draw) {
        shape = face.draw();
    } else {
        const QFont font = MakeFont(LoadFonts().sans, 200);
        // Asks the font itself, because text drawing would quietly take a missing symbol from
        // another font. Stopping here names the face concerned.
        if (!QRawFont::fromFont(font).supportsCharacter(static_cast<uint>(face.glyph))) {
            throw std::runtime_error(std::string("DejaVu Sans lacks the symbol of ") + face.name);
        }
        // The length of 1 is needed, as a single char32_t has no terminator after it.
        shape = TextPath(QString::fromUcs4(&face.glyph, 1), font);
    }
    const QPainterPath glyph = FitPath(shape, box);

    const QColor hue = kHues[static_cast<size_t>(face.hue)];
    // Divides the brightness by 2.6, so the rim stays in the hue of the face: a strongest channel
    // of 204 drops to about 78.
    const QColor rim = hue.darker(260);
    const QPen roundPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The symbol is painted three times, shadow, rim and body, each covering part of the one
    // before, so the order matters. Round joins keep sharp corners from growing spikes under the
    // wide pens.
    QPen shadow = roundPen;
    shadow.setColor(QColor(60, 40, 10, 70));
    shadow.setWidthF(5.0 * u);
    p.setPen(shadow);
    p.setBrush(shadow.color());
    p.drawPath(glyph.translated(2.2 * u, 2.4 * u));

    QPen outline = roundPen;
    outline.setColor(rim);
    // Half of a pen's width falls outside the outline. The rim reaches 2.25 u out and the body
    // drawn over it 0.6 u, which leaves 1.65 u of dark edge in view.
    outline.setWidthF(4.5 * u);
    p.setPen(outline);
    p.setBrush(rim);
    p.drawPath(glyph);

    // The gradient spans the symbol's own bounds and not the box, so a flat shape such as an arrow
    // still runs from light to dark.
    const QRectF gb = glyph.boundingRect();
    QLinearGradient fill(gb.topLeft(), gb.bottomLeft());
    fill.setColorAt(0.0, hue.lighter(135));
    fill.setColorAt(0.6, hue);
    fill.setColorAt(1.0, hue.darker(112));
    QPen body = roundPen;
    // The pen has the same gradient as the fill, so it thickens thin strokes without showing as a
    // line.
    body.setBrush(fill);
    body.setWidthF(1.2 * u);
    p.setPen(body);
    p.setBrush(fill);
    p.drawPath(glyph);
    p.restore();
}

void PaintBack(QPainter& p, const QRectF& rect) {
    const double u = rect.height() / kTileHeight;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    PaintCardBase(p, rect, QColor(44, 74, 140), QColor(22, 42, 92), QColor(10, 20, 48));

    // Ivory frame, then a fine lattice inside it.
    const double inset = 6 * u;
    const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    p.setPen(QPen(QColor(240, 226, 184), 2.2 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner, 6 * u, 6 * u);

    // A second save, so that the clip for the lattice is gone before the medallion is painted.
    p.save();
    QPainterPath clip;
    // The frame's pen reaches 1.1 u inwards, so a clip 2 u inside keeps the lattice 0.9 u clear of
    // it.
    clip.addRoundedRect(inner.adjusted(2 * u, 2 * u, -2 * u, -2 * u), 5 * u, 5 * u);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(246, 196, 64, 80), 1.2 * u));
    const double step = 13 * u;
    // Each pass draws two crossing diagonals that move as far sideways as they drop, that is at 45
    // degrees. Starting a full height left of the frame makes the lines that enter through its
    // left side complete; the clip removes the excess.
    for (double x = inner.left() - inner.height(); x < inner.right() + inner.height(); x += step) {
        p.drawLine(QPointF(x, inner.top()), QPointF(x + inner.height(), inner.bottom()));
        p.drawLine(QPointF(x, inner.bottom()), QPointF(x + inner.height(), inner.top()));
    }
    p.restore();

    // Medallion with the game's initial: a back should never pass for a face.
    const QRectF oval(rect.center() - QPointF(26 * u, 26 * u), QSizeF(52 * u, 52 * u));
    QLinearGradient g(oval.topLeft(), oval.bottomLeft());
    g.setColorAt(0.0, QColor(255, 236, 150));
    g.setColorAt(1.0, QColor(214, 150, 30));
    p.setPen(QPen(QColor(10, 20, 48), 2.0 * u));
    p.setBrush(g);
    p.drawEllipse(oval);
    // The insets leave the letter a box of 22 u x 26 u within the 52 u medallion.
    const QPainterPath z = FitPath(TextPath(QStringLiteral("Z"), MakeFont(LoadFonts().serifBold, 200)),
                                   oval.adjusted(15 * u, 13 * u, -15 * u, -13 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 42, 92));
    p.drawPath(z);
    p.restore();
}

// Any size will do, as the drawing scales with the height; an index out of range throws from
// PaintFace.
QImage RenderFace(int i, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    PaintFace(p, QRectF(0, 0, width, height), i);
    return image;
}

QImage RenderBack(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    PaintBack(p, QRectF(0, 0, width, height));
    return image;
}

}  // namespace zt::artgen

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/SurfaceCanvas.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ui/surface/Fonts.h"

namespace zt::ui {

// Draws text on the back surface with settings that outlast the painter. The setters store font,
// colour and background and pass them on through Apply, which does nothing while no painter is
// active. TextOut opens the painter through Begin when needed, draws, and marks the touched area
// dirty; the painter then stays open until Release.
QFont DrawSurface::CanvasFont() {
    QFont font(QString::fromLatin1(kSansFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    // Crisp single-colour glyphs: the shadow stays exactly one pixel off.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

DrawSurface::SurfaceCanvas::SurfaceCanvas(DrawSurface& surface) : surface_(surface), font_(CanvasFont()) {}

void DrawSurface::SurfaceCanvas::SetBrushClear() {
    brushClear_ = true;
    Apply();
}

void DrawSurface::SurfaceCanvas::SetFontSize(int points) {
    // Zero or a negative size keeps the current one, as Qt accepts only sizes above zero.
    if (points > 0) font_.setPointSize(points);
    Apply();
}

void DrawSurface::SurfaceCanvas::AddFontBold() {
    font_.setBold(true);
    Apply();
}

void DrawSurface::SurfaceCanvas::SetFontColor(pictures::TColor color) {
    color_ = surface_.ColorMatch(color);
    Apply();
}

void DrawSurface::SurfaceCanvas::TextOut(int x, int y, std::string_view utf8) {
    if (!Begin()) return;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics metrics = painter_.fontMetrics();
    // drawText wants the baseline while y is the top of the line: with y 10 and an ascent of 9 the
    // baseline is 19.
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
    // Glyphs may reach a little past their advance and line height.
    const int slack = metrics.height() / 2 + 2;
    // Widened to 64 bits so edges near the int limits clamp instead of overflowing. With height 13
    // the slack is 8, so a text at x 100 with advance 50 marks 92 to 158.
    const std::int64_t left = std::int64_t{x} - slack;
    const std::int64_t top = std::int64_t{y} - slack;
    surface_.MarkDirty(
        surface_.DeviceClip({static_cast<int>(std::max<std::int64_t>(left, std::numeric_limits<int>::min())),
                             static_cast<int>(std::max<std::int64_t>(top, std::numeric_limits<int>::min())),
                             static_cast<int>(std::min<std::int64_t>(left + metrics.horizontalAdvance(text) + 2 * slack,
                                                                     std::numeric_limits<int>::max())),
                             static_cast<int>(std::min<std::int64_t>(top + metrics.height() + 2 * slack,
                                                                     std::numeric_limits<int>::max()))}));
}

void DrawSurface::SurfaceCanvas::Release() {
    if (painter_.isActive()) painter_.end();
}

bool DrawSurface::SurfaceCanvas::Begin() {
    if (painter_.isActive()) return true;
    if (surface_.back_.isNull() || !painter_.begin(&surface_.back_)) return false;
    // A newly begun painter has Qt's defaults, so whatever was set while none was active is
    // applied here.
    Apply();
    return true;
}

void DrawSurface::SurfaceCanvas::Apply() {
    if (!painter_.isActive()) return;
    painter_.setFont(font_);
    painter_.setPen(QColor::fromRgb(color_));
    painter_.setBackgroundMode(brushClear_ ? Qt::TransparentMode : Qt::OpaqueMode);
    painter_.setBackground(Qt::white);
}

}  // namespace zt::ui

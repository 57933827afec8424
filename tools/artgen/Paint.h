// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace zt::artgen {

// The board's background colour; every picture is composed against it.
inline const QColor kBoardGreen(2, 130, 66);
inline const QColor kIvory(250, 244, 226);
inline const QColor kGold(246, 196, 64);
inline const QColor kNavy(28, 52, 104);

// Font families registered from the Debian font files (fonts-dejavu-core).
struct Fonts {
    QString sans;       // DejaVu Sans: symbols and plain text
    QString sansBold;   // DejaVu Sans Bold
    QString serifBold;  // DejaVu Serif Bold: the game's name
};

// Registers the fonts from their files so that nothing depends on the
// machine's font configuration; throws std::runtime_error when one is missing.
const Fonts& LoadFonts();

QFont MakeFont(const QString& family, double pixelSize, bool bold = false);

// Outline of a text, its baseline starting at (0, 0).
QPainterPath TextPath(const QString& text, const QFont& font);

// Scales and moves path so that its bounding box fits box, centred.
QPainterPath FitPath(const QPainterPath& path, const QRectF& box);

// Felt-like board green: a soft light in the middle, darker edges and a
// faint fixed-seed grain, so a picture reads as the table the tiles lie on.
void PaintFelt(QPainter& p, const QRectF& area, QPointF light, double lightRadius);

// Lettering with a dark rim, a soft drop shadow and a vertical gradient.
struct LetterStyle {
    QColor top = QColor(255, 236, 150);
    QColor bottom = QColor(214, 140, 20);
    QColor rim = QColor(70, 36, 4);
    double rimWidth = 6.0;
    double shadowOffset = 5.0;
    int shadowAlpha = 110;
};
void PaintLettering(QPainter& p, const QPainterPath& path, const LetterStyle& style);

// Text centred horizontally on cx with its baseline at baseline.
QPainterPath CentredText(const QString& text, const QFont& font, double cx, double baseline);

// A rounded panel used behind the hint lines.
void PaintBand(QPainter& p, const QRectF& r, int alpha);

// Saves or throws std::runtime_error.
void SavePng(const QImage& image, const QString& path);

}  // namespace zt::artgen

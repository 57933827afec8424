// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace zt::artgen {

// The tiles are drawn at the size of a 4 x 4 board's tile; smaller boards
// scale them down.
inline constexpr int kTileWidth = 142;
inline constexpr int kTileHeight = 103;

int FaceCount();
// File-name stem of face i (0-based), a Russian word; also the picture's
// name in the library, which dxgtool stores in Windows-1251.
QString FaceName(int i);

// Paints into rect of p (any size; the drawing scales with it).
void PaintFace(QPainter& p, const QRectF& rect, int i);
void PaintBack(QPainter& p, const QRectF& rect);

QImage RenderFace(int i, int width = kTileWidth, int height = kTileHeight);
QImage RenderBack(int width = kTileWidth, int height = kTileHeight);

}  // namespace zt::artgen

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixel loops of the back surface: fills and blits, several pixels at a
// time where the processor allows. visible is in device pixels and lies on
// back, whose rows hold Pixels.
#include <QImage>
#include <QRect>
#include <cstdint>

#include "ui/surface/PictureCache.h"

namespace zt::ui {

// Sets every pixel of visible to pixel.
void FillArea(QImage& back, const QRect& visible, Pixel pixel);

// Copies the part of cell from (sx, sy) onto back at visible; alpha 256 is
// opaque, below it src is mixed over what is there with weight alpha/256.
// Pixels equal to key are left out when useKey.
void Blit(QImage& back, const QRect& visible, const ScaledCell& cell, int sx, int sy, bool useKey, Pixel key,
          std::uint32_t alpha);

}  // namespace zt::ui

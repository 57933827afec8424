// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the surface tests ask of a DrawSurface beyond what it is drawn with.
#include <QImage>
#include <cstdint>

#include "pictures/PictureCollection.h"
#include "ui/surface/DrawSurface.h"

namespace zt::testing {

// True when surface draws item: prepared, and still the same picture. Finds
// out by drawing it at its own size on black and on white, so the back
// surface is left changed.
inline bool Draws(ui::DrawSurface& surface, const pictures::TPictureCollectionItem& item) {
    const QImage& back = surface.BackSurface();
    if (back.isNull()) return false;
    for (const std::uint32_t ground : {0xFF000000u, 0xFFFFFFFFu}) {
        surface.Fill(ground);
        surface.Draw(0, 0, item, 0);
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                if (back.pixel(x, y) != ground) return true;
    }
    return false;
}

}  // namespace zt::testing

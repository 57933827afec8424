// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting a picture to the tile: crop to the tile's aspect around the centre,
// or letter-box it, or keep it as it is.
#include <QImage>
#include <QRgb>
#include <QSize>

namespace zt::photos {

enum class FitMode { Crop, Pad, None };

struct FitOptions {
    FitMode mode = FitMode::Crop;
    QSize size{142, 103};  // the 4 x 4 board's tile, the largest the game draws
    QRgb background = 0xFFFFFFFFu;  // behind clear pixels and around a padded picture
};

// The size a picture of size source is scaled to before it is cropped or
// padded (the whole picture at that size covers, or fits in, the tile).
// Never larger than needed, so a decoder can be asked for at least this.
QSize ScaledSizeFor(QSize source, const FitOptions& fit);

// The picture fitted and laid over the background: opaque RGB32. Reductions
// average every source pixel under each target pixel (no aliasing);
// enlargements are bilinear. With keyed, pixels mostly clear take the
// background colour exactly, so that a colour key hides them.
QImage FitPicture(const QImage& source, const FitOptions& fit, bool keyed = false);

// Area-averaging reduction of the part of source inside the rectangle
// (x, y, w, h) (fractional, in source pixels) to width x height.
// Premultiplied ARGB32 in and out.
QImage AreaScale(const QImage& premultiplied, double x, double y, double w, double h, int width, int height);

}  // namespace zt::photos

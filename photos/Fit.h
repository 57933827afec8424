// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting a picture to the tile: crop to the tile's aspect around the centre,
// or letter-box it, or keep it as it is.
#include <QImage>
#include <QRgb>
#include <QSize>

namespace zt::photos {

enum class FitMode { Crop, Pad, None };

// Which part a crop keeps of a picture taller than the tile. Auto keeps the
// upper part of a portrait (a third of what is cut off goes from the top,
// two thirds from the bottom), where its subject mostly is; a picture wider
// than the tile is always cut around its centre.
enum class Gravity { Auto, Centre, Top, Bottom };

struct FitOptions {
    FitMode Mode = FitMode::Crop;
    QSize Size{142, 103};           // the 4 x 4 board's tile, the largest the game draws
    QRgb Background = 0xFFFFFFFFu;  // behind clear pixels and around a padded picture
    photos::Gravity Gravity = photos::Gravity::Auto;
};

// The picture as the 8 x 8 board shows it, 66 x 46, averaged: what tells
// faces apart for a player.
QImage SmallestBoardLook(const QImage& fitted);
// How far apart two such looks are: the mean over the pixels of the largest
// difference of a colour channel, 0 to 255.
int LookDifference(const QImage& a, const QImage& b);
// Faces closer than this cannot be told apart on the 8 x 8 board.
inline constexpr int kAlikeBelow = 12;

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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour reduction for the bundled tiles: a picture of at most 256 colours is
// stored with one byte a pixel and its own palette, about a third of the
// 24-bit bytes the game reads at every start.

#include <QImage>

namespace zt::artgen {

// image with at most maxColours colours (1..256), opaque RGB32: a palette
// cut for this picture alone (median cut on the colours weighted by their
// pixel counts, refined by k-means), each pixel mapped to its nearest entry,
// no dithering so that flat areas stay flat. A picture that already has few
// enough colours comes back unchanged.
QImage ReduceColours(const QImage& image, int maxColours = 256);

// How far reduced is from original, per channel on 0..255.
struct ColourError {
    int max = 0;
    double mean = 0;  // over all channels of all pixels
};
ColourError CompareColours(const QImage& original, const QImage& reduced);

}  // namespace zt::artgen

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the pictures people have (JPEG, PNG, BMP, GIF, WebP, TIFF, SVG and,
// with libheif, HEIC) into a picture fitted to the tile, with the reason when
// a file cannot be read.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <string>

#include "photos/Fit.h"

namespace zt::photos {

// Larger inputs are refused before they are decoded.
inline constexpr std::int64_t kMaxInputPixels = 100'000'000;
// What is read of a file for its decoder: the whole file, or of a PNG the
// chunks a decoder uses.
inline constexpr std::uint64_t kMaxInputFileBytes = std::uint64_t{1} << 30;
// An SVG's text, unpacked.
inline constexpr qsizetype kMaxSvgTextBytes = qsizetype{64} << 20;

struct ReadResult {
    QImage Image;   // RGB32, fitted; null on failure
    QString Error;  // why the file could not be read
};

// Decodes path, turns it upright by its EXIF orientation, converts its colour
// profile to sRGB and fits it. Decodes no more pixels than the fit needs
// where the format allows (JPEG, SVG). path is the file's name byte for byte
// (it need not be UTF-8), or ":/..." for a picture built in; it is opened
// without blocking, and only a regular file is read.
ReadResult ReadFittedPicture(const std::string& path, const FitOptions& fit, bool keyed);

// Whether this build reads HEIC/HEIF pictures.
bool CanReadHeif();

// For a file no reader took: "no reader for WebP installed (package
// qt6-image-formats-plugins)" when its first bytes (or, for SVG, its name)
// show a format whose Qt plugin is not among `installed`; empty otherwise.
QString MissingReader(const QByteArray& head, const QString& path, const QList<QByteArray>& installed);

}  // namespace zt::photos

// SPDX-License-Identifier: GPL-3.0-or-later
// artgen OUTDIR [--previews]
// artgen --pack OUT.dxg PICTURE.png...
// artgen --difference BASE OTHER OUT
// artgen --patch BASE.png OTHER.png OUT
//
// Draws the game's artwork into OUTDIR:
//   tiles/<name>.png   the tile back, then the faces (list in tiles/tiles.txt,
//                      one file name a line, back first: the packing order)
//   tiles@2x/<name>.png   the same at twice the pixels each way
//   Game logo.png, Game over.png   the built-in 640 x 480 pictures
//   plain/Game logo.png, plain/Game over.png   the same without words (and
//                      their @2x copies)
//   <code>/Game logo.words, <code>/Game over.words   the words of each other
//                      language, en, de, ..., as a QPicture of outlines; the
//                      game draws them onto the pictures without words
//   <code>/Game logo.png, <code>/Game over.png   the whole pictures in that
//                      language (and @2x), for the tests and to look at
//   about.png          the about box's picture, 471 x 248 (the name alone:
//                      one for every language)
//   Game logo@2x.png, Game over@2x.png, about@2x.png   the same at twice
//                      the pixels each way, for screens of higher density
//   icon-<n>.png       the icon at 16 .. 256 pixels, and zantrope.svg
// With --previews also preview/*.png: boards as the game lays them out and
// sheets of every tile at the largest and smallest preset sizes, the
// smallest also in grey (how the set looks without colour), the largest also
// as drawn before the colours were reduced, with the error per tile on stdout.
//
// Every tile has at most 256 colours, so that the library stores it with one
// byte a pixel.
//
// --pack writes a library of the pictures at their own size, opaque, each
// named by its file name: the built-in pictures, one library a use.
// --difference writes BASE xor OTHER, two files of one length: how a
// picture with other words differs from the Russian one, mostly zeros, which
// the build then compresses to the few bytes that differ.
// --patch writes the rectangles where OTHER differs from BASE, with OTHER's
// pixels in them: a picture with other words, laid over the one the program
// reads in place (ui/BuiltInArt.cpp reads it). "ZTPATCH1", then width,
// height and the count of rectangles, then for each its left, top, width and
// height and its pixels row by row as 0xAARRGGBB, all little-endian, the
// numbers in 16 bits.

#include "Icon.h"
#include "Paint.h"
#include "Quantize.h"
#include "Screens.h"
#include "Tiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "picturewriter/LibraryWriter.h"

using namespace zt::artgen;

namespace {

const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// The game stretches pictures by nearest neighbour: target pixel i of n takes
// source pixel floor((i + 0.5) * size / n).
QImage Nearest(const QImage& source, int width, int height) {
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>((2LL * y + 1) * src.height() / (2LL * height));
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) dst[x] = row[(2LL * x + 1) * src.width() / (2LL * width)];
    }
    return out;
}

// Tiles in the game's own layout for a width x height board on 640 x 480,
// filled in order from pictures, stretched as the game stretches them.
QImage Board(const std::vector<QImage>& pictures, int width, int height, bool grey) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(kBoardGreen);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int tileW = (640 - 10 * width - 30) / width;
    const int tileH = (480 - 10 * height - 26) / height;
    size_t next = 0;
    for (int row = 1; row <= height; ++row) {
        for (int col = 1; col <= width; ++col) {
            if (next >= pictures.size()) break;
            const int x = (col - 1) * (tileW + 10) + 20 + tileW / 2;
            const int y = (row - 1) * (tileH + 10) + 10;
            const QRect r(x - tileW / 2, y, 2 * (tileW / 2), tileH);
            p.drawImage(r.topLeft(), Nearest(pictures[next++], r.width(), r.height()));
        }
    }
    p.end();
    return grey ? image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32) : image;
}

// Every picture at one tile size, in rows, on the board colour.
QImage Sheet(const std::vector<QImage>& pictures, int tileW, int tileH, int columns) {
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    QImage image(columns * (tileW + 10) + 10, rows * (tileH + 10) + 10, QImage::Format_RGB32);
    image.fill(kBoardGreen);
    QPainter p(&image);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        p.drawImage(QPoint(10 + col * (tileW + 10), 10 + row * (tileH + 10)), Nearest(pictures[i], tileW, tileH));
    }
    return image;
}

void WritePreviews(const QString& dir, const QImage& back, const std::vector<QImage>& faces,
                   const std::vector<QImage>& drawn) {
    QDir().mkpath(dir);
    std::vector<QImage> all{back};
    all.insert(all.end(), faces.begin(), faces.end());
    SavePng(Board(all, 4, 4, false), dir + "/board-4x4.png");
    SavePng(Board(all, 6, 6, false), dir + "/board-6x6.png");
    // Two 8 x 8 boards show every face at the smallest preset size.
    std::vector<QImage> rest{back};
    if (all.size() > 64) rest.insert(rest.end(), all.begin() + 64, all.end());
    SavePng(Board(all, 8, 8, false), dir + "/board-8x8-a.png");
    SavePng(Board(all, 8, 8, true), dir + "/board-8x8-a-grey.png");
    SavePng(Board(rest, 8, 8, false), dir + "/board-8x8-b.png");
    SavePng(Board(rest, 8, 8, true), dir + "/board-8x8-b-grey.png");
    SavePng(Sheet(all, 66, 46, 12), dir + "/tiles-66x46.png");
    SavePng(Sheet(all, 66, 46, 12).convertToFormat(QImage::Format_Grayscale8), dir + "/tiles-66x46-grey.png");
    SavePng(Sheet(all, 142, 103, 10), dir + "/tiles-142x103.png");
    SavePng(Sheet(drawn, 142, 103, 10), dir + "/tiles-142x103-unreduced.png");
    ColourError worst;
    double meanSum = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const ColourError e = CompareColours(drawn[i], all[i]);
        std::printf("colour error %2zu: max %3d mean %.2f\n", i, e.max, e.mean);
        worst.max = std::max(worst.max, e.max);
        worst.mean = std::max(worst.mean, e.mean);
        meanSum += e.mean;
    }
    std::printf("colour error, all tiles: max %d, worst mean %.2f, mean %.2f\n", worst.max, worst.mean,
                meanSum / double(all.size()));
}

void SavePicture(const QPicture& picture, const QString& path) {
    QPicture copy(picture);
    if (!copy.save(path)) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void Pack(const QString& out, const QStringList& pictures) {
    std::vector<zt::pictures::LibraryItem> items;
    for (const QString& path : pictures) {
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) throw std::runtime_error("cannot read " + path.toStdString());
        std::vector<std::uint32_t> pixels;
        pixels.reserve(std::size_t(image.width()) * std::size_t(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            pixels.insert(pixels.end(), row, row + image.width());
        }
        zt::pictures::LibraryItem& item = items.emplace_back();
        item.Name = QFileInfo(path).completeBaseName().toStdString();
        item.Transparent = false;
        item.PictureData = zt::pictures::EncodeDibBlock(image.width(), image.height(), pixels);
    }
    const std::vector<std::uint8_t> bytes = zt::pictures::WriteLibrary(items);
    WriteFile(out, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

void Difference(const QString& basePath, const QString& otherPath, const QString& out) {
    const QByteArray base = ReadFile(basePath);
    QByteArray other = ReadFile(otherPath);
    if (base.size() != other.size())
        throw std::runtime_error((otherPath + " and " + basePath + " differ in length").toStdString());
    for (qsizetype i = 0; i < other.size(); ++i) other[i] = char(other[i] ^ base[i]);
    WriteFile(out, other);
}

void Patch(const QString& basePath, const QString& otherPath, const QString& out) {
    const QImage base = QImage(basePath).convertToFormat(QImage::Format_RGB32);
    const QImage other = QImage(otherPath).convertToFormat(QImage::Format_RGB32);
    if (base.isNull() || other.isNull() || base.size() != other.size())
        throw std::runtime_error((otherPath + " and " + basePath + " are not two pictures of one size").toStdString());
    const int width = base.width(), height = base.height();
    struct Band {
        int top, bottom, left, right;  // right and bottom excluded
    };
    std::vector<Band> bands;
    // Rows a few apart go in one band: fewer rectangles, hardly more pixels.
    constexpr int kJoin = 4;
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(base.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        int left = width, right = 0;
        for (int x = 0; x < width; ++x)
            if (a[x] != b[x]) {
                left = std::min(left, x);
                right = x + 1;
            }
        if (right == 0) continue;
        if (!bands.empty() && y - bands.back().bottom <= kJoin) {
            Band& band = bands.back();
            band.bottom = y + 1;
            band.left = std::min(band.left, left);
            band.right = std::max(band.right, right);
        } else {
            bands.push_back({y, y + 1, left, right});
        }
    }
    QByteArray bytes("ZTPATCH1");
    const auto put16 = [&bytes](int v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char((v >> 8) & 0xFF));
    };
    put16(width);
    put16(height);
    put16(int(bands.size()));
    for (const Band& band : bands) {
        put16(band.left);
        put16(band.top);
        put16(band.right - band.left);
        put16(band.bottom - band.top);
        for (int y = band.top; y < band.bottom; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(other.constScanLine(y));
            for (int x = band.left; x < band.right; ++x) {
                const QRgb c = row[x] | 0xFF000000u;
                for (int shift = 0; shift < 32; shift += 8) bytes.append(char((c >> shift) & 0xFF));
            }
        }
    }
    WriteFile(out, bytes);
}

int main(int argc, char** argv) {
    // It draws into images and opens no window: it must run in a package
    // build or a terminal without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() >= 4 && args[1] == "--pack") {
            Pack(args[2], args.mid(3));
            return 0;
        }
        if (args.size() == 5 && args[1] == "--difference") {
            Difference(args[2], args[3], args[4]);
            return 0;
        }
        if (args.size() == 5 && args[1] == "--patch") {
            Patch(args[2], args[3], args[4]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "--previews")) {
        std::fprintf(stderr,
                     "usage: artgen OUTDIR [--previews]\n"
                     "       artgen --pack OUT.dxg PICTURE.png...\n"
                     "       artgen --difference BASE OTHER OUT\n"
                     "       artgen --patch BASE.png OTHER.png OUT\n");
        return 2;
    }
    try {
        const QString out = args[1];
        const QString tiles = out + "/tiles";
        if (!QDir().mkpath(tiles)) throw std::runtime_error("cannot create " + tiles.toStdString());

        std::vector<QImage> drawn{RenderBack()};
        const QImage back = ReduceColours(drawn.back());
        QStringList list{QStringLiteral("Back.png")};
        SavePng(back, tiles + "/Back.png");
        std::vector<QImage> faces;
        for (int i = 0; i < FaceCount(); ++i) {
            drawn.push_back(RenderFace(i));
            faces.push_back(ReduceColours(drawn.back()));
            const QString file = FaceName(i) + ".png";
            SavePng(faces.back(), tiles + "/" + file);
            list << file;
        }
        WriteFile(tiles + "/tiles.txt", (list.join('\n') + '\n').toUtf8());

        // The same set at twice the pixels each way, same names, same order.
        const QString tiles2x = out + "/tiles@2x";
        if (!QDir().mkpath(tiles2x)) throw std::runtime_error("cannot create " + tiles2x.toStdString());
        SavePng(ReduceColours(RenderBack(2 * kTileWidth, 2 * kTileHeight)), tiles2x + "/Back.png");
        for (int i = 0; i < FaceCount(); ++i)
            SavePng(ReduceColours(RenderFace(i, 2 * kTileWidth, 2 * kTileHeight)),
                    tiles2x + "/" + FaceName(i) + ".png");
        WriteFile(tiles2x + "/tiles.txt", (list.join('\n') + '\n').toUtf8());

        SavePng(RenderTitle(), out + "/Game logo.png");
        SavePng(RenderGameOver(), out + "/Game over.png");
        SavePng(RenderAbout(), out + "/about.png");
        SavePng(RenderTitle(2), out + "/Game logo@2x.png");
        SavePng(RenderGameOver(2), out + "/Game over@2x.png");
        SavePng(RenderAbout(2), out + "/about@2x.png");
        // The pictures without words, and each other language's words on
        // their own (drawn onto them at run time), beside the whole
        // pictures in that language, which the art test compares with.
        const QString plain = out + "/plain";
        if (!QDir().mkpath(plain)) throw std::runtime_error("cannot create " + plain.toStdString());
        for (const int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
            SavePng(RenderTitle(scale, std::nullopt), plain + "/Game logo" + suffix);
            SavePng(RenderGameOver(scale, std::nullopt), plain + "/Game over" + suffix);
        }
        for (const OtherWords& other : kOtherWords) {
            const QString folder = out + "/" + QString::fromLatin1(other.code);
            if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create " + folder.toStdString());
            for (const int scale : {1, 2}) {
                const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
                SavePng(RenderTitle(scale, other.words), folder + "/Game logo" + suffix);
                SavePng(RenderGameOver(scale, other.words), folder + "/Game over" + suffix);
            }
            SavePicture(TitleWords(other.words), folder + "/Game logo.words");
            SavePicture(GameOverWords(other.words), folder + "/Game over.words");
        }
        for (int size : kIconSizes) SavePng(RenderIcon(size), out + QStringLiteral("/icon-%1.png").arg(size));
        WriteFile(out + "/zantrope.svg", IconSvg());

        if (args.size() == 3) WritePreviews(out + "/preview", back, faces, drawn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

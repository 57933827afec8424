// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// dxgtool pack: a tile set from the pictures people have.
#include <QRgb>
#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zt::dxgtool {

struct UsageError {
    std::string message;
};

// Qt's image readers and fonts need a QGuiApplication; the tool never shows
// a window, so it runs on the offscreen platform whatever the environment
// says. Creates one (kept to the end of the process) unless one exists.
void EnsureGuiApplication();

// True when path can be opened but does not start like a picture library.
bool IsNotALibrary(const std::string& path);

// #RRGGBB or 0xRRGGBB.
std::optional<QRgb> ParseColor(std::string_view s);

// Natural order of file names: runs of digits compare by value ("2" before
// "10"), the rest ignoring letter case.
bool NaturalLess(const QString& a, const QString& b);

// The board sizes a set of faces can deal, as the lines pack prints.
std::string BoardReport(int faces);

// args after "pack". Returns the exit status; throws UsageError.
int Pack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zt::dxgtool

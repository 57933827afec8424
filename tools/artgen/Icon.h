// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace zt::artgen {

// The program's icon: a tile back with a face laid over it. One geometry
// feeds both the PNG sizes and the scalable SVG, so they always agree.
QImage RenderIcon(int size);
QByteArray IconSvg();

}  // namespace zt::artgen

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system colours a picture's colour value may name (0x80000000 + n, the
// scroll bar's, the window's, the button face's...), read from the desktop's
// palette when asked, so they follow the desktop as it is now.
#include <QColor>

#include "pictures/Types.h"

namespace zt::ui {

// System colour n, 0 <= n < pictures::kSystemColorCount.
QColor SystemColor(int n);

}  // namespace zt::ui

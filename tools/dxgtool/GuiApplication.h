// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zt::dxgtool {

// Qt's image readers and fonts need a QGuiApplication; the tool never shows
// a window, so it runs on the offscreen platform whatever the environment
// says. Creates one (kept to the end of the process) unless one exists.
void EnsureGuiApplication();

}  // namespace zt::dxgtool

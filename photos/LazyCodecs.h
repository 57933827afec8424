// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libheif is loaded at its first use (LazyCodecs.cpp).

namespace zt::photos {

// libheif is there to read HEIC pictures with; the first call loads it.
bool HeifLoaded();

}  // namespace zt::photos

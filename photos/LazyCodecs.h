// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libheif and libtiff are loaded at their first use (LazyCodecs.cpp).

namespace zt::photos {

#ifdef ZT_HAVE_HEIF
// libheif is there to read HEIC pictures with; the first call loads it.
bool HeifLoaded();
#endif

}  // namespace zt::photos

# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` installs.
set(CPACK_PACKAGE_NAME zantrope)
set(CPACK_PACKAGE_VENDOR "Velmora team")
set(CPACK_PACKAGE_CONTACT "Velmora team <code@zantrope.example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game: find the pairs of pictures")
set(CPACK_PACKAGE_DESCRIPTION
  "Zantrope is a single-player memory game of the pairs kind. Turn two tiles
over at a time, keep them when their pictures match, and clear the board in as
few moves as you can. Boards of 4 x 4, 6 x 6 and 8 x 8 tiles keep tables of the
ten best players; custom boards go from 2 to 8 tiles a side. Tile pictures come
from picture libraries, one of which is included, and dxgtool builds new ones.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY zantrope)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded when a photo first needs it, so shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libheif1, libpulse0")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmora team <code@zantrope.example.org>")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The package's description is the summary, then CPACK_PACKAGE_DESCRIPTION.

include(CPack)

# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DINI=Quorvel.ini -DLIBRARY=Zantrope.dxg -P WriteSettings.cmake
# A first start should find the bundled library; an existing settings file
# belongs to the player and stays as it is.
if(NOT EXISTS "${INI}")
  file(WRITE "${INI}" "[Main]\r\nLibName=${LIBRARY}\r\nWidth=4\r\nHeight=4\r\n")
endif()

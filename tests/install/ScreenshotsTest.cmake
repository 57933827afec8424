# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DMETAINFO=....metainfo.xml -DSOURCE_DIR=. -P ScreenshotsTest.cmake
# Every screenshot the metainfo names is one of the project's own pictures.
cmake_minimum_required(VERSION 3.25)
file(READ "${METAINFO}" xml)
string(REGEX MATCHALL "<image>[^<]*</image>" images "${xml}")
if(NOT images)
  message(FATAL_ERROR "no screenshots in ${METAINFO}")
endif()
foreach(image IN LISTS images)
  if(NOT image MATCHES "<image>https://[^<]*/(docs/screenshots/[^/<]+\\.png)</image>")
    message(FATAL_ERROR "not a picture of docs/screenshots: ${image}")
  endif()
  if(NOT EXISTS "${SOURCE_DIR}/${CMAKE_MATCH_1}")
    message(FATAL_ERROR "${CMAKE_MATCH_1} is not in the project")
  endif()
endforeach()

# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DARTGEN=... -DWORK=dir -DOUTPUT=Back.png -P DrawBack.cmake
# Runs artgen and keeps the first picture of its tile list: the tile back.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${ARTGEN}" "${WORK}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "artgen failed (${rc})")
endif()
file(STRINGS "${WORK}/tiles/tiles.txt" names LIMIT_COUNT 1)
if(NOT names)
  message(FATAL_ERROR "artgen wrote no tile list")
endif()
get_filename_component(dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(COPY_FILE "${WORK}/tiles/${names}" "${OUTPUT}")
file(REMOVE_RECURSE "${WORK}")

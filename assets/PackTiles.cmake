# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DDXGTOOL=... -DLIST=tiles.txt -DOUTPUT=lib.dxg -P PackTiles.cmake
# Packs the pictures that LIST names (back first), from LIST's folder.
file(STRINGS "${LIST}" names ENCODING UTF-8)
get_filename_component(dir "${LIST}" DIRECTORY)
set(images)
foreach(name IN LISTS names)
  list(APPEND images "${dir}/${name}")
endforeach()
list(LENGTH images count)
if(count LESS 2)
  message(FATAL_ERROR "${LIST} names ${count} pictures")
endif()
list(POP_FRONT images back)
# dxgtool replaces OUTPUT atomically: a failed pack leaves the old one whole.
execute_process(COMMAND "${DXGTOOL}" pack --fit none --back "${back}" "${OUTPUT}" ${images}
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dxgtool pack failed (${rc})")
endif()

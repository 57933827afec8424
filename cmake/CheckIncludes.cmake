# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DFOLDER=<folder> -DSTAMP=<file> -DFILES=<list> -P CheckIncludes.cmake
# Fails when a file includes by a path that leaves the include roots: a
# relative path with a ".." step, or an absolute path. Writes STAMP otherwise.
set(bad "")
foreach(file IN LISTS FILES)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
      set(path "${CMAKE_MATCH_1}")
      if(path MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)" OR path MATCHES "^[/\\\\]" OR path MATCHES "^[A-Za-z]:")
        string(APPEND bad "  ${file}: ${line}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "Includes that leave ${FOLDER}/ by path; "
                      "include \"<library>/<header>\" of a linked library instead:\n${bad}")
endif()
file(TOUCH ${STAMP})

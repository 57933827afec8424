# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DMAN_DIR=build/man -P ManPagesTest.cmake
# Both pages came out of their documents (docs/) whole: a title line, the sections a man
# page needs, and no Markdown left over.
cmake_minimum_required(VERSION 3.25)
foreach(page IN ITEMS "zantrope.6;ZANTROPE 6" "dxgtool.1;DXGTOOL 1")
  list(GET page 0 file)
  list(GET page 1 title)
  file(READ "${MAN_DIR}/${file}" roff)
  if(NOT roff MATCHES "^\\.TH ${title} [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] ")
    message(FATAL_ERROR "${file}: no title line with a date")
  endif()
  foreach(section IN ITEMS NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS")
    if(NOT roff MATCHES "\n\\.SH ${section}\n")
      message(FATAL_ERROR "${file}: no section ${section}")
    endif()
  endforeach()
  if(NOT roff MATCHES "\n\\.SH NAME\n[a-z]+ \\\\- [^\n]+\n")
    message(FATAL_ERROR "${file}: the NAME line is not \"name \\- summary\"")
  endif()
  if(roff MATCHES "`|\\*\\*|\n#|@zt_|\n\\||<!--")
    message(FATAL_ERROR "${file}: Markdown left in the page")
  endif()
  # What only a developer needs: build folders, the project's scripts, timings.
  if(roff MATCHES "build/|docs/|\\.sh|bench|[Mm]easured")
    message(FATAL_ERROR "${file}: developers' material in the page: ${CMAKE_MATCH_0}")
  endif()
endforeach()
# apropos finds the game by what it is.
file(READ "${MAN_DIR}/zantrope.6" roff)
if(NOT roff MATCHES "\n\\.SH NAME\nzantrope \\\\- [^\n]*memory game")
  message(FATAL_ERROR "zantrope.6: the NAME line does not say \"memory game\"")
endif()

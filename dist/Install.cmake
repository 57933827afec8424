# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where (GNU layout): the programs, the bundled
# library, the desktop entry, the metainfo, the icons, the man pages and the
# documents with every licence.
set(ZT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zantrope)
set(ZT_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zantrope)

# dxgtool reads pictures through Qt, so it comes with the Qt part of the build.
if(TARGET dxgtool)
  install(TARGETS dxgtool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Man pages: each made from its document in docs/.
set(ZT_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(zt_man_pages)
# The page of docs/NAME.md into OUT, installed in the man folder DEST; a
# SUMMARY given replaces the NAME line's (the page of another language).
function(zt_man_page name section out dest)
  set(summary "")
  set(extra)
  if(ARGC GREATER 4)
    set(summary "-DNAME_SUMMARY=${ARGV4}")
    set(extra ${PROJECT_SOURCE_DIR}/dist/${ZT_APP_ID}.desktop)
  endif()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/docs/${name}.md -DPAGE=${name} -DSECTION=${section}
            -DVERSION=${PROJECT_VERSION} -DOUTPUT=${out} ${summary} -P ${PROJECT_SOURCE_DIR}/dist/ManPage.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${name}.md ${PROJECT_SOURCE_DIR}/dist/ManPage.cmake ${extra}
    COMMENT "Writing the man page ${out}"
    VERBATIM)
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/${dest})
  set(zt_man_pages ${zt_man_pages} ${out} PARENT_SCOPE)
endfunction()
zt_man_page(zantrope 6 ${ZT_MAN_DIR}/zantrope.6 man6)
zt_man_page(dxgtool 1 ${ZT_MAN_DIR}/dxgtool.1 man1)
# The game's page in every other language it speaks: its NAME line in that
# language, from the desktop entry's name and comment, so that whatis and
# apropos find it there; the rest of the manual is the English one.
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/${ZT_APP_ID}.desktop zt_entry_lines ENCODING UTF-8)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/dist/${ZT_APP_ID}.desktop)
foreach(code IN ITEMS ru ${ZT_LANGUAGES})
  if(code STREQUAL "en")
    continue()
  endif()
  foreach(key IN ITEMS GenericName Comment)
    set(${key}_text "")
    foreach(line IN LISTS zt_entry_lines)
      if(line MATCHES "^${key}\\[${code}\\]=(.+)$")
        set(${key}_text "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(${key}_text STREQUAL "")
      message(FATAL_ERROR "dist/${ZT_APP_ID}.desktop has no ${key}[${code}]")
    endif()
  endforeach()
  # French sets a space before the colon.
  if(code STREQUAL "fr")
    set(summary "${GenericName_text} : ${Comment_text}")
  else()
    set(summary "${GenericName_text}: ${Comment_text}")
  endif()
  zt_man_page(zantrope 6 ${ZT_MAN_DIR}/${code}/zantrope.6 ${code}/man6 "${summary}")
endforeach()
add_custom_target(zt_man ALL DEPENDS ${zt_man_pages})

if(TARGET zantrope)
  install(TARGETS zantrope RUNTIME DESTINATION ${ZT_GAME_BINDIR})
  install(FILES ${CMAKE_BINARY_DIR}/ui/Zantrope.dxg ${CMAKE_BINARY_DIR}/ui/Zantrope@2x.dxg DESTINATION ${ZT_DATA_DIR})
  # A game outside the bin folder (/usr/games) is named by its full path,
  # which a desktop's search path may lack.
  set(zt_desktop ${PROJECT_SOURCE_DIR}/dist/${ZT_APP_ID}.desktop)
  if(NOT ZT_GAME_BINDIR STREQUAL CMAKE_INSTALL_BINDIR)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zt_desktop})
    file(READ ${zt_desktop} zt_entry)
    string(REPLACE "Exec=zantrope" "Exec=${ZT_GAME_FULL_BINDIR}/zantrope" zt_entry "${zt_entry}")
    set(zt_desktop ${CMAKE_BINARY_DIR}/dist/${ZT_APP_ID}.desktop)
    file(WRITE ${zt_desktop} "${zt_entry}")
  endif()
  install(FILES ${zt_desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES dist/${ZT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES dist/${ZT_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ZT_APP_ID}.xml)
  # artgen draws the icons at build time (assets/).
  set(zt_art ${CMAKE_BINARY_DIR}/assets/gen)
  foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES ${zt_art}/icon-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZT_APP_ID}.png)
  endforeach()
  install(FILES ${zt_art}/zantrope.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${ZT_APP_ID}.svg)
endif()

# The fonts drawn into the art come with their own licences.
file(GLOB zt_font_licences CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE*
  ${PROJECT_SOURCE_DIR}/assets/fonts/OFL*
  ${PROJECT_SOURCE_DIR}/assets/fonts/COPYING*)
# The players' README, as the Debian package ships it too, and the library
# format for whoever makes tile sets.
install(FILES README.md docs/picture-library-format.md LICENSE ${zt_font_licences} DESTINATION ${ZT_DOC_DIR})

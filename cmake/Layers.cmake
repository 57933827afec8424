# SPDX-License-Identifier: GPL-3.0-or-later
# Layers the build enforces. The repository root is never an include
# directory: each library gets a root of its own in the build tree that holds
# only its folder (a link to the sources), given PUBLIC to whoever links it.
# So "pictures/Graphic.h" resolves only in a target that links zt_pictures,
# and a header of a library above, or of a sibling not linked, is not found.
# A check before the library compiles rejects includes that would get round
# this by path: climbing out with "../" or naming an absolute path.

set(ZT_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)

function(zt_library_layer target folder)
  set(root ${ZT_INCLUDE_ROOTS}/${target})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  # Made again at every configure, so it never points at a folder moved away.
  file(REMOVE ${link})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()

  # Only this folder's own files; a subfolder that is a library of its own
  # (ui/surface inside ui) is checked as that library.
  file(GLOB files CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DSTAMP=${stamp} "-DFILES=${files}"
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  add_custom_target(${target}_includes ALL DEPENDS ${stamp})
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    add_dependencies(${target} ${target}_includes)
  endif()
endfunction()

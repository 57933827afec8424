# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings on the project's own code only. The flags go on each source file
# that lives in the source tree, so what Qt's moc and rcc write into the build
# tree keeps the compiler's defaults; Qt, GoogleTest, Benchmark and libpng come
# in through imported targets, whose headers CMake passes as system includes,
# so their warnings do not count either. ZT_WERROR turns every warning into an
# error: CI sets it with the compilers it knows; a newer compiler that finds
# something new warns a user's build, it does not stop it.

set(ZT_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor)
if(ZT_WERROR)
  list(APPEND ZT_WARNINGS -Werror)
endif()

# Every target defined under dir and its subfolders.
function(zt_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zt_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once, after every target is defined.
function(zt_apply_warnings)
  zt_targets_under(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(c|cc|cpp|cxx)$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
      # In the build tree, only what the configure step writes (bytes/'s
      # headers compiled alone); what a build step writes is moc's or rcc's.
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} NORMALIZE in_build)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${path} NORMALIZE in_source)
      get_property(generated SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY GENERATED)
      if(in_build)
        if(generated)
          continue()
        endif()
      elseif(NOT in_source)
        continue()
      endif()
      # A file that two targets of one folder share gets the flags once.
      get_property(have SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS)
      if(NOT "-Wshadow" IN_LIST have)
        set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${ZT_WARNINGS})
      endif()
    endforeach()
  endforeach()
endfunction()

# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings on the project's own code only. Qt, GoogleTest, Benchmark and
# libpng come in through imported targets, whose headers CMake passes as
# system includes, so their warnings do not count. What Qt's moc and rcc
# write keeps the compiler's defaults too: the flags go on each of a target's
# own source files, not on the target. Options on the target, or on an
# INTERFACE library it links, would reach moc's mocs_compilation.cpp as well,
# which AUTOMOC adds to the target as one of its sources.
# ZT_WERROR turns every warning into an error: CI sets it with the compilers
# it knows; a newer compiler that finds something new warns a user's build,
# it does not stop it.

set(ZT_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor)
if(ZT_WERROR)
  list(APPEND ZT_WARNINGS -Werror)
endif()

# Called for each of our targets once its sources are all given.
function(zt_warnings)
  foreach(target IN LISTS ARGN)
    zt_warn_sources(${target})
  endforeach()
endfunction()

# Our own compiled sources of target, as absolute paths.
function(zt_own_sources target out)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(own)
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
    list(APPEND own ${path})
  endforeach()
  set(${out} ${own} PARENT_SCOPE)
endfunction()

function(zt_warn_sources target)
  zt_own_sources(${target} paths)
  foreach(path IN LISTS paths)
    # A file that two targets of one folder share gets the flags once.
    get_property(have SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS)
    if(NOT "-Wshadow" IN_LIST have)
      set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${ZT_WARNINGS})
    endif()
  endforeach()
endfunction()

# Run last: a target of ours whose own sources took no warnings was left out
# of zt_warnings; name it rather than build it unwarned.
function(zt_check_warnings)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
        continue()
      endif()
      zt_own_sources(${target} paths)
      foreach(path IN LISTS paths)
        get_property(have SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS)
        if(NOT "-Wshadow" IN_LIST have)
          message(FATAL_ERROR "${target}: ${path} has no warnings; add the target to zt_warnings()")
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()

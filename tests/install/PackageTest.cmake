# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD_DIR=build -DVERSION=1.0 -DAPP_ID=... -P PackageTest.cmake
# Builds the .deb with cpack, checks its control fields and contents, unpacks
# it into a scratch root and runs the unpacked programs from there.
cmake_minimum_required(VERSION 3.25)

function(fail)
  message(FATAL_ERROR "${ARGN}")
endfunction()

set(work "${BUILD_DIR}/tests/install/package")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
execute_process(COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${work}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 500)
file(GLOB debs "${work}/*.deb")
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  fail("cpack -G DEB failed (${rc}):\n${out}")
endif()

execute_process(COMMAND dpkg-deb --field "${debs}" Package Version Section Maintainer Depends Description
                OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
message(STATUS "${debs}\n${fields}")
string(REPLACE "." "\\." version "${VERSION}")
foreach(pattern IN ITEMS "Package: zantrope\n" "Version: ${version}" "Section: games\n" "Maintainer: [^\n]+@"
                          "Depends: [^\n]*libqt6widgets6" "Depends: [^\n]*libpng16" "Description: [^\n]+\n [^\n]+")
  if(NOT fields MATCHES "${pattern}")
    fail("control field not as expected (${pattern}):\n${fields}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${debs}" OUTPUT_VARIABLE contents)
foreach(file IN ITEMS ./usr/bin/zantrope ./usr/bin/dxgtool
                      ./usr/share/zantrope/Zantrope.dxg ./usr/share/zantrope/Zantrope@2x.dxg
                      ./usr/share/applications/${APP_ID}.desktop ./usr/share/metainfo/${APP_ID}.metainfo.xml
                      ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
                      ./usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
                      ./usr/share/man/man6/zantrope.6 ./usr/share/man/man1/dxgtool.1
                      ./usr/share/man/de/man6/zantrope.6 ./usr/share/man/pt_BR/man6/zantrope.6
                      ./usr/share/doc/zantrope/README.md ./usr/share/doc/zantrope/LICENSE)
  string(REPLACE "." "\\." pattern "${file}")
  if(NOT contents MATCHES " ${pattern}\n")
    fail("${file} is not in the package:\n${contents}")
  endif()
endforeach()

set(root "${work}/root")
execute_process(COMMAND dpkg-deb -x "${debs}" "${root}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("dpkg-deb -x failed")
endif()
execute_process(COMMAND env -i PATH=/usr/bin:/bin "${root}/usr/bin/dxgtool" --help
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "dxgtool info")
  fail("unpacked dxgtool --help: ${rc}\n${out}${err}")
endif()
execute_process(COMMAND env -i PATH=/usr/bin:/bin "${root}/usr/bin/zantrope" --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "zantrope ${VERSION}\n")
  fail("unpacked zantrope --version: ${rc}\n${out}${err}")
endif()
file(REMOVE_RECURSE "${root}")

# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DGAME=zantrope -DVERSION=1.0 -P CommandLineTest.cmake
# The game's own options work with no display at all: nothing of the
# caller's environment is passed on.
cmake_minimum_required(VERSION 3.25)

function(check args code out_regex err_regex)
  separate_arguments(args UNIX_COMMAND "${args}")
  execute_process(COMMAND env -i PATH=/usr/bin:/bin "${GAME}" ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc STREQUAL "${code}" OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
    message(FATAL_ERROR "zantrope ${args}: exit ${rc}\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
check("--version" 0 "^zantrope ${version}\n$" "^$")
check("--help" 0 "^Usage: zantrope.*--version" "^$")
check("-platform offscreen --help" 0 "^Usage: zantrope" "^$")
check("--frobnicate" 2 "^$" "unknown option '--frobnicate'.*Usage: zantrope")
check("one.dxg two.dxg" 2 "^$" "unexpected argument .two.dxg.*Usage: zantrope")

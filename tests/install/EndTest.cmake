# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD_DIR=build -DGAME=zantrope -DPLAYER=zt_play_one_game -P EndTest.cmake
#
# A game ended from outside keeps what it won. In a portable copy of the
# build's game folder: a win followed by SIGKILL (a crash) leaves the record,
# saved at the win; a win followed by SIGTERM (a logout) saves like a close,
# the settings too, and the record once. The real program, ended by SIGTERM
# or SIGHUP, closes normally and writes its files, also with a box open.
cmake_minimum_required(VERSION 3.25)

function(fail)
  message(FATAL_ERROR "${ARGN}")
endfunction()

function(rows_of file out)
  file(READ "${file}" records HEX)
  string(SUBSTRING "${records}" 0 8 rows)
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

string(RANDOM LENGTH 8 tag)
set(work "/tmp/zt-end-${tag}")
file(REMOVE_RECURSE "${work}")
set(run env -i PATH=/usr/bin:/bin HOME=${work}/home XDG_RUNTIME_DIR=${work}/run QT_QPA_PLATFORM=offscreen)
get_filename_component(player_name "${PLAYER}" NAME)
get_filename_component(game_name "${GAME}" NAME)

foreach(end IN ITEMS kill term)
  set(dir "${work}/${end}")
  file(MAKE_DIRECTORY "${dir}" "${work}/home" "${work}/run")
  file(CHMOD "${work}/run" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  file(COPY "${BUILD_DIR}/ui/Zantrope.dxg" "${PLAYER}" DESTINATION "${dir}")
  execute_process(COMMAND ${run} "${dir}/${player_name}" --after-win=${end} WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  message(STATUS "${end}: ${rc}\n${out}${err}")
  if(NOT out MATCHES "moves: ")
    fail("${end}: the game was not won")
  endif()
  if(NOT EXISTS "${dir}/Quorvel.cnf")
    fail("${end} after a win: no records file")
  endif()
  file(READ "${dir}/Quorvel.cnf" records HEX)
  string(HEX "Installer" name)
  rows_of("${dir}/Quorvel.cnf" rows)
  if(NOT records MATCHES "${name}" OR NOT rows STREQUAL "01000000")
    fail("${end} after a win: the record is not there once: ${records}")
  endif()
  if(end STREQUAL "kill")
    if(rc EQUAL 0 OR EXISTS "${dir}/Quorvel.ini")
      fail("kill: the program was not killed before its close (${rc})")
    endif()
  elseif(NOT rc EQUAL 0 OR NOT EXISTS "${dir}/Quorvel.ini")
    fail("term: not closed and saved as by the menu (${rc})")
  endif()
endforeach()

# The real program: started, then ended by the signal once it handles it;
# also while a box is open at start (its library is gone): the box goes, no
# message loop starts after it, and the files are written.
# Each case: name, signal, its number, the library, seconds before the signal.
foreach(case IN ITEMS "TERM;TERM;15;Zantrope.dxg;0" "HUP;HUP;1;Zantrope.dxg;0" "box;TERM;15;gone.dxg;2")
  list(GET case 0 name)
  list(GET case 1 signal)
  list(GET case 2 number)
  list(GET case 3 library)
  list(GET case 4 pause)
  set(dir "${work}/game-${name}")
  file(MAKE_DIRECTORY "${dir}")
  file(COPY "${BUILD_DIR}/ui/Zantrope.dxg" "${GAME}" DESTINATION "${dir}")
  file(WRITE "${dir}/Quorvel.ini" "[Main]\nLibName=${dir}/${library}\nWidth=6\nHeight=6\n")
  execute_process(
    COMMAND env SIG=${number} SIGNAME=${signal} PAUSE=${pause} bash -c [=[
      "$@" & pid=$!
      # SigCgt shows the handler once the program has set it.
      for i in $(seq 600); do
        caught=$(awk '/^SigCgt:/ { print $2 }' /proc/$pid/status 2>/dev/null) || break
        [ -n "$caught" ] && (( (16#$caught >> (SIG - 1)) & 1 )) && break
        sleep 0.1
      done
      sleep $PAUSE
      kill -$SIGNAME $pid
      wait $pid
    ]=] end ${run} "${dir}/${game_name}"
    WORKING_DIRECTORY "${dir}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  message(STATUS "${name}: ${rc} ${out}${err}")
  if(NOT rc EQUAL 0 OR NOT EXISTS "${dir}/Quorvel.cnf")
    fail("${name}: the game did not close and save (${rc})")
  endif()
  file(READ "${dir}/Quorvel.ini" settings)
  if(NOT settings MATCHES "Width=6")
    fail("${name}: settings as saved:\n${settings}")
  endif()
endforeach()
file(REMOVE_RECURSE "${work}")

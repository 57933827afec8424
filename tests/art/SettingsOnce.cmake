# SPDX-License-Identifier: GPL-3.0-or-later
# ctest script: the build writes a settings file naming the bundled library
# when there is none, and leaves a player's own settings file alone.
set(dir "${WORK}/settings-once")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")
set(ini "${dir}/Quorvel.ini")

execute_process(COMMAND "${CMAKE_COMMAND}" -DINI=${ini} -DLIBRARY=/games/Zantrope.dxg -P "${SCRIPT}"
                RESULT_VARIABLE rc)
# file(READ) drops carriage returns, so compare the bytes as hex.
file(READ "${ini}" first HEX)
string(HEX "[Main]\r\nLibName=/games/Zantrope.dxg\r\nWidth=4\r\nHeight=4\r\n" expected)
if(NOT rc EQUAL 0 OR NOT first STREQUAL expected)
  message(FATAL_ERROR "first build wrote (${rc}): ${first}")
endif()

set(own "[Main]\r\nLibName=/home/me/animals.dxg\r\nWidth=8\r\nHeight=8\r\n")
file(WRITE "${ini}" "${own}")
execute_process(COMMAND "${CMAKE_COMMAND}" -DINI=${ini} -DLIBRARY=/games/Zantrope.dxg -P "${SCRIPT}"
                RESULT_VARIABLE rc)
file(READ "${ini}" second HEX)
string(HEX "${own}" own)
if(NOT rc EQUAL 0 OR NOT second STREQUAL own)
  message(FATAL_ERROR "a later build changed the player's settings (${rc}): ${second}")
endif()
file(REMOVE_RECURSE "${dir}")

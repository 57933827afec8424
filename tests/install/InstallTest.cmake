# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD_DIR=build -DMODE=installed|local|portable -DPLAYER=zt_play_one_game -DAPP_ID=... -P InstallTest.cmake
#
# installed: `cmake --install` into a scratch prefix, then one whole game is
# played by a copy of PLAYER in the installed bin folder, which the player
# cannot write, with HOME and XDG_* in a scratch home. The settings and the
# records must land in the XDG folders, made 0700, and nothing beside the
# program. As root the game runs as "nobody", for whom the install folder is
# read-only, and then once more as root itself, for whom it is not, beside
# settings an earlier version left there: still nothing may be written there.
# As anyone else the folder is made read-only.
# local: the same install into the player's own ~/.local, whose bin folder
# the player can write: still the XDG folders.
# portable: the same game in a writable copy of the build's game folder; the
# files must land beside the program and nothing in the home.
cmake_minimum_required(VERSION 3.25)

function(fail)
  message(FATAL_ERROR "${ARGN}")
endfunction()

function(expect_file path)
  if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
    fail("missing: ${path}")
  endif()
endfunction()

function(expect_no_files dir what)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${dir}/*")
  if(found)
    fail("${what}: ${found}")
  endif()
endfunction()

string(RANDOM LENGTH 8 tag)
set(work "/tmp/zt-${MODE}-${tag}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/home" "${work}/run" "${work}/cache")
file(CHMOD "${work}/run" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(CHMOD "${work}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
get_filename_component(player_name "${PLAYER}" NAME)

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_player)
if(MODE STREQUAL "installed" OR MODE STREQUAL "local")
  if(MODE STREQUAL "local")
    set(prefix "${work}/home/.local")
  else()
    set(prefix "${work}/prefix")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    fail("cmake --install failed:\n${out}")
  endif()
  foreach(file IN ITEMS
      bin/zantrope bin/dxgtool share/zantrope/Zantrope.dxg share/zantrope/Zantrope@2x.dxg
      share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml share/mime/packages/${APP_ID}.xml
      share/icons/hicolor/16x16/apps/${APP_ID}.png share/icons/hicolor/24x24/apps/${APP_ID}.png
      share/icons/hicolor/32x32/apps/${APP_ID}.png share/icons/hicolor/48x48/apps/${APP_ID}.png
      share/icons/hicolor/64x64/apps/${APP_ID}.png share/icons/hicolor/128x128/apps/${APP_ID}.png
      share/icons/hicolor/256x256/apps/${APP_ID}.png share/icons/hicolor/scalable/apps/${APP_ID}.svg
      share/man/man6/zantrope.6 share/man/man1/dxgtool.1 share/man/de/man6/zantrope.6 share/man/uk/man6/zantrope.6
      share/doc/zantrope/README.md share/doc/zantrope/picture-library-format.md share/doc/zantrope/LICENSE)
    expect_file("${prefix}/${file}")
  endforeach()
  set(game_dir "${prefix}/bin")
  file(COPY "${PLAYER}" DESTINATION "${game_dir}")
  if(uid STREQUAL "0")
    execute_process(COMMAND chown -R nobody "${work}/home" "${work}/run" "${work}/cache" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      fail("cannot hand the scratch home to nobody")
    endif()
    set(as_player setpriv --reuid=nobody --regid=nogroup --clear-groups)
  elseif(MODE STREQUAL "installed")
    file(CHMOD "${game_dir}" PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
  execute_process(COMMAND ${as_player} test -w "${game_dir}" RESULT_VARIABLE writable)
  if(MODE STREQUAL "installed" AND writable EQUAL 0)
    fail("${game_dir} is writable for the player; the test cannot show the installed mode")
  elseif(MODE STREQUAL "local" AND NOT writable EQUAL 0)
    fail("${game_dir} is not writable for the player; the test cannot show a ~/.local install")
  endif()
else()
  set(game_dir "${work}/game")
  file(MAKE_DIRECTORY "${game_dir}")
  # The build's game folder without the developer's own data files.
  file(COPY "${BUILD_DIR}/ui/Zantrope.dxg" "${PLAYER}" DESTINATION "${game_dir}")
endif()

set(home "${work}/home")
set(config "${home}/config")
set(data "${home}/data")
# A clean environment: no display, nothing of the caller's home.
set(run env -i PATH=/usr/bin:/bin HOME=${home} XDG_CONFIG_HOME=${config} XDG_DATA_HOME=${data}
        XDG_RUNTIME_DIR=${work}/run XDG_CACHE_HOME=${work}/cache QT_QPA_PLATFORM=offscreen)
execute_process(COMMAND ${as_player} ${run} "${game_dir}/${player_name}"
                WORKING_DIRECTORY "${home}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
message(STATUS "${out}${err}")
if(NOT rc EQUAL 0)
  fail("the game did not play through (${rc})")
endif()

function(expect_private_folders)
  foreach(folder IN LISTS ARGN)
    execute_process(COMMAND stat -c %a "${folder}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT mode STREQUAL "700")
      fail("${folder} was made with mode ${mode}, not 700")
    endif()
  endforeach()
endfunction()

if(NOT MODE STREQUAL "portable")
  set(ini "${config}/zantrope/Quorvel.ini")
  set(cnf "${data}/zantrope/Quorvel.cnf")
  if(NOT out MATCHES "mode: installed")
    fail("not in the installed mode")
  endif()
  foreach(name IN ITEMS Quorvel.ini Quorvel.cnf)
    if(EXISTS "${game_dir}/${name}")
      fail("${name} was written beside the installed program")
    endif()
  endforeach()
  expect_private_folders("${config}" "${config}/zantrope" "${data}" "${data}/zantrope")
else()
  set(ini "${game_dir}/Quorvel.ini")
  set(cnf "${game_dir}/Quorvel.cnf")
  if(NOT out MATCHES "mode: portable")
    fail("not in the portable mode")
  endif()
  expect_no_files("${home}" "files in the home of a portable game")
endif()

expect_file("${ini}")
expect_file("${cnf}")
file(READ "${ini}" settings)
# No library was named, so none is written: the bundled one stays the default.
if(NOT settings MATCHES "\\[Main\\]" OR NOT settings MATCHES "LibName=\r?\n" OR NOT settings MATCHES "Width=4")
  fail("settings as written:\n${settings}")
endif()
file(READ "${cnf}" records HEX)
string(HEX "Installer" name)
if(NOT records MATCHES "${name}")
  fail("the winner is not in the records: ${records}")
endif()

if(NOT MODE STREQUAL "portable")
  # A second start reads what the first one wrote: the table now has the
  # winner, so a second win adds a row instead of starting a new table.
  execute_process(COMMAND ${as_player} ${run} "${game_dir}/${player_name}"
                  WORKING_DIRECTORY "${home}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT rc EQUAL 0)
    fail("second game: ${out}${err}")
  endif()
  file(READ "${cnf}" records HEX)
  string(SUBSTRING "${records}" 0 8 rows)
  if(NOT rows STREQUAL "02000000")
    fail("second game: table does not hold two rows: ${records}")
  endif()
  # Without XDG variables the files go to the standard folders of the home.
  set(run_plain env -i PATH=/usr/bin:/bin HOME=${home} XDG_RUNTIME_DIR=${work}/run XDG_CACHE_HOME=${work}/cache
      QT_QPA_PLATFORM=offscreen)
  execute_process(COMMAND ${as_player} ${run_plain} "${game_dir}/${player_name}"
                  WORKING_DIRECTORY "${home}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT rc EQUAL 0)
    fail("game without XDG variables: ${out}${err}")
  endif()
  expect_file("${home}/.config/zantrope/Quorvel.ini")
  expect_file("${home}/.local/share/zantrope/Quorvel.cnf")
  expect_private_folders("${home}/.config" "${home}/.config/zantrope")
  # The installed program itself answers without a display.
  execute_process(COMMAND ${as_player} env -i PATH=/usr/bin:/bin "${game_dir}/zantrope" --version
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^zantrope ")
    fail("installed zantrope --version: ${rc} ${out}${err}")
  endif()
endif()

if(MODE STREQUAL "installed" AND uid STREQUAL "0")
  # `sudo zantrope`: root may write the bin folder, and an earlier version
  # left its settings there; root's files still go to root's home.
  file(WRITE "${game_dir}/Quorvel.ini" "[Main]\nLibName=\nWidth=6\nHeight=6\n")
  set(root_home "${work}/roothome")
  file(MAKE_DIRECTORY "${root_home}")
  execute_process(COMMAND env -i PATH=/usr/bin:/bin HOME=${root_home} XDG_RUNTIME_DIR=${work}/run
                          XDG_CACHE_HOME=${work}/cache QT_QPA_PLATFORM=offscreen "${game_dir}/${player_name}"
                  WORKING_DIRECTORY "${root_home}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 240)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "mode: installed")
    fail("game run by root: ${rc} ${out}${err}")
  endif()
  file(READ "${game_dir}/Quorvel.ini" left)
  if(EXISTS "${game_dir}/Quorvel.cnf" OR NOT left MATCHES "Width=6")
    fail("root's game wrote beside the installed program")
  endif()
  expect_file("${root_home}/.config/zantrope/Quorvel.ini")
  expect_file("${root_home}/.local/share/zantrope/Quorvel.cnf")
  expect_private_folders("${root_home}/.config" "${root_home}/.config/zantrope" "${root_home}/.local"
                         "${root_home}/.local/share" "${root_home}/.local/share/zantrope")
endif()

file(CHMOD "${game_dir}"
     PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(REMOVE_RECURSE "${work}")

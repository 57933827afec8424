# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPROBE=ui_language_probe -DTEXTS=tests/ui/texts -P LanguageProbeTest.cmake
# Every text of the windows under the locales a player may have: Russian,
# byte for byte as always, under a Russian, C or POSIX locale or none;
# English under any other; --language over all of them. Nothing of the
# caller's environment is passed on.
cmake_minimum_required(VERSION 3.25)

file(READ ${TEXTS}/ru.txt russian)
file(READ ${TEXTS}/en.txt english)

function(check expected)
  set(environment ${ARGN})
  list(FILTER environment INCLUDE REGEX "^[A-Z_]+=")
  set(arguments ${ARGN})
  list(FILTER arguments EXCLUDE REGEX "^[A-Z_]+=")
  execute_process(COMMAND env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen ${environment} ${PROBE} ${arguments}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exit ${rc}\n${err}")
  endif()
  if(NOT out STREQUAL "${${expected}}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/language-probe.txt "${out}")
    message(FATAL_ERROR "${ARGN}: not the ${expected} texts; what was shown is in "
                        "${CMAKE_CURRENT_BINARY_DIR}/language-probe.txt")
  endif()
  message(STATUS "${ARGN}: ${expected}")
endfunction()

check(russian LANG=ru_RU.UTF-8)
check(russian LC_ALL=ru_RU.UTF-8 LANG=de_DE.UTF-8)
check(russian LANG=C)
check(russian LANG=C.UTF-8)
check(russian LC_ALL=POSIX LANG=de_DE.UTF-8)
check(russian)
check(russian LANG=C LANGUAGE=de)
check(russian LANG=de_DE.UTF-8 LANGUAGE=ru:de)
check(english LANG=en_US.UTF-8)
check(english LANG=de_DE.UTF-8)
check(english LC_MESSAGES=fr_FR.UTF-8 LANG=ru_RU.UTF-8)
check(english LANG=ru_RU.UTF-8 --language=en)
check(english LANG=C --language=en)
check(russian LANG=de_DE.UTF-8 --language=ru)
check(russian LANG=en_US.UTF-8 --language=en --language=ru)

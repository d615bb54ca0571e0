# Static analysis as tests: each analyser must be clean on the project's code,
# through the compile commands of the build it runs in. clang-tidy and
# cppcheck read the units of the targets that name themselves with
# sorteggio_analizza(): the native build's program, launcher and tests, and
# the Windows build's program, launcher and stand-ins, each compiled as
# their system compiles them; in the Windows build, clang-tidy reads only
# what the native build does not (the program, the Win32 layer, the
# stand-ins), as the portable core is the same code. A target built as one
# unit (UNITY_BUILD) is read as CMake writes that unit, its files' code
# by clang-tidy's checks, not by the static analyser, which reads only a
# unit's own file. clang-format reads every source, shellcheck every shell
# script.
find_program(SORTEGGIO_CLANG_TIDY clang-tidy REQUIRED)
# clang-tidy's own driver, which reads the units side by side.
find_program(SORTEGGIO_RUN_CLANG_TIDY run-clang-tidy REQUIRED)
find_program(SORTEGGIO_CPPCHECK cppcheck REQUIRED)
find_program(SORTEGGIO_CLANG_FORMAT clang-format REQUIRED)

# A path as a pattern that matches it alone.
function(come_modello testo variabile)
    string(REGEX REPLACE "([][.+*?^$(){}|\\])" "\\\\\\1" testo "${testo}")
    set(${variabile} "${testo}" PARENT_SCOPE)
endfunction()

get_property(bersagli GLOBAL PROPERTY SORTEGGIO_DA_ANALIZZARE)
# Every unit's source, for cppcheck; the files of the compile commands,
# as patterns, for clang-tidy.
set(unita "")
set(filtro "")
foreach(bersaglio ${bersagli})
    get_target_property(sorgenti ${bersaglio} SOURCES)
    get_target_property(cartella ${bersaglio} SOURCE_DIR)
    get_target_property(unico ${bersaglio} UNITY_BUILD)
    foreach(sorgente ${sorgenti})
        if(sorgente MATCHES "[.]cpp$")
            cmake_path(ABSOLUTE_PATH sorgente BASE_DIRECTORY ${cartella})
            list(APPEND unita ${sorgente})
            if(NOT unico AND NOT (CMAKE_CROSSCOMPILING AND sorgente MATCHES
                                  "/avviatore/(base|formati|sistema|classe|estrazione|schermo|flusso)/"))
                come_modello("${sorgente}" modello)
                list(APPEND filtro "${modello}")
            endif()
        endif()
    endforeach()
    if(unico AND NOT (CMAKE_CROSSCOMPILING AND bersaglio MATCHES
                      "^avviatore_(base|formati|sistema|classe|estrazione|schermo|flusso)$"))
        get_target_property(uscita ${bersaglio} BINARY_DIR)
        come_modello("${uscita}/CMakeFiles/${bersaglio}.dir/Unity/" modello)
        list(APPEND filtro "${modello}unity_[0-9]+_cxx[.]cxx")
    endif()
endforeach()
list(REMOVE_DUPLICATES unita)
list(JOIN filtro "|" filtro)
# The units CMake writes include the files they are made of, which
# clang-tidy would take for suspicious: for them alone, the check is off.
file(WRITE ${CMAKE_BINARY_DIR}/.clang-tidy
     "---\nInheritParentConfig: true\nChecks: '-bugprone-suspicious-include'\n...\n")
if(WIN32)
    # clang reads the mingw-w64 commands as a compiler for that target,
    # with GCC's C++ library, which it does not find by itself.
    set(tidy_extra -extra-arg=--target=${CMAKE_CXX_COMPILER_TARGET})
    if(NOT CMAKE_CXX_COMPILER_TARGET)
        set(tidy_extra -extra-arg=--target=i686-w64-mingw32)
    endif()
    foreach(cartella ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
        if(cartella MATCHES "/c[+][+]")
            list(APPEND tidy_extra -extra-arg=-isystem${cartella})
        endif()
    endforeach()
    set(cppcheck_extra --platform=win32W --library=windows -D_WIN32 -DUNICODE -D_UNICODE)
else()
    set(tidy_extra "")
    set(cppcheck_extra "")
endif()

# The launcher's layers, each folder as its targets include it.
file(GLOB livelli LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/avviatore/*)
set(inclusioni_cppcheck "")
foreach(livello ${livelli})
    if(IS_DIRECTORY ${livello})
        list(APPEND inclusioni_cppcheck -I ${livello})
    endif()
endforeach()

# The units, as a pattern of their paths, which is how the driver takes
# them; each is read by a clang-tidy of its own, as many at once as the
# machine has processors.
cmake_host_system_information(RESULT processori QUERY NUMBER_OF_LOGICAL_CORES)
add_test(NAME analisi.clang_tidy
         COMMAND ${SORTEGGIO_RUN_CLANG_TIDY} -clang-tidy-binary ${SORTEGGIO_CLANG_TIDY}
                 -p ${PROJECT_BINARY_DIR} -quiet -j ${processori} ${tidy_extra} "^(${filtro})$")
# The tables of the tests are read through GetParam(), which cppcheck does
# not follow.
add_test(NAME analisi.cppcheck
         COMMAND ${SORTEGGIO_CPPCHECK} --quiet --error-exitcode=1 --std=c++17 --language=c++
                 --enable=warning,style,performance,portability --inline-suppr
                 --library=googletest --suppress=missingIncludeSystem
                 --suppress=unusedStructMember:${PROJECT_SOURCE_DIR}/tests/*
                 --suppress=unusedStructMember:${PROJECT_SOURCE_DIR}/avviatore/*_test.cpp
                 ${cppcheck_extra}
                 -I ${PROJECT_SOURCE_DIR}/src ${inclusioni_cppcheck}
                 -I ${PROJECT_SOURCE_DIR}/tests/supporto ${unita})

file(GLOB_RECURSE sorgenti CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/avviatore/*.cpp ${PROJECT_SOURCE_DIR}/avviatore/*.h
     ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h)
add_test(NAME analisi.clang_format
         COMMAND ${SORTEGGIO_CLANG_FORMAT} --dry-run -Werror ${sorgenti})

if(WIN32)
    return()
endif()
# The shell scripts, which the native build reads: every file of scripts/,
# tests/ and .ci/ whose first line runs bash, and those sourced by them,
# which say they are bash's.
find_program(SORTEGGIO_SHELLCHECK shellcheck REQUIRED)
file(GLOB candidati ${PROJECT_SOURCE_DIR}/scripts/* ${PROJECT_SOURCE_DIR}/tests/*
     ${PROJECT_SOURCE_DIR}/.ci/*)
set(script "")
foreach(candidato ${candidati})
    if(NOT IS_DIRECTORY ${candidato})
        file(STRINGS ${candidato} testa LIMIT_COUNT 12)
        if(testa MATCHES "^#!/usr/bin/env bash|shellcheck shell=bash")
            list(APPEND script ${candidato})
        endif()
    endif()
endforeach()
add_test(NAME analisi.shellcheck
         COMMAND ${SORTEGGIO_SHELLCHECK} --external-sources --source-path=SCRIPTDIR ${script})

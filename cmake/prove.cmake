# How the suites' tests reach CTest.
#
# Every test has one label, which says what kind of test it is, from its
# name (SORTEGGIO_ETICHETTE below, the one table of them):
#   unit      the in-process suites of the program and of the launcher's core
#   e2e       the program run end to end, as a process
#   console   the launchers in real consoles: wine's, and terminals
#   analysis  the static analysers
#   fuzz      the fuzzers' timed exploration
#   release   the release, its packages, installer and documents
# `ctest -L unit -L e2e` runs those kinds alone.
#
# A console case waits on a real console far more than it computes: CTest
# runs SORTEGGIO_CONSOLE_PER_CORE of them in the place of one test that
# computes, which takes that many of the slots `-j` gives (its PROCESSORS).
# The test command gives CTest that many slots a core.

set(SORTEGGIO_CONSOLE_PER_CORE 4 CACHE INTERNAL
    "How many console cases run in the place of one test that computes")

set(SORTEGGIO_ETICHETTE
    "^(alunni|avviatore([.].*)?|fuzz[.].*[.]corpus|ritenta[.].*)$" unit
    "^(e2e([.].*)?|windows[.].*)$" e2e
    "^(terminale|finestra|finestra64)[.].*$" console
    "^analisi[.].*$" analysis
    "^fuzz[.].*$" fuzz
    "^(rilascio|documenti|msi|msi64)[.].*$" release
    # wine's server, which every kind of Windows test needs.
    "^wine[.].*$" "unit;e2e;console;release")

# Labels the tests of the calling directory, and sets how many of CTest's
# slots each takes. A test that no rule names stops the configure: every
# test says its kind.
function(sorteggio_etichetta)
    get_property(nomi DIRECTORY PROPERTY TESTS)
    foreach(nome ${nomi})
        set(etichetta "")
        set(regole ${SORTEGGIO_ETICHETTE})
        while(regole AND NOT etichetta)
            list(POP_FRONT regole modello valore)
            if(nome MATCHES "${modello}")
                set(etichetta "${valore}")
            endif()
        endwhile()
        if(NOT etichetta)
            message(FATAL_ERROR "The test ${nome} has no label: give its name a rule in "
                                "cmake/prove.cmake")
        endif()
        if(etichetta STREQUAL "console")
            set(posti 1)
        else()
            set(posti ${SORTEGGIO_CONSOLE_PER_CORE})
        endif()
        set_tests_properties(${nome} PROPERTIES LABELS "${etichetta}" PROCESSORS ${posti})
    endforeach()
endfunction()

# A GoogleTest binary is one CTest test, or SHARDS of them that split its
# cases (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), never a test a case: a
# process a case cost minutes, under wine most of all. Each writes its
# cases to gtest/NAME.xml in the build tree, from which the test command
# counts and names them; its output names each failed case too.
#   sorteggio_gtest(NAME TARGET [SHARDS N] [TIMEOUT SECONDS] [FILTER PATTERN]
#                   [FIXTURES FIXTURE...] [ARGS ARG...])
# The tests are NAME, or NAME.1 to NAME.N; TIMEOUT bounds each (300 s).
# ARGS follow gtest's own flags.
set(SORTEGGIO_RISULTATI_GTEST ${CMAKE_BINARY_DIR}/gtest)
function(sorteggio_gtest nome bersaglio)
    cmake_parse_arguments(PARSE_ARGV 2 g "" "SHARDS;TIMEOUT;FILTER" "FIXTURES;ARGS")
    if(NOT g_SHARDS)
        set(g_SHARDS 1)
    endif()
    if(NOT g_TIMEOUT)
        set(g_TIMEOUT 300)
    endif()
    set(filtro "")
    if(g_FILTER)
        set(filtro --gtest_filter=${g_FILTER})
    endif()
    file(MAKE_DIRECTORY ${SORTEGGIO_RISULTATI_GTEST})
    # A Windows program under wine names the same folder from drive Z:.
    set(risultati ${SORTEGGIO_RISULTATI_GTEST})
    if(CMAKE_CROSSCOMPILING AND WIN32)
        set(risultati Z:${risultati})
    endif()
    math(EXPR ultimo "${g_SHARDS} - 1")
    foreach(k RANGE ${ultimo})
        if(g_SHARDS EQUAL 1)
            set(test ${nome})
        else()
            math(EXPR numero "${k} + 1")
            set(test ${nome}.${numero})
        endif()
        # Only the failed cases are printed, with their failures: a log that
        # shows the failure, not the cases that passed.
        add_test(NAME ${test}
                 COMMAND ${bersaglio} --gtest_output=xml:${risultati}/${test}.xml --gtest_brief=1
                         ${filtro} ${g_ARGS})
        set_tests_properties(${test} PROPERTIES TIMEOUT ${g_TIMEOUT} ENVIRONMENT
                             "GTEST_TOTAL_SHARDS=${g_SHARDS};GTEST_SHARD_INDEX=${k}")
        if(g_FIXTURES)
            set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${g_FIXTURES}")
        endif()
    endforeach()
endfunction()

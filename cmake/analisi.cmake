# Static analysis as tests: each analyser must be clean on the project's code,
# through the compile commands of the build it runs in. The native build
# sees the program, the launcher's portable parts and the tests; the Windows
# build sees the units that only it compiles: the launcher's Win32 layer, and
# the program's Windows words.
find_program(SORTEGGIO_CLANG_TIDY clang-tidy REQUIRED)
find_program(SORTEGGIO_CPPCHECK cppcheck REQUIRED)
find_program(SORTEGGIO_CLANG_FORMAT clang-format REQUIRED)

file(GLOB_RECURSE sorgenti CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/avviatore/*.cpp ${PROJECT_SOURCE_DIR}/avviatore/*.h
     ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h)
set(unita ${sorgenti})
list(FILTER unita INCLUDE REGEX "[.]cpp$")
# The launcher's Win32 layer and the stand-ins that its tests put in the
# place of sorteggio.exe are built for Windows only.
set(solo_windows "/avviatore/(main|console|processo)[.]cpp$|/tests/controfigura[.]cpp$")
set(tidy_extra "")
if(WIN32)
    list(FILTER unita EXCLUDE REGEX "/tests/(test_|e2e/|fuzz/)")
    set(unita_cppcheck ${unita})
    # clang reads the mingw-w64 commands as a compiler for that target,
    # with GCC's C++ library, which it does not find by itself.
    set(tidy_extra --extra-arg=--target=${CMAKE_CXX_COMPILER_TARGET})
    if(NOT CMAKE_CXX_COMPILER_TARGET)
        set(tidy_extra --extra-arg=--target=i686-w64-mingw32)
    endif()
    foreach(cartella ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
        if(cartella MATCHES "/c[+][+]")
            list(APPEND tidy_extra --extra-arg=-isystem${cartella})
        endif()
    endforeach()
    set(cppcheck_extra --platform=win32W --library=windows -D_WIN32 -DUNICODE -D_UNICODE)
else()
    list(FILTER unita EXCLUDE REGEX "${solo_windows}")
    set(unita_cppcheck ${unita})
    # The fuzz target has its own build and no compile commands here; cppcheck
    # needs none, and sees it with the others.
    list(FILTER unita EXCLUDE REGEX "/fuzz/")
    set(cppcheck_extra "")
endif()

add_test(NAME analisi.clang_tidy
         COMMAND ${SORTEGGIO_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet
                 --warnings-as-errors=* ${tidy_extra} ${unita})
# The tables of the tests are read through GetParam(), which cppcheck does
# not follow.
add_test(NAME analisi.cppcheck
         COMMAND ${SORTEGGIO_CPPCHECK} --quiet --error-exitcode=1 --std=c++17 --language=c++
                 --enable=warning,style,performance,portability --inline-suppr
                 --library=googletest --suppress=missingIncludeSystem
                 --suppress=unusedStructMember:${PROJECT_SOURCE_DIR}/tests/*
                 ${cppcheck_extra}
                 -I ${PROJECT_SOURCE_DIR}/src -I ${PROJECT_SOURCE_DIR}/avviatore
                 -I ${PROJECT_SOURCE_DIR}/tests ${unita_cppcheck})
add_test(NAME analisi.clang_format
         COMMAND ${SORTEGGIO_CLANG_FORMAT} --dry-run -Werror ${sorgenti})

# Static analysis as tests: each analyser must be clean on the project's code.
find_program(SORTEGGIO_CLANG_TIDY clang-tidy REQUIRED)
find_program(SORTEGGIO_CPPCHECK cppcheck REQUIRED)
find_program(SORTEGGIO_CLANG_FORMAT clang-format REQUIRED)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

file(GLOB_RECURSE sorgenti CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/avviatore/*.cpp ${PROJECT_SOURCE_DIR}/avviatore/*.h
     ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h)
# The launcher's Win32 layer is built for Windows only: the analysers, which
# run on the native build, see its portable parts alone.
set(win32 main[.]cpp console[.] processo[.] maniglia[.]h)
set(portabili ${sorgenti})
foreach(file ${win32})
    list(FILTER portabili EXCLUDE REGEX "/avviatore/${file}")
endforeach()
set(unita ${portabili})
list(FILTER unita INCLUDE REGEX "[.]cpp$")
set(unita_cppcheck ${unita})
# The fuzz target has its own build and no compile commands here; cppcheck
# needs none, and sees it with the others.
list(FILTER unita EXCLUDE REGEX "/fuzz/")

add_test(NAME analisi.clang_tidy
         COMMAND ${SORTEGGIO_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet
                 --warnings-as-errors=* ${unita})
# The tables of the tests are read through GetParam(), which cppcheck does
# not follow.
add_test(NAME analisi.cppcheck
         COMMAND ${SORTEGGIO_CPPCHECK} --quiet --error-exitcode=1 --std=c++17 --language=c++
                 --enable=warning,style,performance,portability --inline-suppr
                 --library=googletest --suppress=missingIncludeSystem
                 --suppress=unusedStructMember:${PROJECT_SOURCE_DIR}/tests/*
                 -I ${PROJECT_SOURCE_DIR}/src -I ${PROJECT_SOURCE_DIR}/avviatore
                 -I ${PROJECT_SOURCE_DIR}/tests ${unita_cppcheck})
add_test(NAME analisi.clang_format
         COMMAND ${SORTEGGIO_CLANG_FORMAT} --dry-run -Werror ${sorgenti})

# Static analysis as tests: each analyser must be clean on the project's code.
find_program(SORTEGGIO_CLANG_TIDY clang-tidy REQUIRED)
find_program(SORTEGGIO_CPPCHECK cppcheck REQUIRED)
find_program(SORTEGGIO_CLANG_FORMAT clang-format REQUIRED)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

file(GLOB_RECURSE sorgenti CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h)
set(unita ${sorgenti})
list(FILTER unita INCLUDE REGEX "[.]cpp$")
# The fuzz target has its own build; the analysers see it with the others.
list(FILTER unita EXCLUDE REGEX "/fuzz/")

add_test(NAME analisi.clang_tidy
         COMMAND ${SORTEGGIO_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet
                 --warnings-as-errors=* ${unita})
add_test(NAME analisi.cppcheck
         COMMAND ${SORTEGGIO_CPPCHECK} --quiet --error-exitcode=1 --std=c++17 --language=c++
                 --enable=warning,style,performance,portability --inline-suppr
                 --library=googletest --suppress=missingIncludeSystem -I ${PROJECT_SOURCE_DIR}/src
                 -I ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
add_test(NAME analisi.clang_format
         COMMAND ${SORTEGGIO_CLANG_FORMAT} --dry-run -Werror ${sorgenti})

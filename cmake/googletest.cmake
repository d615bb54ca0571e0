# GoogleTest, for the suites, and what the tests of a Windows build need to
# run under wine.
if(CMAKE_CROSSCOMPILING)
    # No prebuilt GoogleTest for the target: build it from Debian's sources.
    set(SORTEGGIO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${SORTEGGIO_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
    find_package(GTest REQUIRED)
endif()

# The tests of a Windows program run under wine, with its server up
# (tests/CMakeLists.txt starts it in the test that sets up this fixture).
if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine-esegui")
    set(SORTEGGIO_FIXTURE_WINE wine)
else()
    set(SORTEGGIO_FIXTURE_WINE "")
endif()

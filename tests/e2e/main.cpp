// Runs the end-to-end suite against the program named on the command line:
//   e2e [gtest flags] [--crlf] [--msvcrt] [--orologio=SECONDS] -- COMMAND [ARGS...]
// COMMAND may put an emulator or a checker in front of the program.
#include "programma.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Programma p;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--crlf") == 0) {
            p.fineRiga = "\r\n";
        } else if (std::strcmp(argv[i], "--msvcrt") == 0) {
            p.generatoreMsvcrt = true;
        } else if (std::strncmp(argv[i], "--orologio=", 11) == 0) {
            p.tolleranzaOrologio = std::atoi(argv[i] + 11);
        } else {
            std::cerr << "e2e: unknown option " << argv[i] << '\n';
            return 2;
        }
    }
    for (++i; i < argc; ++i) {
        p.comando.emplace_back(argv[i]);
    }
    if (p.comando.empty() && !GTEST_FLAG_GET(list_tests)) {
        std::cerr << "usage: e2e [gtest flags] [--crlf] [--msvcrt] [--orologio=SECONDS] -- COMMAND "
                     "[ARGS...]\n";
        return 2;
    }
    impostaProgramma(std::move(p));
    // A program that stops reading early must not take the suite down.
    std::signal(SIGPIPE, SIG_IGN);
    return RUN_ALL_TESTS();
}

// Runs the end-to-end suite against the program named on the command line:
//   e2e [gtest flags] [--crlf] [--msvcrt] [--orologio=SECONDS] [--wine] -- COMMAND [ARGS...]
// COMMAND may put an emulator or a checker in front of the program.
//
// --crlf: the program ends its lines with CR LF, as Windows' text mode does.
// --msvcrt: it runs on the Windows C runtime (its rand(), its errno).
// --orologio: its clock may disagree with the suite's by SECONDS.
// --wine: COMMAND runs the program under wine, which under load sometimes
// dies of a signal itself as the program exits. A Windows program that
// crashes ends with an exit status instead, so a run killed by a crash
// signal is wine's own death: when one fails the tests, they are run again,
// at most twice, each time with one line saying so. Every other failure
// stands the first time.
#include "programma.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Programma p;
    bool sottoWine = false;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--crlf") == 0) {
            p.fineRiga = "\r\n";
        } else if (std::strcmp(argv[i], "--msvcrt") == 0) {
            p.runtimeMsvcrt = true;
        } else if (std::strncmp(argv[i], "--orologio=", 11) == 0) {
            p.tolleranzaOrologio = std::atoi(argv[i] + 11);
        } else if (std::strcmp(argv[i], "--wine") == 0) {
            sottoWine = true;
        } else {
            std::cerr << "e2e: unknown option " << argv[i] << '\n';
            return 2;
        }
    }
    for (++i; i < argc; ++i) {
        p.comando.emplace_back(argv[i]);
    }
    if (p.comando.empty() && !GTEST_FLAG_GET(list_tests)) {
        std::cerr
            << "usage: e2e [gtest flags] [--crlf] [--msvcrt] [--orologio=SECONDS] [--wine] -- "
               "COMMAND [ARGS...]\n";
        return 2;
    }
    impostaProgramma(std::move(p));
    // A program that stops reading early must not take the suite down.
    std::signal(SIGPIPE, SIG_IGN);
    for (int ripetizione = 1;; ++ripetizione) {
        const int crolliPrima = crolli().quanti;
        const int risultato = RUN_ALL_TESTS();
        if (risultato == 0 || !sottoWine || crolli().quanti == crolliPrima || ripetizione > 2) {
            return risultato;
        }
        std::cout << "e2e: wine itself died of signal " << crolli().ultimoSegnale
                  << "; running the tests again (retry " << ripetizione << " of 2)" << std::endl;
    }
}

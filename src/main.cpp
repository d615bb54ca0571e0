#include "alunni.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

constexpr std::int32_t MAX = 10;

namespace {

// A list cut short by a read that failed is not the class: drawing from it
// would be a wrong result. Says why on standard error and tells main to stop.
bool ingressoFallito() {
    // std::cin reads through C's stdin, whose error indicator is set by a
    // failed read (a directory, a closed descriptor, a terminal gone away);
    // without it, a bad stream means a surname could not be stored.
    const char* const motivo = std::ferror(stdin) != 0 ? std::strerror(errno)
                               : std::cin.bad()        ? "memoria insufficiente"
                                                       : nullptr;
    if (motivo == nullptr) {
        return false;
    }
    std::cerr << "sorteggio: impossibile leggere l'input standard: " << motivo << '\n';
    return true;
}

} // namespace

int main() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    {
        tipo_alunno registro[MAX];
        const std::int32_t caricati = leggiElencoAlunni(registro, MAX);
        if (ingressoFallito()) {
            return EXIT_FAILURE;
        }
        sorteggio(registro, caricati, 2);
    }
    // Output that never reached its destination (a full disk, a closed
    // descriptor) must not end as a success.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "sorteggio: impossibile scrivere sull'output standard\n";
        return EXIT_FAILURE;
    }
    return 0;
}

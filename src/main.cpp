#include "alunni.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>

constexpr std::int32_t MAX = 10;

int main() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    {
        tipo_alunno registro[MAX];
        const std::int32_t caricati = leggiElencoAlunni(registro, MAX);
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

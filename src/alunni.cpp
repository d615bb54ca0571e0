#include "alunni.h"

#include <cstdlib>
#include <iostream>

namespace {

const char* const PROMPT = "Cognome ('STOP' PER FINIRE): ";
const char* const FINE_ELENCO = "STOP";

} // namespace

std::int32_t leggiElencoAlunni(tipo_alunno* v, std::int32_t max_ele) {
    std::int32_t i = 0;
    for (; i < max_ele; ++i) {
        // The prompt has no line end; reading std::cin flushes it, since the
        // stream is tied to std::cout.
        std::cout << PROMPT;
        // A read that yields no word (end of input, or a broken stream) ends
        // the list: counting it would hand empty surnames to the draw.
        if (!(std::cin >> v[i].cognome) || v[i].cognome == FINE_ELENCO) {
            return i;
        }
        v[i].num_registro = i + 1;
    }
    // The count of surnames accepted: max_ele for a full list, never below 0.
    return i;
}

void sorteggio(const tipo_alunno* v, std::int32_t max_ele, std::int32_t quanti) {
    // With no pupils there is nothing to choose from, and the remainder
    // below would divide by zero.
    if (max_ele <= 0) {
        return;
    }
    for (std::int32_t i = 0; i < quanti; ++i) {
        const std::int32_t scelto = std::rand() % max_ele;
        std::cout << v[scelto].cognome << std::endl;
    }
}

void stampaElencoAlunni(const tipo_alunno* v, std::int32_t max_ele) {
    for (std::int32_t i = 0; i < max_ele; ++i) {
        std::cout << "Cognome: " << v[i].cognome << " - "
                  << "n. " << v[i].num_registro << std::endl;
    }
}

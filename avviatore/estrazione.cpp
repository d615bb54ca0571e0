#include "estrazione.h"

#include "regole.h"

std::string ingressoDelProgramma(std::size_t alunni) {
    std::string ingresso;
    for (std::size_t k = 1; k <= alunni; ++k) {
        ingresso += std::to_string(k) + "\n";
    }
    return ingresso + std::string(regole::FINE_ELENCO) + "\n";
}

std::optional<std::vector<std::size_t>> estratti(std::string_view uscita, std::size_t alunni) {
    while (uscita.substr(0, regole::PROMPT.size()) == regole::PROMPT) {
        uscita.remove_prefix(regole::PROMPT.size());
    }
    std::vector<std::size_t> numeri;
    while (!uscita.empty()) {
        const std::size_t fine = uscita.find('\n');
        std::string_view riga = uscita.substr(0, fine);
        if (!riga.empty() && riga.back() == '\r') {
            riga.remove_suffix(1);
        }
        // Only the words it was given: "1" to the last, as written.
        std::size_t numero = 0;
        for (const char c : riga) {
            if (c < '0' || c > '9' || numero > alunni) {
                return std::nullopt;
            }
            numero = numero * 10 + static_cast<std::size_t>(c - '0');
        }
        if (numero == 0 || numero > alunni || riga != std::to_string(numero)) {
            return std::nullopt;
        }
        numeri.push_back(numero);
        uscita.remove_prefix(fine == std::string_view::npos ? uscita.size() : fine + 1);
    }
    if (numeri.size() != static_cast<std::size_t>(regole::ESTRAZIONI)) {
        return std::nullopt;
    }
    return numeri;
}

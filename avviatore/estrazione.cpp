#include "estrazione.h"

namespace {

const std::string_view PROMPT = "Cognome ('STOP' PER FINIRE): ";

} // namespace

std::string ingressoDelProgramma(std::size_t alunni) {
    std::string ingresso;
    for (std::size_t k = 1; k <= alunni; ++k) {
        ingresso += std::to_string(k) + "\n";
    }
    return ingresso + "STOP\n";
}

std::optional<std::vector<std::size_t>> estratti(std::string_view uscita, std::size_t alunni) {
    while (uscita.substr(0, PROMPT.size()) == PROMPT) {
        uscita.remove_prefix(PROMPT.size());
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
    if (numeri.empty()) {
        return std::nullopt;
    }
    return numeri;
}

std::wstring righeDegliEstratti(const std::vector<std::wstring>& alunni,
                                const std::vector<std::size_t>& numeri) {
    const std::size_t larghezza = std::to_wstring(alunni.size()).size();
    std::wstring righe;
    for (const std::size_t numero : numeri) {
        const std::wstring cifre = std::to_wstring(numero);
        righe += std::wstring(2 + larghezza - cifre.size(), L' ') + cifre + L"  " +
                 alunni.at(numero - 1) + L"\n";
    }
    return righe;
}

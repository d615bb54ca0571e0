#include "estrazione.h"

namespace {

const std::string_view PROMPT = "Cognome ('STOP' PER FINIRE): ";

} // namespace

std::vector<std::string> estratti(std::string_view uscita) {
    while (uscita.substr(0, PROMPT.size()) == PROMPT) {
        uscita.remove_prefix(PROMPT.size());
    }
    std::vector<std::string> righe;
    while (!uscita.empty()) {
        const std::size_t fine = uscita.find('\n');
        std::string_view riga = uscita.substr(0, fine);
        if (!riga.empty() && riga.back() == '\r') {
            riga.remove_suffix(1);
        }
        righe.emplace_back(riga);
        uscita.remove_prefix(fine == std::string_view::npos ? uscita.size() : fine + 1);
    }
    return righe;
}

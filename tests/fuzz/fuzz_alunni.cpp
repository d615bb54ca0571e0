// Feeds arbitrary bytes to leggiElencoAlunni as standard input, then draws
// twice, and checks what must hold for every input.
#include "alunni.h"
#include "regole.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t CAPACITA = 10;
const std::string PROMPT{regole::PROMPT};

bool spazio(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::vector<std::string> parole(const std::string& testo) {
    std::vector<std::string> risultato;
    std::size_t i = 0;
    while (true) {
        while (i < testo.size() && spazio(testo[i])) {
            ++i;
        }
        if (i == testo.size()) {
            return risultato;
        }
        const std::size_t inizio = i;
        while (i < testo.size() && !spazio(testo[i])) {
            ++i;
        }
        risultato.push_back(testo.substr(inizio, i - inizio));
    }
}

bool iniziaCon(const std::string& testo, const std::string& marca) {
    return testo.compare(0, marca.size(), marca) == 0;
}

bool utf16(const std::string& testo) {
    return iniziaCon(testo, "\xFF\xFE") || iniziaCon(testo, "\xFE\xFF");
}

// The words as the reading sees them: a UTF-8 byte order mark that begins
// the input is no part of a word, and input that begins with a UTF-16 mark
// has none.
std::vector<std::string> paroleDaLeggere(const std::string& testo) {
    if (utf16(testo)) {
        return {};
    }
    const std::string marca = "\xEF\xBB\xBF";
    return parole(iniziaCon(testo, marca) ? testo.substr(marca.size()) : testo);
}

// Reference reading: the surnames accepted, and how many reads it takes.
struct Atteso {
    std::vector<std::string> accettati;
    std::int32_t letture = 0;
};

Atteso leggiAtteso(const std::vector<std::string>& tutte) {
    Atteso atteso;
    for (std::size_t k = 0; static_cast<std::int32_t>(k) < CAPACITA; ++k) {
        ++atteso.letture;
        if (k == tutte.size() || tutte[k] == "STOP") {
            break;
        }
        atteso.accettati.push_back(tutte[k]);
    }
    return atteso;
}

void verifica(bool condizione) {
    if (!condizione) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string testo(reinterpret_cast<const char*>(dati), n);
    std::istringstream ingresso(testo);
    std::ostringstream letto;
    std::ostringstream estratto;
    std::streambuf* const vecchioIngresso = std::cin.rdbuf(ingresso.rdbuf());
    std::streambuf* const vecchiaUscita = std::cout.rdbuf(letto.rdbuf());

    tipo_alunno registro[CAPACITA];
    const std::int32_t caricati = leggiElencoAlunni(registro, CAPACITA);
    // Only a UTF-16 mark leaves the input failed before its end.
    verifica((std::cin.fail() && !std::cin.eof()) == utf16(testo));
    std::cout.rdbuf(estratto.rdbuf());
    std::srand(static_cast<unsigned>(n));
    sorteggio(registro, caricati, 2);

    std::cin.rdbuf(vecchioIngresso);
    std::cout.rdbuf(vecchiaUscita);

    const Atteso atteso = leggiAtteso(paroleDaLeggere(testo));
    verifica(caricati == static_cast<std::int32_t>(atteso.accettati.size()));
    verifica(caricati >= 0 && caricati <= CAPACITA);
    for (std::int32_t k = 0; k < caricati; ++k) {
        verifica(registro[k].cognome == atteso.accettati[static_cast<std::size_t>(k)]);
        verifica(registro[k].num_registro == k + 1);
    }
    std::string prompt;
    for (std::int32_t i = 0; i < atteso.letture; ++i) {
        prompt += PROMPT;
    }
    verifica(letto.str() == prompt);

    const std::vector<std::string> righe = [&] {
        std::vector<std::string> r;
        std::istringstream uscita(estratto.str());
        for (std::string riga; std::getline(uscita, riga);) {
            r.push_back(riga);
        }
        return r;
    }();
    if (caricati == 0) {
        verifica(estratto.str().empty());
        return 0;
    }
    verifica(righe.size() == 2);
    verifica(!estratto.str().empty() && estratto.str().back() == '\n');
    for (const std::string& riga : righe) {
        bool caricato = false;
        for (std::int32_t k = 0; k < caricati; ++k) {
            caricato = caricato || riga == registro[k].cognome;
        }
        verifica(caricato);
    }
    return 0;
}

#include "ricomposizione.h"

#include "intestazione.h"
#include "parole.h"

#include <algorithm>
#include <map>

namespace {

// The fewest pupils whose lines show the pattern.
constexpr std::size_t NUMERI_MINIMI = 3;

// The single field of a record, clean; nothing where it has more.
std::optional<std::wstring> unicoCampo(const Riga& riga) {
    const std::wstring* pieno = nullptr;
    for (const std::wstring& campo : riga.campi) {
        if (vuoto(campo)) {
            continue;
        }
        if (pieno != nullptr) {
            return std::nullopt;
        }
        pieno = &campo;
    }
    return pieno == nullptr ? std::nullopt : std::optional(pulito(*pieno));
}

// Records `da` to `a`, each its own, as they are.
void unaPerRiga(const std::vector<Riga>& righe, std::size_t da, std::size_t a,
                std::vector<Riga>& risultato) {
    risultato.insert(risultato.end(), righe.begin() + static_cast<std::ptrdiff_t>(da),
                     righe.begin() + static_cast<std::ptrdiff_t>(a));
}

// Records `da` to `a` as one, their fields in order.
Riga unite(const std::vector<Riga>& righe, std::size_t da, std::size_t a) {
    Riga riga;
    riga.numero = righe[da].numero;
    for (std::size_t k = da; k < a; ++k) {
        riga.campi.push_back(pulito(righe[k].testo));
        riga.testo += (k == da ? L"" : L" ") + riga.campi.back();
    }
    return riga;
}

} // namespace

std::optional<std::vector<Riga>> ricomposte(const std::vector<Riga>& righe) {
    std::vector<std::size_t> numeri;
    std::optional<std::size_t> ultimo;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const std::optional<std::wstring> campo = unicoCampo(righe[k]);
        const std::optional<std::size_t> numero = campo && campo->find(L' ') == std::wstring::npos
                                                      ? numeroDiRegistro(*campo)
                                                      : std::nullopt;
        if (!numero) {
            continue;
        }
        // Rising, with a cell at least after each.
        if ((ultimo && *numero <= *ultimo) || (!numeri.empty() && numeri.back() + 1 == k)) {
            return std::nullopt;
        }
        numeri.push_back(k);
        ultimo = numero;
    }
    if (numeri.size() < NUMERI_MINIMI || numeri.back() + 1 == righe.size()) {
        return std::nullopt;
    }
    // The cells after a number, as most pupils have them.
    std::map<std::size_t, std::size_t> quante;
    for (std::size_t k = 0; k + 1 < numeri.size(); ++k) {
        ++quante[numeri[k + 1] - numeri[k] - 1];
    }
    const std::size_t celle =
        std::max_element(quante.begin(), quante.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    if (quante[celle] * 2 < numeri.size() - 1) {
        return std::nullopt;
    }
    std::vector<Riga> risultato;
    const std::size_t primo = numeri.front();
    // The heading's cells, as many as a pupil's with its number.
    std::size_t inizio = 0;
    if (primo >= celle + 1) {
        const Riga testa = unite(righe, primo - celle - 1, primo);
        if (colonneIntestate(testa) > 0) {
            unaPerRiga(righe, 0, primo - celle - 1, risultato);
            risultato.push_back(testa);
            inizio = primo;
        }
    }
    unaPerRiga(righe, inizio, primo, risultato);
    for (std::size_t k = 0; k < numeri.size(); ++k) {
        const std::size_t fine = k + 1 < numeri.size() ? numeri[k + 1] : righe.size();
        const std::size_t fineDellAlunno = std::min(fine, numeri[k] + celle + 1);
        risultato.push_back(unite(righe, numeri[k], fineDellAlunno));
        unaPerRiga(righe, fineDellAlunno, fine, risultato);
    }
    return risultato;
}

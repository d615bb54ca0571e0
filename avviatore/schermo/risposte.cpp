#include "risposte.h"

#include "limiti.h"
#include "testo.h"

#include <algorithm>
#include <numeric>

namespace {

// A number of the answer; nothing for anything else, or for more digits
// than a register number could have.
std::optional<std::size_t> numero(std::wstring_view testo) {
    if (testo.empty() || testo.size() > limiti::CIFRE_DI_UN_NUMERO ||
        !std::all_of(testo.begin(), testo.end(), cifra)) {
        return std::nullopt;
    }
    return std::accumulate(
        testo.begin(), testo.end(), std::size_t{0},
        [](std::size_t n, wchar_t c) { return n * 10 + static_cast<std::size_t>(c - L'0'); });
}

bool separatore(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L',' || c == L';' || c == 0xA0;
}

} // namespace

Risposta numeriScritti(std::wstring_view riga, const std::vector<std::size_t>& validi) {
    // A range may be written with blanks around its dash: "12 - 14".
    std::wstring testo;
    for (std::size_t k = 0; k < riga.size(); ++k) {
        if (riga[k] == L' ' && ((k + 1 < riga.size() && riga[k + 1] == L'-') ||
                                (!testo.empty() && testo.back() == L'-'))) {
            continue;
        }
        testo += riga[k];
    }
    Risposta risposta;
    std::vector<bool> scelti(validi.size(), false);
    const auto [basso, alto] = std::minmax_element(validi.begin(), validi.end());
    std::size_t i = 0;
    while (i < testo.size()) {
        if (separatore(testo[i])) {
            ++i;
            continue;
        }
        std::size_t fine = i;
        while (fine < testo.size() && !separatore(testo[fine])) {
            ++fine;
        }
        const std::wstring_view parola = std::wstring_view(testo).substr(i, fine - i);
        i = fine;
        const std::size_t trattino = parola.find(L'-');
        const std::optional<std::size_t> da = numero(parola.substr(0, trattino));
        const std::optional<std::size_t> a =
            trattino == std::wstring_view::npos ? da : numero(parola.substr(trattino + 1));
        if (!da || !a) {
            if (!risposta.nonNumero) {
                risposta.nonNumero = std::wstring(parola);
            }
            continue;
        }
        const std::size_t minimo = std::min(*da, *a);
        const std::size_t massimo = std::max(*da, *a);
        const auto presi = [&](std::size_t n) {
            return std::find(validi.begin(), validi.end(), n) != validi.end();
        };
        // A number alone must be the class's. The ends of a range must lie
        // among the class's numbers, so that a 30 typed for a 20 is caught,
        // but one that falls in a gap of the register, as 10 where the
        // class goes 9, 11, is no mistake; a range must take someone.
        bool qualcuno = false;
        for (std::size_t k = 0; k < validi.size(); ++k) {
            const bool dentro = validi[k] >= minimo && validi[k] <= massimo;
            scelti[k] = scelti[k] || dentro;
            qualcuno = qualcuno || dentro;
        }
        for (const std::size_t estremo : {minimo, massimo}) {
            const bool tra = trattino != std::wstring_view::npos && qualcuno && estremo > *basso &&
                             estremo < *alto;
            if (!presi(estremo) && !tra && !risposta.fuori) {
                risposta.fuori = estremo;
            }
        }
    }
    for (std::size_t k = 0; k < validi.size(); ++k) {
        if (scelti[k]) {
            risposta.numeri.push_back(validi[k]);
        }
    }
    return risposta;
}

std::wstring intervalli(std::vector<std::size_t> numeri) {
    std::sort(numeri.begin(), numeri.end());
    std::wstring testo;
    for (std::size_t k = 0; k < numeri.size();) {
        std::size_t fine = k;
        while (fine + 1 < numeri.size() && numeri[fine + 1] == numeri[fine] + 1) {
            ++fine;
        }
        testo += (testo.empty() ? L"" : L", ") + std::to_wstring(numeri[k]);
        if (fine > k) {
            testo += (fine == k + 1 ? L", " : L"-") + std::to_wstring(numeri[fine]);
        }
        k = fine + 1;
    }
    return testo;
}

std::optional<std::size_t> scelta(const std::wstring& riga, std::size_t quante) {
    const std::size_t inizio = riga.find_first_not_of(L" \t\r\n");
    if (inizio == std::wstring::npos) {
        return std::nullopt;
    }
    const std::size_t fine = riga.find_last_not_of(L" \t\r\n") + 1;
    std::size_t valore = 0;
    for (std::size_t k = inizio; k < fine; ++k) {
        if (!cifra(riga[k])) {
            return std::nullopt;
        }
        // Checked at every digit, so that no number can overflow.
        valore = valore * 10 + static_cast<std::size_t>(riga[k] - L'0');
        if (valore > quante) {
            return std::nullopt;
        }
    }
    return valore;
}

#include "impaginazione.h"

#include <algorithm>
#include <numeric>

std::wstring aCapo(const std::wstring& testo, std::size_t colonne) {
    std::wstring risultato;
    std::size_t inizioRiga = 0;
    std::size_t i = 0;
    while (i < testo.size()) {
        if (testo[i] == L'\n') {
            risultato += L'\n';
            inizioRiga = risultato.size();
            ++i;
            continue;
        }
        // The next word, with the blanks before it.
        const std::size_t parola = testo.find_first_not_of(L' ', i);
        const std::size_t fine = parola == std::wstring::npos
                                     ? testo.size()
                                     : std::min(testo.find_first_of(L" \n", parola), testo.size());
        const std::wstring_view riga = std::wstring_view(risultato).substr(inizioRiga);
        // A word goes to the next line only where it fits there, and only
        // after more than the blanks that indent it: else the line it
        // leaves would show nothing.
        const bool nuovaRiga = parola != std::wstring::npos && fine > parola &&
                               fine - parola <= colonne &&
                               riga.find_first_not_of(L' ') != std::wstring_view::npos &&
                               riga.size() + (fine - i) > colonne;
        if (nuovaRiga) {
            risultato += L'\n';
            inizioRiga = risultato.size();
            risultato.append(testo, parola, fine - parola);
        } else {
            risultato.append(testo, i, fine - i);
        }
        i = fine;
    }
    return risultato;
}

std::wstring numerato(std::size_t numero, std::size_t cifre) {
    const std::wstring testo = std::to_wstring(numero);
    return std::wstring(2 + (cifre > testo.size() ? cifre - testo.size() : 0), L' ') + testo +
           L"  ";
}

namespace {

// Where a list is longer than this many lines, its columns are made as few
// as keep it within them, and no more than hold lines of
// `LARGHEZZA_MINIMA` characters, the longer ones shortened: a class of 24
// and its first question in a window of 24 rows, with as few names cut.
constexpr std::size_t RIGHE_LUNGHE = 8;
constexpr std::size_t LARGHEZZA_MINIMA = 19;

// How wide each of `quante` columns of `voci` is, down each column first.
std::vector<std::size_t> larghezze(const std::vector<std::wstring>& voci, std::size_t quante) {
    const std::size_t righe = (voci.size() + quante - 1) / quante;
    std::vector<std::size_t> colonne((voci.size() + righe - 1) / righe, 0);
    for (std::size_t k = 0; k < voci.size(); ++k) {
        colonne[k / righe] = std::max(colonne[k / righe], voci[k].size());
    }
    return colonne;
}

std::size_t somma(const std::vector<std::size_t>& numeri) {
    return std::accumulate(numeri.begin(), numeri.end(), std::size_t{0});
}

} // namespace

std::wstring inColonne(const std::vector<std::wstring>& voci, std::size_t colonne) {
    if (voci.empty()) {
        return L"";
    }
    // The most columns that hold their lines whole, each as wide as its
    // longest; a line that fills the window would take the next one's
    // place. The blanks that begin each line of a numbered list keep the
    // columns apart.
    std::size_t quante = 1;
    for (std::size_t k = voci.size(); k > 1 && colonne > 0; --k) {
        if (somma(larghezze(voci, k)) < colonne) {
            quante = k;
            break;
        }
    }
    std::vector<std::size_t> misure = larghezze(voci, quante);
    // A long line keeps no list long: more columns, the lines too long for
    // theirs shortened, as they end with "…".
    const std::size_t strette = colonne > 0 ? (colonne - 1) / LARGHEZZA_MINIMA : 0;
    if ((voci.size() + quante - 1) / quante > RIGHE_LUNGHE && strette > quante) {
        const std::size_t bastano = (voci.size() + RIGHE_LUNGHE - 1) / RIGHE_LUNGHE;
        quante = std::min({strette, voci.size(), std::max(bastano, quante + 1)});
        misure = larghezze(voci, quante);
        for (std::size_t& misura : misure) {
            misura = std::min(misura, (colonne - 1) / quante);
        }
    }
    const std::size_t righe = (voci.size() + quante - 1) / quante;
    std::wstring testo;
    for (std::size_t riga = 0; riga < righe; ++riga) {
        std::wstring linea;
        for (std::size_t k = riga; k < voci.size(); k += righe) {
            const std::size_t misura = misure[k / righe];
            const std::wstring voce =
                voci[k].size() > misura ? voci[k].substr(0, misura - 1) + L"\u2026" : voci[k];
            linea += voce + std::wstring(misura - voce.size(), L' ');
        }
        testo += linea.substr(0, linea.find_last_not_of(L' ') + 1) + L"\n";
    }
    return testo;
}

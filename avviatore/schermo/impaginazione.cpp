#include "impaginazione.h"

#include <algorithm>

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

std::wstring inColonne(const std::vector<std::wstring>& voci, std::size_t colonne) {
    std::size_t larghezza = 0;
    for (const std::wstring& voce : voci) {
        larghezza = std::max(larghezza, voce.size());
    }
    // The blanks that begin each line of a numbered list keep the columns
    // apart; a line that fills the window would take the next one's place.
    const std::size_t quante = larghezza == 0 || colonne <= larghezza
                                   ? 1
                                   : std::max<std::size_t>(1, (colonne - 1) / larghezza);
    const std::size_t righe = (voci.size() + quante - 1) / quante;
    std::wstring testo;
    for (std::size_t riga = 0; riga < righe; ++riga) {
        std::wstring linea;
        for (std::size_t k = riga; k < voci.size(); k += righe) {
            linea += voci[k] + std::wstring(larghezza - voci[k].size(), L' ');
        }
        testo += linea.substr(0, linea.find_last_not_of(L' ') + 1) + L"\n";
    }
    return testo;
}

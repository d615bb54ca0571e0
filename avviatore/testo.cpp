#include "testo.h"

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

#include "visibile.h"

#include "unicode.h"

std::wstring visibile(std::wstring_view testo) {
    std::wstring risultato;
    risultato.reserve(testo.size());
    for (std::size_t k = 0; k < testo.size(); ++k) {
        const std::size_t inizio = k;
        const char32_t c = codiceIn(testo, k);
        if (c == L'\n') {
            risultato += L'\n';
        } else if (c == L'\t') {
            risultato += L' ';
        } else if (invisibile(c) || (c >= 0xD800 && c <= 0xDFFF) || (c & 0xFFFE) == 0xFFFE ||
                   (c >= 0xFDD0 && c <= 0xFDEF) || c > 0x10FFFF) {
            risultato += SEGNO_INVISIBILE;
        } else {
            risultato.append(testo.substr(inizio, k - inizio + 1));
        }
    }
    return risultato;
}

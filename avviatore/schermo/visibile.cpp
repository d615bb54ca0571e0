#include "visibile.h"

#include "unicode.h"

std::wstring visibile(std::wstring_view testo) {
    std::wstring risultato;
    risultato.reserve(testo.size());
    for (std::size_t k = 0; k < testo.size(); ++k) {
        auto c = static_cast<char32_t>(testo[k]);
        std::size_t unita = 1;
        // A pair of surrogates is one character where wchar_t is UTF-16.
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0xD800 && c <= 0xDBFF && k + 1 < testo.size() && testo[k + 1] >= 0xDC00 &&
                testo[k + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(testo[k + 1]) - 0xDC00);
                unita = 2;
            }
        }
        if (c == L'\n') {
            risultato += L'\n';
        } else if (c == L'\t') {
            risultato += L' ';
        } else if (invisibile(c) || (c >= 0xD800 && c <= 0xDFFF) || (c & 0xFFFE) == 0xFFFE ||
                   (c >= 0xFDD0 && c <= 0xFDEF) || c > 0x10FFFF) {
            risultato += SEGNO_INVISIBILE;
        } else {
            risultato.append(testo.substr(k, unita));
        }
        k += unita - 1;
    }
    return risultato;
}

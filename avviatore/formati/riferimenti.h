#ifndef AVVIATORE_FORMATI_RIFERIMENTI_H
#define AVVIATORE_FORMATI_RIFERIMENTI_H

#include <optional>
#include <string_view>

// The character that a numeric character reference names, as XML and web
// pages write one between '&' and ';': "#65", or "#x41" (and "#X41", which
// only web pages allow, as `maiuscola` says). Nothing for any other text,
// for more than eight digits, or past U+10FFFF; which characters a format
// allows is its own reader's to say.
template <class Carattere>
std::optional<char32_t> carattereDelRiferimento(std::basic_string_view<Carattere> riferimento,
                                                bool maiuscola) {
    if (riferimento.size() < 2 || riferimento[0] != '#') {
        return std::nullopt;
    }
    const bool esadecimale = riferimento[1] == 'x' || (maiuscola && riferimento[1] == 'X');
    const std::basic_string_view<Carattere> numerali = riferimento.substr(esadecimale ? 2 : 1);
    if (numerali.empty() || numerali.size() > 8) {
        return std::nullopt;
    }
    char32_t punto = 0;
    for (const Carattere c : numerali) {
        char32_t valore = 0;
        if (c >= '0' && c <= '9') {
            valore = static_cast<char32_t>(c - '0');
        } else if (esadecimale && c >= 'a' && c <= 'f') {
            valore = static_cast<char32_t>(c - 'a') + 10;
        } else if (esadecimale && c >= 'A' && c <= 'F') {
            valore = static_cast<char32_t>(c - 'A') + 10;
        } else {
            return std::nullopt;
        }
        punto = punto * (esadecimale ? 16 : 10) + valore;
    }
    if (punto > 0x10FFFF) {
        return std::nullopt;
    }
    return punto;
}

#endif

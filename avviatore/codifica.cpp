/*
 * Tells a file's kind from its leading bytes and any NUL in it, and decodes Unicode bytes to wide
 * text. The two public functions keep no state and share only the byte order marks. In
 * testoUnicode the mark picks the decoder and is cut off first; both decoders build their result
 * one code point at a time through aggiungi.
 */
#include "codifica.h"

namespace {

bool iniziaCon(std::string_view byte, std::string_view marca) {
    // substr stops at the end of the input, so bytes shorter than the mark compare unequal.
    return byte.substr(0, marca.size()) == marca;
}

const std::string_view MARCA_UTF8 = "\xEF\xBB\xBF";
const std::string_view MARCA_UTF16LE = "\xFF\xFE";
const std::string_view MARCA_UTF16BE = "\xFE\xFF";
constexpr char32_t SOSTITUTO = 0xFFFD;

// Appends a code point as wchar_t holds it: UTF-16 on Windows, UTF-32 on
// Linux, where the tests also run.
void aggiungi(std::wstring& testo, char32_t c) {
    if constexpr (sizeof(wchar_t) == 2) {
        if (c > 0xFFFF) {
            // U+1F600 less 0x10000 is 0xF600: its top bits, 0x3D, give D83D and its low ten,
            // 0x200, give DE00.
            c -= 0x10000;
            testo += static_cast<wchar_t>(0xD800 + (c >> 10));
            testo += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
            return;
        }
    }
    testo += static_cast<wchar_t>(c);
}

// Decodes UTF-8; nothing at the first sequence that is not valid UTF-8
// (overlong, a surrogate, beyond U+10FFFF, cut short), or with `sostituisci`
// U+FFFD in its place.
std::optional<std::wstring> daUtf8(std::string_view byte, bool sostituisci) {
    std::wstring testo;
    std::size_t i = 0;
    while (i < byte.size()) {
        const auto primo = static_cast<unsigned char>(byte[i]);
        std::size_t lunghezza = 0;
        char32_t c = 0;
        char32_t minimo = 0;
        if (primo < 0x80) {
            lunghezza = 1;
            c = primo;
        } else if ((primo & 0xE0) == 0xC0) {
            lunghezza = 2;
            c = primo & 0x1FU;
            minimo = 0x80;
        } else if ((primo & 0xF0) == 0xE0) {
            lunghezza = 3;
            c = primo & 0x0FU;
            minimo = 0x800;
        } else if ((primo & 0xF8) == 0xF0) {
            lunghezza = 4;
            c = primo & 0x07U;
            minimo = 0x10000;
        }
        // The length stays 0 for a byte that can't begin a sequence; the bound is checked before
        // the loop reads ahead.
        bool valida = lunghezza > 0 && i + lunghezza <= byte.size();
        for (std::size_t k = 1; valida && k < lunghezza; ++k) {
            const auto seguente = static_cast<unsigned char>(byte[i + k]);
            valida = (seguente & 0xC0) == 0x80;
            c = (c << 6) | (seguente & 0x3FU);
        }
        // The minimum refuses overlong forms: C0 80 decodes to 0, below 0x80.
        valida = valida && c >= minimo && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (!valida) {
            if (!sostituisci) {
                return std::nullopt;
            }
            aggiungi(testo, SOSTITUTO);
            // One byte only, so good text after a broken sequence survives: E2 82 41 gives two
            // U+FFFD, then "A".
            ++i;
            continue;
        }
        aggiungi(testo, c);
        i += lunghezza;
    }
    return testo;
}

// Decodes UTF-16 in the given byte order; a surrogate without its pair
// becomes U+FFFD, and an odd last byte is dropped.
std::wstring daUtf16(std::string_view byte, bool grandeFinale) {
    const auto unita = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(byte[k]);
        const auto b = static_cast<unsigned char>(byte[k + 1]);
        return static_cast<char32_t>(grandeFinale ? (a << 8) | b : (b << 8) | a);
    };
    std::wstring testo;
    for (std::size_t k = 0; k + 1 < byte.size(); k += 2) {
        const char32_t c = unita(k);
        if (c >= 0xD800 && c <= 0xDBFF && k + 3 < byte.size()) {
            const char32_t basso = unita(k + 2);
            if (basso >= 0xDC00 && basso <= 0xDFFF) {
                aggiungi(testo, 0x10000 + ((c - 0xD800) << 10) + (basso - 0xDC00));
                // Skips the low half, on top of the loop's own step; an unpaired high half leaves
                // the next unit to be read by itself.
                k += 2;
                continue;
            }
        }
        aggiungi(testo, c >= 0xD800 && c <= 0xDFFF ? SOSTITUTO : c);
    }
    return testo;
}

} // namespace

Formato formatoDi(std::string_view byte) {
    if (iniziaCon(byte, "PK\x03\x04") || iniziaCon(byte, "PK\x05\x06")) {
        return Formato::zip;
    }
    if (iniziaCon(byte, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        return Formato::ole;
    }
    if (iniziaCon(byte, "%PDF-")) {
        return Formato::pdf;
    }
    // UTF-16 holds a NUL in each ASCII character, so marked text must be exempt from this test.
    if (!iniziaCon(byte, MARCA_UTF16LE) && !iniziaCon(byte, MARCA_UTF16BE) &&
        byte.find('\0') != std::string_view::npos) {
        return Formato::binario;
    }
    return Formato::testo;
}

std::optional<std::wstring> testoUnicode(std::string_view byte) {
    if (iniziaCon(byte, MARCA_UTF8)) {
        return daUtf8(byte.substr(MARCA_UTF8.size()), true);
    }
    if (iniziaCon(byte, MARCA_UTF16LE)) {
        return daUtf16(byte.substr(MARCA_UTF16LE.size()), false);
    }
    if (iniziaCon(byte, MARCA_UTF16BE)) {
        return daUtf16(byte.substr(MARCA_UTF16BE.size()), true);
    }
    // Without a mark UTF-8 is only a guess, so one bad sequence gives nothing, where marked text
    // gets U+FFFD. Empty input gives empty text.
    return daUtf8(byte, false);
}

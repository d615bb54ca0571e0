/*
 * Decodes bytes into wide text, encodes it back into UTF-8, and sorts code points into letters,
 * marks and invisible characters. testoUnicode picks the decoder, from the surest sign to the
 * weakest: a byte order mark, the pattern of NUL bytes, then strict UTF-8. aggiungi and codiceIn
 * are where the width of wchar_t matters, one writing a code point and the other reading it, so
 * the rest works on whole code points. The functions keep no state between calls.
 */
#include "unicode.h"

#include "unicode_dati.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Bytes shorter than the mark are simply unequal to it, as substr stops at their end.
bool iniziaCon(std::string_view byte, std::string_view marca) {
    return byte.substr(0, marca.size()) == marca;
}

const std::string_view MARCA_UTF16LE = "\xFF\xFE";
const std::string_view MARCA_UTF16BE = "\xFE\xFF";
constexpr char32_t SOSTITUTO = 0xFFFD;

// Appends a code point as wchar_t holds it: UTF-16 on Windows, UTF-32 on
// Linux, where the tests also run.
void aggiungi(std::wstring& testo, char32_t c) {
    if constexpr (sizeof(wchar_t) == 2) {
        if (c > 0xFFFF) {
            // U+1F642 less 0x10000 is 0xF642: its upper bits, 0x3D, give U+D83D and its lower ten,
            // 0x242, give U+DE42.
            c -= 0x10000;
            testo += static_cast<wchar_t>(0xD800 + (c >> 10));
            testo += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
            return;
        }
    }
    testo += static_cast<wchar_t>(c);
}

// What becomes of a byte that begins no valid UTF-8 sequence (overlong, a
// surrogate, beyond U+10FFFF, cut short).
enum class Errato {
    rifiuta,     // the text is no UTF-8
    sostituisci, // U+FFFD in its place
    conserva,    // U+DC80 to U+DCFF, a surrogate no text holds, for the byte
};

// Decodes UTF-8; nothing when a byte begins no valid sequence and `errato`
// refuses it.
std::optional<std::wstring> daUtf8(std::string_view byte, Errato errato) {
    std::wstring testo;
    std::size_t i = 0;
    while (i < byte.size()) {
        if (const std::optional<CarattereUtf8> c = carattereUtf8(byte, i)) {
            aggiungi(testo, c->carattere);
            i += c->lunghezza;
            continue;
        }
        if (errato == Errato::rifiuta) {
            return std::nullopt;
        }
        const auto primo = static_cast<unsigned char>(byte[i]);
        // A byte below 0x80 decodes by itself, so `primo` is at least 0x80 here and the sum falls
        // within U+DC80 to U+DCFF: byte 0xE8 becomes U+DCE8.
        aggiungi(testo, errato == Errato::sostituisci ? SOSTITUTO : 0xDC00 + primo);
        // One byte only, not the length its lead promised, so that a valid character right after
        // it is still read.
        ++i;
    }
    return testo;
}

// Decodes UTF-16 in the given byte order; a surrogate without its pair
// becomes U+FFFD, and an odd last byte is dropped.
std::wstring daUtf16(std::string_view byte, bool grandeFinale) {
    // Reads two bytes, so the caller must make sure that `k + 1` is within the text. The casts to
    // unsigned keep a byte above 0x7F from spreading its sign over the other.
    const auto unita = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(byte[k]);
        const auto b = static_cast<unsigned char>(byte[k + 1]);
        return static_cast<char32_t>(grandeFinale ? (a << 8) | b : (b << 8) | a);
    };
    std::wstring testo;
    for (std::size_t k = 0; k + 1 < byte.size(); k += 2) {
        const char32_t c = unita(k);
        // A pair takes four bytes, the last at `k + 3`; a high surrogate at the very end has no
        // room for its second half and is replaced below.
        if (c >= 0xD800 && c <= 0xDBFF && k + 3 < byte.size()) {
            const char32_t basso = unita(k + 2);
            if (basso >= 0xDC00 && basso <= 0xDFFF) {
                aggiungi(testo, 0x10000 + ((c - 0xD800) << 10) + (basso - 0xDC00));
                // Together with the loop's own step this passes all four bytes. Where the second
                // unit is no low surrogate, only the first is replaced and the second is read by
                // itself.
                k += 2;
                continue;
            }
        }
        aggiungi(testo, c >= 0xD800 && c <= 0xDFFF ? SOSTITUTO : c);
    }
    return testo;
}

// Windows-1252 from 0x80 to 0x9F, where it differs from Latin-1.
constexpr char16_t DA_0X80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Mac Roman from 0x80, as Excel for Mac saves a "CSV Macintosh".
constexpr char16_t MAC_ROMAN[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// Whether bytes with no mark are UTF-16, as some programs save it: text of
// Latin letters, one byte of each pair NUL. Gives the byte order, true for
// big endian.
std::optional<bool> utf16SenzaMarca(std::string_view byte) {
    // UTF-16 comes in pairs of bytes, so an odd length rules it out; this also keeps `coppie` at 1
    // or more, without which both tests below would pass on nothing.
    if (byte.size() < 2 || byte.size() % 2 != 0) {
        return std::nullopt;
    }
    // The first 512 bytes are enough to judge by, however long the text.
    const std::size_t coppie = std::min<std::size_t>(byte.size() / 2, 256);
    std::size_t primoNul = 0;
    std::size_t secondoNul = 0;
    for (std::size_t k = 0; k < coppie; ++k) {
        const bool primo = byte[2 * k] == '\0';
        const bool secondo = byte[2 * k + 1] == '\0';
        // A pair with both bytes NUL counts for neither order.
        primoNul += primo && !secondo ? 1 : 0;
        secondoNul += secondo && !primo ? 1 : 0;
    }
    // Nine pairs in ten, which leaves room for a few letters beyond Latin-1.
    if (secondoNul * 10 >= coppie * 9) {
        return false;
    }
    if (primoNul * 10 >= coppie * 9) {
        return true;
    }
    return std::nullopt;
}

} // namespace

std::optional<CarattereUtf8> carattereUtf8(std::string_view byte, std::size_t k) {
    // `at` throws for a `k` past the end, so the subtraction further down cannot wrap round.
    const auto primo = static_cast<unsigned char>(byte.at(k));
    if (primo < 0x80) {
        return CarattereUtf8{primo, 1};
    }
    // The lead byte says how long the sequence is, and the least code
    // point a sequence of that length may hold.
    const std::size_t lunghezza = primo < 0xC2   ? 0
                                  : primo < 0xE0 ? 2
                                  : primo < 0xF0 ? 3
                                  : primo < 0xF5 ? 4
                                                 : 0;
    if (lunghezza == 0 || byte.size() - k < lunghezza) {
        return std::nullopt;
    }
    // The mask keeps the lead's own bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. So C3
    // A8 gives 3, then 3 << 6 | 0x28, which is U+00E8.
    char32_t c = primo & (0x7FU >> lunghezza);
    for (std::size_t i = 1; i < lunghezza; ++i) {
        const auto seguito = static_cast<unsigned char>(byte[k + i]);
        if ((seguito & 0xC0U) != 0x80U) {
            return std::nullopt;
        }
        c = (c << 6) | (seguito & 0x3FU);
    }
    constexpr char32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
    // The lead alone does not settle it: E0 80 AF comes to 0x2F, under the least for three bytes,
    // ED A0 80 to the surrogate U+D800, and F4 90 80 80 to 0x110000.
    if (c < minimo[lunghezza] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    return CarattereUtf8{c, lunghezza};
}

std::wstring daWindows1252(std::string_view byte) {
    std::wstring testo;
    testo.reserve(byte.size());
    for (const char c : byte) {
        const auto b = static_cast<unsigned char>(c);
        // From 0xA0 on, as below 0x80, the byte is already its code point, as in Latin-1.
        testo += static_cast<wchar_t>(b >= 0x80 && b < 0xA0 ? DA_0X80[b - 0x80] : b);
    }
    return testo;
}

// Any bytes at all decode here, one character each, so a result does not show that the text was
// Mac Roman.
std::wstring daMacRoman(std::string_view byte) {
    std::wstring testo;
    testo.reserve(byte.size());
    for (const char c : byte) {
        const auto b = static_cast<unsigned char>(c);
        testo += static_cast<wchar_t>(b >= 0x80 ? MAC_ROMAN[b - 0x80] : b);
    }
    return testo;
}

std::optional<std::wstring> testoUnicode(std::string_view byte) {
    if (iniziaCon(byte, MARCA_UTF8)) {
        // The mark has settled the encoding, so a damaged byte costs one character and not the
        // whole text.
        return daUtf8(byte.substr(MARCA_UTF8.size()), Errato::sostituisci);
    }
    if (iniziaCon(byte, MARCA_UTF16LE)) {
        return daUtf16(byte.substr(MARCA_UTF16LE.size()), false);
    }
    if (iniziaCon(byte, MARCA_UTF16BE)) {
        return daUtf16(byte.substr(MARCA_UTF16BE.size()), true);
    }
    // Must come before UTF-8: Latin text in UTF-16 without a mark is ASCII bytes and NULs, which
    // are valid UTF-8 too and would decode with a NUL beside each letter.
    if (const std::optional<bool> grandeFinale = utf16SenzaMarca(byte)) {
        return daUtf16(byte, *grandeFinale);
    }
    // With no mark, one bad byte is the sign of another encoding. Empty input gives an empty text
    // here, not nothing.
    return daUtf8(byte, Errato::rifiuta);
}

std::wstring daUtf8Esatto(std::string_view byte) {
    // Only `rifiuta` gives nothing, so there is a value to take.
    return *daUtf8(byte, Errato::conserva);
}

// Checks nothing: a surrogate would be encoded as it stands, so inUtf8Esatto replaces those first.
// U+20AC takes the three-byte branch and gives E2 82 AC.
void aggiungiInUtf8(std::string& byte, char32_t c) {
    if (c < 0x80) {
        byte += static_cast<char>(c);
    } else if (c < 0x800) {
        byte += static_cast<char>(0xC0 | (c >> 6));
        byte += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte += static_cast<char>(0xE0 | (c >> 12));
        byte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        byte += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        byte += static_cast<char>(0xF0 | (c >> 18));
        byte += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        byte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        byte += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// `k` must be within the text. It is left on the last unit read, not past it, so that a caller's
// loop can add its usual 1. A surrogate without its pair comes back as it is.
char32_t codiceIn(std::wstring_view testo, std::size_t& k) {
    auto c = static_cast<char32_t>(testo[k]);
    if constexpr (sizeof(wchar_t) == 2) {
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < testo.size() && testo[k + 1] >= 0xDC00 &&
            testo[k + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(testo[++k]) - 0xDC00);
        }
    }
    return c;
}

std::string inUtf8Esatto(std::wstring_view testo) {
    std::string byte;
    for (std::size_t k = 0; k < testo.size(); ++k) {
        const char32_t c = codiceIn(testo, k);
        // Tested before other surrogates, which would turn these into U+FFFD and lose the byte:
        // U+DCE8 gives back 0xE8.
        if (c >= 0xDC80 && c <= 0xDCFF) {
            byte += static_cast<char>(c - 0xDC00);
        } else {
            // Any other surrogate alone is no character: U+FFFD.
            aggiungiInUtf8(byte, c >= 0xD800 && c <= 0xDFFF ? SOSTITUTO : c);
        }
    }
    return byte;
}

bool testoUtf16(std::string_view byte) {
    return iniziaCon(byte, MARCA_UTF16LE) || iniziaCon(byte, MARCA_UTF16BE) ||
           utf16SenzaMarca(byte).has_value();
}

std::u32string codiciDi(std::wstring_view testo) {
    std::u32string codici;
    // Enough for the whole result, since a code point takes at least one unit of the text.
    codici.reserve(testo.size());
    for (std::size_t k = 0; k < testo.size(); ++k) {
        const char32_t c = codiceIn(testo, k);
        codici += c;
    }
    return codici;
}

std::wstring testoDi(std::u32string_view codici) {
    std::wstring testo;
    testo.reserve(codici.size());
    for (const char32_t c : codici) {
        aggiungi(testo, c);
    }
    return testo;
}

namespace {

const IntervalloDiLettere* intervalloDi(char32_t c) {
    const IntervalloDiLettere* fine = INTERVALLI_DI_LETTERE + INTERVALLI_DI_LETTERE_QUANTI;
    // The first range that begins after `c`; the one before it is the only one that can hold `c`,
    // provided the ranges are sorted and do not overlap.
    const IntervalloDiLettere* dopo =
        std::upper_bound(INTERVALLI_DI_LETTERE, fine, c,
                         [](char32_t x, const IntervalloDiLettere& i) { return x < i.primo; });
    // `c` comes before the first range, and there is no earlier one to step back to.
    if (dopo == INTERVALLI_DI_LETTERE) {
        return nullptr;
    }
    const IntervalloDiLettere* intervallo = dopo - 1;
    // `c` may still fall in the gap after that range.
    return c <= intervallo->ultimo ? intervallo : nullptr;
}

} // namespace

// A range holds either letters or marks, so no character is both, and one outside the ranges, such
// as a digit, is neither.
bool letteraUnicode(char32_t c) {
    const IntervalloDiLettere* intervallo = intervalloDi(c);
    return intervallo != nullptr && !intervallo->segno;
}

bool segnoUnicode(char32_t c) {
    const IntervalloDiLettere* intervallo = intervalloDi(c);
    return intervallo != nullptr && intervallo->segno;
}

bool controllo(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Tabs and line breaks count, being controls, but a plain space does not, nor does the no-break
// space U+00A0, just past the C1 controls.
bool invisibile(char32_t c) {
    return controllo(c) || c == 0xAD || c == 0x61C || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

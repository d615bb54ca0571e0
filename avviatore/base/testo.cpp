/*
 * Compares names as a reader would. confronta walks two names side by side, taking runs of digits
 * as numbers and other characters through chiave, which folds case and accents as far as the level
 * asks. stessoNome asks it once, at the level that ignores case; primaNellOrdineNaturale asks
 * again at a stricter level while the names tie.
 */
#include "testo.h"

#include <algorithm>

namespace {

// How closely two names are compared: as a reader takes the letters, then
// with their accents, then exactly.
enum class Livello { lettere, accenti, esatto };

// The letter without its accent, for the accented letters of Latin-1.
wchar_t senzaAccento(wchar_t c) {
    // The two strings run in parallel, a letter and its plain form at the same index, and must
    // grow together. Only small letters are listed, so the caller lowers the case first.
    static constexpr std::wstring_view accentate = L"àáâãäåçèéêëìíîïñòóôõöøùúûüýÿ";
    static constexpr std::wstring_view base = L"aaaaaaceeeeiiiinoooooouuuuyy";
    const std::size_t k = accentate.find(c);
    return k == std::wstring_view::npos ? c : base[k];
}

wchar_t chiave(wchar_t c, Livello livello) {
    switch (livello) {
    case Livello::lettere:
        return senzaAccento(minuscolaLatina(c));
    case Livello::accenti:
        return minuscolaLatina(c);
    case Livello::esatto:
        break;
    }
    return c;
}

int confronta(std::wstring_view a, std::wstring_view b, Livello livello) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // A digit facing anything else is compared as a character below.
        if (cifra(a[i]) && cifra(b[j])) {
            std::size_t fineA = i;
            std::size_t fineB = j;
            while (fineA < a.size() && cifra(a[fineA])) {
                ++fineA;
            }
            while (fineB < b.size() && cifra(b[fineB])) {
                ++fineB;
            }
            // By value: the longer run once its leading zeros are gone is
            // the larger number; runs as long compare digit by digit.
            std::wstring_view numeroA = a.substr(i, fineA - i);
            std::wstring_view numeroB = b.substr(j, fineB - j);
            const std::wstring_view zeriA = numeroA;
            // A run of zeros alone finds no other digit, and the minimum then removes it whole: 0
            // and 000 both become empty and tie. Nothing is converted to an integer, so long runs
            // cannot overflow.
            numeroA.remove_prefix(std::min(numeroA.find_first_not_of(L'0'), numeroA.size()));
            numeroB.remove_prefix(std::min(numeroB.find_first_not_of(L'0'), numeroB.size()));
            if (numeroA.size() != numeroB.size()) {
                return numeroA.size() < numeroB.size() ? -1 : 1;
            }
            if (const int ordine = numeroA.compare(numeroB); ordine != 0) {
                return ordine;
            }
            // 2 and 02 are equal in value; only here does the shorter run come first.
            if (livello == Livello::esatto && zeriA.size() != fineB - j) {
                return zeriA.size() < fineB - j ? -1 : 1;
            }
            i = fineA;
            j = fineB;
            continue;
        }
        const wchar_t x = chiave(a[i], livello);
        const wchar_t y = chiave(b[j], livello);
        if (x != y) {
            return x < y ? -1 : 1;
        }
        ++i;
        ++j;
    }
    // One name begins the other: the shorter comes first.
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return 0;
}

} // namespace

wchar_t minuscolaLatina(wchar_t c) {
    // Latin-1's capitals, but the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<wchar_t>(c + 0x20);
    }
    return minuscola(c);
}

bool stessoNome(std::wstring_view a, std::wstring_view b) {
    return confronta(a, b, Livello::accenti) == 0;
}

bool primaNellOrdineNaturale(std::wstring_view a, std::wstring_view b) {
    // Each level goes over the whole names before the next, so an accent early in a name weighs
    // less than a different letter at its end.
    for (const Livello livello : {Livello::lettere, Livello::accenti, Livello::esatto}) {
        if (const int ordine = confronta(a, b, livello); ordine != 0) {
            return ordine < 0;
        }
    }
    // Identical names must give false, as std::sort requires of its comparison.
    return false;
}

std::size_t cifre(std::size_t numero) {
    return std::to_wstring(numero).size();
}

// Each byte becomes one wide character, so a UTF-8 sequence of several bytes would come out as
// several characters.
std::wstring largo(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

/*
 * Brings text to one canonical form, so that the same name typed in different ways compares equal.
 * Both conversions start in decomposti, which takes characters apart by arithmetic or by table and
 * then sorts their marks; inNfd writes that out, while inNfc goes on to join the pieces again
 * through composto. The lookups are binary searches, so the data tables must stay sorted by
 * character. The only state kept between calls is the composition table, built at its first use.
 */
#include "normale.h"

#include "unicode.h"
#include "unicode_dati.h"

#include <algorithm>
#include <vector>

namespace {

// Hangul's syllables, which decompose and compose by arithmetic.
constexpr char32_t SILLABE = 0xAC00;
constexpr char32_t INIZIALI = 0x1100;
constexpr char32_t VOCALI = 0x1161;
// One below the first real final consonant, so that an offset of 0 means a syllable without one;
// that case is counted among the 28.
constexpr char32_t FINALI = 0x11A7;
constexpr char32_t QUANTE_VOCALI = 21;
constexpr char32_t QUANTE_FINALI = 28;
constexpr char32_t QUANTE_SILLABE = 19 * QUANTE_VOCALI * QUANTE_FINALI;

const Decomposizione* decomposizioneDi(char32_t c) {
    const Decomposizione* fine = DECOMPOSIZIONI + DECOMPOSIZIONI_QUANTE;
    // The search gives the first entry not below `c`, which may be the end or a later character,
    // hence both checks before it is used.
    const Decomposizione* trovata =
        std::lower_bound(DECOMPOSIZIONI, fine, c,
                         [](const Decomposizione& d, char32_t x) { return d.carattere < x; });
    return trovata != fine && trovata->carattere == c ? trovata : nullptr;
}

// Recursive, as a table entry goes only one step: U+1EA5 gives U+00E2 and U+0301, and U+00E2 in
// turn gives a and U+0302. A character without an entry ends the descent.
void decomponi(char32_t c, std::u32string& uscita) {
    if (c >= SILLABE && c < SILLABE + QUANTE_SILLABE) {
        // U+D55C is syllable 10588: 10588 / 588 is initial 18, the remainder 4 gives vowel 0 and
        // final 4, so U+1112, U+1161, U+11AB.
        const char32_t s = c - SILLABE;
        uscita += static_cast<char32_t>(INIZIALI + s / (QUANTE_VOCALI * QUANTE_FINALI));
        uscita +=
            static_cast<char32_t>(VOCALI + (s % (QUANTE_VOCALI * QUANTE_FINALI)) / QUANTE_FINALI);
        if (s % QUANTE_FINALI != 0) {
            uscita += static_cast<char32_t>(FINALI + s % QUANTE_FINALI);
        }
        return;
    }
    const Decomposizione* d = decomposizioneDi(c);
    if (d == nullptr) {
        uscita += c;
        return;
    }
    decomponi(d->primo, uscita);
    if (d->secondo != 0) {
        decomponi(d->secondo, uscita);
    }
}

// The canonical decomposition, its marks in order of their classes: a run
// of marks sorted, stably, a base keeping its place.
std::u32string decomposti(std::wstring_view testo) {
    std::u32string uscita;
    for (const char32_t c : codiciDi(testo)) {
        decomponi(c, uscita);
    }
    for (std::size_t k = 0; k < uscita.size();) {
        if (classeCombinante(uscita[k]) == 0) {
            ++k;
            continue;
        }
        std::size_t fine = k;
        while (fine < uscita.size() && classeCombinante(uscita[fine]) != 0) {
            ++fine;
        }
        // Marks of equal class must keep their typed order, which carries meaning; a plain sort
        // could swap them.
        std::stable_sort(
            uscita.begin() + static_cast<std::ptrdiff_t>(k),
            uscita.begin() + static_cast<std::ptrdiff_t>(fine),
            [](char32_t a, char32_t b) { return classeCombinante(a) < classeCombinante(b); });
        k = fine;
    }
    return uscita;
}

// The character that `primo` and `secondo` compose into; 0 for none.
char32_t composto(char32_t primo, char32_t secondo) {
    if (primo >= INIZIALI && primo < INIZIALI + 19 && secondo >= VOCALI &&
        secondo < VOCALI + QUANTE_VOCALI) {
        // U+1112 and U+1161 give (18 * 21 + 0) * 28 = 10584, that is U+D558; a final U+11AB then
        // adds 4 in the branch below.
        return SILLABE + ((primo - INIZIALI) * QUANTE_VOCALI + secondo - VOCALI) * QUANTE_FINALI;
    }
    if (primo >= SILLABE && primo < SILLABE + QUANTE_SILLABE &&
        (primo - SILLABE) % QUANTE_FINALI == 0 && secondo > FINALI &&
        secondo < FINALI + QUANTE_FINALI) {
        return primo + secondo - FINALI;
    }
    // Few compositions: a table by their parts, made once.
    static const std::vector<Decomposizione> perParti = [] {
        std::vector<Decomposizione> tabella;
        for (std::size_t k = 0; k < DECOMPOSIZIONI_QUANTE; ++k) {
            // Left out here, these still decompose but are not composed again.
            if (DECOMPOSIZIONI[k].secondo != 0 && !DECOMPOSIZIONI[k].escluso) {
                tabella.push_back(DECOMPOSIZIONI[k]);
            }
        }
        // The search below compares by the same pair of parts, so the two orders must change
        // together.
        std::sort(tabella.begin(), tabella.end(), [](const auto& a, const auto& b) {
            return a.primo != b.primo ? a.primo < b.primo : a.secondo < b.secondo;
        });
        return tabella;
    }();
    const auto trovata = std::lower_bound(
        perParti.begin(), perParti.end(), std::pair(primo, secondo),
        [](const Decomposizione& d, std::pair<char32_t, char32_t> parti) {
            return d.primo != parti.first ? d.primo < parti.first : d.secondo < parti.second;
        });
    return trovata != perParti.end() && trovata->primo == primo && trovata->secondo == secondo
               ? trovata->carattere
               : 0;
}

} // namespace

std::uint8_t classeCombinante(char32_t c) {
    const ClasseCombinante* fine = CLASSI_COMBINANTI + CLASSI_COMBINANTI_QUANTE;
    const ClasseCombinante* trovata =
        std::lower_bound(CLASSI_COMBINANTI, fine, c,
                         [](const ClasseCombinante& k, char32_t x) { return k.carattere < x; });
    return trovata != fine && trovata->carattere == c ? trovata->classe : 0;
}

std::wstring inNfd(std::wstring_view testo) {
    return testoDi(decomposti(testo));
}

std::wstring inNfc(std::wstring_view testo) {
    // Below the first combining mark, U+0300, every character is its own
    // composed form, and none composes with another: most names' letters.
    if (std::all_of(testo.begin(), testo.end(), [](wchar_t c) { return c < 0x300; })) {
        return std::wstring(testo);
    }
    std::u32string codici = decomposti(testo);
    // Each mark composed with the base before it, unless a mark of its own
    // class or of none stands between them.
    std::size_t base = 0;
    // Until a base is met, marks at the start of the text are copied as they are and
    // `uscita[base]` is not read.
    bool conBase = false;
    std::uint8_t ultima = 0;
    std::u32string uscita;
    for (const char32_t c : codici) {
        const std::uint8_t classe = classeCombinante(c);
        if (conBase && (ultima < classe || (ultima == 0 && uscita.size() == base + 1))) {
            if (const char32_t unito = composto(uscita[base], c); unito != 0) {
                // `ultima` stays as it was, since a mark taken into the base no longer stands in
                // the way: a, U+0302, U+0301 becomes U+00E2, then U+1EA5.
                uscita[base] = unito;
                continue;
            }
        }
        if (classe == 0) {
            base = uscita.size();
            conBase = true;
        }
        ultima = classe;
        uscita += c;
    }
    return testoDi(uscita);
}

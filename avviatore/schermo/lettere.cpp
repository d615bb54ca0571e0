#include "lettere.h"

#include "normale.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <numeric>

namespace {

// A drawing of eight rows, '#' for what is drawn: the letter's body, which
// rows 1 and 6 taken twice make ten high.
struct Disegno {
    wchar_t carattere;
    std::array<const char*, 8> righe;
};

// clang-format off
const Disegno DISEGNI[] = {
    {L'A', {".##.", "#..#", "#..#", "#..#", "####", "#..#", "#..#", "#..#"}},
    {L'B', {"###.", "#..#", "#..#", "###.", "#..#", "#..#", "#..#", "###."}},
    {L'C', {".##.", "#..#", "#...", "#...", "#...", "#...", "#..#", ".##."}},
    {L'D', {"###.", "#..#", "#..#", "#..#", "#..#", "#..#", "#..#", "###."}},
    {L'E', {"####", "#...", "#...", "###.", "#...", "#...", "#...", "####"}},
    {L'F', {"####", "#...", "#...", "###.", "#...", "#...", "#...", "#..."}},
    {L'G', {".##.", "#..#", "#...", "#...", "#.##", "#..#", "#..#", ".###"}},
    {L'H', {"#..#", "#..#", "#..#", "####", "#..#", "#..#", "#..#", "#..#"}},
    {L'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {L'J', {"..##", "...#", "...#", "...#", "...#", "#..#", "#..#", ".##."}},
    {L'K', {"#..#", "#..#", "#.#.", "##..", "#.#.", "#..#", "#..#", "#..#"}},
    {L'L', {"#...", "#...", "#...", "#...", "#...", "#...", "#...", "####"}},
    {L'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#", "#...#"}},
    {L'N', {"#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "#..#", "#..#"}},
    {L'O', {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {L'P', {"###.", "#..#", "#..#", "###.", "#...", "#...", "#...", "#..."}},
    {L'Q', {".##.", "#..#", "#..#", "#..#", "#..#", "#.#.", "#..#", ".#.#"}},
    {L'R', {"###.", "#..#", "#..#", "###.", "#.#.", "#..#", "#..#", "#..#"}},
    {L'S', {".##.", "#..#", "#...", ".##.", "...#", "...#", "#..#", ".##."}},
    {L'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {L'U', {"#..#", "#..#", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {L'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {L'W', {"#...#", "#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {L'X', {"#..#", "#..#", "#..#", ".##.", ".##.", "#..#", "#..#", "#..#"}},
    {L'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {L'Z', {"####", "...#", "..#.", "..#.", ".#..", ".#..", "#...", "####"}},
    {L'0', {".##.", "#..#", "#.##", "#.##", "##.#", "##.#", "#..#", ".##."}},
    {L'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {L'2', {".##.", "#..#", "...#", "..#.", ".#..", "#...", "#...", "####"}},
    {L'3', {".##.", "#..#", "...#", ".##.", "...#", "...#", "#..#", ".##."}},
    {L'4', {"#..#", "#..#", "#..#", "####", "...#", "...#", "...#", "...#"}},
    {L'5', {"####", "#...", "#...", "###.", "...#", "...#", "#..#", ".##."}},
    {L'6', {".##.", "#...", "#...", "###.", "#..#", "#..#", "#..#", ".##."}},
    {L'7', {"####", "...#", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."}},
    {L'8', {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", "#..#", ".##."}},
    {L'9', {".##.", "#..#", "#..#", "#..#", ".###", "...#", "...#", ".##."}},
    // The letters of names that are no letter with a mark: the German
    // sharp s, the Nordic and Icelandic ones, the barred ones of Polish,
    // Croatian, Vietnamese and Maltese, the eng.
    {L'\u00DF', {".##.", "#..#", "#..#", "#.#.", "#..#", "#..#", "#..#", "#.#."}},
    {L'\u00C6', {".####", "#.#..", "#.#..", "#.###", "###..", "#.#..", "#.#..", "#.###"}},
    {L'\u0152', {".####", "#.#..", "#.#..", "#.###", "#.#..", "#.#..", "#.#..", ".####"}},
    {L'\u00D8', {".###", "#..#", "#.##", "#.##", "##.#", "##.#", "#..#", "###."}},
    {L'\u00DE', {"#...", "###.", "#..#", "#..#", "###.", "#...", "#...", "#..."}},
    {L'\u0110', {".###.", ".#..#", ".#..#", "###.#", ".#..#", ".#..#", ".#..#", ".###."}},
    {L'\u0141', {".#...", ".#...", ".#...", ".##..", "##...", ".#...", ".#...", ".####"}},
    {L'\u0126', {"#..#", "####", "#..#", "####", "#..#", "#..#", "#..#", "#..#"}},
    {L'\u0166', {"#####", "..#..", "..#..", ".###.", "..#..", "..#..", "..#..", "..#.."}},
    {L'\u014A', {"#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "#..#", "#.#."}},
    {L'\u00B7', {".", ".", ".", "#", ".", ".", ".", "."}},
    {L'-', {"...", "...", "...", "###", "...", "...", "...", "..."}},
    {L'\'', {"#", "#", ".", ".", ".", ".", ".", "."}},
    {L'.', {".", ".", ".", ".", ".", ".", ".", "#"}},
    {L' ', {"..", "..", "..", "..", "..", "..", "..", ".."}},
};
// clang-format on

// A mark a letter carries: two pixel rows drawn over the letter's middle
// (or at its right, as the horn), or one below it, where the letter is a
// row shorter; the second mark above a letter, as Vietnamese's, a pixel
// beside the first.
struct Segno {
    char32_t codice;
    enum class Dove { sopra, destra, sotto, sottoADestra } dove;
    std::array<const char*, 2> righe;
};

// clang-format off
const Segno SEGNI[] = {
    {0x0300, Segno::Dove::sopra, {"#.", ".#"}},     // grave
    {0x0301, Segno::Dove::sopra, {".#", "#."}},     // acute
    {0x0302, Segno::Dove::sopra, {".#.", "#.#"}},   // circumflex
    {0x0303, Segno::Dove::sopra, {".#.#", "#.#."}}, // tilde
    {0x0304, Segno::Dove::sopra, {"###", "..."}},   // macron
    {0x0306, Segno::Dove::sopra, {"#..#", ".##."}}, // breve
    {0x0307, Segno::Dove::sopra, {"#", "."}},       // dot above
    {0x0308, Segno::Dove::sopra, {"#.#", "..."}},   // diaeresis
    {0x0309, Segno::Dove::sopra, {"##", ".#"}},     // hook above
    {0x030A, Segno::Dove::sopra, {"##", "##"}},     // ring
    {0x030B, Segno::Dove::sopra, {"#.#", "#.#"}},   // double acute
    {0x030C, Segno::Dove::sopra, {"#.#", ".#."}},   // caron
    {0x031B, Segno::Dove::destra, {".", "#"}},      // horn
    {0x0323, Segno::Dove::sotto, {"#", ""}},        // dot below
    {0x0326, Segno::Dove::sotto, {"#", ""}},        // comma below
    {0x0327, Segno::Dove::sotto, {"#", ""}},        // cedilla
    {0x0328, Segno::Dove::sottoADestra, {"#", ""}}, // ogonek
};
// clang-format on

const Segno* segnoDi(char32_t codice) {
    const auto* const trovato =
        std::find_if(std::begin(SEGNI), std::end(SEGNI),
                     [codice](const Segno& s) { return s.codice == codice; });
    return trovato == std::end(SEGNI) ? nullptr : trovato;
}

// The letters drawn as others are, or as two: the dotless i, the kra, the
// long s, the middle-dotted l, the ligature ij and the n after an
// apostrophe.
std::wstring_view comeAltre(wchar_t c) {
    switch (c) {
    case L'\u0131':
        return L"I";
    case L'\u0138':
        return L"K";
    case L'\u017F':
        return L"S";
    case L'\u013F':
    case L'\u0140':
        return L"L\u00B7";
    case L'\u0132':
    case L'\u0133':
        return L"IJ";
    case L'\u0149':
        return L"'N";
    default:
        return {};
    }
}

// The apostrophes a name is written with, each drawn as the typewriter's.
constexpr std::wstring_view APOSTROFI = L"\u2019\u2018\u02BC`\u00B4";

// The character drawn for `c`: a small letter's capital, an apostrophe's
// the typewriter's.
wchar_t disegnato(wchar_t c) {
    if (c >= L'a' && c <= L'z') {
        return static_cast<wchar_t>(c - L'a' + L'A');
    }
    switch (c) {
    case L'\u1E9E':
        return L'\u00DF';
    case L'\u00E6':
        return L'\u00C6';
    case L'\u0153':
        return L'\u0152';
    case L'\u00F8':
        return L'\u00D8';
    case L'\u00FE':
        return L'\u00DE';
    case L'\u0111':
    case L'\u00D0':
    case L'\u00F0':
        return L'\u0110';
    case L'\u0142':
        return L'\u0141';
    case L'\u0127':
        return L'\u0126';
    case L'\u0167':
        return L'\u0166';
    case L'\u014B':
        return L'\u014A';
    default:
        break;
    }
    return APOSTROFI.find(c) == std::wstring_view::npos ? c : L'\'';
}

const Disegno* disegnoDi(wchar_t c) {
    const wchar_t maiuscola = disegnato(c);
    const auto* const trovato =
        std::find_if(std::begin(DISEGNI), std::end(DISEGNI),
                     [maiuscola](const Disegno& d) { return d.carattere == maiuscola; });
    return trovato == std::end(DISEGNI) ? nullptr : trovato;
}

// A cell of two pixels, one above the other.
wchar_t blocco(bool sopra, bool sotto) {
    return sopra && sotto ? L'\u2588' : sopra ? L'\u2580' : sotto ? L'\u2584' : L' ';
}

// `segno` drawn into `righe`, `larghezza` pixels wide, centred from `inizio`
// or at `colonna`.
void metti(std::vector<std::string>& righe, std::size_t prima, const char* const* segno,
           std::size_t quante, std::optional<std::size_t> colonna) {
    const std::size_t larghezza = righe.front().size();
    for (std::size_t k = 0; k < quante; ++k) {
        const std::string_view s = segno[k];
        const std::size_t inizio =
            colonna ? *colonna : (larghezza > s.size() ? (larghezza - s.size()) / 2 : 0);
        for (std::size_t i = 0; i < s.size() && inizio + i < larghezza; ++i) {
            if (s[i] == '#') {
                righe[prima + k][inizio + i] = '#';
            }
        }
    }
}

// The twelve pixel rows of a drawing and its marks, as rows of cells: two
// rows for the marks above, then the letter, rows 1 and 6 taken twice, or
// row 1 alone where a mark goes below it, in the last.
std::vector<std::wstring> inCelle(const Disegno& disegno, const std::vector<const Segno*>& segni) {
    const std::size_t larghezza = std::string_view(disegno.righe[0]).size();
    const bool sotto = std::any_of(segni.begin(), segni.end(), [](const Segno* s) {
        return s->dove == Segno::Dove::sotto || s->dove == Segno::Dove::sottoADestra;
    });
    std::vector<std::string> pixel(2, std::string(larghezza, '.'));
    for (std::size_t riga = 0; riga < disegno.righe.size(); ++riga) {
        pixel.emplace_back(disegno.righe[riga]);
        if (riga == 1 || (riga == 6 && !sotto)) {
            pixel.emplace_back(disegno.righe[riga]);
        }
    }
    if (sotto) {
        pixel.emplace_back(larghezza, '.');
    }
    bool sopra = false;
    for (const Segno* segno : segni) {
        switch (segno->dove) {
        case Segno::Dove::sopra:
            if (!sopra) {
                metti(pixel, 0, segno->righe.data(), 2, std::nullopt);
            } else {
                // A second mark, a pixel: a grave's on the left, a tilde's
                // on either side, any other's on the right.
                const bool sinistra = segno->codice == 0x0300 || segno->codice == 0x0303;
                const bool destra = segno->codice != 0x0300;
                pixel[0][0] = sinistra ? '#' : pixel[0][0];
                pixel[0][larghezza - 1] = destra ? '#' : pixel[0][larghezza - 1];
            }
            sopra = true;
            break;
        case Segno::Dove::destra:
            metti(pixel, 0, segno->righe.data(), 2, larghezza - 1);
            break;
        case Segno::Dove::sotto: {
            // Below the letter's middle, or beside its stem, where the
            // letter ends there (T), so that it reads as a mark.
            const std::size_t mezzo = (larghezza - 1) / 2;
            const bool stelo =
                pixel[pixel.size() - 2][mezzo] == '#' && pixel[pixel.size() - 2].find('#') == mezzo;
            metti(pixel, pixel.size() - 1, segno->righe.data(), 1, stelo ? mezzo + 1 : mezzo);
            break;
        }
        case Segno::Dove::sottoADestra:
            metti(pixel, pixel.size() - 1, segno->righe.data(), 1, larghezza - 1);
            break;
        }
    }
    std::vector<std::wstring> celle(RIGHE_DELLE_LETTERE);
    for (std::size_t riga = 0; riga < RIGHE_DELLE_LETTERE; ++riga) {
        for (std::size_t colonna = 0; colonna < larghezza; ++colonna) {
            celle[riga] +=
                blocco(pixel[2 * riga][colonna] == '#', pixel[2 * riga + 1][colonna] == '#');
        }
        celle[riga] += L' ';
    }
    return celle;
}

// A character of a name and the marks written after it: one thing drawn.
std::vector<std::wstring> grafemiDi(std::wstring_view testo) {
    std::vector<std::wstring> grafemi;
    for (const wchar_t c : testo) {
        const auto codice = static_cast<char32_t>(c);
        if (!grafemi.empty() && classeCombinante(codice) != 0) {
            grafemi.back() += c;
        } else {
            grafemi.emplace_back(1, c);
        }
    }
    return grafemi;
}

std::size_t larghezzaDi(std::wstring_view testo) {
    const std::vector<std::wstring> grafemi = grafemiDi(testo);
    const std::size_t colonne = std::accumulate(grafemi.begin(), grafemi.end(), std::size_t{0},
                                                [](std::size_t finora, const std::wstring& g) {
                                                    return finora + inLettere(g).front().size();
                                                });
    // No blank after the last.
    return colonne == 0 ? 0 : colonne - 1;
}

// The line in block letters, its blank column at the end left out.
std::vector<std::wstring> disegnata(std::wstring_view riga) {
    std::vector<std::wstring> righe(RIGHE_DELLE_LETTERE);
    for (const std::wstring& grafema : grafemiDi(riga)) {
        const std::vector<std::wstring> forma = inLettere(grafema);
        for (std::size_t k = 0; k < RIGHE_DELLE_LETTERE; ++k) {
            righe[k] += forma[k];
        }
    }
    for (std::wstring& r : righe) {
        if (!r.empty()) {
            r.pop_back();
        }
    }
    return righe;
}

} // namespace

std::vector<std::wstring> inLettere(std::wstring_view grafema) {
    if (grafema.empty()) {
        return std::vector<std::wstring>(RIGHE_DELLE_LETTERE);
    }
    if (const std::wstring_view altre = comeAltre(grafema.front());
        !altre.empty() && grafema.size() == 1) {
        std::vector<std::wstring> righe(RIGHE_DELLE_LETTERE);
        for (const wchar_t c : altre) {
            const std::vector<std::wstring> forma = inLettere(std::wstring(1, c));
            for (std::size_t k = 0; k < RIGHE_DELLE_LETTERE; ++k) {
                righe[k] += forma[k];
            }
        }
        return righe;
    }
    // The letter as it is drawn, or else its base letter, with its marks.
    const Disegno* disegno = grafema.size() == 1 ? disegnoDi(grafema.front()) : nullptr;
    std::vector<const Segno*> segni;
    if (disegno == nullptr) {
        const std::wstring parti = inNfd(grafema);
        disegno = disegnoDi(parti.front());
        for (std::size_t k = 1; k < parti.size() && disegno != nullptr; ++k) {
            if (const Segno* segno = segnoDi(static_cast<char32_t>(parti[k]))) {
                segni.push_back(segno);
            }
        }
    }
    if (disegno == nullptr) {
        // Shown as it is, never a hole.
        const std::wstring scritto = inNfc(grafema);
        std::vector<std::wstring> righe(RIGHE_DELLE_LETTERE,
                                        std::wstring(scritto.size() + 1, L' '));
        righe[RIGHE_DELLE_LETTERE / 2] = scritto + L' ';
        return righe;
    }
    return inCelle(*disegno, segni);
}

std::vector<wchar_t> conUnaFormaGrande() {
    std::vector<wchar_t> caratteri(std::size(DISEGNI));
    std::transform(std::begin(DISEGNI), std::end(DISEGNI), caratteri.begin(),
                   [](const Disegno& disegno) { return disegno.carattere; });
    // Small letters, the marked letters of Latin-1, Latin Extended-A and the
    // comma-below ones, and the apostrophes.
    for (wchar_t c = L'a'; c <= L'z'; ++c) {
        caratteri.push_back(c);
    }
    for (wchar_t c = 0xC0; c <= 0x17F; ++c) {
        if (c != 0xD7 && c != 0xF7) {
            caratteri.push_back(c);
        }
    }
    caratteri.insert(caratteri.end(), {L'\u0218', L'\u0219', L'\u021A', L'\u021B', L'\u1E9E'});
    caratteri.insert(caratteri.end(), APOSTROFI.begin(), APOSTROFI.end());
    return caratteri;
}

std::optional<std::vector<std::wstring>> inGrande(std::wstring_view prima, std::wstring_view testo,
                                                  std::size_t colonne) {
    // The lines: the first after `prima`, the others as far in.
    const std::size_t rientro = prima.empty() ? 0 : larghezzaDi(std::wstring(prima) + L" ") + 1;
    if (rientro >= colonne) {
        return std::nullopt;
    }
    const std::size_t spazio = colonne - rientro;
    std::vector<std::wstring> linee;
    std::wstring linea;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = std::min(testo.find(L' ', inizio), testo.size());
        const std::wstring_view parola = testo.substr(inizio, fine - inizio);
        inizio = fine + 1;
        if (parola.empty()) {
            continue;
        }
        const std::wstring unita =
            linea.empty() ? std::wstring(parola) : linea + L" " + std::wstring(parola);
        if (larghezzaDi(unita) <= spazio) {
            linea = unita;
            continue;
        }
        if (!linea.empty()) {
            linee.push_back(linea);
        }
        linea = parola;
        // A word longer than a line is broken where it must be.
        while (larghezzaDi(linea) > spazio) {
            std::size_t entra = 0;
            while (larghezzaDi(std::wstring_view(linea).substr(0, entra + 1)) <= spazio) {
                ++entra;
            }
            if (entra == 0) {
                return std::nullopt;
            }
            linee.push_back(linea.substr(0, entra));
            linea.erase(0, entra);
        }
    }
    if (!linea.empty()) {
        linee.push_back(linea);
    }
    // Drawn, each line from the same column.
    std::vector<std::vector<std::wstring>> disegni(linee.size());
    std::transform(linee.begin(), linee.end(), disegni.begin(), disegnata);
    const std::vector<std::wstring> davanti =
        prima.empty() ? std::vector<std::wstring>(RIGHE_DELLE_LETTERE) : disegnata(prima);
    std::vector<std::wstring> righe;
    for (std::size_t k = 0; k < disegni.size(); ++k) {
        const std::vector<std::wstring>& disegno = disegni[k];
        // Marks over a line never touch the line above it.
        if (k > 0 && disegno.front().find_first_not_of(L' ') != std::wstring::npos) {
            righe.emplace_back();
        }
        for (std::size_t r = 0; r < RIGHE_DELLE_LETTERE; ++r) {
            std::wstring riga;
            if (rientro > 0) {
                const std::wstring& prefisso = k == 0 ? davanti[r] : std::wstring();
                riga += prefisso + std::wstring(rientro - prefisso.size(), L' ');
            }
            riga += disegno[r];
            riga.erase(riga.find_last_not_of(L' ') + 1);
            righe.push_back(std::move(riga));
        }
    }
    return righe;
}

#include "lettere.h"

#include <algorithm>
#include <array>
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
    // C with its cedilla's tail below it; the German sharp s.
    {L'\u00C7', {".##.", "#..#", "#...", "#...", "#...", "#..#", ".##.", "..#."}},
    {L'\u00DF', {".##.", "#..#", "#..#", "#.#.", "#..#", "#..#", "#..#", "#.#."}},
    {L'-', {"...", "...", "...", "###", "...", "...", "...", "..."}},
    {L'\'', {"#", "#", ".", ".", ".", ".", ".", "."}},
    {L'.', {".", ".", ".", ".", ".", ".", ".", "#"}},
    {L' ', {"..", "..", "..", "..", "..", "..", "..", ".."}},
};
// clang-format on

// The marks above a letter, two rows, drawn over its middle.
enum class Accento { grave, acuto, circonflesso, dieresi, tilde, pipa, anello };

std::array<const char*, 2> segno(Accento accento) {
    switch (accento) {
    case Accento::grave:
        return {"#.", ".#"};
    case Accento::acuto:
        return {".#", "#."};
    case Accento::circonflesso:
        return {".#.", "#.#"};
    case Accento::dieresi:
        return {"#.#", "..."};
    case Accento::tilde:
        return {".#.#", "#.#."};
    case Accento::pipa:
        return {"#.#", ".#."};
    case Accento::anello:
        break;
    }
    return {"##", "##"};
}

// The accented letters, each its letter and its mark: Italian's, and those
// of the names of its neighbours' languages.
const std::map<wchar_t, std::pair<wchar_t, Accento>>& accentate() {
    static const std::map<wchar_t, std::pair<wchar_t, Accento>> lettere = [] {
        std::map<wchar_t, std::pair<wchar_t, Accento>> tabella;
        const auto aggiungi = [&tabella](std::wstring_view tutte, wchar_t base, Accento accento) {
            for (const wchar_t c : tutte) {
                tabella[c] = {base, accento};
            }
        };
        aggiungi(L"àÀ", L'A', Accento::grave);
        aggiungi(L"áÁ", L'A', Accento::acuto);
        aggiungi(L"âÂ", L'A', Accento::circonflesso);
        aggiungi(L"äÄ", L'A', Accento::dieresi);
        aggiungi(L"ãÃ", L'A', Accento::tilde);
        aggiungi(L"åÅ", L'A', Accento::anello);
        aggiungi(L"èÈ", L'E', Accento::grave);
        aggiungi(L"éÉ", L'E', Accento::acuto);
        aggiungi(L"êÊ", L'E', Accento::circonflesso);
        aggiungi(L"ëË", L'E', Accento::dieresi);
        aggiungi(L"ěĚ", L'E', Accento::pipa);
        aggiungi(L"ìÌ", L'I', Accento::grave);
        aggiungi(L"íÍ", L'I', Accento::acuto);
        aggiungi(L"îÎ", L'I', Accento::circonflesso);
        aggiungi(L"ïÏ", L'I', Accento::dieresi);
        aggiungi(L"òÒ", L'O', Accento::grave);
        aggiungi(L"óÓ", L'O', Accento::acuto);
        aggiungi(L"ôÔ", L'O', Accento::circonflesso);
        aggiungi(L"öÖ", L'O', Accento::dieresi);
        aggiungi(L"õÕ", L'O', Accento::tilde);
        aggiungi(L"ùÙ", L'U', Accento::grave);
        aggiungi(L"úÚ", L'U', Accento::acuto);
        aggiungi(L"ûÛ", L'U', Accento::circonflesso);
        aggiungi(L"üÜ", L'U', Accento::dieresi);
        aggiungi(L"ůŮ", L'U', Accento::anello);
        aggiungi(L"ýÝ", L'Y', Accento::acuto);
        aggiungi(L"ÿŸ", L'Y', Accento::dieresi);
        aggiungi(L"ñÑ", L'N', Accento::tilde);
        aggiungi(L"ńŃ", L'N', Accento::acuto);
        aggiungi(L"ňŇ", L'N', Accento::pipa);
        aggiungi(L"ćĆ", L'C', Accento::acuto);
        aggiungi(L"čČ", L'C', Accento::pipa);
        aggiungi(L"śŚ", L'S', Accento::acuto);
        aggiungi(L"šŠ", L'S', Accento::pipa);
        aggiungi(L"źŹ", L'Z', Accento::acuto);
        aggiungi(L"žŽ", L'Z', Accento::pipa);
        aggiungi(L"řŘ", L'R', Accento::pipa);
        return tabella;
    }();
    return lettere;
}

// The apostrophes a name is written with, each drawn as the typewriter's.
constexpr std::wstring_view APOSTROFI = L"\u2019\u2018\u02BC`\u00B4";

// The character drawn for `c`: a small letter's capital, an apostrophe's
// the typewriter's.
wchar_t disegnato(wchar_t c) {
    if ((c >= L'a' && c <= L'z') || c == L'\u00E7') {
        return static_cast<wchar_t>(c - L'a' + L'A');
    }
    if (c == L'\u1E9E') {
        return L'\u00DF';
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

// The twelve pixel rows of a drawing, its accent above, as rows of cells.
std::vector<std::wstring> inCelle(const Disegno& disegno, const std::optional<Accento>& accento) {
    const std::size_t larghezza = std::string_view(disegno.righe[0]).size();
    std::vector<std::string> pixel(2, std::string(larghezza, '.'));
    if (accento) {
        const std::array<const char*, 2> segni = segno(*accento);
        for (std::size_t riga = 0; riga < 2; ++riga) {
            const std::string_view s = segni[riga];
            const std::size_t inizio = larghezza > s.size() ? (larghezza - s.size()) / 2 : 0;
            pixel[riga].replace(inizio, std::min(s.size(), larghezza - inizio), s);
        }
    }
    for (std::size_t riga = 0; riga < disegno.righe.size(); ++riga) {
        pixel.emplace_back(disegno.righe[riga]);
        if (riga == 1 || riga == 6) {
            pixel.emplace_back(disegno.righe[riga]);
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

std::size_t larghezzaDi(std::wstring_view testo) {
    const std::size_t colonne =
        std::accumulate(testo.begin(), testo.end(), std::size_t{0},
                        [](std::size_t n, wchar_t c) { return n + inLettere(c).front().size(); });
    // No blank after the last.
    return colonne == 0 ? 0 : colonne - 1;
}

// The line in block letters, centred in `colonne`, its rows' blanks at the
// end left out.
void disegna(std::wstring_view riga, std::size_t colonne, std::vector<std::wstring>& righe) {
    const std::wstring margine((colonne - larghezzaDi(riga)) / 2, L' ');
    std::vector<std::wstring> disegnate(RIGHE_DELLE_LETTERE, margine);
    for (const wchar_t c : riga) {
        const std::vector<std::wstring> forma = inLettere(c);
        for (std::size_t k = 0; k < RIGHE_DELLE_LETTERE; ++k) {
            disegnate[k] += forma[k];
        }
    }
    for (std::wstring& disegnata : disegnate) {
        disegnata.erase(disegnata.find_last_not_of(L' ') + 1);
        righe.push_back(std::move(disegnata));
    }
}

} // namespace

std::vector<std::wstring> inLettere(wchar_t c) {
    const auto accentata = accentate().find(c);
    const Disegno* disegno =
        disegnoDi(accentata == accentate().end() ? c : accentata->second.first);
    if (disegno == nullptr) {
        std::vector<std::wstring> righe(RIGHE_DELLE_LETTERE, L"  ");
        righe[RIGHE_DELLE_LETTERE / 2] = std::wstring(1, c) + L' ';
        return righe;
    }
    return inCelle(*disegno, accentata == accentate().end()
                                 ? std::nullopt
                                 : std::optional<Accento>(accentata->second.second));
}

std::vector<wchar_t> conUnaFormaGrande() {
    std::vector<wchar_t> caratteri;
    for (const Disegno& disegno : DISEGNI) {
        caratteri.push_back(disegno.carattere);
        if (disegno.carattere >= L'A' && disegno.carattere <= L'Z') {
            caratteri.push_back(static_cast<wchar_t>(disegno.carattere - L'A' + L'a'));
        }
    }
    caratteri.push_back(L'\u00E7');
    caratteri.push_back(L'\u1E9E');
    caratteri.insert(caratteri.end(), APOSTROFI.begin(), APOSTROFI.end());
    for (const auto& [accentata, come] : accentate()) {
        caratteri.push_back(accentata);
    }
    return caratteri;
}

std::optional<std::vector<std::wstring>> inGrande(std::wstring_view testo, std::size_t colonne) {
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
        if (larghezzaDi(unita) <= colonne) {
            linea = unita;
            continue;
        }
        if (!linea.empty()) {
            linee.push_back(linea);
        }
        linea = parola;
        // A word longer than a line is broken where it must be.
        while (larghezzaDi(linea) > colonne) {
            std::size_t entra = 0;
            while (larghezzaDi(std::wstring_view(linea).substr(0, entra + 1)) <= colonne) {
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
    std::vector<std::wstring> righe;
    for (const std::wstring& l : linee) {
        disegna(l, colonne, righe);
    }
    return righe;
}

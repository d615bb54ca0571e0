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

namespace {

// How closely two names are compared: as a reader takes the letters, then
// with their accents, then exactly.
enum class Livello { lettere, accenti, esatto };

// The letter without its accent, for the accented letters of Latin-1.
wchar_t senzaAccento(wchar_t c) {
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
            numeroA.remove_prefix(std::min(numeroA.find_first_not_of(L'0'), numeroA.size()));
            numeroB.remove_prefix(std::min(numeroB.find_first_not_of(L'0'), numeroB.size()));
            if (numeroA.size() != numeroB.size()) {
                return numeroA.size() < numeroB.size() ? -1 : 1;
            }
            if (const int ordine = numeroA.compare(numeroB); ordine != 0) {
                return ordine;
            }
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
    for (const Livello livello : {Livello::lettere, Livello::accenti, Livello::esatto}) {
        if (const int ordine = confronta(a, b, livello); ordine != 0) {
            return ordine < 0;
        }
    }
    return false;
}

std::wstring numerato(std::size_t numero, std::size_t cifre) {
    const std::wstring testo = std::to_wstring(numero);
    return std::wstring(2 + (cifre > testo.size() ? cifre - testo.size() : 0), L' ') + testo +
           L"  ";
}

std::wstring inColonne(const std::vector<std::wstring>& voci, std::size_t colonne) {
    std::size_t larghezza = 0;
    for (const std::wstring& voce : voci) {
        larghezza = std::max(larghezza, voce.size());
    }
    // The blanks that begin each line of a numbered list keep the columns
    // apart; a line that fills the window would take the next one's place.
    const std::size_t quante = larghezza == 0 || colonne <= larghezza
                                   ? 1
                                   : std::max<std::size_t>(1, (colonne - 1) / larghezza);
    const std::size_t righe = (voci.size() + quante - 1) / quante;
    std::wstring testo;
    for (std::size_t riga = 0; riga < righe; ++riga) {
        std::wstring linea;
        for (std::size_t k = riga; k < voci.size(); k += righe) {
            linea += voci[k] + std::wstring(larghezza - voci[k].size(), L' ');
        }
        testo += linea.substr(0, linea.find_last_not_of(L' ') + 1) + L"\n";
    }
    return testo;
}

std::size_t cifre(std::size_t numero) {
    return std::to_wstring(numero).size();
}

std::wstring largo(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

#include "classi.h"

#include <algorithm>

namespace {

wchar_t minuscola(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool cifra(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool finisceCon(const std::wstring& nome, const std::wstring& fine) {
    if (nome.size() < fine.size()) {
        return false;
    }
    return std::equal(fine.begin(), fine.end(),
                      nome.end() - static_cast<std::ptrdiff_t>(fine.size()),
                      [](wchar_t a, wchar_t b) { return a == minuscola(b); });
}

// Compares the runs of digits that begin at a[i] and b[j], and moves past
// them: negative, zero or positive as the first value is less, equal or more.
int confrontaNumeri(const std::wstring& a, std::size_t& i, const std::wstring& b, std::size_t& j) {
    const auto significative = [](const std::wstring& s, std::size_t& k) {
        while (k < s.size() && s[k] == L'0' && k + 1 < s.size() && cifra(s[k + 1])) {
            ++k;
        }
        const std::size_t inizio = k;
        while (k < s.size() && cifra(s[k])) {
            ++k;
        }
        return s.substr(inizio, k - inizio);
    };
    const std::wstring x = significative(a, i);
    const std::wstring y = significative(b, j);
    if (x.size() != y.size()) {
        return x.size() < y.size() ? -1 : 1;
    }
    return x.compare(y);
}

} // namespace

bool primaNelMenu(const std::wstring& a, const std::wstring& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (cifra(a[i]) && cifra(b[j])) {
            const int numeri = confrontaNumeri(a, i, b, j);
            if (numeri != 0) {
                return numeri < 0;
            }
            continue;
        }
        const wchar_t x = minuscola(a[i]);
        const wchar_t y = minuscola(b[j]);
        if (x != y) {
            return x < y;
        }
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size()) {
        return j < b.size();
    }
    // Names that differ only in case or in leading zeros still have an order.
    return a < b;
}

std::vector<std::wstring> fileDiClasse(std::vector<std::wstring> nomi) {
    nomi.erase(std::remove_if(nomi.begin(), nomi.end(),
                              [](const std::wstring& nome) {
                                  return !finisceCon(nome, L".txt") && !finisceCon(nome, L".csv");
                              }),
               nomi.end());
    std::sort(nomi.begin(), nomi.end(), primaNelMenu);
    return nomi;
}

std::wstring menu(const std::vector<std::wstring>& classi) {
    std::wstring testo = L"Classi nella cartella Classi:\n";
    for (std::size_t k = 0; k < classi.size(); ++k) {
        testo += L"  " + std::to_wstring(k + 1) + L"  " + classi[k] + L"\n";
    }
    testo += L"  0  scrivo i cognomi a mano\n\nQuale classe? Scrivete il numero e premete Invio: ";
    return testo;
}

std::optional<std::size_t> scelta(const std::wstring& riga, std::size_t quante) {
    const std::size_t inizio = riga.find_first_not_of(L" \t\r\n");
    if (inizio == std::wstring::npos) {
        return std::nullopt;
    }
    const std::size_t fine = riga.find_last_not_of(L" \t\r\n") + 1;
    std::size_t valore = 0;
    for (std::size_t k = inizio; k < fine; ++k) {
        if (!cifra(riga[k])) {
            return std::nullopt;
        }
        valore = valore * 10 + static_cast<std::size_t>(riga[k] - L'0');
        if (valore > quante) {
            return std::nullopt;
        }
    }
    return valore;
}

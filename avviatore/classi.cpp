#include "classi.h"

#include "codifica.h"
#include "testo.h"

#include <algorithm>
#include <iterator>

std::vector<std::wstring> fileDiClasse(const std::vector<std::wstring>& nomi) {
    std::vector<std::wstring> classi;
    std::copy_if(nomi.begin(), nomi.end(), std::back_inserter(classi),
                 [](const std::wstring& nome) { return nomeDiClasse(nome); });
    return classi;
}

std::vector<std::wstring> altriFile(const std::vector<std::wstring>& nomi) {
    std::vector<std::wstring> altri;
    std::copy_if(nomi.begin(), nomi.end(), std::back_inserter(altri),
                 [](const std::wstring& nome) { return !nomeDiClasse(nome); });
    return altri;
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
        // Checked at every digit, so that no number can overflow.
        valore = valore * 10 + static_cast<std::size_t>(riga[k] - L'0');
        if (valore > quante) {
            return std::nullopt;
        }
    }
    return valore;
}

#include "lettura.h"

#include "codifica.h"
#include "regole.h"
#include "testi.h"
#include "testo.h"

#include <algorithm>

namespace {

// A control character, which a person's text holds none of but tabs, line
// ends and form feeds: C0, DEL and C1.
bool controllo(wchar_t c) {
    return (c < L' ' && c != L'\t' && c != L'\n' && c != L'\r' && c != L'\f') ||
           (c >= L'\x7F' && c <= L'\x9F');
}

} // namespace

std::optional<std::wstring> testoDelFile(Piattaforma& piattaforma, std::string_view byte) {
    const std::optional<std::wstring> unicode = testoUnicode(byte);
    std::wstring testo = unicode ? *unicode : piattaforma.testoAnsi(byte);
    // NUL that pads the end of some files is no part of the text.
    testo.erase(testo.find_last_not_of(L'\0') + 1);
    // Nor is anything after the end of text that DOS editors wrote.
    testo.erase(std::min(testo.find(wchar_t{0x1A}), testo.size()));
    if (std::any_of(testo.begin(), testo.end(), controllo)) {
        return std::nullopt;
    }
    return testo;
}

Lettura letturaDelFile(Piattaforma& piattaforma, Sistema sistema, const std::wstring& nome,
                       const Contenuto& contenuto) {
    Lettura lettura;
    if (contenuto.guasto) {
        lettura.problema = testi::nonSiApre(nome, *contenuto.guasto);
        return lettura;
    }
    if (contenuto.troppoGrande) {
        lettura.problema = testi::troppoGrande(nome);
        return lettura;
    }
    Formato formato = formatoDi(contenuto.byte, nome);
    if (formato == Formato::testo) {
        if (const std::optional<std::wstring> testo = testoDelFile(piattaforma, contenuto.byte)) {
            lettura.elenco = elencoDi(*testo);
        } else {
            formato = Formato::binario;
        }
    }
    if (formato != Formato::testo) {
        lettura.problema = testi::nonEUnElenco(nome, formato, sistema);
        return lettura;
    }
    const std::vector<Alunno>& alunni = lettura.elenco.alunni;
    if (alunni.size() > ALUNNI_MASSIMI) {
        lettura.problema = testi::troppiAlunni(nome, alunni.size());
        return lettura;
    }
    const auto lungo = std::find_if(alunni.begin(), alunni.end(), [](const Alunno& alunno) {
        return nomeTroppoLungo(alunno.nome);
    });
    if (lungo != alunni.end()) {
        lettura.problema = testi::rigaLunga(nome, lungo->riga, lungo->nome.size());
    }
    return lettura;
}

bool fineDellElencoScritto(std::wstring_view riga) {
    const std::size_t inizio = riga.find_first_not_of(L" \t");
    if (inizio == std::wstring_view::npos) {
        return false;
    }
    riga = riga.substr(inizio, riga.find_last_not_of(L" \t") + 1 - inizio);
    const std::string_view fine = regole::FINE_ELENCO;
    return riga.size() == fine.size() &&
           std::equal(riga.begin(), riga.end(), fine.begin(), [](wchar_t a, char b) {
               return minuscola(a) == minuscola(static_cast<wchar_t>(b));
           });
}

bool nomeTroppoLungo(const std::wstring& nome) {
    return nome.size() > CARATTERI_MASSIMI;
}

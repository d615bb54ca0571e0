#include "lettura.h"

#include "limiti.h"
#include "opendocument.h"
#include "pagina.h"
#include "regole.h"
#include "testo.h"
#include "unicode.h"
#include "xlsx.h"

#include <algorithm>

namespace {

// A control character, which a person's text holds none of but tabs, line
// ends and form feeds.
bool estraneo(wchar_t c) {
    return c != L'\t' && c != L'\n' && c != L'\r' && c != L'\f' &&
           controllo(static_cast<char32_t>(c));
}

// The class of the first sheet that holds one, or else of the first sheet.
void primaClasse(const std::vector<Foglio>& fogli, Lettura& lettura) {
    for (const Foglio& foglio : fogli) {
        Elenco elenco = elencoDelleRighe(foglio.righe);
        if (!elenco.alunni.empty() || &foglio == &fogli.front()) {
            lettura.elenco = std::move(elenco);
            lettura.foglio = foglio.nome;
        }
        if (!lettura.elenco.alunni.empty()) {
            return;
        }
    }
}

Lettura rifiutata(ProblemaDiLettura problema) {
    Lettura lettura;
    lettura.problema = problema;
    return lettura;
}

} // namespace

std::optional<std::wstring> testoDelFile(std::string_view byte, const DecodificaAnsi& ansi) {
    const std::optional<std::wstring> unicode = testoUnicode(byte);
    std::wstring testo = unicode ? *unicode : ansi(byte);
    // NUL that pads the end of some files is no part of the text.
    testo.erase(testo.find_last_not_of(L'\0') + 1);
    // Nor is anything after the end of text that DOS editors wrote.
    testo.erase(std::min(testo.find(wchar_t{0x1A}), testo.size()));
    if (std::any_of(testo.begin(), testo.end(), estraneo)) {
        return std::nullopt;
    }
    return testo;
}

Lettura letturaDelFile(const std::wstring& nome, std::string_view byte,
                       const DecodificaAnsi& ansi) {
    using Tipo = ProblemaDiLettura::Tipo;
    Formato formato = formatoDi(byte, nome);
    std::optional<std::wstring> testo;
    if (formato == Formato::testo || formato == Formato::pagina) {
        testo = testoDelFile(byte, ansi);
        if (!testo) {
            const std::optional<Formato> dalNome = formatoDelNome(nome);
            formato = dalNome == Formato::excel || dalNome == Formato::calc ? Formato::finto
                                                                            : Formato::binario;
        }
    }
    Lettura lettura;
    Libro libro;
    switch (formato) {
    case Formato::testo:
        lettura.elenco = elencoDi(*testo);
        break;
    case Formato::excel:
        libro = fogliDiExcel(byte);
        break;
    case Formato::calc:
        libro = fogliDiCalc(byte);
        break;
    case Formato::calcPiatto:
        libro = fogliDiCalcPiatto(byte);
        break;
    case Formato::pagina:
        libro = tabelleDellaPagina(*testo);
        break;
    default:
        return rifiutata({Tipo::nonEUnElenco, formato});
    }
    if (libro.problema != ProblemaDelLibro::nessuno) {
        return rifiutata({Tipo::illeggibile, formato, libro.problema});
    }
    if (formato != Formato::testo) {
        primaClasse(libro.fogli, lettura);
        // A page with no class in its tables is no register's export.
        if (formato == Formato::pagina) {
            lettura.foglio.clear();
            if (lettura.elenco.alunni.empty()) {
                return rifiutata({Tipo::nonEUnElenco, formato});
            }
        }
    }
    const std::vector<Alunno>& alunni = lettura.elenco.alunni;
    if (alunni.size() > limiti::ALUNNI_MASSIMI) {
        return rifiutata({Tipo::troppiAlunni, formato, {}, 0, alunni.size()});
    }
    const auto lungo = std::find_if(alunni.begin(), alunni.end(), [](const Alunno& alunno) {
        return nomeTroppoLungo(alunno.nome);
    });
    if (lungo != alunni.end()) {
        return rifiutata({Tipo::rigaLunga, formato, {}, lungo->riga, lungo->nome.size()});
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
    return nome.size() > limiti::CARATTERI_DEL_NOME;
}

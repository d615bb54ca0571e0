#include "lettura.h"

#include "doc.h"
#include "docx.h"
#include "limiti.h"
#include "opendocument.h"
#include "pagina.h"
#include "pdf.h"
#include "regole.h"
#include "rtf.h"
#include "testo.h"
#include "unicode.h"
#include "xls.h"
#include "xlsx.h"
#include "xml2003.h"

#include <algorithm>
#include <iterator>

namespace {

// A control character, which a person's text holds none of but tabs, line
// ends and form feeds.
bool estraneo(wchar_t c) {
    return c != L'\t' && c != L'\n' && c != L'\r' && c != L'\f' &&
           controllo(static_cast<char32_t>(c));
}

ProblemaDiLettura altraCosa(Formato formato, Natura natura) {
    ProblemaDiLettura problema{ProblemaDiLettura::Tipo::nonEUnaClasse, formato};
    problema.natura = natura;
    return problema;
}

// Why a file whose parts hold no class is no class list, where one of
// them tells: the launcher's record, a part too large or too long to be a
// class's, too many pupils.
std::optional<ProblemaDiLettura> rifiutoDelleParti(const std::vector<Candidata>& candidate,
                                                   Formato formato) {
    using Tipo = ProblemaDiLettura::Tipo;
    const auto una = [&candidate](auto condizione) {
        return std::any_of(candidate.begin(), candidate.end(), condizione);
    };
    if (una([](const Candidata& c) { return c.elenco.natura == Natura::storico; })) {
        return altraCosa(formato, Natura::storico);
    }
    for (const ProblemaDelLibro oltre :
         {ProblemaDelLibro::troppoGrande, ProblemaDelLibro::troppeRighe}) {
        if (una([oltre](const Candidata& c) { return c.oltre == oltre; })) {
            return ProblemaDiLettura{Tipo::illeggibile, formato, oltre};
        }
    }
    std::size_t alunni = 0;
    for (const Candidata& candidata : candidate) {
        alunni = std::max(alunni, candidata.elenco.alunni.size());
    }
    if (alunni > limiti::ALUNNI_MASSIMI) {
        return ProblemaDiLettura{Tipo::troppiAlunni, formato, {}, 0, alunni};
    }
    return std::nullopt;
}

// The sheets of a workbook or the tables of a page, read by the reader of
// its kind; nothing for a kind no class is read from.
std::optional<LibroLetto> libroDi(Formato formato, std::string_view byte,
                                  const std::wstring& testo) {
    switch (formato) {
    case Formato::xlsx:
        return fogliDiExcel(byte);
    case Formato::ods:
        return fogliDiCalc(byte);
    case Formato::fods:
        return fogliDiCalcPiatto(byte);
    case Formato::pagina:
        return tabelleDellaPagina(testo);
    case Formato::xls:
        return fogliDiXls(byte);
    case Formato::xml2003:
        return fogliDiXml2003(byte);
    case Formato::docx:
        return documentoDiWord(byte);
    case Formato::odt:
        return documentoDiWriter(byte);
    case Formato::rtf:
        return documentoRtf(byte);
    case Formato::doc:
        return documentoDiWord97(byte);
    case Formato::pdf:
        return documentoPdf(byte);
    case Formato::testo:
    case Formato::xlsb:
    case Formato::protetto:
    case Formato::ufficio:
    case Formato::binario:
    case Formato::finto:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::wstring> testoDelFile(std::string_view byte, const DecodificaAnsi& ansi) {
    // Text of no Unicode form is the system's legacy encoding's, or, whose
    // lines end at CR alone, as Excel for Mac's "CSV Macintosh", Mac Roman.
    const std::optional<std::wstring> unicode = testoUnicode(byte);
    const bool mac =
        byte.find('\r') != std::string_view::npos && byte.find('\n') == std::string_view::npos;
    std::wstring testo = unicode ? *unicode : mac ? daMacRoman(byte) : ansi(byte);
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
            formato = dalNome == Formato::xlsx || dalNome == Formato::ods ? Formato::finto
                                                                          : Formato::binario;
        }
    }
    const bool diDocumento = documento(formato);
    std::vector<Candidata> candidate;
    if (formato == Formato::testo) {
        candidate = candidateDelTesto(*testo);
    } else if (const std::optional<LibroLetto> libro =
                   libroDi(formato, byte, testo.value_or(L""))) {
        if (!*libro) {
            return ProblemaDiLettura{Tipo::illeggibile, formato, libro->perche()};
        }
        candidate = candidateDelLibro(**libro, diDocumento);
        if (!(*libro)->righe.empty()) {
            std::vector<Candidata> blocchi = candidateDelleRighe((*libro)->righe);
            std::move(blocchi.begin(), blocchi.end(), std::back_inserter(candidate));
        }
    } else {
        return ProblemaDiLettura{Tipo::nonEUnElenco, formato};
    }
    std::vector<Candidata> classi = classiTra(candidate);
    if (classi.empty()) {
        if (const std::optional<ProblemaDiLettura> problema =
                rifiutoDelleParti(candidate, formato)) {
            return *problema;
        }
        // Names that are a timetable's, a form's or a letter's are none
        // of a class.
        const auto altro = std::find_if(candidate.begin(), candidate.end(), [](const Candidata& c) {
            return c.elenco.natura != Natura::classe && c.elenco.natura != Natura::voti;
        });
        if (altro != candidate.end()) {
            return altraCosa(formato, altro->elenco.natura);
        }
        // A page or a document with no class in it is no list.
        if (diDocumento || candidate.empty()) {
            return ProblemaDiLettura{Tipo::nonEUnElenco, formato};
        }
        // A list of nobody, which the screen says.
        classi.push_back(candidate.front());
    }
    // A text, a page or a document of one class is the file's.
    if ((diDocumento || formato == Formato::testo) && classi.size() == 1) {
        classi.front().parte = Parte{};
    }
    for (const Candidata& classe : classi) {
        const std::vector<Alunno>& alunni = classe.elenco.alunni;
        const auto lungo = std::find_if(alunni.begin(), alunni.end(), [](const Alunno& alunno) {
            return nomeTroppoLungo(alunno.nome);
        });
        if (lungo != alunni.end()) {
            return ProblemaDiLettura{Tipo::rigaLunga, formato, {}, lungo->riga, lungo->nome.size()};
        }
    }
    return classi;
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

// Feeds arbitrary bytes to the readers of sheets, of a web page's tables
// and of a text's lines, and the rows they give to the class reader, and
// checks what the teacher is promised: bounded rows, only names on the
// screen, each with a register number of its own, and never a title or a
// total for a pupil, whatever lies between them.
#include "candidate.h"
#include "elenco.h"
#include "limiti.h"
#include "opendocument.h"
#include "pagina.h"
#include "unicode.h"
#include "verifica.h"
#include "xlsx.h"
#include "zip_di_prova.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Characters no shown name holds: digits, the marks of e-mails, dates,
// phones and paths, and control characters.
bool estraneo(wchar_t c) {
    return (c >= L'0' && c <= L'9') || c == L'@' || c == L'/' || c == L'+' || c == L'<' ||
           c == L'>' || c == L'&' || c == L';' || c == L':' || c < L' ' || (c >= 0x7F && c <= 0x9F);
}

void verificaElenco(const Elenco& elenco) {
    verificaAlunni(elenco.alunni, estraneo);
}

// A title above the rows and a total below them, on lines of their own.
const std::wstring TITOLO = L"Classe 3B - a.s. 2026/2027";
const std::wstring TOTALE = L"Totale alunni: 24";

// No class chosen has a pupil of the title's line or of the total's.
void verificaLeClassi(const std::vector<Candidata>& candidate, std::size_t rigaDelTitolo,
                      std::size_t rigaDelTotale) {
    for (const Candidata& classe : classiTra(candidate)) {
        verificaElenco(classe.elenco);
        for (const Alunno& alunno : classe.elenco.alunni) {
            verifica(alunno.riga != rigaDelTitolo && alunno.riga != rigaDelTotale);
        }
    }
}

void verificaLibro(const LibroLetto& libro) {
    if (!libro) {
        return;
    }
    Libro conTitoli = *libro;
    for (Foglio& foglio : conTitoli.fogli) {
        verifica(foglio.righe.size() <= limiti::RIGHE_DI_UN_FOGLIO);
        for (const Riga& riga : foglio.righe) {
            verifica(riga.numero > 0 && riga.campi.size() <= limiti::COLONNE_DI_UN_FOGLIO);
        }
        verificaElenco(elencoDelleRighe(foglio.righe));
        const std::size_t ultima = foglio.righe.empty() ? 0 : foglio.righe.back().numero;
        foglio.righe.insert(foglio.righe.begin(), Riga{{TITOLO}, 0, TITOLO});
        foglio.righe.push_back(Riga{{TOTALE}, ultima + 1, TOTALE});
    }
    for (const bool pagina : {false, true}) {
        const std::vector<Candidata> candidate = candidateDelLibro(conTitoli, pagina);
        for (std::size_t k = 0; k < candidate.size(); ++k) {
            verificaLeClassi({candidate[k]}, 0, conTitoli.fogli[k].righe.back().numero);
        }
    }
}

// The text between a title and a total, each a line of its own.
void verificaTesto(std::wstring_view testo) {
    std::wstring conTitoli = TITOLO + L"\r\n" + std::wstring(testo) + L"\r\n" + TOTALE + L"\r\n";
    std::size_t righe = 0;
    for (std::size_t k = 0; k < conTitoli.size(); ++k) {
        // Lines end at CR LF, LF or CR.
        righe +=
            conTitoli[k] == L'\n' || (conTitoli[k] == L'\r' && conTitoli[k + 1] != L'\n') ? 1U : 0U;
    }
    verificaLeClassi(candidateDelTesto(conTitoli), 1, righe);
}

// The parts of a workbook, split by 0x01 bytes: a sheet, the shared
// strings, the styles, the workbook. Stored as they are, so that the
// fuzzer reaches the sheet's reader rather than the archive's checks.
std::string libroDi(std::string_view parti) {
    const char* const nomi[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml",
                                "xl/workbook.xml"};
    std::vector<ParteDiProva> libro;
    for (const char* nome : nomi) {
        const std::size_t fine = std::min(parti.find('\x01'), parti.size());
        libro.push_back({nome, std::string(parti.substr(0, fine)), false});
        parti.remove_prefix(std::min(fine + 1, parti.size()));
    }
    if (libro.back().byte.empty()) {
        libro.back().byte =
            "<workbook><sheets><sheet name=\"F\" r:id=\"rId1\"/></sheets></workbook>";
    }
    libro.push_back({"xl/_rels/workbook.xml.rels",
                     "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                     "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
                     "Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship "
                     "Id=\"rId3\" Type=\"x/styles\" Target=\"styles.xml\"/></Relationships>",
                     false});
    return zipDi(libro);
}

} // namespace

// The first byte chooses the reader, by its distance from '0' ('0' to '4'
// in the seeds), less fives: 0 a web page in Windows-1252, 1 one in UTF-8, 2 an
// OpenDocument spreadsheet's XML, 3 an Excel workbook's parts, 4 a text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    if (n == 0) {
        return 0;
    }
    const std::string_view resto(reinterpret_cast<const char*>(dati) + 1, n - 1);
    switch (static_cast<std::uint8_t>(dati[0] - '0') % 5) {
    case 0:
        verificaLibro(tabelleDellaPagina(daWindows1252(resto)));
        break;
    case 1:
        verificaLibro(tabelleDellaPagina(daUtf8Esatto(resto)));
        break;
    case 2:
        verificaLibro(fogliDiCalcPiatto(resto));
        break;
    case 3:
        verificaLibro(fogliDiExcel(libroDi(resto)));
        break;
    default:
        verificaTesto(daUtf8Esatto(resto));
        break;
    }
    return 0;
}

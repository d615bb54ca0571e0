// Feeds arbitrary bytes to the readers of sheets and of a web page's
// tables, and the rows they give to the class reader, and checks what the
// teacher is promised: bounded rows, and only names on the screen, each
// with a register number of its own.
#include "elenco.h"
#include "limiti.h"
#include "opendocument.h"
#include "pagina.h"
#include "unicode.h"
#include "xlsx.h"
#include "zip_di_prova.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

void verifica(bool condizione) {
    if (!condizione) {
        std::abort();
    }
}

// Characters no shown name holds: digits, the marks of e-mails, dates,
// phones and paths, and control characters.
bool estraneo(wchar_t c) {
    return (c >= L'0' && c <= L'9') || c == L'@' || c == L'/' || c == L'+' || c == L'<' ||
           c == L'>' || c == L'&' || c == L';' || c == L':' || c < L' ' || (c >= 0x7F && c <= 0x9F);
}

void verificaLibro(const Libro& libro) {
    if (libro.problema != ProblemaDelLibro::nessuno) {
        return;
    }
    for (const Foglio& foglio : libro.fogli) {
        verifica(foglio.righe.size() <= limiti::RIGHE_DI_UN_FOGLIO);
        for (const Riga& riga : foglio.righe) {
            verifica(riga.numero > 0 && riga.campi.size() <= limiti::COLONNE_DI_UN_FOGLIO);
        }
        const Elenco elenco = elencoDelleRighe(foglio.righe);
        std::set<std::size_t> numeri;
        for (const Alunno& alunno : elenco.alunni) {
            verifica(!alunno.nome.empty());
            for (const wchar_t c : alunno.nome) {
                verifica(!estraneo(c));
            }
            verifica(alunno.numero > 0 && numeri.insert(alunno.numero).second);
        }
    }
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

// The first byte chooses the reader, by its remainder of 4 ('0' to '3' in
// the seeds): 0 a web page in Windows-1252, 1 one in UTF-8, 2 an
// OpenDocument spreadsheet's XML, 3 an Excel workbook's parts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    if (n == 0) {
        return 0;
    }
    const std::string_view resto(reinterpret_cast<const char*>(dati) + 1, n - 1);
    switch (dati[0] % 4) {
    case 0:
        verificaLibro(tabelleDellaPagina(daWindows1252(resto)));
        break;
    case 1:
        verificaLibro(tabelleDellaPagina(daUtf8Esatto(resto)));
        break;
    case 2:
        verificaLibro(fogliDiCalcPiatto(resto));
        break;
    default:
        verificaLibro(fogliDiExcel(libroDi(resto)));
        break;
    }
    return 0;
}

// Files that are no class lists, each refused with its own sentence.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"
#include "zip_di_prova.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// A minutes' text: lines of prose, as long as prose's.
std::string verbale(std::size_t righe, std::size_t lunghezza) {
    std::string testo;
    for (std::size_t k = 0; k < righe; ++k) {
        testo += "Questo " + std::string(lunghezza - 7, 'e') + "\r\n";
    }
    return testo;
}

INSTANTIATE_TEST_SUITE_P(
    NonElenchi, Avvio,
    ::testing::Values(
        // A workbook cut short, the first bytes of one and no more.
        rifiutato("xlsx_rotto", L"C:\\Classi\\3B.xlsx", "PK\x03\x04\x14\0\x06\0xl/workbook.xml"s),
        rifiutato("ods_rotto", L"C:\\Classi\\3B.ods",
                  "PK\x03\x04\x14\0\0\0mimetypeapplication/vnd.oasis.opendocument.spreadsheet"s),
        rifiutato("xlsx_senza_fogli", L"C:\\Classi\\3B.xlsx",
                  zipDi({{"[Content_Types].xml", "<Types/>", true}})),
        // 64 MiB of blanks in a few dozen KiB, which no class list is.
        rifiutato("bomba", L"C:\\Classi\\3B.xlsx",
                  [] {
                      return zipDi(
                          {{"xl/workbook.xml",
                            "<workbook><sheets><sheet name=\"F\" r:id=\"r\"/></sheets></workbook>",
                            true},
                           {"xl/_rels/workbook.xml.rels",
                            "<Relationships><Relationship Id=\"r\" Type=\"x/worksheet\" "
                            "Target=\"f.xml\"/></Relationships>",
                            true},
                           {"xl/f.xml", spaziDellaBomba(), true}});
                  }),
        rifiutato("protetto", L"C:\\Classi\\3B.xlsx",
                  compostoDi({{L"EncryptionInfo", "x"}, {L"EncryptedPackage", "y"}})),
        // Excel's binary workbook, which no reader here takes.
        rifiutato("xlsb", L"C:\\Classi\\3B.xlsb",
                  zipDi({{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.bin", "x"}})),
        rifiutato("xlsx_finto", L"C:\\Classi\\3B.xlsx", "\x01\x02\x03\x04"),
        // A document that holds no name, and one of sentences, a letter.
        rifiutato("documento_senza_classe", L"C:\\Classi\\3B.rtf",
                  "{\\rtf1\\ansi 12/01/2027\\par 2026/27\\par }"),
        rifiutato("una_lettera", L"C:\\Classi\\3B.rtf",
                  "{\\rtf1\\ansi Gentili genitori,\\par le lezioni riprenderanno luned\\'ec 11 "
                  "gennaio alle otto, come da calendario della scuola.\\par }"),
        // A page of the register that holds no class in its tables.
        rifiutato(
            "pagina_senza_classe", L"C:\\Classi\\3B.xls",
            "<!DOCTYPE html>\r\n<html><body><p>Circolare</p><table><tr><td>2026/27</td></tr>"),
        // A PDF cut short after its first line.
        rifiutato("pdf_rotto", L"C:\\Classi\\3B.pdf", "%PDF-1.7\n"),
        rifiutato("binario", L"C:\\Classi\\3B.txt", "\x01\x02\0\xFF\0\0\x10\x7F"s),
        // Decoded, a UTF-16 file may hold NUL, which no list does.
        rifiutato("nul_in_utf16", L"C:\\Classi\\3B.txt", "\xFF\xFER\0\0\0o\0"s),
        rifiutato("oltre_il_limite", FILE_3B, [] { return std::string((8 << 20) + 1, ' '); }),
        rifiutato("troppe_righe", FILE_3B, verbale(101, 20)),
        rifiutato("riga_lunga", L"C:\\Classi\\verbale.txt",
                  "Verbale\r\n\r\n" + verbale(1, 101) + verbale(3, 20))),
    NomeDelCaso());

} // namespace

// The kind of a file, by its first bytes or its name.
#include "casi.h"
#include "formato.h"
#include "zip_di_prova.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct Riconoscimento {
    const char* nome;
    std::string byte;
    std::wstring file;
    Formato formato;
};

void PrintTo(const Riconoscimento& caso, std::ostream* os) {
    *os << caso.nome;
}

class FormatoDelFile : public ::testing::TestWithParam<Riconoscimento> {};

TEST_P(FormatoDelFile, DaiPrimiByteODalNome) {
    EXPECT_EQ(formatoDi(GetParam().byte, GetParam().file), GetParam().formato);
}

// An archive of parts of these names, as an office suite makes one.
std::string zip(std::vector<std::string> nomi) {
    std::vector<ParteDiProva> parti(nomi.size());
    std::transform(nomi.begin(), nomi.end(), parti.begin(), [](std::string& nome) {
        return ParteDiProva{std::move(nome), "<x/>"};
    });
    return zipDi(parti);
}

// An OpenDocument, which names its kind in its first part, stored.
std::string openDocument(const std::string& tipo) {
    return zipDi({{"mimetype", "application/vnd.oasis.opendocument." + tipo, false},
                  {"content.xml", "<x/>"}});
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FormatoDelFile,
    ::testing::Values(
        Riconoscimento{"xlsx", zip({"[Content_Types].xml", "xl/workbook.xml"}), L"3B.xlsx",
                       Formato::xlsx},
        // The content tells, whatever the name says.
        Riconoscimento{"xlsx_rinominato", zip({"[Content_Types].xml", "xl/workbook.xml"}),
                       L"3B.csv", Formato::xlsx},
        Riconoscimento{"docx", zip({"[Content_Types].xml", "word/document.xml"}), L"3B.docx",
                       Formato::docx},
        // Bytes that a compressed part holds by chance name no kind: the
        // directory does.
        Riconoscimento{"docx_che_contiene_xl",
                       zipDi({{"[Content_Types].xml", "<x/>"},
                              {"word/document.xml", "xl/workbook.xml xl/", false}}),
                       L"3B.docx", Formato::docx},
        Riconoscimento{"ods", openDocument("spreadsheet"), L"3B.ods", Formato::ods},
        Riconoscimento{"odt", openDocument("text"), L"3B.odt", Formato::odt},
        Riconoscimento{"odp", openDocument("presentation"), L"3B.odt", Formato::ufficio},
        // An archive whose directory does not read: its name tells.
        Riconoscimento{"zip_dal_nome", "PK\x05\x06"s + std::string(18, '\0'), L"3B.xlsx",
                       Formato::xlsx},
        Riconoscimento{"zip_ignoto", "PK\x05\x06"s + std::string(18, '\0'), L"3B.zip",
                       Formato::ufficio},
        Riconoscimento{"zip_di_altro", zip({"foto.jpg"}), L"3B.zip", Formato::ufficio},
        Riconoscimento{"xls", compostoDi({{L"Workbook", "x"}}), L"3B.xls", Formato::xls},
        Riconoscimento{"xls_di_excel_95", compostoDi({{L"Book", "x"}}), L"3B.xls", Formato::xls},
        // Office keeps a document with a password in a stream of its own.
        Riconoscimento{"protetto",
                       compostoDi({{L"EncryptionInfo", "x"}, {L"EncryptedPackage", "y"}}),
                       L"3B.xlsx", Formato::protetto},
        Riconoscimento{"xlsb", zip({"[Content_Types].xml", "xl/workbook.bin"}), L"3B.xlsb",
                       Formato::xlsb},
        Riconoscimento{"fods",
                       "<?xml version=\"1.0\"?>\n<office:document "
                       "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">",
                       L"3B.fods", Formato::fods},
        // Named as a workbook, with NUL bytes no text holds.
        Riconoscimento{"xlsx_finto", "\x01\x02\0\xFF"s, L"3B.xlsx", Formato::finto},
        Riconoscimento{"doc", compostoDi({{L"WordDocument", "x"}, {L"1Table", "y"}}), L"3B.doc",
                       Formato::doc},
        // A stream's name in the bytes of another names nothing.
        Riconoscimento{"doc_che_nomina_workbook",
                       compostoDi({{L"WordDocument", "W\0o\0r\0k\0b\0o\0o\0k\0"s}}), L"3B.doc",
                       Formato::doc},
        Riconoscimento{"composto_di_altro", compostoDi({{L"PowerPoint Document", "x"}}), L"3B.ppt",
                       Formato::ufficio},
        Riconoscimento{"ole_dal_nome", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0"s, L"3B.xls",
                       Formato::xls},
        Riconoscimento{"pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", L"3B.pdf", Formato::pdf},
        Riconoscimento{"rtf_di_wordpad", "{\\rtf1\\ansi\\deff0 Rossi\\par}", L"3B.rtf",
                       Formato::rtf},
        // What an online register's "Esporta in Excel" gives, named .xls.
        Riconoscimento{"pagina_del_registro",
                       "\xEF\xBB\xBF\r\n  <!DOCTYPE html><html><body><table>", L"3B.xls",
                       Formato::pagina},
        Riconoscimento{"xml_di_excel",
                       "<?xml version=\"1.0\"?>\r\n<Workbook "
                       "xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">",
                       L"3B.xml", Formato::xml2003},
        Riconoscimento{"nul_in_un_binario", "\x01\x02\0\xFF\0\0\x10\x7F"s, L"3B.txt",
                       Formato::binario},
        Riconoscimento{"nul_dopo_la_marca_utf8", "\xEF\xBB\xBFR\0o"s, L"3B.txt", Formato::binario},
        // Text, whose NUL bytes are those of UTF-16, or pad its end.
        Riconoscimento{"utf16_senza_marca", "R\0o\0s\0s\0i\0\r\0\n\0"s, L"3B.txt", Formato::testo},
        Riconoscimento{"nul_in_fondo", "Rossi\r\n\0\0\0"s, L"3B.txt", Formato::testo},
        Riconoscimento{"utf16le", "\xFF\xFER\0o\0"s, L"3B.txt", Formato::testo},
        Riconoscimento{"utf16be", "\xFE\xFF\0R\0o"s, L"3B.txt", Formato::testo},
        Riconoscimento{"testo", "Rossi\r\nBianchi\r\n", L"3B.txt", Formato::testo},
        Riconoscimento{"un_cognome_che_comincia_con_pk", "PKlein\r\n", L"3B.txt", Formato::testo},
        Riconoscimento{"vuoto", "", L"3B.txt", Formato::testo}),
    NomeDelCaso());

TEST(FormatoDelFile, DalNome) {
    EXPECT_EQ(formatoDelNome(L"3B.TSV"), Formato::testo);
    EXPECT_EQ(formatoDelNome(L"3B.Xlsx"), Formato::xlsx);
    EXPECT_EQ(formatoDelNome(L"3B.ods"), Formato::ods);
    EXPECT_EQ(formatoDelNome(L"3B.xls"), Formato::xls);
    EXPECT_EQ(formatoDelNome(L"3B.fods"), Formato::fods);
    EXPECT_EQ(formatoDelNome(L"verbale.docx"), Formato::docx);
    EXPECT_EQ(formatoDelNome(L"verbale.RTF"), Formato::rtf);
    EXPECT_EQ(formatoDelNome(L"registro.html"), Formato::pagina);
    EXPECT_EQ(formatoDelNome(L"foto.jpg"), std::nullopt);
    EXPECT_EQ(formatoDelNome(L"senza estensione"), std::nullopt);
}

} // namespace

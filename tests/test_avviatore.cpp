// The launcher's portable parts, on the platform of the build: natively, and
// under wine with Windows' 16-bit wchar_t.
#include "casi.h"
#include "classi.h"
#include "codifica.h"
#include "elenco.h"
#include "estrazione.h"
#include "finta.h"
#include "lettura.h"
#include "numeri.h"
#include "percorsi.h"
#include "regole.h"
#include "testi.h"
#include "testo.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Text, workbooks and registers' pages, by their names, in the order given.
TEST(Classi, TestiCartelleDiLavoroEPagineNellOrdineDato) {
    const std::vector<std::wstring> nomi = {
        L"3B.txt",           L"leggimi.md", L"10A.csv", L"2C.TXT",  L"a.Csv",
        L"note.txt.bak",     L"txt",        L"4D.tx",   L".csv",    L"Èlite.txt",
        L"4A - Foglio1.tsv", L"5A.XLSX",    L"5B.ods",  L"5C.xls",  L"5D.html",
        L"5E.fods",          L"5F.xlsm",    L"5G.htm",  L"5H.xlsb", L"5I.docx",
        L"5L.pdf",           L"5M.xlsx.bak"};
    const std::vector<std::wstring> attesi = {
        L"3B.txt",    L"10A.csv",          L"2C.TXT",  L"a.Csv",  L".csv",
        L"Èlite.txt", L"4A - Foglio1.tsv", L"5A.XLSX", L"5B.ods", L"5C.xls",
        L"5D.html",   L"5E.fods",          L"5F.xlsm", L"5G.htm"};
    EXPECT_EQ(fileDiClasse(nomi), attesi);
    EXPECT_EQ(altriFile(nomi),
              (std::vector<std::wstring>{L"leggimi.md", L"note.txt.bak", L"txt", L"4D.tx",
                                         L"5H.xlsb", L"5I.docx", L"5L.pdf", L"5M.xlsx.bak"}));
}

// Ten classes and more: the names stay in one column.
TEST(Classi, IlMenuAllineaINumeri) {
    std::vector<std::wstring> classi;
    for (int k = 1; k <= 10; ++k) {
        classi.push_back(std::to_wstring(k) + L"A.txt");
    }
    const std::wstring menu = testi::menu(classi, L"C:\\Scuola\\Classi");
    EXPECT_NE(menu.find(L"\n   9  9A.txt\n  10  10A.txt\n   0  scrivo gli alunni a mano\n"),
              std::wstring::npos)
        << menu;
    EXPECT_EQ(menu.rfind(L"Classi nella cartella C:\\Scuola\\Classi:\n   1  1A.txt\n", 0), 0U);
}

struct Scelta {
    const char* nome;
    std::wstring riga;
    std::optional<std::size_t> numero;
};

void PrintTo(const Scelta& caso, std::ostream* os) {
    *os << caso.nome;
}

class SceltaDelMenu : public ::testing::TestWithParam<Scelta> {};

TEST_P(SceltaDelMenu, UnNumeroDaZeroAlNumeroDelleClassi) {
    EXPECT_EQ(scelta(GetParam().riga, 3), GetParam().numero);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SceltaDelMenu,
    ::testing::Values(
        Scelta{"uno", L"1\r\n", 1}, Scelta{"tra_spazi", L"  2 \t\r\n", 2},
        Scelta{"zero", L"0\r\n", 0}, Scelta{"l_ultima", L"3\r\n", 3},
        Scelta{"zeri_davanti", L"03\r\n", 3}, Scelta{"oltre_l_ultima", L"4\r\n", std::nullopt},
        Scelta{"riga_vuota", L"\r\n", std::nullopt}, Scelta{"niente", L"", std::nullopt},
        Scelta{"lettera", L"x\r\n", std::nullopt},
        Scelta{"numero_e_lettera", L"1x\r\n", std::nullopt},
        Scelta{"due_numeri", L"1 2\r\n", std::nullopt}, Scelta{"negativo", L"-1\r\n", std::nullopt},
        Scelta{"ctrl_z", L"\x1a\r\n", std::nullopt},
        // 2^32 + 1: a 32-bit count that wrapped would take it for 1.
        Scelta{"trabocca_32_bit", L"4294967297\r\n", std::nullopt},
        Scelta{"enorme", L"99999999999999999999999999\r\n", std::nullopt}),
    NomeDelCaso());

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

// The start of a zip as Excel and LibreOffice write it: the first entry's
// local header, then its name.
std::string zip(const std::string& primoNome, const std::string& resto = "") {
    return "PK\x03\x04\x14\0\x06\0\x08\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"s + primoNome + resto;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FormatoDelFile,
    ::testing::Values(
        Riconoscimento{"xlsx", zip("[Content_Types].xml", "PK\x03\x04xl/workbook.xml"), L"3B.xlsx",
                       Formato::excel},
        // The content tells, whatever the name says.
        Riconoscimento{"xlsx_rinominato", zip("[Content_Types].xml", "xl/workbook.xml"), L"3B.csv",
                       Formato::excel},
        Riconoscimento{"docx", zip("[Content_Types].xml", "word/document.xml"), L"3B.docx",
                       Formato::word},
        Riconoscimento{"ods", zip("mimetypeapplication/vnd.oasis.opendocument.spreadsheet"),
                       L"3B.ods", Formato::calc},
        Riconoscimento{"odt", zip("mimetypeapplication/vnd.oasis.opendocument.text"), L"3B.odt",
                       Formato::word},
        Riconoscimento{"zip_dal_nome", "PK\x05\x06"s + std::string(18, '\0'), L"3B.xlsx",
                       Formato::excel},
        Riconoscimento{"zip_ignoto", "PK\x05\x06"s + std::string(18, '\0'), L"3B.zip",
                       Formato::ufficio},
        Riconoscimento{"xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0W\0o\0r\0k\0b\0o\0o\0k\0"s,
                       L"3B.xls", Formato::excelVecchio},
        // Office keeps a document with a password in a stream of its own.
        Riconoscimento{"protetto",
                       "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0"
                       "c\0k\0a\0g\0e\0"s,
                       L"3B.xlsx", Formato::protetto},
        Riconoscimento{"xlsb", zip("[Content_Types].xml", "xl/workbook.bin"), L"3B.xlsb",
                       Formato::excelVecchio},
        Riconoscimento{"fods",
                       "<?xml version=\"1.0\"?>\n<office:document "
                       "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">",
                       L"3B.fods", Formato::calcPiatto},
        // Named as a workbook, with NUL bytes no text holds.
        Riconoscimento{"xlsx_finto", "\x01\x02\0\xFF"s, L"3B.xlsx", Formato::finto},
        Riconoscimento{"doc", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0W\0o\0r\0d\0D\0o\0c\0"s,
                       L"3B.doc", Formato::word},
        Riconoscimento{"ole_dal_nome", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0"s, L"3B.xls",
                       Formato::excelVecchio},
        Riconoscimento{"pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", L"3B.pdf", Formato::pdf},
        Riconoscimento{"rtf_di_wordpad", "{\\rtf1\\ansi\\deff0 Rossi\\par}", L"3B.rtf",
                       Formato::word},
        // What an online register's "Esporta in Excel" gives, named .xls.
        Riconoscimento{"pagina_del_registro",
                       "\xEF\xBB\xBF\r\n  <!DOCTYPE html><html><body><table>", L"3B.xls",
                       Formato::pagina},
        Riconoscimento{"xml_di_excel",
                       "<?xml version=\"1.0\"?>\r\n<Workbook "
                       "xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">",
                       L"3B.xml", Formato::excelVecchio},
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
    EXPECT_EQ(formatoDelNome(L"3B.Xlsx"), Formato::excel);
    EXPECT_EQ(formatoDelNome(L"3B.ods"), Formato::calc);
    EXPECT_EQ(formatoDelNome(L"3B.xls"), Formato::excelVecchio);
    EXPECT_EQ(formatoDelNome(L"3B.fods"), Formato::calcPiatto);
    EXPECT_EQ(formatoDelNome(L"verbale.docx"), Formato::word);
    EXPECT_EQ(formatoDelNome(L"registro.html"), Formato::pagina);
    EXPECT_EQ(formatoDelNome(L"foto.jpg"), std::nullopt);
    EXPECT_EQ(formatoDelNome(L"senza estensione"), std::nullopt);
}

struct Decodifica {
    const char* nome;
    std::string byte;
    std::optional<std::wstring> testo;
};

void PrintTo(const Decodifica& caso, std::ostream* os) {
    *os << caso.nome;
}

class TestoUnicode : public ::testing::TestWithParam<Decodifica> {};

TEST_P(TestoUnicode, MarcaTolta) {
    EXPECT_EQ(testoUnicode(GetParam().byte), GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TestoUnicode,
    ::testing::Values(Decodifica{"utf8_con_marca",
                                 "\xEF\xBB\xBF"
                                 "Forl\xC3\xAC\r\n",
                                 L"Forlì\r\n"},
                      Decodifica{"utf8_senza_marca", "Nicol\xC3\xB2", L"Nicolò"},
                      Decodifica{"utf8_fuori_dal_piano_di_base", "\xF0\x9F\x98\x80", L"\U0001F600"},
                      Decodifica{"utf16le",
                                 "\xFF\xFE"
                                 "F\0o\0r\0l\0\xEC\0\r\0\n\0"s,
                                 L"Forlì\r\n"},
                      Decodifica{"utf16be", "\xFE\xFF\0N\0i\0c\0o\0l\0\xF2"s, L"Nicolò"},
                      Decodifica{"utf16_coppia", "\xFF\xFE\x3D\xD8\x00\xDE"s, L"\U0001F600"},
                      Decodifica{"utf16_surrogato_solo",
                                 "\xFF\xFE\x3D\xD8"
                                 "a\0"s,
                                 L"\uFFFDa"},
                      Decodifica{"utf16_byte_dispari",
                                 "\xFF\xFE"
                                 "a\0b"s,
                                 L"a"},
                      Decodifica{"vuoto", "", L""},
                      // As Notepad saves "ANSI": no UTF-8, so the launcher decodes it in
                      // the ANSI code page.
                      Decodifica{"ansi", "Forl\xEC", std::nullopt},
                      Decodifica{"utf8_troncato", "Forl\xC3", std::nullopt},
                      Decodifica{"utf8_troppo_lungo", "\xC0\xAF", std::nullopt},
                      Decodifica{"utf8_surrogato", "\xED\xA0\x80", std::nullopt},
                      Decodifica{"utf8_oltre_unicode", "\xF4\x90\x80\x80", std::nullopt},
                      // After the mark the file says it is UTF-8: a stray byte is shown
                      // as such.
                      Decodifica{"utf8_con_marca_e_un_byte_sbagliato",
                                 "\xEF\xBB\xBF"
                                 "Forl\xEC",
                                 L"Forl\uFFFD"},
                      // F8 to FF begin no sequence of any length.
                      Decodifica{"f8_ff_non_iniziano_niente", "\xF8\x88\x80\x80\x80", std::nullopt},
                      Decodifica{"f8_non_inizia_quattro_byte", "\xF8\x90\x80\x80", std::nullopt},
                      Decodifica{"f8_ff_dopo_la_marca",
                                 "\xEF\xBB\xBF\xF8\xFB\xFC\xFD\xFE\xFF"
                                 "A",
                                 L"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"},
                      // A high surrogate is paired only with a low one.
                      Decodifica{"utf16_due_surrogati_alti", "\xFF\xFE\x3D\xD8\x3D\xD8"s,
                                 L"\uFFFD\uFFFD"},
                      Decodifica{"utf16le_senza_marca", "F\0o\0r\0l\0\xEC\0"s, L"Forlì"},
                      Decodifica{"utf16be_senza_marca", "\0N\0i\0c\0o\0l\0\xF2"s, L"Nicolò"}),
    NomeDelCaso());

TEST(TestoUnicode, Windows1252) {
    EXPECT_EQ(daWindows1252("Forl\xEC Nicol\xF2 \x80 \x92 \x81"), L"Forlì Nicolò € \u2019 \u0081");
}

// A Linux name of bytes that are no UTF-8 reaches the system as it came.
TEST(TestoUnicode, NomiDiLinux) {
    const std::string nome = "3B \xE8 vecchio \xC3.txt";
    const std::wstring testo = daUtf8Esatto(nome);
    EXPECT_EQ(testo, L"3B \xDCE8 vecchio \xDCC3.txt");
    EXPECT_EQ(inUtf8Esatto(testo), nome);
    EXPECT_EQ(inUtf8Esatto(L"Forlì \U0001F600"), "Forl\xC3\xAC \xF0\x9F\x98\x80");
}

struct CasoElenco {
    const char* nome;
    std::wstring testo;
    std::vector<std::wstring> alunni;
    // The register numbers; 1 to the last, where none is given.
    std::vector<std::size_t> numeri;
    std::wstring intestazione;
};

void PrintTo(const CasoElenco& caso, std::ostream* os) {
    *os << caso.nome;
}

class ElencoDellaClasse : public ::testing::TestWithParam<CasoElenco> {};

TEST_P(ElencoDellaClasse, UnAlunnoPerRiga) {
    const CasoElenco& caso = GetParam();
    const Elenco elenco = elencoDi(caso.testo);
    std::vector<std::wstring> alunni;
    std::vector<std::size_t> numeri;
    for (const Alunno& alunno : elenco.alunni) {
        alunni.push_back(alunno.nome);
        numeri.push_back(alunno.numero);
    }
    std::vector<std::size_t> attesi = caso.numeri;
    for (std::size_t k = attesi.size(); k < caso.alunni.size(); ++k) {
        attesi.push_back(k + 1);
    }
    EXPECT_EQ(alunni, caso.alunni);
    EXPECT_EQ(numeri, attesi);
    EXPECT_EQ(elenco.intestazione.riga, caso.intestazione);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ElencoDellaClasse,
    ::testing::Values(
        CasoElenco{"una_colonna", L"Rossi\r\nBianchi\r\n", {L"Rossi", L"Bianchi"}, {}, L""},
        CasoElenco{"cognome_e_nome_con_spazi",
                   L"  Rossi   Mario \r\n\r\n \t \r\nDe  Luca Giulia\n",
                   {L"Rossi Mario", L"De Luca Giulia"},
                   {},
                   L""},
        CasoElenco{"excel_italiano",
                   L"Cognome;Nome\r\nRossi;Mario\r\nDe Luca;Giulia\r\nForlì;Nicolò\r\n",
                   {L"Rossi Mario", L"De Luca Giulia", L"Forlì Nicolò"},
                   {},
                   L"Cognome;Nome"},
        CasoElenco{"excel_inglese_con_virgolette",
                   L"Cognome,Nome\r\n\"Rossi, detto Bob\",Mario\r\n\"D\"\"Amico\",\"Anna\"\r\n",
                   {L"Rossi, detto Bob Mario", L"D\"Amico Anna"},
                   {},
                   L"Cognome,Nome"},
        // A quote inside a field is a character of it.
        CasoElenco{"virgolette_dentro",
                   L"Cognome;Nome\r\nD\"Amico;Anna\r\n",
                   {L"D\"Amico Anna"},
                   {},
                   L"Cognome;Nome"},
        // As many ';' as ',': Excel's Italian separator.
        CasoElenco{"tanti_punti_e_virgola_quante_virgole",
                   L"Rossi;Mario,Jr\r\nBianchi,Anna;B\r\n",
                   {L"Rossi Mario,Jr", L"Bianchi,Anna B"},
                   {},
                   L""},
        // Commas inside quotes do not count for the choice; a class is no
        // name.
        CasoElenco{"virgole_tra_virgolette",
                   L"\"Rossi, Mario, Jr\";3B\r\n\"Bianchi, Anna\";3B\r\n",
                   {L"Rossi, Mario, Jr", L"Bianchi, Anna"},
                   {},
                   L""},
        CasoElenco{"numero_di_registro",
                   L"N.;Cognome;Nome\r\n1;Rossi;Mario\r\n2.;Bianchi;Anna\r\n;;\r\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {1, 2},
                   L"N.;Cognome;Nome"},
        // The register's own numbers, gaps and all.
        CasoElenco{"numeri_con_salti",
                   L"N°;Cognome;Nome\r\n1;A;a\r\n2;B;b\r\n4;C;c\r\n5;D;d\r\n7;E;e\r\n",
                   {L"A a", L"B b", L"C c", L"D d", L"E e"},
                   {1, 2, 4, 5, 7},
                   L"N°;Cognome;Nome"},
        // A number twice keeps those that are the register's, and gives the
        // second pupil one past the highest; a column where half the pupils
        // have none is no register's, and the places count.
        CasoElenco{"numeri_ripetuti",
                   L"Nr;Alunno\r\n1;A\r\n1;B\r\n3;C\r\n",
                   {L"A", L"B", L"C"},
                   {1, 4, 3},
                   L"Nr;Alunno"},
        CasoElenco{"numero_mancante",
                   L"Numero;Alunno\r\n1;A\r\n;B\r\n",
                   {L"A", L"B"},
                   {},
                   L"Numero;Alunno"},
        // What the heading does not head as a name is left out.
        CasoElenco{"data_di_nascita",
                   L"N.;Cognome;Nome;Data di nascita\r\n3;Barbieri;Luca;14/05/2013\r\n",
                   {L"Barbieri Luca"},
                   {3},
                   L"N.;Cognome;Nome;Data di nascita"},
        CasoElenco{"codice_fiscale",
                   L"Cognome;Nome;Data di nascita;Codice fiscale\r\nRossi;Mario;12/05/2012;"
                   L"RSSMRA12E12H501X\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome;Nome;Data di nascita;Codice fiscale"},
        CasoElenco{"nominativo",
                   L"Nominativo;Sesso;Classe\r\nRossi Mario;M;3B\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Nominativo;Sesso;Classe"},
        CasoElenco{"alunno_e_data",
                   L"Alunno,Data di nascita\r\nRossi Mario,12/05/2012\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Alunno,Data di nascita"},
        // In their order, whatever it is.
        CasoElenco{"nome_prima_del_cognome",
                   L"\"NOME\";\"COGNOME\"\r\n\"Mario\";\"Rossi\"\r\n",
                   {L"Mario Rossi"},
                   {},
                   L"\"NOME\";\"COGNOME\""},
        CasoElenco{"plurali_e_maiuscole",
                   L"STUDENTI\r\nRossi Mario\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"STUDENTI"},
        CasoElenco{"colonne_a_tabulazione",
                   L"Numero\tAlunna\n1\tRossi Maria\n2\tBianchi Anna\n",
                   {L"Rossi Maria", L"Bianchi Anna"},
                   {1, 2},
                   L"Numero Alunna"},
        CasoElenco{"intestazione_in_maiuscolo",
                   L"COGNOME E NOME\nRossi Mario\n",
                   {L"Rossi Mario"},
                   {},
                   L"COGNOME E NOME"},
        CasoElenco{"intestazione_dopo_righe_vuote",
                   L"\r\n\r\nCognome\r\nRossi",
                   {L"Rossi"},
                   {},
                   L"Cognome"},
        // Titles above the heading are no pupils.
        CasoElenco{"titolo_e_riga_vuota",
                   L"Classe 3B - a.s. 2026/27;;\r\n;;\r\nCognome;Nome\r\nRossi;Mario\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome;Nome"},
        // A title of one heading word gives way to the heading below it.
        CasoElenco{"titolo_alunni",
                   L"ALUNNI\r\nN.;Cognome;Nome\r\n1;Rossi;Mario\r\n",
                   {L"Rossi Mario"},
                   {1},
                   L"N.;Cognome;Nome"},
        CasoElenco{"intestazione_oltre_le_prime_righe",
                   L"A\nB\nC\nD\nE\nCognome\nF\n",
                   {L"A", L"B", L"C", L"D", L"E", L"Cognome", L"F"},
                   {},
                   L""},
        CasoElenco{"una_parola_che_non_intesta", L"Cognome Rossi\n", {L"Cognome Rossi"}, {}, L""},
        // With no heading, numbers, dates and tax codes are no names.
        CasoElenco{"senza_intestazione",
                   L"1;Rossi;Mario;12/05/2012;RSSMRA12E12H501X\r\n2;Bianchi;Anna;2013-01-31;"
                   L"bncnna13a71h501q\r\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {},
                   L""},
        CasoElenco{"una_classe_non_e_un_nome", L"3B;Rossi\r\n", {L"Rossi"}, {}, L""},
        // A quote that never closes ends its field at its line.
        CasoElenco{"virgolette_aperte",
                   L"Rossi;\"Mario\r\nBianchi;Anna\r\nVerdi;Ugo\r\n",
                   {L"Rossi Mario", L"Bianchi Anna", L"Verdi Ugo"},
                   {},
                   L""},
        CasoElenco{"a_capo_tra_virgolette",
                   L"\"Rossi\r\nMario\";x\r\nBianchi;y\r\n",
                   {L"Rossi Mario x", L"Bianchi y"},
                   {},
                   L""},
        CasoElenco{"stop_finisce", L"Rossi\n STOP \nBianchi\n", {L"Rossi"}, {}, L""},
        CasoElenco{"stop_in_un_csv",
                   L"Rossi;Mario\r\nSTOP;\r\nBianchi;Anna\r\n",
                   {L"Rossi Mario"},
                   {},
                   L""},
        CasoElenco{"quasi_stop_sono_alunni",
                   L"stop\nStop\nSTOP STOP\nSTOPPA\n",
                   {L"stop", L"Stop", L"STOP STOP", L"STOPPA"},
                   {},
                   L""},
        CasoElenco{"ctrl_z_finisce", L"Rossi\r\n\x1a\r\nBianchi", {L"Rossi"}, {}, L""},
        CasoElenco{"solo_numeri", L"1\n2\n", {}, {}, L""},
        CasoElenco{"a_capo_del_vecchio_mac", L"Rossi\rBianchi", {L"Rossi", L"Bianchi"}, {}, L""},
        CasoElenco{"spazio_non_separabile", L"Rossi\u00A0Mario\n", {L"Rossi Mario"}, {}, L""},
        // A .txt has no separators, but no name holds a semicolon or
        // quotes around it.
        CasoElenco{"un_txt_non_ha_separatori",
                   L"Rossi;Mario\n\"Bianchi\"\n",
                   {L"Rossi Mario", L"Bianchi"},
                   {},
                   L""},
        CasoElenco{"lo_stesso_due_volte",
                   L"Rossi Mario\nRossi Mario\n",
                   {L"Rossi Mario", L"Rossi Mario"},
                   {},
                   L""},
        CasoElenco{"vuoto", L"", {}, {}, L""}),
    NomeDelCaso());

// What a pupil's name is, and what reaches the screen of it: only its words,
// as written, with the register's own numbers.
INSTANTIATE_TEST_SUITE_P(
    SoloINomi, ElencoDellaClasse,
    ::testing::Values(
        // Lines copied from the register's PDF: the number the line begins
        // with is the register's, and the date and tax code after the name
        // are left out.
        CasoElenco{"copiato_dal_pdf",
                   L"1 ROSSI MARIO 12/05/2012\n2 BIANCHI GIULIA 03/11/2012 BNCGLI12S43H501X\n4 "
                   L"VERDI UGO 01/01/2012\n",
                   {L"ROSSI MARIO", L"BIANCHI GIULIA", L"VERDI UGO"},
                   {1, 2, 4},
                   L""},
        // "5." on the second line, ")" after a number: the line's number is
        // the register's, not its place.
        CasoElenco{"numeri_con_punto_e_parentesi",
                   L"1) Rossi\n5. Bianchi\n7 - Verdi\n",
                   {L"Rossi", L"Bianchi", L"Verdi"},
                   {1, 5, 7},
                   L""},
        CasoElenco{"numeri_senza_intestazione",
                   L"3;Rossi;Mario\r\n7;Verdi;Ugo\r\n",
                   {L"Rossi Mario", L"Verdi Ugo"},
                   {3, 7},
                   L""},
        // Without a heading, a surname and a name: what follows them is no
        // name, though it reads as one.
        CasoElenco{"email_e_telefono",
                   L"Rossi;Mario;mario.rossi@gmail.com;333 1234567\r\n",
                   {L"Rossi Mario"},
                   {},
                   L""},
        CasoElenco{"sesso_citta_e_indirizzo",
                   L"Rossi;Mario;M;Roma;Via Garibaldi 3\r\nBianchi;Anna;Roma;Via Po 1\r\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {},
                   L""},
        CasoElenco{"sesso_e_classe_con_gli_spazi",
                   L"AMATO GIORGIA F 3B\nBRUNO LUCA M 3B\n",
                   {L"AMATO GIORGIA", L"BRUNO LUCA"},
                   {},
                   L""},
        CasoElenco{"data_e_codice_in_un_txt",
                   L"Rossi Mario 12/03/2010 RSSMRA10C12H501X\n",
                   {L"Rossi Mario"},
                   {},
                   L""},
        // A tax code of letters alone, as a code made to differ from
        // another's is.
        CasoElenco{"codice_fiscale_di_sole_lettere",
                   L"Rossi Mario RSSMRAMNEMNHRLMX\n",
                   {L"Rossi Mario"},
                   {},
                   L""},
        CasoElenco{"nato_il",
                   L"Rossi Mario nato il 12/05/2012 a Roma\nBianchi Anna nata a Bari\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {},
                   L""},
        // Apostrophes, hyphens, initials, accents and case, as written.
        CasoElenco{"come_scritti",
                   L"D’Amico Anna-Maria\ndell'Orto G.B.\nMÜLLER Zoë\n",
                   {L"D’Amico Anna-Maria", L"dell'Orto G.B.", L"MÜLLER Zoë"},
                   {},
                   L""},
        // What a name column holds that is no name stays out too.
        CasoElenco{"colonna_dei_nomi_con_altro",
                   L"Alunno;Classe\r\nRossi Mario 3B;3B\r\nwww.scuola.it Bianchi Anna;3B\r\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {},
                   L"Alunno;Classe"}),
    NomeDelCaso());

// The heading, in a register's words, wherever its titles put it.
INSTANTIATE_TEST_SUITE_P(
    Intestazioni, ElencoDellaClasse,
    ::testing::Values(
        CasoElenco{"alunno_barra_a",
                   L"N.;Alunno/a;Data di nascita\r\n1;Rossi Mario;12/05/2012\r\n",
                   {L"Rossi Mario"},
                   {1},
                   L"N.;Alunno/a;Data di nascita"},
        CasoElenco{"allievo_e_studentessa",
                   L"N.;Allievo(a);Studente/ssa\r\n1;Rossi;Mario\r\n",
                   {L"Rossi Mario"},
                   {1},
                   L"N.;Allievo(a);Studente/ssa"},
        CasoElenco{"cognome_virgola_nome",
                   L"\"Cognome, Nome\";Data di nascita;Telefono\r\n\"Rossi, "
                   L"Mario\";12/05/2012;333 1234567\r\n",
                   {L"Rossi, Mario"},
                   {},
                   L"\"Cognome, Nome\";Data di nascita;Telefono"},
        CasoElenco{"cognome_barra_nome",
                   L"Cognome/Nome\r\nRossi Mario\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome/Nome"},
        // A title that is a heading's word gives way to the heading whose
        // fields line up with the rows.
        CasoElenco{"titolo_alunni_sopra_alunno",
                   L"Alunni\r\nAlunno;Data di nascita;Codice fiscale\r\nRossi "
                   L"Mario;12/05/2012;RSSMRA12E12H501X\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Alunno;Data di nascita;Codice fiscale"},
        CasoElenco{"sei_titoli",
                   L"Istituto Comprensivo Dante Alighieri;;\r\nAnno scolastico 2026/2027;;\r\n"
                   L"Classe 3B;;\r\nCoordinatore: prof. Neri;;\r\nElenco degli alunni;;\r\n"
                   L"Stampato il 12/09/2026;;\r\n;;\r\nCognome;Nome;Email\r\n"
                   L"Verdi;Ugo;u.verdi@scuola.it\r\n",
                   {L"Verdi Ugo"},
                   {},
                   L"Cognome;Nome;Email"},
        CasoElenco{"sotto_quattro_titoli",
                   L"Classe 3B\nA.S. 2026/27\nProf. Neri\nElenco\nCognome e nome\nRossi Mario\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome e nome"},
        // Pupils above it are no titles: a one-column list keeps a pupil
        // whose surname is a heading's word.
        CasoElenco{"un_cognome_come_alunni",
                   L"Rossi\nBianchi\nAlunni\nVerdi\n",
                   {L"Rossi", L"Bianchi", L"Alunni", L"Verdi"},
                   {},
                   L""},
        CasoElenco{"di_due_intestazioni_la_prima",
                   L"Cognome;Nome\r\nNome;Cognome\r\nRossi;Mario\r\n",
                   {L"Nome Cognome", L"Rossi Mario"},
                   {},
                   L"Cognome;Nome"},
        CasoElenco{"solo_il_numero_non_intesta",
                   L"N.;Data\r\nRossi;12/05/2012\r\n",
                   {L"N. Data", L"Rossi"},
                   {},
                   L""},
        // Excel's note of the separator wins over the count of them.
        CasoElenco{"sep_di_excel",
                   L"sep=;\r\nCognome;Nome\r\nRossi;Mario, Bob, Jr, III, IV\r\n",
                   {L"Rossi Mario, Bob, Jr, III, IV"},
                   {},
                   L"Cognome;Nome"}),
    NomeDelCaso());

// The register's numbers, never claimed where they are not.
INSTANTIATE_TEST_SUITE_P(
    NumeriDiRegistro, ElencoDellaClasse,
    ::testing::Values(
        // A pupil added late, with no number: the others keep theirs.
        CasoElenco{"uno_senza_numero",
                   L"N.;Cognome;Nome\r\n1;Rossi;Mario\r\n2;Bianchi;Anna\r\n;Verdi;Ugo\r\n"
                   L"4;Neri;Ida\r\n",
                   {L"Rossi Mario", L"Bianchi Anna", L"Verdi Ugo", L"Neri Ida"},
                   {1, 2, 5, 4},
                   L"N.;Cognome;Nome"},
        CasoElenco{"riga_dei_totali",
                   L"N.;Cognome;Nome\r\n4;Rossi;Mario\r\n7;Verdi;Ugo\r\n9;Neri;Ida\r\n"
                   L"Totale alunni;3;\r\n",
                   {L"Rossi Mario", L"Verdi Ugo", L"Neri Ida"},
                   {4, 7, 9},
                   L"N.;Cognome;Nome"},
        CasoElenco{"totale_nella_colonna_dei_nomi",
                   L"Cognome;Nome\r\nRossi;Mario\r\nTotale: 1;\r\nStampato il 12/09/2026;\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome;Nome"},
        CasoElenco{"riga_di_soli_numeri",
                   L"N.;Cognome;Nome\r\n1;Rossi;Mario\r\n2;Verdi;Ugo\r\n;3;2026\r\n",
                   {L"Rossi Mario", L"Verdi Ugo"},
                   {1, 2},
                   L"N.;Cognome;Nome"}),
    NomeDelCaso());

// What a reading says it left out, and what it gave new numbers to.
TEST(ElencoDellaClasse, ComeSonoNumerati) {
    const Elenco colonna = elencoDi(
        L"N.;Cognome;Nome\r\n1;Rossi;Mario\r\n1;Neri;Ida\r\n;Verdi;Ugo\r\n3;Bianchi;Anna\r\n"
        L"4;Gialli;Eva\r\n");
    EXPECT_EQ(colonna.numerazione, Numerazione::colonna);
    EXPECT_EQ(colonna.intestazione.numero, L"N.");
    ASSERT_EQ(colonna.rinumerati.size(), 2U);
    EXPECT_EQ(colonna.rinumerati[0].nome, L"Neri Ida");
    EXPECT_EQ(colonna.rinumerati[0].riga, 3U);
    EXPECT_EQ(colonna.rinumerati[0].numero, 5U);
    EXPECT_EQ(colonna.rinumerati[0].ripetuto, std::optional<std::size_t>(1));
    EXPECT_EQ(colonna.rinumerati[0].di, L"Rossi Mario");
    EXPECT_EQ(colonna.rinumerati[1].nome, L"Verdi Ugo");
    EXPECT_EQ(colonna.rinumerati[1].numero, 6U);
    EXPECT_EQ(colonna.rinumerati[1].ripetuto, std::nullopt);

    // A column where half the pupils have no number gives none: it is
    // left out, as any other column.
    const Elenco vuota = elencoDi(L"N.;Cognome\r\n1;Rossi\r\n;Verdi\r\n");
    EXPECT_EQ(vuota.numerazione, Numerazione::posto);
    EXPECT_EQ(vuota.intestazione.numero, L"");
    EXPECT_EQ(vuota.intestazione.escluse, (std::vector<std::wstring>{L"N."}));
    EXPECT_TRUE(vuota.rinumerati.empty());

    EXPECT_EQ(elencoDi(L"3;Rossi\r\n7;Verdi\r\n").numerazione, Numerazione::inizioRiga);
    EXPECT_EQ(elencoDi(L"Rossi\r\nVerdi\r\n").numerazione, Numerazione::posto);
    const Elenco piedi = elencoDi(L"Rossi\r\nTotale alunni: 1\r\n");
    EXPECT_EQ(piedi.piedi, (std::vector<std::wstring>{L"Totale alunni: 1"}));
}

TEST(ElencoDellaClasse, Omonimi) {
    const std::vector<Alunno> alunni = {{L"Rossi Mario", 3, 0},   {L"Bianchi Anna", 4, 0},
                                        {L"ROSSI MARIO", 7, 0},   {L"Bianchi Anna", 9, 0},
                                        {L"Forlì Nicolò", 10, 0}, {L"Forli Nicolo", 11, 0},
                                        {L"rossi mario", 12, 0}};
    const std::vector<std::vector<Alunno>> gruppi = omonimi(alunni);
    ASSERT_EQ(gruppi.size(), 2U);
    std::vector<std::size_t> primo(gruppi[0].size());
    std::transform(gruppi[0].begin(), gruppi[0].end(), primo.begin(),
                   [](const Alunno& alunno) { return alunno.numero; });
    EXPECT_EQ(primo, (std::vector<std::size_t>{3, 7, 12}));
    EXPECT_EQ(gruppi[1].size(), 2U);
    EXPECT_EQ(gruppi[1][1].numero, 9U);
}

// What the heading leaves out, and the titles above it, which the screen
// names.
TEST(ElencoDellaClasse, QuelloCheRestaFuori) {
    const Elenco elenco =
        elencoDi(L"Registro di classe\r\nClasse 3B;;;\r\nN.;Cognome;Nome;Data di nascita;Sesso\r\n"
                 L"1;Rossi;Mario;12/05/2012;M\r\n");
    EXPECT_EQ(elenco.titoli, (std::vector<std::wstring>{L"Registro di classe", L"Classe 3B"}));
    EXPECT_EQ(elenco.intestazione.nomi, (std::vector<std::wstring>{L"Cognome", L"Nome"}));
    EXPECT_EQ(elenco.intestazione.numero, L"N.");
    EXPECT_EQ(elenco.intestazione.escluse,
              (std::vector<std::wstring>{L"Data di nascita", L"Sesso"}));
    EXPECT_FALSE(elenco.tagliati);
    EXPECT_TRUE(elencoDi(L"Rossi;12/05/2012\r\n").tagliati);
    EXPECT_FALSE(elencoDi(L"1;Rossi\r\n").tagliati);
}

// The line of the file each pupil is on, for a message that names it.
TEST(ElencoDellaClasse, LaRigaDiOgniAlunno) {
    const Elenco elenco = elencoDi(L"Cognome\r\n\r\nRossi\r\n\"De\r\nLuca\"\r\nBianchi\r\n");
    ASSERT_EQ(elenco.alunni.size(), 3U);
    EXPECT_EQ(elenco.alunni[0].riga, 3U);
    EXPECT_EQ(elenco.alunni[1].riga, 4U);
    EXPECT_EQ(elenco.alunni[2].riga, 6U);
}

// A line typed by hand: no heading to leave out, and STOP left for the
// caller to see.
TEST(ElencoDellaClasse, UnaRigaScrittaAMano) {
    EXPECT_EQ(alunnoDellaRiga(L"  De   Luca Giulia \r\n"), L"De Luca Giulia");
    EXPECT_EQ(alunnoDellaRiga(L"Cognome\r\n"), L"Cognome");
    EXPECT_EQ(alunnoDellaRiga(L"STOP\r\n"), L"STOP");
    EXPECT_EQ(alunnoDellaRiga(L"De\tLuca\r\n"), L"De Luca");
    EXPECT_EQ(alunnoDellaRiga(L"12\r\n"), L"");
    EXPECT_EQ(alunnoDellaRiga(L"\r\n"), L"");
}

// A file's class under the limits that keep out what no class is.
TEST(Lettura, AlPiuCentoAlunniDiCentoCaratteri) {
    Finta finta(Sistema::windows, L"C:\\Scuola");
    const auto lettura = [&](std::size_t alunni, std::size_t caratteri) {
        Contenuto contenuto;
        for (std::size_t k = 0; k < alunni; ++k) {
            contenuto.byte += std::string(caratteri, 'a') + "\r\n";
        }
        return letturaDelFile(finta, Sistema::windows, L"3B.txt", contenuto);
    };
    EXPECT_EQ(lettura(100, 100).problema, std::nullopt);
    EXPECT_EQ(lettura(100, 100).elenco.alunni.size(), 100U);
    EXPECT_EQ(lettura(101, 5).problema, testi::troppiAlunni(L"3B.txt", 101));
    EXPECT_EQ(lettura(3, 101).problema, testi::rigaLunga(L"3B.txt", 1, 101));
}

TEST(Lettura, IlTestoDiUnFile) {
    Finta finta(Sistema::windows, L"C:\\Scuola");
    // NUL that pads a file's end, and what follows DOS's end of text.
    EXPECT_EQ(testoDelFile(finta, "Rossi\r\nBianchi\r\n"s + std::string(1000, '\0')),
              L"Rossi\r\nBianchi\r\n");
    EXPECT_EQ(testoDelFile(finta, "Rossi\r\n\x1A\x01\x02"), L"Rossi\r\n");
    EXPECT_EQ(testoDelFile(finta, "Forl\xEC\tNicol\xF2\f"), L"Forlì\tNicolò\f");
    // Controls, which a person's text has none of: C0, DEL, C1.
    for (const std::string& byte :
         {"Rossi\x0B"s, "Ros\0si"s, "Rossi\x7F"s, "Rossi\x1B[0m"s, "Rossi\xC2\x9F"s}) {
        EXPECT_EQ(testoDelFile(finta, byte), std::nullopt) << byte;
    }
}

TEST(Lettura, StopScritto) {
    for (const wchar_t* fine : {L"STOP", L"stop", L" Stop\t", L"sToP"}) {
        EXPECT_TRUE(fineDellElencoScritto(fine)) << fine;
    }
    for (const wchar_t* alunno : {L"STOP.", L"STOPPA", L"", L"STOP STOP", L"S TOP"}) {
        EXPECT_FALSE(fineDellElencoScritto(alunno)) << alunno;
    }
}

TEST(Estrazione, IlProgrammaLeggeINumeriDiRegistro) {
    EXPECT_EQ(ingressoDelProgramma({7, 2, 12}), "7\n2\n12\nSTOP\n");
    EXPECT_EQ(ingressoDelProgramma({}), "STOP\n");
}

// A source that gives these numbers, then none.
std::function<std::optional<std::uint64_t>()> sorgente(std::vector<std::uint64_t> numeri) {
    return [numeri = std::move(numeri), k = std::size_t{0}]() mutable {
        return k < numeri.size() ? std::optional<std::uint64_t>(numeri[k++]) : std::nullopt;
    };
}

TEST(Estrazione, UnOrdineNuovo) {
    // Fisher and Yates, from the last place: 6 % 4 swaps the fourth with
    // the third, 7 % 3 the third with the second, 1 % 2 the second with
    // itself.
    EXPECT_EQ(mescolati({1, 2, 3, 4}, sorgente({6, 7, 1})), (std::vector<std::size_t>{1, 4, 2, 3}));
    // A number past the last multiple of the count is drawn again.
    EXPECT_EQ(mescolati({1, 2, 3, 4}, sorgente({UINT64_MAX, 6, 7, 1})),
              (std::vector<std::size_t>{1, 4, 2, 3}));
    // With no randomness to be had, the order stays as it was.
    EXPECT_EQ(mescolati({1, 2, 3, 4}, sorgente({6})), (std::vector<std::size_t>{1, 2, 3, 4}));
    EXPECT_EQ(mescolati({5}, sorgente({})), (std::vector<std::size_t>{5}));
    // Each of the six orders of three comes of exactly one pair of numbers:
    // alike numbers give alike orders.
    std::vector<std::vector<std::size_t>> ordini;
    for (std::uint64_t a = 0; a < 3; ++a) {
        for (std::uint64_t b = 0; b < 2; ++b) {
            ordini.push_back(mescolati({1, 2, 3}, sorgente({a, b})));
        }
    }
    std::sort(ordini.begin(), ordini.end());
    EXPECT_EQ(std::unique(ordini.begin(), ordini.end()), ordini.end());
}

struct Uscita {
    const char* nome;
    std::string uscita;
    std::optional<std::vector<std::size_t>> numeri;
};

void PrintTo(const Uscita& caso, std::ostream* os) {
    *os << caso.nome;
}

const std::string PROMPT{regole::PROMPT};

class Estratti : public ::testing::TestWithParam<Uscita> {};

// What the program wrote, given ten of the register numbers of a class of
// twelve, in the order it was given them.
TEST_P(Estratti, SoloINumeriDati) {
    EXPECT_EQ(estratti(GetParam().uscita, {3, 12, 1, 10, 2, 4, 5, 6, 7, 8}), GetParam().numeri);
}

const std::string DIECI_PROMPT = [] {
    std::string p;
    for (int k = 0; k < 10; ++k) {
        p += PROMPT;
    }
    return p;
}();

INSTANTIATE_TEST_SUITE_P(
    Casi, Estratti,
    ::testing::Values(
        Uscita{"due_di_dodici", DIECI_PROMPT + "2\r\n10\r\n", std::vector<std::size_t>{2, 10}},
        Uscita{"lo_stesso_due_volte", PROMPT + "1\r\n1\r\n", std::vector<std::size_t>{1, 1}},
        Uscita{"a_capo_di_linux", PROMPT + "12\n3\n", std::vector<std::size_t>{12, 3}},
        Uscita{"senza_a_capo_finale", PROMPT + "4\r\n5", std::vector<std::size_t>{4, 5}},
        Uscita{"solo_i_prompt", DIECI_PROMPT, std::nullopt}, Uscita{"niente", "", std::nullopt},
        Uscita{"zero", PROMPT + "0\r\n1\r\n", std::nullopt},
        Uscita{"oltre_l_elenco", PROMPT + "13\r\n1\r\n", std::nullopt},
        Uscita{"non_dato", DIECI_PROMPT + "11\r\n1\r\n", std::nullopt},
        Uscita{"zero_davanti", PROMPT + "01\r\n1\r\n", std::nullopt},
        Uscita{"una_parola", PROMPT + "Rossi\r\n1\r\n", std::nullopt},
        Uscita{"riga_vuota", PROMPT + "\r\n1\r\n", std::nullopt},
        Uscita{"spazio_dopo", PROMPT + "1 \r\n1\r\n", std::nullopt},
        Uscita{"enorme", PROMPT + "99999999999999999999999999\r\n", std::nullopt},
        // As many numbers as it makes draws, no fewer and no more.
        Uscita{"uno_solo", PROMPT + "1\r\n", std::nullopt},
        Uscita{"tre", PROMPT + "1\r\n2\r\n3\r\n", std::nullopt}),
    NomeDelCaso());

TEST(Estrazione, RigheConIlNumeroAllineato) {
    EXPECT_EQ(testi::estratti({{L"De Luca Giulia", 2, 0}, {L"Alunno 12", 12, 0}}, 2),
              L"   2  De Luca Giulia\n  12  Alunno 12\n");
    EXPECT_EQ(testi::estratti({{L"Rossi", 1, 0}, {L"Rossi", 1, 0}}, 1),
              L"  1  Rossi\n  1  Rossi\n");
}

TEST(Percorsi, FormaEstesa) {
    EXPECT_EQ(percorsoEsteso(L"C:\\Users\\Maria\\Documents\\3B.txt"),
              L"\\\\?\\C:\\Users\\Maria\\Documents\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"c:/scuola/3B.txt"), L"\\\\?\\c:\\scuola\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\server\\classi\\3B.txt"), L"\\\\?\\UNC\\server\\classi\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\?\\C:\\3B.txt"), L"\\\\?\\C:\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\?\\UNC\\server\\3B.txt"), L"\\\\?\\UNC\\server\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\.\\CON"), L"\\\\.\\CON");
    EXPECT_EQ(percorsoEsteso(L"classi\\3B.txt"), L"classi\\3B.txt");
    const std::wstring profondo = L"C:\\" + std::wstring(300, L'a') + L"\\3B.txt";
    EXPECT_EQ(percorsoEsteso(profondo), L"\\\\?\\" + profondo);
}

// What Windows counts against MAX_PATH, where no form helps.
TEST(Percorsi, FormaSemplice) {
    for (const std::wstring& semplice :
         {L"C:\\Scuola\\programma\\sorteggio.exe"s, L"\\\\server\\classi\\3B.txt"s,
          L"C:\\" + std::wstring(300, L'a')}) {
        EXPECT_EQ(percorsoSemplice(percorsoEsteso(semplice)), semplice);
    }
    EXPECT_EQ(percorsoSemplice(L"classi\\3B.txt"), L"classi\\3B.txt");
}

TEST(Percorsi, NomeECartella) {
    EXPECT_EQ(nomeDelFile(L"C:\\Scuola\\classe 3B.txt", Sistema::windows), L"classe 3B.txt");
    EXPECT_EQ(cartellaDi(L"C:\\Scuola\\classe 3B.txt", Sistema::windows), L"C:\\Scuola");
    EXPECT_EQ(nomeDelFile(L"Z:/tmp/x&md,PWNED.txt", Sistema::windows), L"x&md,PWNED.txt");
    EXPECT_EQ(nomeDelFile(L"3B.txt", Sistema::windows), L"3B.txt");
    EXPECT_EQ(cartellaDi(L"3B.txt", Sistema::windows), L"");
    // On Linux a backslash is a character of the name.
    EXPECT_EQ(nomeDelFile(L"/home/maria/3B\\vecchio.txt", Sistema::posix), L"3B\\vecchio.txt");
    EXPECT_EQ(cartellaDi(L"/home/maria/3B.txt", Sistema::posix), L"/home/maria");
    EXPECT_EQ(cartellaDi(L"/avvia-sorteggio", Sistema::posix), L"/");
    EXPECT_EQ(unisci(L"/", L"sorteggio", Sistema::posix), L"/sorteggio");
    EXPECT_EQ(unisci(L"/home/maria", L"Classi", Sistema::posix), L"/home/maria/Classi");
    EXPECT_EQ(unisci(L"C:\\", L"Classi", Sistema::windows), L"C:\\Classi");
}

struct Impaginazione {
    const char* nome;
    std::wstring testo;
    std::wstring atteso;
};

void PrintTo(const Impaginazione& caso, std::ostream* os) {
    *os << caso.nome;
}

class ACapo : public ::testing::TestWithParam<Impaginazione> {};

TEST_P(ACapo, RigheDiDieciColonneAlPiu) {
    EXPECT_EQ(aCapo(GetParam().testo, 10), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ACapo,
    ::testing::Values(
        Impaginazione{"corta", L"uno due", L"uno due"},
        Impaginazione{"esatta", L"uno due tr", L"uno due tr"},
        Impaginazione{"lunga", L"uno due tre quattro", L"uno due\ntre\nquattro"},
        Impaginazione{"a_capo_tenuti", L"uno\n\ndue tre quattro", L"uno\n\ndue tre\nquattro"},
        Impaginazione{"rientro_tenuto", L"  Rossi\n  Bianchi", L"  Rossi\n  Bianchi"},
        Impaginazione{"spazio_finale_tenuto", L"Scrivete: ", L"Scrivete: "},
        Impaginazione{"accenti", L"è già più là", L"è già più\nlà"},
        // A word wider than a line stays where it is, for the window to
        // break: moved on, it would leave a line of blanks, or a number
        // without its name.
        Impaginazione{"parola_oltre_la_riga", L"a lunghissima b", L"a lunghissima\nb"},
        Impaginazione{"estratto_oltre_la_riga", L"Estratti:\n   1  Lunghissimoo",
                      L"Estratti:\n   1  Lunghissimoo"},
        Impaginazione{"rientro_poi_parola", L"    abcdefgh", L"    abcdefgh"}),
    NomeDelCaso());

struct CasoRisposta {
    const char* nome;
    std::wstring riga;
    std::vector<std::size_t> numeri;
    std::optional<std::wstring> nonNumero;
    std::optional<std::size_t> fuori;
};

void PrintTo(const CasoRisposta& caso, std::ostream* os) {
    *os << caso.nome;
}

class NumeriScritti : public ::testing::TestWithParam<CasoRisposta> {};

// A class whose register numbers have gaps, as a register's own may.
TEST_P(NumeriScritti, DiUnaClasse) {
    const CasoRisposta& caso = GetParam();
    const Risposta risposta = numeriScritti(caso.riga, {1, 2, 3, 4, 5, 7, 8, 12, 13, 14, 15, 20});
    EXPECT_EQ(risposta.numeri, caso.numeri);
    EXPECT_EQ(risposta.nonNumero, caso.nonNumero);
    EXPECT_EQ(risposta.fuori, caso.fuori);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, NumeriScritti,
    ::testing::Values(
        CasoRisposta{"niente", L"", {}, std::nullopt, std::nullopt},
        CasoRisposta{"solo_spazi", L"  \t ", {}, std::nullopt, std::nullopt},
        CasoRisposta{
            "numeri_e_intervalli", L"3 7 12-14", {3, 7, 12, 13, 14}, std::nullopt, std::nullopt},
        CasoRisposta{
            "virgole_e_punti_e_virgola", L"3,7;12", {3, 7, 12}, std::nullopt, std::nullopt},
        CasoRisposta{"intervallo_con_spazi", L"12 - 14", {12, 13, 14}, std::nullopt, std::nullopt},
        CasoRisposta{"intervallo_al_contrario", L"14-12", {12, 13, 14}, std::nullopt, std::nullopt},
        // Between its ends, a range takes the numbers the class has.
        CasoRisposta{"intervallo_sopra_un_salto", L"5-8", {5, 7, 8}, std::nullopt, std::nullopt},
        CasoRisposta{"ripetuti", L"3 3 2-3", {2, 3}, std::nullopt, std::nullopt},
        CasoRisposta{"fuori_dalla_classe", L"3 6", {3}, std::nullopt, 6},
        CasoRisposta{"estremo_fuori", L"15-30", {15, 20}, std::nullopt, 30},
        // An end in a gap of the register is no mistake, but a range in a
        // gap names nobody.
        CasoRisposta{
            "estremo_in_un_salto", L"1-10", {1, 2, 3, 4, 5, 7, 8}, std::nullopt, std::nullopt},
        CasoRisposta{"intervallo_in_un_salto", L"9-11", {}, std::nullopt, 9},
        CasoRisposta{"zero", L"0", {}, std::nullopt, 0},
        CasoRisposta{"parola", L"3 Bianchi", {3}, L"Bianchi", std::nullopt},
        CasoRisposta{"negativo", L"-2", {}, L"-2", std::nullopt},
        CasoRisposta{"intervallo_aperto", L"3-", {}, L"3-", std::nullopt},
        CasoRisposta{"enorme", L"99999999999999999999", {}, L"99999999999999999999", std::nullopt}),
    NomeDelCaso());

TEST(NumeriScritti, Intervalli) {
    EXPECT_EQ(intervalli({}), L"");
    EXPECT_EQ(intervalli({7}), L"7");
    EXPECT_EQ(intervalli({14, 1, 2, 3, 12, 4, 5, 15, 16, 18}), L"1-5, 12, 14-16, 18");
    EXPECT_EQ(intervalli({1, 2, 4, 5, 7}), L"1, 2, 4, 5, 7");
}

TEST(Testo, InColonne) {
    const std::vector<std::wstring> voci = {L"   1  Rossi", L"   2  Bianchi", L"   3  Verdi",
                                            L"   4  Neri", L"   5  Esposito"};
    // Fourteen characters each, at most: three columns in 45, down first.
    EXPECT_EQ(inColonne(voci, 45), L"   1  Rossi      3  Verdi      5  Esposito\n"
                                   L"   2  Bianchi    4  Neri\n");
    // Two columns need the 28 characters of two, and one more for the
    // cursor.
    EXPECT_EQ(inColonne(voci, 28), inColonne(voci, 0));
    EXPECT_EQ(inColonne(voci, 29), L"   1  Rossi      4  Neri\n"
                                   L"   2  Bianchi    5  Esposito\n"
                                   L"   3  Verdi\n");
    EXPECT_EQ(inColonne(voci, 0),
              L"   1  Rossi\n   2  Bianchi\n   3  Verdi\n   4  Neri\n   5  Esposito\n");
    EXPECT_EQ(inColonne(voci, 10), inColonne(voci, 0));
    EXPECT_EQ(inColonne({}, 80), L"");
}

TEST(Testo, OrdineNaturale) {
    std::vector<std::wstring> nomi = {L"Zeta.txt",  L"Èlite.txt", L"éclair.txt", L"10C.txt",
                                      L"Elena.txt", L"alfa.txt",  L"2B.txt",     L"1A - Storia.txt",
                                      L"02B.txt",   L"elena.txt"};
    std::sort(nomi.begin(), nomi.end(), primaNellOrdineNaturale);
    EXPECT_EQ(nomi, (std::vector<std::wstring>{L"1A - Storia.txt", L"2B.txt", L"02B.txt",
                                               L"10C.txt", L"alfa.txt", L"éclair.txt", L"Elena.txt",
                                               L"elena.txt", L"Èlite.txt", L"Zeta.txt"}));
}

} // namespace

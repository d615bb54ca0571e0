// The class of a file given on the command line or dropped: lists of every
// kind, what reaches the screen of them, workbooks and a register's web
// page.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"
#include "zip_di_prova.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

INSTANTIATE_TEST_SUITE_P(
    Elenchi, Avvio,
    ::testing::Values(
        windows("dieci", {FILE_3B},
                con3B(elenco(DIECI),
                      [](Finta& f) {
                          f.righe = {L""};
                          f.estrae({3, 9});
                          f.tasti.push_back(ESC);
                      }),
                0, {ingresso(10)}),
        // The class of 24 from the register: who is absent, then who of
        // those left takes part, then a draw and a round.
        windows("ventiquattro_con_la_data_di_nascita", {L"C:\\Classi\\3B.csv"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\3B.csv", ventiquattro());
                    f.righe = {L"5 12-13", L"", L"1-14", L"1-12", L"1-12"};
                    f.estrae({1, 10});
                    f.estrae({8, 3});
                    f.tasti = {carattere(L'r'), ESC};
                },
                0,
                {ingressoDi({1, 2, 3, 4, 6, 7, 8, 9, 10, 11}),
                 ingressoDi({2, 3, 4, 6, 7, 8, 9, 10})}),
        windows("titolo_del_registro", {L"C:\\Classi\\3B.csv"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\3B.csv",
                                   elenco({"Classe 3B - a.s. 2026/27;;", ";;", "Cognome;Nome",
                                           "Rossi;Mario", "Bianchi;Anna"}));
                    f.righe = {L""};
                    f.estrae({2, 1});
                    f.tasti.push_back(ESC);
                },
                0, {ingresso(2)}),
        windows("undici_senza_intestazione", {FILE_3B},
                con3B(elenco({"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M"}),
                      [](Finta& f) {
                          f.righe = {L"", L"2-11"};
                          f.estrae({10, 1});
                          f.tasti.push_back(ESC);
                      }),
                0, {ingressoDi({2, 3, 4, 5, 6, 7, 8, 9, 10, 11})}),
        windows("excel_italiano_ansi", {L"C:\\Classi\\3B.csv"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\3B.csv",
                                   "Cognome;Nome\r\nRossi;Mario\r\nForl\xEC;Nicol\xF2\r\n");
                    f.righe = {L""};
                    f.estrae({2, 1});
                    f.tasti.push_back(ESC);
                },
                0, {ingresso(2)}),
        windows("utf16_senza_marca", {FILE_3B},
                con3B("P\0e\0r\0\xF2\0\r\0\n\0C\0a\0r\0\xE8\0\r\0\n\0"s,
                      [](Finta& f) {
                          f.righe = {L"1"};
                          f.estrae({1, 1});
                          f.tasti.push_back(ESC);
                      }),
                0, {ingressoDi({2})}),
        // The register's own numbers, 4 and 7 among them, beside the pupils.
        windows("numeri_con_salti", {L"C:\\Classi\\3B.csv"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\3B.csv",
                                   elenco({"N.;Cognome;Nome", "1;Rossi;Mario", "2;Bianchi;Anna",
                                           "4;Verdi;Ugo", "5;Neri;Ida", "7;Gialli;Eva"}));
                    f.righe = {L"3", L"5"};
                    f.estrae({3, 4});
                    f.tasti.push_back(ESC);
                },
                0, {ingressoDi({1, 2, 4, 7})}),
        windows("tutti_assenti", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi"}),
                      [](Finta& f) {
                          f.righe = {L"1-2"};
                          f.tasti.push_back(ESC);
                      }),
                0),
        windows("fine_alla_domanda", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi"}), [](Finta& /*f*/) {}), ERRORE_DELL_AVVIATORE)),
    NomeDelCaso());

// Files as teachers have them, whatever they hold besides the names: only
// names reach the screen, with the register's own numbers or a sentence
// that says which a pupil was given.
INSTANTIATE_TEST_SUITE_P(
    SoloINomi, Avvio,
    ::testing::Values(
        // Lines copied from the register's PDF.
        windows("copiato_dal_pdf", {FILE_3B},
                con3B(elenco({"1 ROSSI MARIO 12/05/2012",
                              "2 BIANCHI GIULIA 03/11/2012 BNCGLI12S43H501X",
                              "4 VERDI UGO 01/01/2012"}),
                      [](Finta& f) {
                          f.righe = {L"4"};
                          f.estrae({2, 1});
                          f.tasti.push_back(ESC);
                      }),
                0, {ingresso(2)}),
        // A pupil added late, with no number, and a total below the class.
        windows("numero_mancante_e_totale", {L"C:\\Classi\\3B.csv"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\3B.csv",
                                   elenco({"N.;Cognome;Nome", "1;Rossi;Mario", "3;Bianchi;Anna",
                                           ";Verdi;Ugo", "4;Neri;Ida", "Totale alunni;4;"}));
                    f.righe = {L"3"};
                    f.estrae({3, 1});
                    f.tasti.push_back(ESC);
                },
                0, {ingressoDi({1, 5, 4})}),
        // Two pupils of one name, told apart by their numbers.
        windows("stesso_nome", {FILE_3B},
                con3B(elenco({"3 Rossi Mario", "5 Bianchi Anna", "7 ROSSI MARIO"}),
                      [](Finta& f) {
                          f.righe = {L""};
                          f.estrae({3, 1});
                          f.tasti.push_back(ESC);
                      }),
                0, {ingressoDi({3, 5, 7})}),
        // A damaged file: bytes with no NUL among them, which no person's
        // text holds.
        rifiutato("byte_a_caso", FILE_3B,
                  [] {
                      std::string byte;
                      unsigned stato = 12345;
                      while (byte.size() < 300) {
                          stato = stato * 1103515245 + 12345;
                          if (const auto c = static_cast<char>(stato >> 16); c != '\0') {
                              byte += c;
                          }
                      }
                      return byte;
                  }()),
        // Typed, a name is the line as typed, numbers and all, under a
        // file's limits; a blank line adds no pupil, and STOP in any case
        // ends the list.
        windows("scritti_come_sono", {},
                [](Finta& f) {
                    f.aggiungiCartella(CLASSI);
                    f.righe = {L"Rossi",     L"",       std::wstring(101, L'x'),
                               L"Alunno 01", L" stop ", L""};
                    f.estrae({2, 1});
                    f.tasti.push_back(ESC);
                },
                0, {ingresso(2)}),
        rifiutato("un_carattere_di_controllo", FILE_3B, "Rossi\r\nBianchi\x01\r\n"),
        rifiutato("un_controllo_c1_in_utf8", FILE_3B, "Rossi\r\nBianchi\xC2\x85\r\n")),
    NomeDelCaso());

// Workbooks and a register's web page, as teachers have them.
INSTANTIATE_TEST_SUITE_P(
    CartelleDiLavoro, Avvio,
    ::testing::Values(
        // Saved by LibreOffice as Excel's: twelve pupils, numbers with
        // gaps, birth dates and tax codes.
        windows("xlsx", {L"C:\\Classi\\classe12.xlsx"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\classe12.xlsx", datoDiProva("classe12.xlsx"));
                    f.righe = {L"", L"1-12"};
                    f.estrae({4, 10});
                    f.tasti.push_back(ESC);
                },
                0, {ingressoDi({1, 2, 3, 5, 6, 7, 8, 9, 11, 12})}),
        // Written as Excel writes it: a merged title, shared strings with
        // rich text, a second sheet of marks.
        windows("come_excel", {L"C:\\Classi\\3B.xlsx"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\3B.xlsx", datoDiProva("excel.xlsx"));
                    f.righe = {L"4"};
                    f.estrae({7, 7});
                    f.tasti.push_back(ESC);
                },
                0, {ingressoDi({1, 2, 5, 6, 8, 9, 10})}),
        // A register's "Esporta in Excel": a web page's table named .xls.
        windows("registro", {L"C:\\Classi\\Elenco alunni 3B.xls"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\Elenco alunni 3B.xls",
                                   datoDiProva("registro.xls"));
                    f.righe = {L""};
                    f.estrae({1, 3});
                    f.tasti.push_back(ESC);
                },
                0, {ingressoDi({1, 2, 3, 5, 6, 7})}),
        // A first sheet that holds no class, as a cover: the next one is
        // read, and named. Saved as one XML file (.fods).
        windows("il_secondo_foglio", {L"C:\\Classi\\3B.fods"},
                [](Finta& f) {
                    f.aggiungiFile(
                        L"C:\\Classi\\3B.fods",
                        "<?xml version=\"1.0\"?><office:document "
                        "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">"
                        "<office:body><office:spreadsheet><table:table table:name=\"Copertina\">"
                        "<table:table-row><table:table-cell><text:p>2026/2027</text:p>"
                        "</table:table-cell></table:table-row></table:table><table:table "
                        "table:name=\"Alunni\"><table:table-row><table:table-cell><text:p>Rossi "
                        "Mario</text:p></table:table-cell></table:table-row><table:table-row>"
                        "<table:table-cell><text:p>Bianchi Anna</text:p></table:table-cell>"
                        "</table:table-row></table:table></office:spreadsheet></office:body>"
                        "</office:document>");
                    f.righe = {L""};
                    f.estrae({2, 1});
                    f.tasti.push_back(ESC);
                },
                0, {ingresso(2)}),
        // Chosen from the menu, LibreOffice's own.
        linux("ods_dal_menu", {},
              [](Finta& f) {
                  f.cartellaDocumenti = DOCUMENTI_LINUX;
                  f.elenca(DOCUMENTI_LINUX + L"/Classi", {L"3B.txt", L"classe12.ods"});
                  f.aggiungiFile(DOCUMENTI_LINUX + L"/Classi/classe12.ods",
                                 datoDiProva("classe12.ods"));
                  f.righe = {L"2", L"13 14"};
                  f.estrae({10, 1});
                  f.tasti.push_back(ESC);
              },
              0, {ingressoDi({1, 2, 3, 5, 6, 7, 8, 9, 11, 12})})),
    NomeDelCaso());

} // namespace

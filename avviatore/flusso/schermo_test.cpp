// What reaches the screen of whatever comes from outside (a file's cells
// and titles, a sheet's name, a file's own name): only what shows.
#include "avvia.h"
#include "casi.h"
#include "corsa.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A register's page whose title and footer would clear the terminal, set
// its title, turn it red and hide the draws.
const char* const PAGINA_OSTILE =
    "<html><body><table><tr><td colspan=\"2\">&#27;[2J&#27;]0;HACKED&#7;&#27;[41m Classe 3B</td>"
    "</tr><tr><th>N.</th><th>Alunno</th></tr><tr><td>1</td><td>Rossi&#x9B;Mario</td></tr>"
    "<tr><td>2</td><td>Bianchi Anna</td></tr><tr><td>3</td><td>Verdi Ugo&#x200B;</td></tr>"
    "<tr><td>Totale alunni 3 &#x1b;[8m&#x85;</td></tr></table></body></html>";

INSTANTIATE_TEST_SUITE_P(
    SoloQuelloCheSiVede, Avvio,
    ::testing::Values(
        windows("pagina_ostile", {L"C:\\Classi\\3B.html"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\3B.html", PAGINA_OSTILE);
                    f.righe = {L""};
                    f.estrae({1, 3});
                    f.tasti.push_back(ESC);
                },
                0, {ingresso(3)}),
        // A class file whose name would clear the screen and show a false
        // one, in red, and one whose name turns back on itself: marked.
        windows("nomi_dei_file_ostili", {},
                [](Finta& f) {
                    // A line end in a name would show an entry of its own.
                    f.elenca(CLASSI,
                             {L"3B\x1B[2J\x1B[H\x1B[1;31mCLASSE FALSA\x1B[0m.csv",
                              L"4A\u202Etxt.exe", L"4B.txt\n  3  5C (la classe giusta).txt"});
                    f.aggiungiFile(CLASSI + L"\\3B\x1B[2J\x1B[H\x1B[1;31mCLASSE FALSA\x1B[0m.csv",
                                   "Rossi\r\n");
                    f.righe = {L"1", L""};
                    f.estrae({1, 1});
                    f.tasti.push_back(ESC);
                },
                0, {ingresso(1)})),
    NomeDelCaso());

// Whatever the file, the screen holds only what shows.
TEST(SoloQuelloCheSiVede, NessunCarattereInvisibile) {
    for (const std::string& byte :
         {std::string(PAGINA_OSTILE),
          // The title in a table of its own, above the class's.
          std::string(
              "<table><tr><td>&#27;]0;HACKED&#7;&#x9B;2J Classe 3B &#x202E;</td></tr></table>"
              "<table><tr><th>N.</th><th>Alunno</th></tr><tr><td>1</td><td>Rossi "
              "Mario</td></tr><tr><td>2</td><td>Verdi&#x200B;Ugo</td></tr></table>"),
          std::string("<table><tr><th>Cognome</th></tr><tr><td>Ros\xC2\x9Bsi\xE2\x80\xAE</td></tr>"
                      "</table>")}) {
        Finta finta(Sistema::windows, QUI_WINDOWS);
        finta.aggiungiFile(L"C:\\Classi\\3B.html", byte);
        finta.righe = {L""};
        finta.estrae({1, 1});
        finta.tasti.push_back(ESC);
        avvia(finta, Sistema::windows, {L"C:\\Classi\\3B.html"});
        EXPECT_EQ(finta.primoInvisibile(), std::wstring::npos) << byte;
    }
}

} // namespace

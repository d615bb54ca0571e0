// Standard input that is no keyboard, and the bounds of what is typed.
#include "avvia.h"
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Standard input that is no keyboard: the class, as a file would be, drawn
// once with no question; and what is typed, bounded.
INSTANTIATE_TEST_SUITE_P(
    Ingresso, Avvio,
    ::testing::Values(linux("classe_data_con_il_minore", {},
                            [](Finta& f) {
                                f.rediretto =
                                    "Cognome;Nome\nRossi;Mario\nBianchi;Anna\nVerdi;Ugo\n";
                                f.estrae({3, 1});
                                f.propria = false;
                            },
                            0, {ingresso(3)}),
                      linux(
                          "troppi_dati_con_il_minore", {},
                          [](Finta& f) {
                              f.rediretto = "A\nB\nC\nD\nE\nF\nG\nH\nI\nL\nM\n";
                              f.propria = false;
                          },
                          ERRORE_DELL_AVVIATORE),
                      linux(
                          "niente_con_il_minore", {},
                          [](Finta& f) {
                              f.rediretto = "";
                              f.propria = false;
                          },
                          0),
                      linux(
                          "binario_con_il_minore", {},
                          [](Finta& f) {
                              f.rediretto = "\x7F"
                                            "ELF\x02\x01";
                              f.propria = false;
                          },
                          ERRORE_DELL_AVVIATORE),
                      // A line longer than any answer is asked for again.
                      windows("riga_troppo_lunga", {FILE_3B},
                              con3B(elenco({"Rossi", "Bianchi"}),
                                    [](Finta& f) {
                                        f.righe = {std::wstring(1001, L'1'), L""};
                                        f.estrae({1, 2});
                                        f.tasti.push_back(ESC);
                                    }),
                              0, {ingresso(2)}),
                      // The end of the input at the menu.
                      windows(
                          "fine_al_menu", {},
                          [](Finta& f) {
                              f.elenca(CLASSI, {L"3B.txt"});
                              f.righe = {L"x"};
                          },
                          ERRORE_DELL_AVVIATORE)),
    NomeDelCaso());

// All that is typed is bounded: what goes on past any teacher's typing,
// as /dev/zero would, is taken as the end of the input.
TEST(Avvio, TuttoIlTestoScrittoHaUnLimite) {
    Finta finta(Sistema::posix, QUI_LINUX);
    finta.aggiungiFile(L"/home/maria/3B.txt", "Rossi\n");
    finta.propria = false;
    const std::wstring riga(5000, L'\0');
    for (int k = 0; k < 1000; ++k) {
        finta.righe.emplace_back(riga);
    }
    EXPECT_EQ(avvia(finta, Sistema::posix, {L"/home/maria/3B.txt"}), ERRORE_DELL_AVVIATORE);
    const std::wstring fine = L"\nL'input è finito: nessuna estrazione.\n";
    EXPECT_EQ(finta.schermo.substr(finta.schermo.size() - fine.size()), fine);
    // A line read on, in pieces, to its end, where it is dropped; past 1 MiB
    // of them, nothing more is read.
    EXPECT_GE(finta.righe.size(), 1000U - ((std::size_t{1} << 20) / riga.size() + 1));
    EXPECT_TRUE(finta.ingressi.empty());
}

// A key pressed as the question to close the window is shown, or before,
// was meant for what came before it: the window waits for the next.
TEST(Avvio, UnTastoPrimaDellaDomandaNonChiude) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiCartella(L"C:\\Classi\\Classe 3B");
    finta.tasti = {carattere(L'x', 300ms), carattere(L'y', 1500ms)};
    EXPECT_EQ(avvia(finta, Sistema::windows, {L"C:\\Classi\\Classe 3B"}), ERRORE_DELL_AVVIATORE);
    EXPECT_TRUE(finta.tasti.empty());
    EXPECT_EQ(finta.schermo.substr(finta.schermo.size() - CHIUDI.size()), CHIUDI);
}

} // namespace

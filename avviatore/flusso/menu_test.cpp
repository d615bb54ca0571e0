// The classes of the folder Classi, offered in a menu, and the menu again
// after a class that cannot be drawn from.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

INSTANTIATE_TEST_SUITE_P(
    Menu, Avvio,
    ::testing::Values(
        windows("una_classe_dal_menu", {},
                [](Finta& f) {
                    f.elenca(CLASSI, {L"2B.txt", L"4A - Foglio1.tsv", L"10C.csv", L"3B.xlsx",
                                      L"3B.ods", L"leggimi.md"});
                    f.aggiungiFile(CLASSI + L"\\4A - Foglio1.tsv",
                                   elenco({"Cognome\tNome", "Rossi\tMario", "Bianchi\tAnna"}));
                    f.righe = {L"9", L"tre", L"2", L""};
                    f.estrae({1, 1});
                    f.tasti.push_back(ESC);
                },
                0, {ingresso(2)}),
        // Esc at a question of the class chosen goes back to the menu; at
        // the menu's own, where there is no step before, the launcher
        // closes.
        windows("esc_torna_al_menu", {},
                [](Finta& f) {
                    f.elenca(CLASSI, {L"2B.txt", L"10C.csv"});
                    f.aggiungiFile(CLASSI + L"\\2B.txt", elenco({"Rossi", "Bianchi"}));
                    f.righe = {L"1", L"\x1b", L"\x1b"};
                },
                0, {}),
        // Where no list is but other files are, they are named all the same.
        windows("solo_altri_file", {},
                [](Finta& f) {
                    f.elenca(CLASSI, {L"3B.xlsb", L"leggimi.md", L"foto.jpg"});
                    f.righe = {L"Rossi", L"STOP", L""};
                    f.estrae({1, 1});
                    f.tasti.push_back(ESC);
                },
                0, {ingresso(1)}),
        // No Classi beside it, as installed: the teacher's own is made, and named.
        windows(
            "classi_nei_documenti", {},
            [](Finta& f) {
                f.cartellaDocumenti = DOCUMENTI_WINDOWS;
                f.righe = {L"STOP"};
                f.tasti.push_back(ESC);
            },
            0),
        windows(
            "classi_impossibile", {},
            [](Finta& f) {
                f.cartellaDocumenti = DOCUMENTI_WINDOWS;
                f.impossibile(DOCUMENTI_CLASSI, Guasto{Guasto::Tipo::accessoNegato, {}});
                f.righe = {std::nullopt};
                f.tasti.push_back(ESC);
            },
            ERRORE_DELL_AVVIATORE),
        windows(
            "senza_documenti", {},
            [](Finta& f) {
                f.guastoDocumenti = Guasto{Guasto::Tipo::altro, L"Elemento non trovato.", 1168};
                f.righe = {std::nullopt};
                f.tasti.push_back(ESC);
            },
            ERRORE_DELL_AVVIATORE),
        // Too deep for Windows to start the program: said before anything
        // is chosen.
        Corsa{"cartella_profonda",
              Sistema::windows,
              {},
              [](Finta& f) { f.tasti.push_back(ESC); },
              ERRORE_DELL_AVVIATORE,
              {},
              L"C:\\" + std::wstring(240, L'p') + L"\\sorteggio"}),
    NomeDelCaso());

// A class chosen from the menu that cannot be drawn from: the reason said,
// and the menu again; a list typed from the menu, too.
INSTANTIATE_TEST_SUITE_P(
    DiNuovoIlMenu, Avvio,
    ::testing::Values(windows("finche_una_classe_si_estrae", {},
                              [](Finta& f) {
                                  f.elenca(CLASSI, {L"1A.txt", L"2B.txt", L"3C.txt"});
                                  f.aggiungiFile(CLASSI + L"\\1A.txt", "\x01\x02");
                                  f.aggiungiFile(CLASSI + L"\\2B.txt", elenco({"Rossi"}));
                                  f.aggiungiFile(CLASSI + L"\\3C.txt", elenco({"Verdi"}));
                                  f.righe = {L"1", L"2", L"1", L"0", L"STOP", L"3", L""};
                                  f.estrae({1, 1});
                                  f.tasti.push_back(ESC);
                              },
                              0, {ingresso(1)})),
    NomeDelCaso());

} // namespace

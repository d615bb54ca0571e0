// What the command line asks for but a class, said at once.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// What the command line asks for but a class, said at once, in a shell
// whose window stays: nothing waits.
INSTANTIATE_TEST_SUITE_P(
    RigaDiComando, Avvio,
    ::testing::Values(
        linux(
            "help", {L"--help"}, [](Finta& f) { f.aggiungiCartella(CLASSI_LINUX); }, 0),
        // Where no Classi is beside it, the one in the Documents folder,
        // named but not made.
        // Run from the portable archive, where its manual page is beside
        // it: from its folder, and from another.
        linux(
            "help_nell_archivio", {L"--help"},
            [](Finta& f) {
                f.aggiungiCartella(CLASSI_LINUX);
                f.aggiungiFile(QUI_LINUX + L"/avvia-sorteggio.1", "");
                f.cartellaCorrente = QUI_LINUX;
            },
            0),
        linux(
            "help_da_un_altra_cartella", {L"--help"},
            [](Finta& f) {
                f.aggiungiCartella(CLASSI_LINUX);
                f.aggiungiFile(QUI_LINUX + L"/avvia-sorteggio.1", "");
                f.cartellaCorrente = L"/home/maria/Scrivania";
            },
            0),
        linux(
            "h_senza_classi", {L"-h"}, [](Finta& f) { f.cartellaDocumenti = DOCUMENTI_LINUX; }, 0),
        // Asked for, help needs no program beside it.
        windows(
            "punto_di_domanda", {L"/?"},
            [](Finta& f) {
                f.aggiungiCartella(CLASSI);
                f.togliFile(QUI_WINDOWS + L"\\programma\\sorteggio.exe");
                f.propria = false;
            },
            0),
        linux(
            "version", {L"--version"}, [](Finta& /*f*/) {}, 0),
        // A name with a blank, without its quotes.
        linux(
            "senza_virgolette", {L"Classe", L"3B.csv"},
            [](Finta& f) {
                f.aggiungiFile(L"Classe 3B.csv", "Rossi\n");
                f.propria = false;
            },
            ERRORE_DELL_AVVIATORE),
        linux(
            "due_file_su_linux", {L"3B.csv", L"4A.csv"}, [](Finta& f) { f.propria = false; },
            ERRORE_DELL_AVVIATORE),
        linux(
            "opzione_ignota", {L"-x"}, [](Finta& f) { f.propria = false; }, ERRORE_DELL_AVVIATORE),
        // A file whose name begins with a hyphen is no option.
        linux("file_col_trattino", {L"-3B.txt"},
              [](Finta& f) {
                  f.aggiungiFile(L"-3B.txt", "Rossi\n");
                  f.righe = {L""};
                  f.estrae({1, 1});
                  f.tasti.push_back(ESC);
              },
              0, {ingresso(1)}),
        // A bare name not in the current folder, found in Classi.
        linux("nome_nudo_in_classi", {L"3B.txt"},
              [](Finta& f) {
                  f.aggiungiCartella(CLASSI_LINUX);
                  f.aggiungiFile(CLASSI_LINUX + L"/3B.txt", "Rossi\n");
                  f.righe = {L""};
                  f.estrae({1, 1});
                  f.tasti.push_back(ESC);
              },
              0, {ingresso(1)})),
    NomeDelCaso());

} // namespace

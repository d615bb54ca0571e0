// The same flow in a Linux terminal.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

INSTANTIATE_TEST_SUITE_P(
    Linux, Avvio,
    ::testing::Values(
        // LibreOffice's "Testo CSV" of a class, with its heading and two
        // columns, opened with "Apri con".
        linux("libreoffice", {L"/home/maria/Documenti/3B.csv"},
              [](Finta& f) {
                  f.aggiungiFile(
                      L"/home/maria/Documenti/3B.csv",
                      "Cognome,Nome\n\"De Luca\",Giulia\nForl\xC3\xAC,Nicol\xC3\xB2\nRossi,"
                      "Mario\n");
                  // The heading is no pupil, so the file holds three; 3 is the absent one, and two
                  // are given to the program.
                  f.righe = {L"3"};
                  f.estrae({2, 1});
                  f.tasti.push_back(ESC);
              },
              0, {ingresso(2)}),
        linux(
            "manca_il_programma_su_linux", {},
            [](Finta& f) {
                // The path programmaAccanto builds on Linux: with no file there, senzaProgramma
                // gives the reason and the run ends in error.
                f.togliFile(QUI_LINUX + L"/sorteggio");
                // A window not the launcher's own stays open, so nothing waits and no key is
                // queued.
                f.propria = false;
            },
            ERRORE_DELL_AVVIATORE),
        linux(
            "una_cartella_su_linux", {L"/home/maria/Documenti"},
            [](Finta& f) {
                f.aggiungiCartella(L"/home/maria/Documenti");
                f.propria = false;
            },
            ERRORE_DELL_AVVIATORE),
        linux("menu_nei_documenti", {},
              [](Finta& f) {
                  // No Classi is put beside the launcher, so the menu comes from the one in the
                  // Documents folder.
                  f.cartellaDocumenti = DOCUMENTI_LINUX;
                  f.elenca(DOCUMENTI_LINUX + L"/Classi", {L"3B.txt", L"3B.ods"});
                  f.aggiungiFile(DOCUMENTI_LINUX + L"/Classi/3B.txt", "Rossi\nBianchi\n");
                  // 1 picks 3B.txt from the menu; the empty line says nobody is absent, so both
                  // pupils go in.
                  f.righe = {L"1", L""};
                  f.estrae({1, 2});
                  f.tasti.push_back(ESC);
              },
              0, {ingresso(2)})),
    NomeDelCaso());

} // namespace

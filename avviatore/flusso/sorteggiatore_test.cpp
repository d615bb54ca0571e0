// Every end of the program but a draw, and its runs a second apart.
#include "avvia.h"
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"
#include "regole.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;
using namespace std::chrono_literals;

namespace {

// A run of the program that ends as `come` says, after a list of three.
Corsa finisce(const char* nome, const std::function<void(Esecuzione&)>& come, int stato,
              Sistema sistema = Sistema::windows) {
    const std::wstring file = sistema == Sistema::windows ? FILE_3B : L"/home/maria/3B.txt";
    return {nome,
            sistema,
            {file},
            [=](Finta& f) {
                f.aggiungiFile(file, elenco({"Rossi", "Bianchi", "Verdi"}));
                f.righe = {L""};
                f.estrae({1, 2}, come);
                f.tasti.push_back(ESC);
            },
            stato,
            {ingresso(3)}};
}

// A run that did not start, for `guasto`.
std::function<void(Esecuzione&)> nonParte(Guasto guasto) {
    return [guasto = std::move(guasto)](Esecuzione& e) {
        e = Esecuzione{};
        e.come = Esecuzione::Come::nonPartito;
        e.guasto = guasto;
    };
}

INSTANTIATE_TEST_SUITE_P(
    FineDelProgramma, Avvio,
    ::testing::Values(
        // Its own failure it has explained, on its standard error.
        finisce(
            "esce_con_uno",
            [](Esecuzione& e) {
                e.come = Esecuzione::Come::spiegato;
                e.uscita = std::string(regole::PROMPT) + "\r\n";
            },
            regole::SPIEGATO),
        finisce(
            "crolla",
            [](Esecuzione& e) {
                e.come = Esecuzione::Come::crollato;
                e.codice = 0xC0000005;
                e.uscita.clear();
            },
            ERRORE_DELL_AVVIATORE),
        // What it printed may be cut short: with no clean end, it is no draw.
        finisce(
            "estrae_poi_crolla",
            [](Esecuzione& e) {
                e.come = Esecuzione::Come::crollato;
                e.codice = 0xC0000005;
            },
            ERRORE_DELL_AVVIATORE),
        finisce(
            "ctrl_c", [](Esecuzione& e) { e.come = Esecuzione::Come::interrotto; },
            ERRORE_DELL_AVVIATORE),
        finisce(
            "un_altro_stato",
            [](Esecuzione& e) {
                e.come = Esecuzione::Come::stato;
                e.codice = 3;
            },
            ERRORE_DELL_AVVIATORE),
        finisce(
            "scrive_altro",
            [](Esecuzione& e) { e.uscita = std::string(regole::PROMPT) + "Pippo\r\nPluto\r\n"; },
            ERRORE_DELL_AVVIATORE),
        finisce("non_parte", nonParte({Guasto::Tipo::accessoNegato, {}}), ERRORE_DELL_AVVIATORE),
        // A broken sorteggio.exe, as Windows reports ERROR_BAD_EXE_FORMAT.
        finisce("guasto", nonParte({Guasto::Tipo::nonEseguibile, {}}), ERRORE_DELL_AVVIATORE),
        finisce("di_un_altro_motivo",
                nonParte({Guasto::Tipo::altro, L"Memoria insufficiente.\r\n", 8}),
                ERRORE_DELL_AVVIATORE),
        finisce(
            "tubo_guasto",
            [](Esecuzione& e) {
                e.come = Esecuzione::Come::nonLeggibile;
                e.guasto = Guasto{Guasto::Tipo::altro, L"La pipe è stata chiusa.", 232};
            },
            ERRORE_DELL_AVVIATORE),
        finisce(
            "interrotto_su_linux", [](Esecuzione& e) { e.come = Esecuzione::Come::interrotto; },
            ERRORE_DELL_AVVIATORE, Sistema::posix),
        finisce(
            "crolla_su_linux",
            [](Esecuzione& e) {
                e.come = Esecuzione::Come::crollato;
                e.codice = 11;
            },
            ERRORE_DELL_AVVIATORE, Sistema::posix),
        finisce("guasto_su_linux", nonParte({Guasto::Tipo::nonEseguibile, {}}),
                ERRORE_DELL_AVVIATORE, Sistema::posix)),
    NomeDelCaso());

// N never starts the program in the second that the last run ended in, and
// so started in, however quickly it is pressed.
TEST(Avvio, AncoraInUnSecondoSuccessivo) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco(DIECI));
    finta.righe = {L""};
    for (int k = 0; k < 3; ++k) {
        finta.estrae({1, 2});
    }
    finta.tasti = {carattere(L'n', 1000ms), carattere(L'n', 1000ms), ESC};
    // Each run ends in the second it started in.
    finta.durata = 10ms;
    ASSERT_EQ(avvia(finta, Sistema::windows, {FILE_3B}), 0);
    ASSERT_EQ(finta.avvii.size(), 3U);
    for (std::size_t k = 1; k < finta.avvii.size(); ++k) {
        EXPECT_GT(finta.avvii[k], finta.avvii[k - 1]);
    }
    EXPECT_EQ(finta.programmaAvviato, L"\\\\?\\C:\\Scuola\\sorteggio\\programma\\sorteggio.exe");
}

// The program may write no more than a draw could.
TEST(Avvio, LUscitaDelProgrammaHaUnLimite) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco({"Rossi"}));
    finta.righe = {L""};
    finta.estrae({1, 1});
    finta.tasti.push_back(ESC);
    ASSERT_EQ(avvia(finta, Sistema::windows, {FILE_3B}), 0);
    EXPECT_EQ(finta.massimaUscita, std::size_t{64} << 10);
}

} // namespace

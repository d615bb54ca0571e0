// The round past those chosen, from one opening of the class to the next,
// and the record of the draws.
#include "avvia.h"
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"
#include "giro.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The class of 14 whose first draws were among the first ten: the round
// goes on past them, among all those present not yet drawn.
INSTANTIATE_TEST_SUITE_P(
    Giro, Avvio,
    ::testing::Values(
        windows("oltre_i_dieci_scelti", {FILE_3B},
                con3B(elenco({"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M", "N", "O",
                              "P"}),
                      [](Finta& f) {
                          f.righe = {L"", L"1-10", L"11-14"};
                          f.estrae({1, 1});
                          f.estrae({2, 2});
                          f.estrae({1, 2});
                          f.estrae({1, 10});
                          f.tasti = {carattere(L'r'), carattere(L'r'), carattere(L'r'), ESC};
                      }),
                0,
                {ingresso(10), ingressoDi({11, 12, 13, 14}), ingressoDi({11, 13, 14}),
                 ingressoDi({2, 3, 4, 5, 6, 7, 8, 9, 10, 14})}),
        // Those absent stay in the round: when everyone present is drawn,
        // it starts again for them, and the absent keep their place.
        windows("gli_assenti_restano", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi", "Verdi"}),
                      [](Finta& f) {
                          f.righe = {L"3"};
                          f.estrae({1, 1});
                          f.estrae({1, 1});
                          f.estrae({2, 2});
                          f.tasti = {carattere(L'r'), carattere(L'r'), ESC};
                      }),
                0, {ingressoDi({1, 2}), ingressoDi({2}), ingressoDi({1, 2})})),
    NomeDelCaso());

const std::wstring STATO_WINDOWS = L"C:\\Users\\Maria\\AppData\\Local\\sorteggio";

// The file that keeps the round of 3B.txt.
std::wstring giroDi3B() {
    return STATO_WINDOWS + L"\\" + fileDelGiro(FILE_3B, Sistema::windows);
}

// A run on 3B.txt, a class of three, after `prima`, drawing `posti` and
// ending at Esc, the round kept as `giro` left it.
struct Apertura {
    std::wstring schermo;
    std::optional<std::string> giro;
    std::optional<std::string> storico;
};

Apertura apri3B(const std::optional<std::string>& giro, std::vector<std::wstring> righe,
                std::vector<std::vector<std::size_t>> posti, std::vector<Finta::Pressione> tasti,
                const std::function<void(Finta&)>& prima = {}) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco({"Rossi", "Bianchi", "Verdi"}));
    if (giro) {
        finta.aggiungiFile(giroDi3B(), *giro);
    }
    finta.righe.assign(righe.begin(), righe.end());
    for (std::vector<std::size_t>& estratti : posti) {
        finta.estrae(std::move(estratti));
    }
    finta.tasti.assign(tasti.begin(), tasti.end());
    if (prima) {
        prima(finta);
    }
    EXPECT_EQ(avvia(finta, Sistema::windows, {FILE_3B}), 0);
    return {finta.schermo, finta.scritto(giroDi3B()),
            finta.scritto(L"C:\\Classi\\Estrazioni\\3B.csv")};
}

const std::wstring CLASSE_DI_TRE =
    L"Elenco: 3B.txt\n\nLa classe ha 3 alunni:\n  1  Rossi    2  Bianchi  3  Verdi\n\n";

// The round lasts from one opening of the class to the next.
TEST(GiroDellaClasse, DaUnaVoltaAllAltra) {
    const Apertura prima = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC});
    ASSERT_TRUE(prima.giro);
    // As its file keeps it: the class file, the mark of the class, and those
    // drawn.
    EXPECT_EQ(*prima.giro,
              "sorteggio: il giro di una classe\nC:\\Classi\\3B.txt\n" +
                  improntaDi({{L"Rossi", 1, 0}, {L"Bianchi", 2, 0}, {L"Verdi", 3, 0}}) +
                  "\n1\tRossi\n2\tBianchi\n");

    // Opened again and gone on with: the first draw is among those not yet
    // drawn, only Verdi; then R starts the round again.
    const Apertura dopo = apri3B(prima.giro, {L"", L""}, {{1, 1}, {3, 3}}, {carattere(L'r'), ESC});
    EXPECT_EQ(dopo.schermo, schermoAtteso("GiroDellaClasse/da_una_volta_all_altra"));
}

TEST(GiroDellaClasse, UnGiroNuovo) {
    const Apertura prima = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC});
    const Apertura dopo =
        apri3B(prima.giro, {L"sì", L"n", L""}, {{3, 3}, {1, 2}}, {carattere(L'r'), ESC});
    EXPECT_EQ(dopo.schermo, schermoAtteso("GiroDellaClasse/un_giro_nuovo"));
}

// A class file that changed keeps the round for those it still holds, by
// number and name.
TEST(GiroDellaClasse, LElencoCambiato) {
    const std::string giro = "sorteggio: il giro di una classe\nC:\\Classi\\3B.txt\n0\n1\tRossi\n"
                             "2\tNeri\n";
    const Apertura dopo = apri3B(giro, {L"", L""}, {{1, 2}}, {ESC});
    EXPECT_EQ(dopo.schermo, schermoAtteso("GiroDellaClasse/l_elenco_cambiato"));
}

TEST(GiroDellaClasse, CheNonSiLeggeONonSiScrive) {
    // Unreadable: a round of another file, or no round at all.
    const std::wstring illeggibile = CLASSE_DI_TRE +
                                     L"Non riesco a leggere il giro di questa classe dall'ultima "
                                     L"volta: ne comincia uno nuovo.\n" +
                                     ASSENTI;
    for (const std::string& giro :
         {"sorteggio: il giro di una classe\nC:\\Classi\\4A.txt\n0\n"s, "1\tRossi\n"s,
          "sorteggio: il giro di una classe\nC:\\Classi\\3B.txt\n0\nx\tRossi\n"s}) {
        const Apertura dopo = apri3B(giro, {L""}, {{1, 2}}, {ESC});
        EXPECT_EQ(dopo.schermo.rfind(illeggibile, 0), 0U) << giro << dopo.schermo;
    }
    // Not written, said once, however many draws.
    const Apertura fallita =
        apri3B(std::nullopt, {L""}, {{1, 2}, {2, 3}}, {carattere(L'n'), ESC}, [](Finta& f) {
            f.nonScrivibile(giroDi3B(), {Guasto::Tipo::altro, L"Disco pieno.", 112});
        });
    const std::wstring detto = L"Non riesco a tenere il giro di questa classe per la prossima "
                               L"volta: Disco pieno (errore 112).\n";
    EXPECT_NE(fallita.schermo.find(detto), std::wstring::npos) << fallita.schermo;
    EXPECT_EQ(fallita.schermo.find(detto), fallita.schermo.rfind(detto));
    EXPECT_FALSE(fallita.giro);
    // No state folder: said, and the draws go on.
    const Apertura senzaStato = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC}, [](Finta& f) {
        f.cartellaStato.reset();
        f.guastoStato = {Guasto::Tipo::senzaCasa, {}, 0};
    });
    EXPECT_EQ(senzaStato.schermo, schermoAtteso("GiroDellaClasse/senza_cartella_dello_stato"));
}

// The record of the draws beside the class file, as Excel opens it.
TEST(StoricoDelleEstrazioni, UnaRigaPerEstrazione) {
    const Apertura aperta = apri3B(std::nullopt, {L""}, {{1, 2}, {3, 3}}, {carattere(L'n'), ESC});
    // The made-up clock's second, 1798000000, is 23/12/2026 at 04:26 UTC.
    EXPECT_EQ(aperta.storico, "\xEF\xBB\xBF"
                              "Data;Ora;N.;Primo estratto;N.;Secondo estratto\r\n"
                              "23/12/2026;04:26;1;Rossi;2;Bianchi\r\n"
                              "23/12/2026;04:26;3;Verdi;3;Verdi\r\n");
}

// A record that cannot be written keeps the draws, and writes them with the
// next one it can.
TEST(StoricoDelleEstrazioni, NessunaEstrazionePersa) {
    const Apertura aperta = apri3B(
        std::nullopt, {L""}, {{1, 2}, {3, 3}, {2, 1}}, {carattere(L'n'), carattere(L'n'), ESC},
        [](Finta& f) {
            f.nonScrivibile(L"C:\\Classi\\Estrazioni\\3B.csv", {Guasto::Tipo::inUso, {}, 0}, 2);
        });
    const std::wstring fallito =
        L"Non riesco a scrivere le estrazioni in C:\\Classi\\Estrazioni\\3B.csv: è aperto in un "
        L"altro programma, che non lo lascia\nusare: chiudetelo e riprovate. Le tengo da parte, e "
        L"riprovo alla prossima.\n";
    EXPECT_NE(aperta.schermo.find(fallito), std::wstring::npos) << aperta.schermo;
    EXPECT_EQ(aperta.schermo.find(fallito), aperta.schermo.rfind(fallito));
    EXPECT_NE(
        aperta.schermo.find(L"Ora le estrazioni sono scritte in "
                            L"C:\\Classi\\Estrazioni\\3B.csv, anche quelle tenute da parte.\n"),
        std::wstring::npos);
    EXPECT_EQ(aperta.storico, "\xEF\xBB\xBF"
                              "Data;Ora;N.;Primo estratto;N.;Secondo estratto\r\n"
                              "23/12/2026;04:26;1;Rossi;2;Bianchi\r\n"
                              "23/12/2026;04:26;3;Verdi;3;Verdi\r\n"
                              "23/12/2026;04:26;2;Bianchi;1;Rossi\r\n");
}

} // namespace

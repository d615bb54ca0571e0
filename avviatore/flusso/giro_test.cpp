// The round past those chosen, from one opening of the class to the next,
// and the record of the draws.
#include "avvia.h"
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"
#include "giro.h"
#include "identita.h"
#include "unicode.h"
#include "zip_di_prova.h"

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

// The file that keeps the round of 3B.txt.
std::wstring giroDi3B() {
    return STATO_WINDOWS + L"\\" + nomeNelloStato(identitaDi(FILE_3B, {}, Sistema::windows)) +
           L".giro";
}

// The record of the draws from 3B.txt.
const wchar_t* const STORICO_3B = L"C:\\Classi\\Estrazioni\\3B.csv";
const std::string INIZIO_DELLO_STORICO =
    "\xEF\xBB\xBF"
    "Data;Ora;N.;Primo estratto;N.;Secondo estratto;Elenco\r\n";

// A run on 3B.txt, a class of three, the teacher typing `righe`, drawing
// `posti` and pressing `tasti`, on the system as `prima` makes it: its
// screen, and the round and the record as it left them.
struct Apertura {
    std::wstring schermo;
    std::optional<std::string> giro;
    std::optional<std::string> storico;
};

Apertura apri(Finta& finta, const std::wstring& file, std::vector<std::wstring> righe,
              std::vector<std::vector<std::size_t>> posti, std::vector<Finta::Pressione> tasti,
              int stato = 0) {
    finta.schermo.clear();
    finta.righe.assign(righe.begin(), righe.end());
    for (std::vector<std::size_t>& estratti : posti) {
        finta.estrae(std::move(estratti));
    }
    finta.tasti.assign(tasti.begin(), tasti.end());
    EXPECT_EQ(avvia(finta, Sistema::windows, {file}), stato);
    return {finta.schermo, finta.scritto(giroDi3B()), finta.scritto(STORICO_3B)};
}

// Where the input ends at the question who is absent, after the round's.
constexpr int FINITO = ERRORE_DELL_AVVIATORE;

Apertura apri3B(const std::optional<std::string>& giro, std::vector<std::wstring> righe,
                std::vector<std::vector<std::size_t>> posti, std::vector<Finta::Pressione> tasti,
                const std::function<void(Finta&)>& prima = {}, int stato = 0) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco({"Rossi", "Bianchi", "Verdi"}));
    if (giro) {
        finta.aggiungiFile(giroDi3B(), *giro);
    }
    if (prima) {
        prima(finta);
    }
    return apri(finta, FILE_3B, std::move(righe), std::move(posti), std::move(tasti), stato);
}

const std::wstring CLASSE_DI_TRE =
    L"Elenco: 3B.txt\n\nLa classe ha 3 alunni:\n  1  Rossi    2  Bianchi  3  Verdi\n\n";

// The round of 3B.txt as its file keeps it, `usciti` drawn.
std::string giroCon(const std::string& usciti) {
    return "sorteggio: il giro di una classe, 2\nnome\t3b.txt\nparte\t\nimpronta\t" +
           improntaDi({{L"Rossi", 1, 0}, {L"Bianchi", 2, 0}, {L"Verdi", 3, 0}}) + "\n" + usciti;
}

bool contiene(const std::wstring& testo, const std::wstring& parte) {
    return testo.find(parte) != std::wstring::npos;
}

// The round lasts from one opening of the class to the next.
TEST(GiroDellaClasse, DaUnaVoltaAllAltra) {
    const Apertura prima = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC});
    // As its file keeps it: the class, its mark, and those drawn.
    EXPECT_EQ(prima.giro, giroCon("uscito\t1\tRossi\nuscito\t2\tBianchi\n"));

    // Opened again and gone on with: the first draw is among those not yet
    // drawn, only Verdi; then R starts the round again.
    const Apertura dopo = apri3B(prima.giro, {L"", L""}, {{1, 1}, {3, 3}}, {carattere(L'r'), ESC});
    confrontaLoSchermo(dopo.schermo, "GiroDellaClasse/da_una_volta_all_altra");
}

TEST(GiroDellaClasse, UnGiroNuovo) {
    const Apertura prima = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC});
    const Apertura dopo =
        apri3B(prima.giro, {L"sì", L"n", L""}, {{3, 3}, {1, 2}}, {carattere(L'r'), ESC});
    confrontaLoSchermo(dopo.schermo, "GiroDellaClasse/un_giro_nuovo");
    // The new round is kept as chosen, a capital N as well, though the
    // window closes before any draw.
    const Apertura chiusa = apri3B(prima.giro, {L"N"}, {}, {}, {}, FINITO);
    EXPECT_TRUE(contiene(chiusa.schermo, L"Si comincia un giro nuovo.\n")) << chiusa.schermo;
    EXPECT_EQ(chiusa.giro, giroCon(""));
}

// The round of 1.2.0, kept by the class file's path, is gone on with, for
// those the class still holds, by name.
TEST(GiroDellaClasse, QuelloDellaVersionePrima) {
    const std::string giro = "sorteggio: il giro di una classe\nC:\\Classi\\3B.txt\n0\n1\tRossi\n"
                             "2\tNeri\n";
    const Apertura dopo = apri3B(std::nullopt, {L"", L""}, {{1, 2}}, {ESC}, [&](Finta& f) {
        f.aggiungiFile(STATO_WINDOWS + L"\\" + fileDelGiroDiPrima(FILE_3B, Sistema::windows), giro);
    });
    confrontaLoSchermo(dopo.schermo, "GiroDellaClasse/l_elenco_cambiato");
    EXPECT_EQ(dopo.giro, giroCon("uscito\t1\tRossi\nuscito\t2\tBianchi\nuscito\t3\tVerdi\n"));
}

// The round is the class's, not its path's: the file moved, from another
// drive, in other letters' case, or downloaded again; and a pupil added
// to the list, the others keep their place in it, matched by name.
TEST(GiroDellaClasse, DellaClasseNonDelPercorso) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco({"Rossi", "Bianchi", "Verdi"}));
    apri(finta, FILE_3B, {L""}, {{1, 2}}, {ESC});
    for (const wchar_t* altrove :
         {L"D:\\Scuola\\3b.txt", L"C:\\Users\\Maria\\Downloads\\3B (1).txt"}) {
        finta.aggiungiFile(altrove, elenco({"Rossi", "Bianchi", "Verdi"}));
        const Apertura dopo = apri(finta, altrove, {L""}, {}, {}, FINITO);
        EXPECT_TRUE(contiene(dopo.schermo,
                             L"Nel giro di questa classe sono già usciti 2 alunni su 3: 1, 2.\n"))
            << dopo.schermo;
    }
    finta.aggiungiFile(FILE_3B, elenco({"Amato", "Rossi", "Bianchi", "Verdi"}));
    const Apertura cresciuta = apri(finta, FILE_3B, {L"", L""}, {{1, 2}}, {ESC});
    EXPECT_TRUE(contiene(cresciuta.schermo,
                         L"L'elenco della classe è cambiato dall'ultima volta: nel giro restano "
                         L"gli alunni già usciti che ci sono ancora.\nNel giro di questa classe "
                         L"sono già usciti 2 alunni su 4: 2, 3.\n"))
        << cresciuta.schermo;
    // The first draw is among Amato and Verdi, who had not come out.
    EXPECT_EQ(finta.ingressi.back(), ingressoDi({1, 4}));
}

// A class file of any name keeps its round; two classes of one name, one
// each: 3B.csv and 3B.xlsx are two files, whose rows in the record say
// which each was drawn from.
TEST(GiroDellaClasse, NomiLunghiEUguali) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    const std::wstring lungo = L"C:\\Classi\\" + std::wstring(234, L'a') + L".txt";
    finta.aggiungiFile(lungo, elenco({"Rossi", "Bianchi", "Verdi"}));
    apri(finta, lungo, {L""}, {{1, 2}}, {ESC});
    EXPECT_TRUE(contiene(apri(finta, lungo, {L""}, {}, {}, FINITO).schermo,
                         L"sono già usciti 2 alunni su 3"));

    finta.aggiungiFile(L"C:\\Classi\\3B.csv", elenco({"Rossi", "Bianchi", "Verdi"}));
    finta.aggiungiFile(FILE_3B, elenco({"Rossi", "Bianchi", "Verdi"}));
    apri(finta, L"C:\\Classi\\3B.csv", {L""}, {{1, 2}}, {ESC});
    const Apertura txt = apri(finta, FILE_3B, {L""}, {{3, 3}}, {ESC});
    EXPECT_FALSE(contiene(txt.schermo, L"già uscit")) << txt.schermo;
    EXPECT_EQ(txt.storico, INIZIO_DELLO_STORICO + "23/12/2026;04:26;1;Rossi;2;Bianchi;3B.csv\r\n" +
                               "23/12/2026;04:26;3;Verdi;3;Verdi;3B.txt\r\n");
}

// Of a file of more than one class, each has its round, and its rows of
// the record say which it is.
TEST(GiroDellaClasse, UnoPerOgniClasseDelFile) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    const std::wstring file = L"C:\\Classi\\Classi.xlsx";
    finta.aggiungiFile(file, datoDiProva("classi/tre_classi.xlsx"));
    apri(finta, file, {L"2", L"", L"1-10"}, {{1, 2}}, {ESC});
    EXPECT_TRUE(contiene(apri(finta, file, {L"2", L""}, {}, {}, FINITO).schermo,
                         L"sono già usciti 2 alunni su 24"));
    const Apertura altra = apri(finta, file, {L"3", L"", L"1-10"}, {{3, 3}}, {ESC});
    EXPECT_FALSE(contiene(altra.schermo, L"già uscit")) << altra.schermo;
    const std::optional<std::string> storico = finta.scritto(L"C:\\Classi\\Estrazioni\\Classi.csv");
    ASSERT_TRUE(storico);
    EXPECT_TRUE(contiene(daUtf8Esatto(*storico), L";\"Classi.xlsx, foglio «2A»\"\r\n"));
    EXPECT_TRUE(contiene(daUtf8Esatto(*storico), L";\"Classi.xlsx, foglio «3A»\"\r\n"));
}

TEST(GiroDellaClasse, CheNonSiLeggeONonSiScrive) {
    // Unreadable: a round of another class, or no round at all.
    const std::wstring illeggibile = CLASSE_DI_TRE +
                                     L"Non riesco a leggere il giro di questa classe dall'ultima "
                                     L"volta: ne comincia uno nuovo.\n" +
                                     ASSENTI;
    for (const std::string& giro :
         {"sorteggio: il giro di una classe, 2\nnome\t4a.txt\nparte\t\nimpronta\t0\n"s,
          "1\tRossi\n"s, giroCon("uscito\tx\tRossi\n")}) {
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
    EXPECT_TRUE(contiene(fallita.schermo, detto)) << fallita.schermo;
    EXPECT_EQ(fallita.schermo.find(detto), fallita.schermo.rfind(detto));
    EXPECT_FALSE(fallita.giro);
    // No state folder: said, and the draws go on.
    const Apertura senzaStato = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC}, [](Finta& f) {
        f.cartellaStato.reset();
        f.guastoStato = {Guasto::Tipo::senzaCasa, {}, 0};
    });
    confrontaLoSchermo(senzaStato.schermo, "GiroDellaClasse/senza_cartella_dello_stato");
}

// A link planted in the round's place, or in the place of the file the new
// round is written to first, is not followed: what it leads to stays as it
// was.
TEST(GiroDellaClasse, NessunCollegamentoSeguito) {
    const std::wstring bersaglio = L"C:\\Users\\Maria\\importante.txt";
    const Apertura aperta = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC}, [&](Finta& f) {
        f.aggiungiFile(bersaglio, "da tenere\n");
        f.collegamento(giroDi3B(), bersaglio);
    });
    EXPECT_TRUE(contiene(aperta.schermo, L"Non riesco a leggere il giro di questa classe"))
        << aperta.schermo;
    EXPECT_EQ(aperta.giro, giroCon("uscito\t1\tRossi\nuscito\t2\tBianchi\n"));
}

// Two windows on one class: what each draws stays in the round, whatever
// the other kept meanwhile.
TEST(GiroDellaClasse, DueFinestre) {
    const Apertura aperta =
        apri3B(std::nullopt, {L""}, {{1, 1}, {1, 1}}, {carattere(L'n'), ESC}, [](Finta& f) {
            // Before this window keeps its first draw, the other keeps
            // Verdi's.
            f.primaDelBlocco = [](Finta& g) {
                g.primaDelBlocco = {};
                g.aggiungiFile(giroDi3B(), giroCon("uscito\t3\tVerdi\n"));
            };
        });
    EXPECT_EQ(aperta.giro, giroCon("uscito\t3\tVerdi\nuscito\t1\tRossi\n"));
}

// The round that everyone present has come out of starts again once, and
// those absent keep their place in it; the last one left is recorded once.
TEST(GiroDellaClasse, DaCapoUnaVolta) {
    // Bianchi, drawn last time, is absent: Rossi, then Verdi alone, then the
    // round again for those present, Bianchi still in it, then Rossi alone.
    const Apertura aperta =
        apri3B(std::nullopt, {L"", L"2"}, {{1, 1}, {1, 1}, {2, 2}, {1, 1}},
               {carattere(L'r'), carattere(L'r'), carattere(L'r'), ESC},
               [](Finta& f) { f.aggiungiFile(giroDi3B(), giroCon("uscito\t2\tBianchi\n")); });
    const std::wstring daCapo = L"Sono usciti tutti: si ricomincia da capo.";
    EXPECT_TRUE(contiene(aperta.schermo, daCapo)) << aperta.schermo;
    EXPECT_EQ(aperta.schermo.find(daCapo), aperta.schermo.rfind(daCapo));
    EXPECT_EQ(aperta.giro, giroCon("uscito\t2\tBianchi\nuscito\t3\tVerdi\nuscito\t1\tRossi\n"));
    EXPECT_EQ(aperta.storico, INIZIO_DELLO_STORICO + "23/12/2026;04:26;1;Rossi;1;Rossi;3B.txt\r\n" +
                                  "23/12/2026;04:26;3;Verdi;3B.txt\r\n" +
                                  "23/12/2026;04:26;3;Verdi;3;Verdi;3B.txt\r\n" +
                                  "23/12/2026;04:26;1;Rossi;3B.txt\r\n");
}

// The record of the draws beside the class file, as Excel opens it: a row
// a draw.
TEST(StoricoDelleEstrazioni, UnaRigaPerEstrazione) {
    const Apertura aperta = apri3B(std::nullopt, {L""}, {{1, 2}, {3, 3}}, {carattere(L'n'), ESC});
    // The made-up clock's second, 1798000000, is 23/12/2026 at 04:26 UTC.
    EXPECT_EQ(aperta.storico, INIZIO_DELLO_STORICO + "23/12/2026;04:26;1;Rossi;2;Bianchi;3B.txt\r\n"
                                                     "23/12/2026;04:26;3;Verdi;3;Verdi;3B.txt\r\n");
}

// Names a spreadsheet would read back otherwise: in quotes where they hold
// a quote, a comma or a semicolon, the quote doubled; after an apostrophe
// where they begin as a formula does.
TEST(StoricoDelleEstrazioni, ComeUnFoglioLiRilegge) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco({"\"D\"\"Amico, detta Bea\"", "-Verdi", "Bianchi"}));
    const Apertura aperta = apri(finta, FILE_3B, {L""}, {{1, 2}}, {ESC});
    EXPECT_EQ(aperta.storico,
              INIZIO_DELLO_STORICO +
                  "23/12/2026;04:26;1;\"D\"\"Amico, detta Bea\";2;'-Verdi;3B.txt\r\n");
}

// A record that cannot be written keeps the draws, and writes them with the
// next one it can.
TEST(StoricoDelleEstrazioni, NessunaEstrazionePersa) {
    const Apertura aperta = apri3B(std::nullopt, {L""}, {{1, 2}, {3, 3}, {2, 1}},
                                   {carattere(L'n'), carattere(L'n'), ESC}, [](Finta& f) {
                                       f.nonScrivibile(STORICO_3B, {Guasto::Tipo::inUso, {}, 0}, 2);
                                   });
    const std::wstring fallito =
        L"Non riesco a scrivere le estrazioni in C:\\Classi\\Estrazioni\\3B.csv: è aperto in un "
        L"altro programma, che non lo lascia\nusare: chiudetelo e riprovate. Le tengo da parte, e "
        L"riprovo a ogni estrazione.\n";
    EXPECT_TRUE(contiene(aperta.schermo, fallito)) << aperta.schermo;
    EXPECT_EQ(aperta.schermo.find(fallito), aperta.schermo.rfind(fallito));
    EXPECT_TRUE(contiene(aperta.schermo, L"Ora le estrazioni sono scritte in "
                                         L"C:\\Classi\\Estrazioni\\3B.csv, anche quelle tenute da "
                                         L"parte.\n"));
    EXPECT_EQ(aperta.storico, INIZIO_DELLO_STORICO +
                                  "23/12/2026;04:26;1;Rossi;2;Bianchi;3B.txt\r\n"
                                  "23/12/2026;04:26;3;Verdi;3;Verdi;3B.txt\r\n"
                                  "23/12/2026;04:26;2;Bianchi;1;Rossi;3B.txt\r\n");
}

// Rows that cannot be written before the window closes wait with the round,
// said, and are written at the class's next opening that can.
TEST(StoricoDelleEstrazioni, AllaProssimaApertura) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco({"Rossi", "Bianchi", "Verdi"}));
    finta.nonScrivibile(STORICO_3B, {Guasto::Tipo::accessoNegato, {}, 0}, 1);
    const Apertura prima = apri(finta, FILE_3B, {L""}, {{1, 2}}, {ESC});
    confrontaLoSchermo(prima.schermo, "StoricoDelleEstrazioni/tenute_con_il_giro");
    EXPECT_FALSE(prima.storico);
    const Apertura dopo = apri(finta, FILE_3B, {L"", L""}, {{1, 1}}, {ESC});
    EXPECT_TRUE(contiene(dopo.schermo, L"Ho scritto in C:\\Classi\\Estrazioni\\3B.csv le "
                                       L"estrazioni tenute da parte dall'ultima volta"))
        << dopo.schermo;
    // Gone on with, the round draws Verdi, the one left, recorded once.
    EXPECT_EQ(dopo.storico, INIZIO_DELLO_STORICO + "23/12/2026;04:26;1;Rossi;2;Bianchi;3B.txt\r\n" +
                                "23/12/2026;04:26;3;Verdi;3B.txt\r\n");
    EXPECT_EQ(dopo.giro, giroCon("uscito\t1\tRossi\nuscito\t2\tBianchi\nuscito\t3\tVerdi\n"));
}

// A full disk, where neither the record nor the round can be written: the
// draws are said before the window closes, to be noted.
TEST(StoricoDelleEstrazioni, DiscoPieno) {
    const Guasto pieno{Guasto::Tipo::altro, L"Spazio su disco insufficiente.", 112};
    const Apertura aperta =
        apri3B(std::nullopt, {L""}, {{1, 2}, {3, 3}}, {carattere(L'n'), ESC}, [&](Finta& f) {
            f.nonScrivibile(STORICO_3B, pieno);
            f.nonScrivibile(giroDi3B(), pieno);
        });
    confrontaLoSchermo(aperta.schermo, "StoricoDelleEstrazioni/disco_pieno");
    EXPECT_FALSE(aperta.storico);
}

// A link or a FIFO in the record's place is no record: what the link leads
// to is never written, and nothing waits on the FIFO.
TEST(StoricoDelleEstrazioni, NessunCollegamentoNeFifo) {
    const std::wstring bersaglio = L"C:\\Users\\Maria\\importante.txt";
    const Apertura collegato = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC}, [&](Finta& f) {
        f.aggiungiFile(bersaglio, "da tenere\n");
        f.collegamento(STORICO_3B, bersaglio);
    });
    EXPECT_TRUE(contiene(collegato.schermo,
                         L"Non riesco a scrivere le estrazioni in C:\\Classi\\Estrazioni\\3B.csv: "
                         L"è un collegamento a un altro file, che qui non si\nsegue."))
        << collegato.schermo;
    const Apertura fifo =
        apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC}, [&](Finta& f) { f.dispositivo(STORICO_3B); });
    EXPECT_TRUE(contiene(fifo.schermo, L"non è un file, ma un dispositivo")) << fifo.schermo;
}

} // namespace

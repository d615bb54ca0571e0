#include "casi.h"
#include "programma.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

struct Caso {
    const char* nome;
    std::string ingresso;
    int prompt;
    std::vector<std::string> caricati;
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}

const std::vector<std::string> DIECI = {"Rossi",   "Bianchi", "Verdi",    "Neri",   "Gialli",
                                        "Ferrari", "Russo",   "Esposito", "Romano", "Colombo"};

class Esecuzione : public ::testing::TestWithParam<Caso> {};

TEST_P(Esecuzione, ScriveIPromptPoiLeEstrazioniEdEsceConZero) {
    const Caso& caso = GetParam();
    const std::time_t prima = std::time(nullptr);
    const Terminato esito = esegui(comandoCon(), caso.ingresso);
    const std::time_t dopo = std::time(nullptr);

    EXPECT_TRUE(riuscita(esito, caso.prompt, caso.caricati, prima, dopo));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Esecuzione,
    ::testing::Values(
        Caso{"due_e_stop", "Rossi\nBianchi\nSTOP\n", 3, {"Rossi", "Bianchi"}},
        Caso{"uno_e_stop", "Rossi\nSTOP\n", 2, {"Rossi"}},
        Caso{"stop_per_primo", "STOP\nRossi\nBianchi\n", 1, {}},
        Caso{"dieci_senza_stop",
             "Rossi\nBianchi\nVerdi\nNeri\nGialli\nFerrari\nRusso\nEsposito\n"
             "Romano\nColombo\n",
             10, DIECI},
        Caso{"parole_dopo_il_decimo_mai_lette",
             "Rossi Bianchi Verdi Neri Gialli Ferrari Russo Esposito Romano Colombo Ricci STOP\n",
             10, DIECI},
        Caso{"parole_dopo_stop_mai_lette",
             "Rossi Bianchi STOP Verdi Neri\n",
             3,
             {"Rossi", "Bianchi"}},
        Caso{"quasi_stop_sono_cognomi",
             "stop Stop STOP. STOPPED STOP\n",
             5,
             {"stop", "Stop", "STOP.", "STOPPED"}},
        Caso{"spazi_e_righe_vuote",
             "\n\n  \tDe Luca\n\n\t\tRossi  \nSTOP",
             4,
             {"De", "Luca", "Rossi"}},
        Caso{"righe_crlf", "Rossi\r\nBianchi\r\nSTOP\r\n", 3, {"Rossi", "Bianchi"}},
        Caso{"byte_qualsiasi",
             "N\0l\x80\xff D'Amico Nicol\xc3\xb2 Nicol\xf2 \x01\x7f\xfe STOP\n"s,
             6,
             {"N\0l\x80\xff"s, "D'Amico", "Nicol\xc3\xb2", "Nicol\xf2", "\x01\x7f\xfe"}},
        // A byte order mark that begins the input, as Notepad and Excel write
        // it, is no part of a surname; anywhere else its bytes are.
        Caso{"marca_poi_stop", "\xEF\xBB\xBFSTOP\r\n", 1, {}},
        Caso{"marca_sola", "\xEF\xBB\xBF", 1, {}},
        Caso{"marca_poi_cognomi_crlf",
             "\xEF\xBB\xBFRossi\r\nBianchi\r\nSTOP\r\n",
             3,
             {"Rossi", "Bianchi"}},
        Caso{"marca_dopo_uno_spazio", " \xEF\xBB\xBFRossi STOP", 2, {"\xEF\xBB\xBFRossi"}},
        Caso{"marca_come_secondo_cognome",
             "\xEF\xBB\xBFRossi \xEF\xBB\xBF STOP",
             3,
             {"Rossi", "\xEF\xBB\xBF"}},
        Caso{"marca_parziale", "\xEF\xBB Rossi STOP", 3, {"\xEF\xBB", "Rossi"}},
        // Input that ends before "STOP" ends the list with what was read.
        Caso{"ingresso_vuoto", "", 1, {}}, Caso{"solo_spazi", " \t\n\v\f\r\n", 1, {}},
        Caso{"fine_senza_stop_ne_a_capo", "Rossi\nBianchi", 3, {"Rossi", "Bianchi"}},
        Caso{"fine_senza_stop", "Rossi\n", 2, {"Rossi"}}),
    NomeDelCaso());

TEST(Argomenti, NonCambianoNulla) {
    const std::vector<std::vector<std::string>> argomenti = {
        {"--help"}, {"-h", "-v"}, {"STOP"}, {""}, {"Rossi", "Bianchi", "nomi.txt"}};
    for (const auto& extra : argomenti) {
        SCOPED_TRACE(::testing::PrintToString(extra));
        const std::time_t prima = std::time(nullptr);
        const Terminato esito = esegui(comandoCon(extra), "Rossi Bianchi Verdi STOP\n");
        const std::time_t dopo = std::time(nullptr);
        EXPECT_TRUE(riuscita(esito, 4, {"Rossi", "Bianchi", "Verdi"}, prima, dopo));
    }
}

// The prompt must reach the user before the program waits for the answer.
TEST(Interazione, OgniPromptPrecedeLaSuaLettura) {
    const std::time_t prima = std::time(nullptr);
    Processo processo(comandoCon());

    EXPECT_EQ(processo.attendiUscita(PROMPT.size(), PAZIENZA), PROMPT);
    processo.scrivi("Rossi\n");
    EXPECT_EQ(processo.attendiUscita(2 * PROMPT.size(), PAZIENZA), PROMPT + PROMPT);
    // Two words on one line answer two prompts without waiting for more.
    processo.scrivi("  Bianchi Verdi\n");
    EXPECT_EQ(processo.attendiUscita(4 * PROMPT.size(), PAZIENZA),
              PROMPT + PROMPT + PROMPT + PROMPT);
    processo.scrivi("\n\n");
    // Blank lines are no answer: no new prompt comes.
    EXPECT_EQ(processo.attendiUscita(4 * PROMPT.size() + 1, 300ms).size(), 4 * PROMPT.size());
    processo.scrivi("STOP\n");
    const Terminato esito = processo.termina(PAZIENZA);
    const std::time_t dopo = std::time(nullptr);

    EXPECT_TRUE(riuscita(esito, 4, {"Rossi", "Bianchi", "Verdi"}, prima, dopo));
}

TEST(Interazione, IlDecimoCognomeChiudeLElencoSenzaAttendere) {
    Processo processo(comandoCon());
    for (std::size_t i = 1; i <= 10; ++i) {
        ASSERT_EQ(processo.attendiUscita(i * PROMPT.size(), PAZIENZA).size(), i * PROMPT.size());
        processo.scrivi("Alunno" + std::to_string(i) + "\n");
    }
    // With standard input still open, the draw follows the tenth answer.
    // Each drawn line holds at least "AlunnoN" and a line end.
    const std::string& uscita = processo.attendiUscita(10 * PROMPT.size() + 16, PAZIENZA);
    ASSERT_GE(uscita.size(), 10 * PROMPT.size() + 16);
    EXPECT_EQ(uscita.find(PROMPT, 10 * PROMPT.size()), std::string::npos);
    EXPECT_EQ(processo.termina(PAZIENZA).stato, 0);
}

TEST(Interazione, LaFineDellIngressoChiudeLElenco) {
    const std::time_t prima = std::time(nullptr);
    Processo processo(comandoCon());
    processo.attendiUscita(PROMPT.size(), PAZIENZA);
    processo.scrivi("Rossi\nBianchi\n");
    processo.attendiUscita(3 * PROMPT.size(), PAZIENZA);
    processo.chiudiIngresso();
    const Terminato esito = processo.termina(PAZIENZA);
    const std::time_t dopo = std::time(nullptr);

    EXPECT_TRUE(riuscita(esito, 3, {"Rossi", "Bianchi"}, prima, dopo));
}

// The two seed tests below settle only when the clock lets them; on a busy
// machine they try again, and a test that never settles fails rather than
// pass having checked nothing.
constexpr int TENTATIVI = 20;

TEST(StessoSecondo, StesseEstrazioni) {
    const std::string dieci = "A B C D E F G H I L\n";
    for (int tentativo = 0; tentativo < TENTATIVI; ++tentativo) {
        // Start both runs just after a second begins, so that both seeds can
        // fall in it.
        const std::time_t inizio = std::time(nullptr);
        while (std::time(nullptr) == inizio) {
            std::this_thread::sleep_for(2ms);
        }
        const std::time_t prima = std::time(nullptr);
        Processo primo(comandoCon());
        Processo secondo(comandoCon());
        // Each seed is taken before the run's first prompt.
        primo.attendiUscita(PROMPT.size(), PAZIENZA);
        secondo.attendiUscita(PROMPT.size(), PAZIENZA);
        const bool stessoSecondo = std::time(nullptr) == prima;
        primo.scrivi(dieci);
        secondo.scrivi(dieci);
        const Terminato esitoPrimo = primo.termina(PAZIENZA);
        const Terminato esitoSecondo = secondo.termina(PAZIENZA);
        if (stessoSecondo) {
            EXPECT_EQ(esitoPrimo.uscita, esitoSecondo.uscita);
            return;
        }
    }
    FAIL() << "in " << TENTATIVI << " tries, no two runs started within the same second";
}

// The seed is the second in which the run starts, not the one in which the
// list ends: how long the teacher takes to type must not matter.
TEST(Seme, EIlSecondoDellAvvio) {
    const int tolleranza = programma().tolleranzaOrologio;
    for (int tentativo = 0; tentativo < TENTATIVI; ++tentativo) {
        const std::time_t prima = std::time(nullptr);
        Processo processo(comandoCon());
        ASSERT_EQ(processo.attendiUscita(PROMPT.size(), PAZIENZA), PROMPT);
        const std::time_t avviato = std::time(nullptr);
        // Let the clock pass every second a seed taken by now can hold.
        while (std::time(nullptr) <= avviato + std::time_t{2} * tolleranza) {
            std::this_thread::sleep_for(10ms);
        }
        const std::time_t rispostoDa = std::time(nullptr);
        processo.scrivi("Rossi Bianchi Verdi Neri Gialli Ferrari Russo Esposito Romano Colombo\n");
        const Terminato esito = processo.termina(PAZIENZA);
        const std::time_t dopo = std::time(nullptr);

        ASSERT_TRUE(uscitaAttesa(esito.uscita, 10, DIECI, prima, avviato));
        // Settled unless a seed taken after the answers draws the same.
        if (!uscitaAttesa(esito.uscita, 10, DIECI, rispostoDa, dopo)) {
            return;
        }
    }
    FAIL() << "in " << TENTATIVI << " tries, early and late seeds drew alike every time";
}

// Standard output that cannot be written must not end as a success.
struct UscitaGuasta {
    const char* nome;
    Collegamenti collegamenti;
    std::string motivo;
    // What Windows' C runtime says instead.
    std::string motivoMsvcrt;
};

void PrintTo(const UscitaGuasta& caso, std::ostream* os) {
    *os << caso.nome;
}

const std::string ERRORE_DI_SCRITTURA = "sorteggio: impossibile scrivere l'estrazione: ";

class UscitaNonScrivibile : public ::testing::TestWithParam<UscitaGuasta> {};

TEST_P(UscitaNonScrivibile, EsceConErroreEUnaRigaSuStandardError) {
    const UscitaGuasta& caso = GetParam();
    const Terminato esito = esegui(comandoCon(), "Rossi Bianchi STOP\n", caso.collegamenti);

    ASSERT_FALSE(esito.scaduto);
    EXPECT_EQ(esito.segnale, 0);
    EXPECT_EQ(esito.stato, 1);
    EXPECT_TRUE(laRigaDiErrore(esito.errori,
                               ERRORE_DI_SCRITTURA +
                                   (programma().runtimeMsvcrt ? caso.motivoMsvcrt : caso.motivo)));
}

// The reasons a teacher can meet in the program's words; the others in the C
// library's, and a write's never in a read's.
INSTANTIATE_TEST_SUITE_P(
    Casi, UscitaNonScrivibile,
    ::testing::Values(UscitaGuasta{"dev_full", con(&Collegamenti::fileUscita, "/dev/full"),
                                   "disco pieno", "disco pieno"},
                      UscitaGuasta{"chiusa", con(&Collegamenti::uscitaChiusa),
                                   "nessun file o terminale collegato",
                                   "nessun file o terminale collegato"},
                      // Windows' C runtime gives EINVAL for a pipe with no reader.
                      UscitaGuasta{"senza_lettore", con(&Collegamenti::uscitaSenzaLettore),
                                   std::strerror(EPIPE), "Invalid argument"},
                      UscitaGuasta{"epoll", con(&Collegamenti::uscitaEpoll), std::strerror(EINVAL),
                                   "Invalid argument"}),
    NomeDelCaso());

TEST(UscitaPiena, LaLetturaProsegueFinoAStop) {
    Processo processo(comandoCon(), con(&Collegamenti::fileUscita, "/dev/full"));

    processo.scrivi("Rossi\n");
    // Failed writes do not end the reading: the program waits for "STOP".
    EXPECT_TRUE(processo.inCorsoDopo(500ms));
    processo.scrivi("Bianchi STOP\n");
    const Terminato esito = processo.termina(PAZIENZA);

    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.segnale, 0);
    EXPECT_TRUE(laRigaDiErrore(esito.errori, ERRORE_DI_SCRITTURA + "disco pieno"));
}

} // namespace

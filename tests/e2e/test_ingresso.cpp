// Standard input that fails rather than ends: the list read so far is not the
// class, so the run must stop with status 1, draw nobody and say why.
#include "casi.h"
#include "programma.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The run stops after `prompt` prompts, ends the open line, so that on a
// terminal the reason starts a line of its own, and says why.
void controllaLetturaFallita(const Terminato& esito, int prompt, const std::string& motivo) {
    ASSERT_FALSE(esito.scaduto);
    EXPECT_EQ(esito.segnale, 0);
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.uscita, prompts(prompt) + programma().fineRiga);
    EXPECT_TRUE(laRigaDiErrore(esito.errori, "sorteggio: impossibile leggere l'elenco: " + motivo));
}

struct IngressoGuasto {
    const char* nome;
    Collegamenti collegamenti;
    std::string motivo;
    // What Windows' C runtime says instead.
    std::string motivoMsvcrt;
};

void PrintTo(const IngressoGuasto& caso, std::ostream* os) {
    *os << caso.nome;
}

const std::string CARTELLA_O_NIENTE = "una cartella, o nessun file collegato";

class IngressoIlleggibile : public ::testing::TestWithParam<IngressoGuasto> {};

// Reading a directory, a closed descriptor, or one that takes no read fails,
// on Linux and under wine alike: none is an empty list. Windows' C runtime
// gives the same reason for all three; Linux gives its own for each, in the
// C library's words where the program has none.
TEST_P(IngressoIlleggibile, EsceConErroreSenzaEstrarre) {
    const IngressoGuasto& caso = GetParam();
    controllaLetturaFallita(esegui(comandoCon(), "", caso.collegamenti), 1,
                            programma().runtimeMsvcrt ? caso.motivoMsvcrt : caso.motivo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, IngressoIlleggibile,
    ::testing::Values(IngressoGuasto{"cartella", con(&Collegamenti::fileIngresso, "/"),
                                     "una cartella, non un file", CARTELLA_O_NIENTE},
                      IngressoGuasto{"chiuso", con(&Collegamenti::ingressoChiuso),
                                     "nessun file o terminale collegato", CARTELLA_O_NIENTE},
                      IngressoGuasto{"epoll", con(&Collegamenti::ingressoEpoll),
                                     std::strerror(EINVAL), CARTELLA_O_NIENTE}),
    NomeDelCaso());

// A list saved as UTF-16 would give surnames of NUL bytes and a STOP that no
// reading can see.
TEST(FileUtf16, EsceConErroreSenzaEstrarre) {
    const std::string motivo = "salvato come UTF-16 (\"Unicode\"): salvatelo di nuovo come UTF-8";
    for (const std::string& ingresso :
         {"\xFF\xFER\0o\0s\0s\0i\0\r\0\n\0S\0T\0O\0P\0\r\0\n\0"s, "\xFE\xFF\0R\0o"s, "\xFF\xFE"s}) {
        SCOPED_TRACE(::testing::PrintToString(ingresso));
        controllaLetturaFallita(esegui(comandoCon(), ingresso), 1, motivo);
    }
}

TEST(Terminale, UnElencoScrittoAllaTastiera) {
    const std::time_t prima = std::time(nullptr);
    Processo processo(comandoCon(), con(&Collegamenti::terminale));
    ASSERT_EQ(processo.attendiUscita(PROMPT.size(), PAZIENZA), PROMPT);
    processo.scrivi("Rossi Bianchi\rSTOP\r");
    // The terminal stays open until the program has ended by itself.
    EXPECT_FALSE(processo.inCorsoDopo(PAZIENZA));
    const Terminato esito = processo.termina(PAZIENZA);
    const std::time_t dopo = std::time(nullptr);

    EXPECT_TRUE(riuscita(esito, 3, {"Rossi", "Bianchi"}, prima, dopo));
}

TEST(Terminale, ChiusoAMetaElenco) {
    Processo processo(comandoCon(), con(&Collegamenti::terminale));
    processo.scrivi("Rossi\r");
    ASSERT_EQ(processo.attendiUscita(2 * PROMPT.size(), PAZIENZA), prompts(2));
    // A terminal that hangs up before the read begins gives that read an end
    // of input, as Linux does; the case here is the program left waiting.
    ASSERT_TRUE(processo.attendiCheAspetti(PAZIENZA));
    processo.chiudiIngresso();
    controllaLetturaFallita(processo.termina(PAZIENZA), 2,
                            "errore del dispositivo (terminale chiuso o disco guasto)");
}

// A surname longer than the memory the program may have cannot be stored.
TEST(MemoriaLimitata, UnCognomeCheNonEntra) {
    std::vector<std::string> comando = {"prlimit", "--as=" + std::to_string(64 << 20), "--"};
    const std::vector<std::string> sorteggio = comandoCon();
    comando.insert(comando.end(), sorteggio.begin(), sorteggio.end());

    controllaLetturaFallita(esegui(comando, std::string(std::size_t{128} << 20, 'x')), 1,
                            "memoria insufficiente");
}

} // namespace

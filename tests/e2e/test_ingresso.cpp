// Standard input that fails rather than ends: the list read so far is not the
// class, so the run must stop with status 1, draw nobody and say why.
#include "casi.h"
#include "programma.h"

#include <ctime>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

void controllaLetturaFallita(const Esito& esito, int prompt, const std::string& motivo) {
    ASSERT_FALSE(esito.scaduto);
    EXPECT_EQ(esito.segnale, 0);
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.uscita, prompts(prompt));
    EXPECT_TRUE(
        laRigaDiErrore(esito.errori, "sorteggio: impossibile leggere l'input standard: " + motivo));
}

struct IngressoGuasto {
    const char* nome;
    Collegamenti collegamenti;
    const char* motivo;
};

void PrintTo(const IngressoGuasto& caso, std::ostream* os) {
    *os << caso.nome;
}

Collegamenti daFile(const std::string& percorso) {
    Collegamenti c;
    c.fileIngresso = percorso;
    return c;
}

Collegamenti chiuso() {
    Collegamenti c;
    c.ingressoChiuso = true;
    return c;
}

class IngressoIlleggibile : public ::testing::TestWithParam<IngressoGuasto> {};

// Reading a directory and reading a closed descriptor both fail, on Linux and
// under wine alike: neither is an empty list. Windows' C runtime gives the
// same reason for both.
TEST_P(IngressoIlleggibile, EsceConErroreSenzaEstrarre) {
    const std::string motivo =
        programma().runtimeMsvcrt ? "una cartella, o nessun file collegato" : GetParam().motivo;
    controllaLetturaFallita(esegui(comandoCon(), "", GetParam().collegamenti), 1, motivo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, IngressoIlleggibile,
    ::testing::Values(IngressoGuasto{"cartella", daFile("/"), "una cartella, non un file"},
                      IngressoGuasto{"chiuso", chiuso(), "nessun file o terminale collegato"}),
    NomeDelCaso());

Collegamenti terminale() {
    Collegamenti c;
    c.terminale = true;
    return c;
}

TEST(Terminale, UnElencoScrittoAllaTastiera) {
    const std::time_t prima = std::time(nullptr);
    Processo processo(comandoCon(), terminale());
    ASSERT_EQ(processo.attendiUscita(PROMPT.size(), PAZIENZA), PROMPT);
    processo.scrivi("Rossi Bianchi\rSTOP\r");
    // The terminal stays open until the program has ended by itself.
    EXPECT_FALSE(processo.inCorsoDopo(PAZIENZA));
    const Esito esito = processo.termina(PAZIENZA);
    const std::time_t dopo = std::time(nullptr);

    EXPECT_TRUE(riuscita(esito, 3, {"Rossi", "Bianchi"}, prima, dopo));
}

TEST(Terminale, ChiusoAMetaElenco) {
    Processo processo(comandoCon(), terminale());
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

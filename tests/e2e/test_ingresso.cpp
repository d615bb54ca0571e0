// Standard input that fails rather than ends: the list read so far is not the
// class, so the run must stop with an error and draw nobody.
#include "casi.h"
#include "programma.h"

#include <ctime>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string ERRORE_DI_LETTURA = "sorteggio: impossibile leggere l'input standard";

void controllaLetturaFallita(const Esito& esito, int prompt) {
    ASSERT_FALSE(esito.scaduto);
    EXPECT_EQ(esito.segnale, 0);
    EXPECT_NE(esito.stato, 0);
    EXPECT_EQ(esito.uscita, prompts(prompt));
    EXPECT_TRUE(unaRigaDiErrore(esito.errori, ERRORE_DI_LETTURA));
}

struct IngressoGuasto {
    const char* nome;
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    Collegamenti collegamenti;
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

// On Linux and under wine alike, reading a directory and reading a closed
// descriptor both fail: neither is an empty list.
TEST_P(IngressoIlleggibile, EsceConErroreSenzaEstrarre) {
    controllaLetturaFallita(esegui(comandoCon(), "", GetParam().collegamenti), 1);
}

INSTANTIATE_TEST_SUITE_P(Casi, IngressoIlleggibile,
                         ::testing::Values(IngressoGuasto{"cartella", daFile("/")},
                                           IngressoGuasto{"chiuso", chiuso()}),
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
    controllaLetturaFallita(processo.termina(PAZIENZA), 2);
}

// A surname longer than the memory the program may have cannot be stored.
TEST(MemoriaLimitata, UnCognomeCheNonEntra) {
    std::vector<std::string> comando = {"prlimit", "--as=" + std::to_string(64 << 20), "--"};
    const std::vector<std::string> sorteggio = comandoCon();
    comando.insert(comando.end(), sorteggio.begin(), sorteggio.end());

    controllaLetturaFallita(esegui(comando, std::string(std::size_t{128} << 20, 'x')), 1);
}

} // namespace

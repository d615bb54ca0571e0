#include "alunni.h"
#include "casi.h"
#include "flussi.h"

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

constexpr std::int32_t SLOT_DEL_SORTEGGIO = 10;

// Each slot holds a different surname, so a printed line names the slot
// that was drawn.
class Sorteggio : public FlussiStandard {
  protected:
    void SetUp() override {
        FlussiStandard::SetUp();
        for (std::int32_t k = 0; k < SLOT_DEL_SORTEGGIO; ++k) {
            registro[k].cognome = "Alunno" + std::to_string(k);
            registro[k].num_registro = k + 1;
        }
    }

    tipo_alunno registro[SLOT_DEL_SORTEGGIO];
};

// What the draw must print for `seme`: one rand() per draw, slot = value
// modulo the count.
std::string atteso(const tipo_alunno* v, unsigned seme, std::int32_t max_ele, std::int32_t quanti) {
    std::srand(seme);
    std::string righe;
    for (std::int32_t i = 0; i < quanti; ++i) {
        righe += v[std::rand() % max_ele].cognome + "\n";
    }
    return righe;
}

// The value the generator yields after `scartati` values from `seme`.
int valoreDopo(unsigned seme, std::int32_t scartati) {
    std::srand(seme);
    for (std::int32_t i = 0; i < scartati; ++i) {
        std::rand();
    }
    return std::rand();
}

struct Dimensioni {
    std::int32_t max_ele;
    std::int32_t quanti;
};

void PrintTo(const Dimensioni& caso, std::ostream* os) {
    *os << caso.max_ele << " alunni, " << caso.quanti << " estrazioni";
}

class SorteggioDimensioni : public Sorteggio, public ::testing::WithParamInterface<Dimensioni> {};

TEST_P(SorteggioDimensioni, StampaLoSlotDelRestoEUsaUnRandPerEstrazione) {
    const auto [max_ele, quanti] = GetParam();
    // Marks slots past the count: the draw must never reach them.
    for (std::int32_t k = max_ele; k < SLOT_DEL_SORTEGGIO; ++k) {
        registro[k].cognome = "STOP";
    }
    for (unsigned seme = 0; seme < 300; ++seme) {
        SCOPED_TRACE("seme " + std::to_string(seme));
        const std::string righe = atteso(registro, seme, max_ele, quanti);
        const std::size_t prima = scritto().size();

        std::srand(seme);
        sorteggio(registro, max_ele, quanti);
        const int successivo = std::rand();

        ASSERT_EQ(scritto().substr(prima), righe);
        ASSERT_EQ(successivo, valoreDopo(seme, quanti));
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, SorteggioDimensioni,
                         ::testing::Values(Dimensioni{1, 2}, Dimensioni{2, 2}, Dimensioni{3, 2},
                                           Dimensioni{7, 2}, Dimensioni{10, 2}, Dimensioni{10, 1},
                                           Dimensioni{10, 5}),
                         [](const ::testing::TestParamInfo<Dimensioni>& dati) {
                             return std::to_string(dati.param.max_ele) + "_alunni_" +
                                    std::to_string(dati.param.quanti) + "_estrazioni";
                         });

struct SenzaEstrazioni {
    const char* nome;
    std::int32_t max_ele;
    std::int32_t quanti;
};

void PrintTo(const SenzaEstrazioni& caso, std::ostream* os) {
    *os << caso.nome;
}

class SorteggioVuoto : public Sorteggio, public ::testing::WithParamInterface<SenzaEstrazioni> {};

TEST_P(SorteggioVuoto, NonScriveNullaENonAvanzaIlGeneratore) {
    const SenzaEstrazioni& caso = GetParam();
    std::srand(42);

    sorteggio(registro, caso.max_ele, caso.quanti);

    const int successivo = std::rand();

    EXPECT_EQ(successivo, valoreDopo(42, 0));
    EXPECT_EQ(scritto(), "");
}

INSTANTIATE_TEST_SUITE_P(Casi, SorteggioVuoto,
                         ::testing::Values(SenzaEstrazioni{"nessun_alunno", 0, 2},
                                           SenzaEstrazioni{"conteggio_negativo", -1, 2},
                                           SenzaEstrazioni{"zero_estrazioni", 10, 0},
                                           SenzaEstrazioni{"estrazioni_negative", 10, -4}),
                         NomeDelCaso());

TEST_F(Sorteggio, SvuotaLUscitaDopoOgniRiga) {
    std::srand(7);
    sorteggio(registro, 1, 3);

    EXPECT_EQ(scritto(), "Alunno0\nAlunno0\nAlunno0\n");
    EXPECT_EQ(svuotamenti(), (std::vector<std::size_t>{8, 16, 24}));
}

TEST_F(Sorteggio, StampaIlCognomeComeEStato) {
    const std::vector<std::string> cognomi = {"", "N\0l\xe0\xff"s, "D'Amico-Nicol\xc3\xb2",
                                              "rOSSI"};
    for (const std::string& cognome : cognomi) {
        registro[0].cognome = cognome;
        const std::size_t prima = scritto().size();
        sorteggio(registro, 1, 1);
        EXPECT_EQ(scritto().substr(prima), cognome + "\n");
    }
}

} // namespace

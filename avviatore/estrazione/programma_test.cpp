// What the program is given, in a fresh order, and what its output means.
#include "casi.h"
#include "programma.h"
#include "regole.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

TEST(Estrazione, IlProgrammaLeggeINumeriDiRegistro) {
    EXPECT_EQ(ingressoDelProgramma({7, 2, 12}), "7\n2\n12\nSTOP\n");
    EXPECT_EQ(ingressoDelProgramma({}), "STOP\n");
}

// A source that gives these numbers, then none.
std::function<std::optional<std::uint64_t>()> sorgente(std::vector<std::uint64_t> numeri) {
    return [numeri = std::move(numeri), k = std::size_t{0}]() mutable {
        return k < numeri.size() ? std::optional<std::uint64_t>(numeri[k++]) : std::nullopt;
    };
}

TEST(Estrazione, UnOrdineNuovo) {
    // Fisher and Yates, from the last place: 6 % 4 swaps the fourth with
    // the third, 7 % 3 the third with the second, 1 % 2 the second with
    // itself.
    EXPECT_EQ(mescolati({1, 2, 3, 4}, sorgente({6, 7, 1})), (std::vector<std::size_t>{1, 4, 2, 3}));
    // A number past the last multiple of the count is drawn again, the
    // first of them too; the one before it is taken.
    EXPECT_EQ(mescolati({1, 2, 3, 4}, sorgente({UINT64_MAX, 6, 7, 1})),
              (std::vector<std::size_t>{1, 4, 2, 3}));
    EXPECT_EQ(mescolati({1, 2, 3, 4}, sorgente({UINT64_MAX - 3, 6, 7, 1})),
              (std::vector<std::size_t>{1, 4, 2, 3}));
    EXPECT_EQ(mescolati({1, 2, 3, 4}, sorgente({UINT64_MAX - 4, 7, 1})),
              (std::vector<std::size_t>{1, 3, 2, 4}));
    // With no randomness to be had, the order stays as it was.
    EXPECT_EQ(mescolati({1, 2, 3, 4}, sorgente({6})), (std::vector<std::size_t>{1, 2, 3, 4}));
    EXPECT_EQ(mescolati({5}, sorgente({})), (std::vector<std::size_t>{5}));
    // Each of the six orders of three comes of exactly one pair of numbers:
    // alike numbers give alike orders.
    std::vector<std::vector<std::size_t>> ordini;
    for (std::uint64_t a = 0; a < 3; ++a) {
        for (std::uint64_t b = 0; b < 2; ++b) {
            ordini.push_back(mescolati({1, 2, 3}, sorgente({a, b})));
        }
    }
    std::sort(ordini.begin(), ordini.end());
    EXPECT_EQ(std::unique(ordini.begin(), ordini.end()), ordini.end());
}

// Ten of fourteen chosen at random: over many sources each pupil is among
// them as often as any other, within chance's bounds; with no randomness,
// nobody is chosen.
TEST(SceltiACaso, OgnunoComeGliAltri) {
    std::vector<std::size_t> quattordici(14);
    std::iota(quattordici.begin(), quattordici.end(), std::size_t{1});
    constexpr std::size_t PROVE = 4000;
    std::vector<std::size_t> volte(15, 0);
    for (std::size_t seme = 0; seme < PROVE; ++seme) {
        std::mt19937_64 generatore(seme);
        const std::optional<std::vector<std::size_t>> scelti =
            sceltiACaso(quattordici, 10, [&]() { return std::optional(generatore()); });
        ASSERT_TRUE(scelti);
        ASSERT_EQ(scelti->size(), 10U);
        ASSERT_TRUE(std::is_sorted(scelti->begin(), scelti->end()));
        for (const std::size_t numero : *scelti) {
            ++volte[numero];
        }
    }
    // Each is chosen with probability 10/14; five standard deviations of
    // the binomial count bound it.
    const double atteso = PROVE * 10.0 / 14.0;
    const double scarto = std::sqrt(PROVE * (10.0 / 14.0) * (4.0 / 14.0));
    for (std::size_t numero = 1; numero <= 14; ++numero) {
        EXPECT_NEAR(static_cast<double>(volte[numero]), atteso, 5 * scarto) << numero;
    }
    EXPECT_FALSE(sceltiACaso(quattordici, 10, sorgente({1, 2})));
    EXPECT_EQ(sceltiACaso({3, 1, 2}, 10, sorgente({0, 0})), (std::vector<std::size_t>{3, 1, 2}));
}

struct Uscita {
    const char* nome;
    std::string uscita;
    std::optional<std::vector<std::size_t>> numeri;
};

void PrintTo(const Uscita& caso, std::ostream* os) {
    *os << caso.nome;
}

const std::string PROMPT{regole::PROMPT};

class Estratti : public ::testing::TestWithParam<Uscita> {};

// What the program wrote, given ten of the register numbers of a class of
// twelve, in the order it was given them.
TEST_P(Estratti, SoloINumeriDati) {
    EXPECT_EQ(estratti(GetParam().uscita, {3, 12, 1, 10, 2, 4, 5, 6, 7, 8}), GetParam().numeri);
}

const std::string DIECI_PROMPT = [] {
    std::string p;
    for (int k = 0; k < 10; ++k) {
        p += PROMPT;
    }
    return p;
}();

INSTANTIATE_TEST_SUITE_P(
    Casi, Estratti,
    ::testing::Values(
        Uscita{"due_di_dodici", DIECI_PROMPT + "2\r\n10\r\n", std::vector<std::size_t>{2, 10}},
        Uscita{"lo_stesso_due_volte", PROMPT + "1\r\n1\r\n", std::vector<std::size_t>{1, 1}},
        Uscita{"a_capo_di_linux", PROMPT + "12\n3\n", std::vector<std::size_t>{12, 3}},
        Uscita{"senza_a_capo_finale", PROMPT + "4\r\n5", std::vector<std::size_t>{4, 5}},
        Uscita{"solo_i_prompt", DIECI_PROMPT, std::nullopt}, Uscita{"niente", "", std::nullopt},
        // Only the whole prompt is the program's asking: what begins as it
        // does, and is not it, is output.
        Uscita{"quasi_il_prompt", PROMPT.substr(0, PROMPT.size() - 1) + "2\r\n10\r\n",
               std::nullopt},
        Uscita{"cognome", "Cognome\r\n2\r\n10\r\n", std::nullopt},
        // As long as the prompt, and only its first word.
        Uscita{"cognome_e_altro", "Cognome e altro come il promp" + std::string("2\r\n10\r\n"),
               std::nullopt},
        Uscita{"zero", PROMPT + "0\r\n1\r\n", std::nullopt},
        Uscita{"oltre_l_elenco", PROMPT + "13\r\n1\r\n", std::nullopt},
        Uscita{"non_dato", DIECI_PROMPT + "11\r\n1\r\n", std::nullopt},
        Uscita{"zero_davanti", PROMPT + "01\r\n1\r\n", std::nullopt},
        Uscita{"una_parola", PROMPT + "Rossi\r\n1\r\n", std::nullopt},
        Uscita{"riga_vuota", PROMPT + "\r\n1\r\n", std::nullopt},
        Uscita{"spazio_dopo", PROMPT + "1 \r\n1\r\n", std::nullopt},
        Uscita{"enorme", PROMPT + "99999999999999999999999999\r\n", std::nullopt},
        // As many numbers as it makes draws, no fewer and no more.
        Uscita{"uno_solo", PROMPT + "1\r\n", std::nullopt},
        Uscita{"tre", PROMPT + "1\r\n2\r\n3\r\n", std::nullopt}),
    NomeDelCaso());

} // namespace

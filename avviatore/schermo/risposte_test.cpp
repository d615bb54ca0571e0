// What the teacher types in answer: a class of the menu, and register
// numbers.
#include "casi.h"
#include "risposte.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// One line typed at the menu and the answer expected of it. An empty numero means the line must be
// refused, which is not the same as 0, a valid choice.
struct Scelta {
    const char* nome;
    std::wstring riga;
    std::optional<std::size_t> numero;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Scelta; without it a failing case would be printed as raw bytes.
void PrintTo(const Scelta& caso, std::ostream* os) {
    *os << caso.nome;
}

class SceltaDelMenu : public ::testing::TestWithParam<Scelta> {};

// With three classes in the menu, 0 to 3 are accepted and 4 is the first number past the end.
TEST_P(SceltaDelMenu, UnNumeroDaZeroAlNumeroDelleClassi) {
    EXPECT_EQ(scelta(GetParam().riga, 3), GetParam().numero);
}

// Blanks around the number, the line end and leading zeros do not matter, while a letter, a sign
// or a second number spoils the whole line. GoogleTest accepts only letters, digits and
// underscores in the names of parameterised cases, and no name twice in a suite.
INSTANTIATE_TEST_SUITE_P(
    Casi, SceltaDelMenu,
    ::testing::Values(
        Scelta{"uno", L"1\r\n", 1}, Scelta{"tra_spazi", L"  2 \t\r\n", 2},
        Scelta{"zero", L"0\r\n", 0}, Scelta{"l_ultima", L"3\r\n", 3},
        Scelta{"zeri_davanti", L"03\r\n", 3}, Scelta{"oltre_l_ultima", L"4\r\n", std::nullopt},
        Scelta{"riga_vuota", L"\r\n", std::nullopt}, Scelta{"niente", L"", std::nullopt},
        Scelta{"lettera", L"x\r\n", std::nullopt},
        Scelta{"numero_e_lettera", L"1x\r\n", std::nullopt},
        Scelta{"due_numeri", L"1 2\r\n", std::nullopt}, Scelta{"negativo", L"-1\r\n", std::nullopt},
        Scelta{"ctrl_z", L"\x1a\r\n", std::nullopt},
        // 2^32 + 1: a 32-bit count that wrapped would take it for 1.
        Scelta{"trabocca_32_bit", L"4294967297\r\n", std::nullopt},
        Scelta{"enorme", L"99999999999999999999999999\r\n", std::nullopt}),
    NomeDelCaso());

// The last three fields are what Risposta must hold after reading riga, in the same order as its
// own.
struct CasoRisposta {
    const char* nome;
    std::wstring riga;
    std::vector<std::size_t> numeri;
    std::optional<std::wstring> nonNumero;
    std::optional<std::size_t> fuori;
};

void PrintTo(const CasoRisposta& caso, std::ostream* os) {
    *os << caso.nome;
}

class NumeriScritti : public ::testing::TestWithParam<CasoRisposta> {};

// A class whose register numbers have gaps, as a register's own may.
TEST_P(NumeriScritti, DiUnaClasse) {
    const CasoRisposta& caso = GetParam();
    // The gaps are 6, 9 to 11 and 16 to 19, and 20 is the highest number; the cases on ranges
    // depend on these.
    const Risposta risposta = numeriScritti(caso.riga, {1, 2, 3, 4, 5, 7, 8, 12, 13, 14, 15, 20});
    // The three parts are checked separately because a mistake does not discard the good numbers:
    // "15-30" must give 15 and 20 and also report 30.
    EXPECT_EQ(risposta.numeri, caso.numeri);
    EXPECT_EQ(risposta.nonNumero, caso.nonNumero);
    EXPECT_EQ(risposta.fuori, caso.fuori);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, NumeriScritti,
    ::testing::Values(
        CasoRisposta{"niente", L"", {}, std::nullopt, std::nullopt},
        CasoRisposta{"solo_spazi", L"  \t ", {}, std::nullopt, std::nullopt},
        CasoRisposta{
            "numeri_e_intervalli", L"3 7 12-14", {3, 7, 12, 13, 14}, std::nullopt, std::nullopt},
        CasoRisposta{
            "virgole_e_punti_e_virgola", L"3,7;12", {3, 7, 12}, std::nullopt, std::nullopt},
        CasoRisposta{"intervallo_con_spazi", L"12 - 14", {12, 13, 14}, std::nullopt, std::nullopt},
        CasoRisposta{"intervallo_al_contrario", L"14-12", {12, 13, 14}, std::nullopt, std::nullopt},
        // Between its ends, a range takes the numbers the class has.
        CasoRisposta{"intervallo_sopra_un_salto", L"5-8", {5, 7, 8}, std::nullopt, std::nullopt},
        CasoRisposta{"ripetuti", L"3 3 2-3", {2, 3}, std::nullopt, std::nullopt},
        CasoRisposta{"fuori_dalla_classe", L"3 6", {3}, std::nullopt, 6},
        CasoRisposta{"estremo_fuori", L"15-30", {15, 20}, std::nullopt, 30},
        // An end in a gap of the register is no mistake, but a range in a
        // gap names nobody.
        CasoRisposta{
            "estremo_in_un_salto", L"1-10", {1, 2, 3, 4, 5, 7, 8}, std::nullopt, std::nullopt},
        CasoRisposta{"intervallo_in_un_salto", L"9-11", {}, std::nullopt, 9},
        CasoRisposta{"zero", L"0", {}, std::nullopt, 0},
        CasoRisposta{"parola", L"3 Bianchi", {3}, L"Bianchi", std::nullopt},
        CasoRisposta{"negativo", L"-2", {}, L"-2", std::nullopt},
        CasoRisposta{"intervallo_aperto", L"3-", {}, L"3-", std::nullopt},
        CasoRisposta{"enorme", L"99999999999999999999", {}, L"99999999999999999999", std::nullopt}),
    NomeDelCaso());

// Runs as NumeriScritti, apart from the parameterised cases, which run as Casi/NumeriScritti.
TEST(NumeriScritti, Intervalli) {
    EXPECT_EQ(intervalli({}), L"");
    EXPECT_EQ(intervalli({7}), L"7");
    // The input is out of order on purpose. 17 is missing, so 18 stays out of the range 14-16.
    EXPECT_EQ(intervalli({14, 1, 2, 3, 12, 4, 5, 15, 16, 18}), L"1-5, 12, 14-16, 18");
    // A run of two stays two numbers; only three or more in a row become a range.
    EXPECT_EQ(intervalli({1, 2, 4, 5, 7}), L"1, 2, 4, 5, 7");
}

} // namespace

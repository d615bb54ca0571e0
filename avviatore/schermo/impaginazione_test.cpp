// Text laid out in the window's width.
#include "casi.h"
#include "impaginazione.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct Impaginazione {
    const char* nome;
    std::wstring testo;
    std::wstring atteso;
};

void PrintTo(const Impaginazione& caso, std::ostream* os) {
    *os << caso.nome;
}

class ACapo : public ::testing::TestWithParam<Impaginazione> {};

TEST_P(ACapo, RigheDiDieciColonneAlPiu) {
    EXPECT_EQ(aCapo(GetParam().testo, 10), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ACapo,
    ::testing::Values(
        Impaginazione{"corta", L"uno due", L"uno due"},
        Impaginazione{"esatta", L"uno due tr", L"uno due tr"},
        Impaginazione{"lunga", L"uno due tre quattro", L"uno due\ntre\nquattro"},
        Impaginazione{"a_capo_tenuti", L"uno\n\ndue tre quattro", L"uno\n\ndue tre\nquattro"},
        Impaginazione{"rientro_tenuto", L"  Rossi\n  Bianchi", L"  Rossi\n  Bianchi"},
        Impaginazione{"spazio_finale_tenuto", L"Scrivete: ", L"Scrivete: "},
        Impaginazione{"accenti", L"è già più là", L"è già più\nlà"},
        // A word wider than a line stays where it is, for the window to
        // break: moved on, it would leave a line of blanks, or a number
        // without its name.
        Impaginazione{"parola_oltre_la_riga", L"a lunghissima b", L"a lunghissima\nb"},
        Impaginazione{"estratto_oltre_la_riga", L"Estratti:\n   1  Lunghissimoo",
                      L"Estratti:\n   1  Lunghissimoo"},
        Impaginazione{"rientro_poi_parola", L"    abcdefgh", L"    abcdefgh"}),
    NomeDelCaso());

TEST(Testo, InColonne) {
    const std::vector<std::wstring> voci = {L"   1  Rossi", L"   2  Bianchi", L"   3  Verdi",
                                            L"   4  Neri", L"   5  Esposito"};
    // Each column as wide as its longest: three in 39, down first.
    EXPECT_EQ(inColonne(voci, 39), L"   1  Rossi     3  Verdi   5  Esposito\n"
                                   L"   2  Bianchi   4  Neri\n");
    // Two columns need the 27 characters of theirs, and one more for the
    // cursor.
    EXPECT_EQ(inColonne(voci, 27), inColonne(voci, 0));
    EXPECT_EQ(inColonne(voci, 28), L"   1  Rossi     4  Neri\n"
                                   L"   2  Bianchi   5  Esposito\n"
                                   L"   3  Verdi\n");
    EXPECT_EQ(inColonne(voci, 0),
              L"   1  Rossi\n   2  Bianchi\n   3  Verdi\n   4  Neri\n   5  Esposito\n");
    EXPECT_EQ(inColonne(voci, 10), inColonne(voci, 0));
    EXPECT_EQ(inColonne({}, 80), L"");
}

// A class of `quanti`, pupil 7 of a long name, the others all `nome`.
std::vector<std::wstring> conUnNomeLungo(std::size_t quanti, const std::wstring& nome) {
    std::vector<std::wstring> voci;
    for (std::size_t k = 1; k <= quanti; ++k) {
        voci.push_back(numerato(k, 2) + (k == 7 ? L"Scarpellini Montanari Maria Vittoria" : nome));
    }
    return voci;
}

// A class of 30 with one long name, in a terminal of 80 columns: in
// columns still, the long name shortened in its own, no line too wide.
TEST(Impaginazione, UnNomeLungoNonFaUnaColonna) {
    const std::vector<std::wstring> voci = conUnNomeLungo(30, L"Rossi Mario");
    const std::wstring testo = inColonne(voci, 80);
    std::size_t righe = 0;
    for (std::size_t inizio = 0; inizio < testo.size(); ++righe) {
        const std::size_t fine = testo.find(L'\n', inizio);
        EXPECT_LT(fine - inizio, 80U) << testo;
        inizio = fine + 1;
    }
    EXPECT_LE(righe, 8U) << testo;
    EXPECT_NE(testo.find(L"   7  Scarpel"), std::wstring::npos) << testo;
    EXPECT_NE(testo.find(L'\u2026'), std::wstring::npos) << testo;
    // Where the window holds it whole, it is whole.
    EXPECT_NE(inColonne(voci, 200).find(L"Maria Vittoria"), std::wstring::npos);
}

// A class of 24 with one long name, in 80 columns: as few columns as keep
// it within eight lines, so that the other names are whole in them.
TEST(Impaginazione, ColonneQuanteBastano) {
    const std::vector<std::wstring> voci = conUnNomeLungo(24, L"Abbate Cristina");
    const std::wstring testo = inColonne(voci, 80);
    EXPECT_EQ(std::count(testo.begin(), testo.end(), L'\n'), 8) << testo;
    std::size_t interi = 0;
    for (std::size_t k = testo.find(L"Abbate Cristina"); k != std::wstring::npos;
         k = testo.find(L"Abbate Cristina", k + 1)) {
        ++interi;
    }
    EXPECT_EQ(interi, 23U) << testo;
}

} // namespace

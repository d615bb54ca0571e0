// Unicode's canonical forms, against a selection of the Unicode Character
// Database's own test (tests/dati/normalizzazione.txt): each line's
// columns c1 to c5, with NFC(c1) = c2 = NFC(c2) = NFC(c3), NFD(c1) = c3 =
// NFD(c2) = NFD(c3), and the letters and marks of every script.
#include "normale.h"
#include "unicode.h"
#include "zip_di_prova.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A column of the test: code points in hexadecimal, between blanks.
std::wstring colonna(const std::string& testo) {
    std::u32string codici;
    std::istringstream numeri(testo);
    for (std::string numero; numeri >> numero;) {
        codici += static_cast<char32_t>(std::stoul(numero, nullptr, 16));
    }
    return testoDi(codici);
}

TEST(Normale, LaProvaDiUnicode) {
    std::istringstream prova(datoDiProva("normalizzazione.txt"));
    std::size_t righe = 0;
    for (std::string riga; std::getline(prova, riga);) {
        if (riga.empty() || riga[0] == '#' || riga[0] == '@') {
            continue;
        }
        std::vector<std::wstring> c;
        std::istringstream campi(riga);
        for (std::string campo; std::getline(campi, campo, ';') && c.size() < 5;) {
            c.push_back(colonna(campo));
        }
        ASSERT_EQ(c.size(), 5U) << riga;
        EXPECT_EQ(inNfc(c[0]), c[1]) << riga;
        EXPECT_EQ(inNfc(c[2]), c[1]) << riga;
        EXPECT_EQ(inNfd(c[0]), c[2]) << riga;
        EXPECT_EQ(inNfd(c[1]), c[2]) << riga;
        EXPECT_EQ(inNfc(c[3]), c[3]) << riga;
        ++righe;
    }
    EXPECT_GT(righe, 1000U);
}

TEST(Normale, LettereDiOgniScrittura) {
    for (const char32_t c : {U'a', U'\u00E8', U'\u0141', U'\u03A9', U'\u0416', U'\u05D3', U'\u0645',
                             U'\u0905', U'\u738B', U'\uAC00', U'\U00020000'}) {
        EXPECT_TRUE(letteraUnicode(c)) << static_cast<unsigned long>(c);
    }
    // Accents, vowel signs, a virama: marks that join a letter.
    for (const char32_t c : {U'\u0301', U'\u093F', U'\u094D', U'\u0D4D'}) {
        EXPECT_TRUE(segnoUnicode(c)) << static_cast<unsigned long>(c);
        EXPECT_FALSE(letteraUnicode(c)) << static_cast<unsigned long>(c);
    }
    for (const char32_t c : {U'1', U' ', U'-', U'@', U'\u200D', U'\U0001F642', U'\u2013'}) {
        EXPECT_FALSE(letteraUnicode(c) || segnoUnicode(c)) << static_cast<unsigned long>(c);
    }
}

} // namespace

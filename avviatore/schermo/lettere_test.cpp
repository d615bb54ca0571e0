// The block letters: every letter of the table as high as the others, each
// as wide as it is drawn; lines that fit the window, broken between words
// or, where a word alone does not fit, inside it.
#include "lettere.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

bool diBlocchi(const std::wstring& riga) {
    return riga.find_first_not_of(L" \u2588\u2580\u2584") == std::wstring::npos;
}

std::size_t larghezza(const std::vector<std::wstring>& righe) {
    std::size_t massima = 0;
    for (const std::wstring& riga : righe) {
        massima = std::max(massima, riga.size());
    }
    return massima;
}

TEST(Lettere, OgniFormaDellaTabella) {
    for (const wchar_t c : conUnaFormaGrande()) {
        const std::vector<std::wstring> forma = inLettere(std::wstring(1, c));
        ASSERT_EQ(forma.size(), RIGHE_DELLE_LETTERE) << static_cast<int>(c);
        for (const std::wstring& riga : forma) {
            // As wide on each row, a blank column after it; block characters
            // alone.
            EXPECT_EQ(riga.size(), forma.front().size()) << static_cast<int>(c);
            EXPECT_EQ(riga.back(), L' ') << static_cast<int>(c);
            EXPECT_TRUE(diBlocchi(riga)) << static_cast<int>(c);
        }
    }
    // The widths the drawings have: M and W are the widest, I and 1 narrow.
    EXPECT_EQ(inLettere(L"A").front().size(), 5U);
    EXPECT_EQ(inLettere(L"M").front().size(), 6U);
    EXPECT_EQ(inLettere(L"I").front().size(), 4U);
    EXPECT_EQ(inLettere(L"'").front().size(), 2U);
    EXPECT_EQ(inLettere(L" ").front().size(), 3U);
}

TEST(Lettere, MaiuscoleEAccenti) {
    EXPECT_EQ(inLettere(L"a"), inLettere(L"A"));
    EXPECT_EQ(inLettere(L"à"), inLettere(L"À"));
    // The accent above the letter, in the row a letter without one leaves
    // empty; the letter's body the same.
    const std::vector<std::wstring> a = inLettere(L"A");
    const std::vector<std::wstring> grave = inLettere(L"à");
    EXPECT_EQ(a.front(), L"     ");
    EXPECT_NE(grave.front(), a.front());
    EXPECT_NE(inLettere(L"á").front(), grave.front());
    EXPECT_EQ(std::vector<std::wstring>(grave.begin() + 1, grave.end()),
              std::vector<std::wstring>(a.begin() + 1, a.end()));
    for (const wchar_t c : std::wstring(L"èéìòùÈÉÌÒÙäöüñšč")) {
        EXPECT_NE(inLettere(std::wstring(1, c)).front().find_first_not_of(L' '), std::wstring::npos)
            << static_cast<int>(c);
    }
}

// The letters of the names of pupils born abroad, each in block letters,
// each unlike its base letter and unlike the others of that base: the
// comma below of Romanian, Polish's and Croatian's barred letters,
// Turkish, Hungarian, Vietnamese with two marks.
TEST(Lettere, NomiNatiAltrove) {
    // A comma below and a cedilla, the same letter as two orthographies
    // write it, may be drawn alike.
    const std::vector<std::wstring> gruppi = {
        L"SȘŠŚ", L"SŞ",     L"TȚŤ",      L"TŢ",      L"AĂÂÁÀÃÄÅĄ", L"LŁĹĽ", L"DĐĎ",
        L"GĞĢ",  L"IİÍÌÎÏ", L"OŐÓÖƠỐỒỘ", L"UŰÚÜƯỨỰ", L"EỄỆẾÉĚĘ",   L"ZŻŹŽ"};
    for (const std::wstring& gruppo : gruppi) {
        for (std::size_t k = 0; k < gruppo.size(); ++k) {
            const std::vector<std::wstring> forma = inLettere(gruppo.substr(k, 1));
            for (const std::wstring& riga : forma) {
                EXPECT_TRUE(diBlocchi(riga)) << static_cast<int>(gruppo[k]);
            }
            for (std::size_t j = 0; j < k; ++j) {
                EXPECT_NE(forma, inLettere(gruppo.substr(j, 1)))
                    << static_cast<int>(gruppo[k]) << " drawn as " << static_cast<int>(gruppo[j]);
            }
        }
    }
    // Small letters as their capitals; a dotless i as I.
    EXPECT_EQ(inLettere(L"ș"), inLettere(L"Ș"));
    EXPECT_EQ(inLettere(L"ł"), inLettere(L"Ł"));
    EXPECT_EQ(inLettere(L"ı"), inLettere(L"I"));
    EXPECT_EQ(inLettere(L"ĳ").front().size(),
              inLettere(L"I").front().size() + inLettere(L"J").front().size());
}

// A name written with its accents as marks of their own, as macOS saves
// it, is drawn as the same name in one form: the mark over its letter.
TEST(Lettere, MarchiDopoLaLettera) {
    EXPECT_EQ(*inGrande(L"", L"PE\u0301REZ", 119), *inGrande(L"", L"PÉREZ", 119));
    EXPECT_EQ(*inGrande(L"", L"N\u0303", 119), *inGrande(L"", L"Ñ", 119));
    // A mark no letter has precomposed still sits over its letter.
    const std::vector<std::wstring> x = *inGrande(L"", L"X", 119);
    const std::vector<std::wstring> marcata = *inGrande(L"", L"X\u0308", 119);
    EXPECT_EQ(std::vector<std::wstring>(marcata.begin() + 1, marcata.end()),
              std::vector<std::wstring>(x.begin() + 1, x.end()));
    EXPECT_NE(marcata.front(), x.front());
}

// The cedilla, the sharp s and the apostrophes names are written with.
TEST(Lettere, AltriSegniDeiNomi) {
    EXPECT_EQ(inLettere(L"ç"), inLettere(L"Ç"));
    EXPECT_NE(inLettere(L"Ç"), inLettere(L"C"));
    EXPECT_EQ(inLettere(L"\u1E9E"), inLettere(L"ß"));
    for (const wchar_t c : std::wstring(L"\u2019\u2018\u02BC`\u00B4")) {
        EXPECT_EQ(inLettere(std::wstring(1, c)), inLettere(L"'")) << static_cast<int>(c);
    }
}

// A character the table has no form for is shown as it is, on the middle
// row, not as a blank.
TEST(Lettere, SenzaFormaGrande) {
    for (const wchar_t c : std::wstring(L"ΩП中")) {
        const std::vector<std::wstring> forma = inLettere(std::wstring(1, c));
        ASSERT_EQ(forma.size(), RIGHE_DELLE_LETTERE);
        EXPECT_EQ(forma[RIGHE_DELLE_LETTERE / 2], std::wstring(1, c) + L" ") << c;
        EXPECT_EQ(forma.front(), L"  ");
    }
}

TEST(Lettere, InGrandeNellaFinestra) {
    // Two letters and the blank between them, from the first column.
    const std::vector<std::wstring> ab = *inGrande(L"", L"AB", 19);
    ASSERT_EQ(ab.size(), RIGHE_DELLE_LETTERE);
    EXPECT_EQ(ab[1], L"\u2584\u2580\u2580\u2584 \u2588\u2580\u2580\u2584");
    // Broken between words where a line would not fit: each line six rows,
    // none wider than the window.
    const std::wstring nome = L"MASTRANDREA DELL'ACQUA GIAN PAOLO";
    for (const std::size_t colonne : {std::size_t{79}, std::size_t{119}, std::size_t{149}}) {
        const std::optional<std::vector<std::wstring>> righe = inGrande(L"12", nome, colonne);
        ASSERT_TRUE(righe) << colonne;
        EXPECT_LE(larghezza(*righe), colonne);
        EXPECT_EQ(righe->size() % RIGHE_DELLE_LETTERE, 0U);
    }
    // A name of 30 characters, its number before it, in two lines of a
    // window of 120 columns.
    const std::vector<std::wstring> due = *inGrande(L"12", nome, 119);
    ASSERT_EQ(due.size(), 2 * RIGHE_DELLE_LETTERE);
    // The number on the first line alone, the second line under the name.
    const auto inizio = [](const std::wstring& riga) { return riga.find_first_not_of(L' '); };
    EXPECT_GT(inizio(due[RIGHE_DELLE_LETTERE + 1]), inizio(due[1]));
    // The second line begins where the name does on the first: past the
    // number and a blank.
    EXPECT_EQ(inizio(due[RIGHE_DELLE_LETTERE + 1]),
              inLettere(L"1")[1].size() + inLettere(L"2")[1].size() + inLettere(L" ")[1].size());
    // A line whose marks would touch the line above has a blank row first.
    const std::vector<std::wstring> accenti = *inGrande(L"3", L"CANTÙ PÉREZ", 40);
    ASSERT_EQ(accenti.size(), 2 * RIGHE_DELLE_LETTERE + 1);
    EXPECT_TRUE(accenti[RIGHE_DELLE_LETTERE].empty());
    EXPECT_EQ(inGrande(L"", L"ROSSI", 119)->size(), RIGHE_DELLE_LETTERE);
    // A word longer than a line, broken inside it.
    const std::optional<std::vector<std::wstring>> lunga = inGrande(L"", L"ABCDEFGHIJ", 20);
    ASSERT_TRUE(lunga);
    EXPECT_EQ(lunga->size(), 3 * RIGHE_DELLE_LETTERE);
    EXPECT_LE(larghezza(*lunga), 20U);
    // Words that fill the line exactly are on one line.
    const std::size_t esatte = inGrande(L"", L"AB CD", 200)->at(1).size();
    EXPECT_EQ(inGrande(L"", L"AB CD", esatte)->size(), RIGHE_DELLE_LETTERE);
    // Where not even one letter fits, nothing.
    EXPECT_FALSE(inGrande(L"", L"M", 4));
    EXPECT_TRUE(inGrande(L"", L"M", 5));
}

} // namespace

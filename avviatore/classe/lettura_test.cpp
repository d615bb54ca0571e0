// A class read from a file's bytes, under the limits of a class list.
#include "lettura.h"
#include "nomi_della_classe.h"
#include "unicode.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace std::string_literals;

namespace {

// The legacy encoding of an Italian Windows.
const DecodificaAnsi ANSI = [](std::string_view byte) { return daWindows1252(byte); };

// A file's class under the limits that keep out what no class is.
TEST(Lettura, AlPiuCentoAlunniDiCentoCaratteri) {
    const auto lettura = [&](std::size_t alunni, std::size_t caratteri) {
        std::string byte;
        for (std::size_t k = 0; k < alunni; ++k) {
            byte += std::string(caratteri, 'a') + "\r\n";
        }
        return letturaDelFile(L"3B.txt", byte, ANSI);
    };
    using Tipo = ProblemaDiLettura::Tipo;
    ASSERT_EQ(rifiutoDi(lettura(100, 100)), "read");
    EXPECT_EQ(lettura(100, 100)->front().elenco.alunni.size(), 100U);
    EXPECT_EQ(lettura(101, 5).perche(),
              (ProblemaDiLettura{Tipo::troppiAlunni, Formato::testo, {}, 0, 101}));
    EXPECT_EQ(lettura(3, 101).perche(),
              (ProblemaDiLettura{Tipo::rigaLunga, Formato::testo, {}, 1, 101}));
}

TEST(Lettura, IlTestoDiUnFile) {
    // NUL that pads a file's end, and what follows DOS's end of text.
    EXPECT_EQ(testoDelFile("Rossi\r\nBianchi\r\n"s + std::string(1000, '\0'), ANSI),
              L"Rossi\r\nBianchi\r\n");
    EXPECT_EQ(testoDelFile("Rossi\r\n\x1A\x01\x02", ANSI), L"Rossi\r\n");
    EXPECT_EQ(testoDelFile("Forl\xEC\tNicol\xF2\f", ANSI), L"Forlì\tNicolò\f");
    // Controls, which a person's text has none of: C0, DEL, C1.
    for (const std::string& byte :
         {"Rossi\x0B"s, "Ros\0si"s, "Rossi\x7F"s, "Rossi\x1B[0m"s, "Rossi\xC2\x9F"s}) {
        EXPECT_EQ(testoDelFile(byte, ANSI), std::nullopt) << byte;
    }
}

TEST(Lettura, StopScritto) {
    for (const wchar_t* fine : {L"STOP", L"stop", L" Stop\t", L"sToP"}) {
        EXPECT_TRUE(fineDellElencoScritto(fine)) << fine;
    }
    for (const wchar_t* alunno : {L"STOP.", L"STOPPA", L"", L"STOP STOP", L"S TOP"}) {
        EXPECT_FALSE(fineDellElencoScritto(alunno)) << alunno;
    }
}

} // namespace

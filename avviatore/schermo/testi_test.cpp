// Sentences whose layout the whole runs do not show.
#include "testi.h"

#include <gtest/gtest.h>

namespace {

// Ten classes and more: the names stay in one column.
TEST(Classi, IlMenuAllineaINumeri) {
    std::vector<std::wstring> classi;
    for (int k = 1; k <= 10; ++k) {
        classi.push_back(std::to_wstring(k) + L"A.txt");
    }
    const std::wstring menu = testi::menu(classi, L"C:\\Scuola\\Classi");
    EXPECT_NE(menu.find(L"\n   9  9A.txt\n  10  10A.txt\n   0  scrivo gli alunni a mano\n"),
              std::wstring::npos)
        << menu;
    EXPECT_EQ(menu.rfind(L"Classi nella cartella C:\\Scuola\\Classi:\n   1  1A.txt\n", 0), 0U);
}

TEST(Estrazione, RigheConIlNumeroAllineato) {
    EXPECT_EQ(testi::estratti({{L"De Luca Giulia", 2, 0}, {L"Alunno 12", 12, 0}}, 2),
              L"   2  De Luca Giulia\n  12  Alunno 12\n");
    EXPECT_EQ(testi::estratti({{L"Rossi", 1, 0}, {L"Rossi", 1, 0}}, 1),
              L"  1  Rossi\n  1  Rossi\n");
}

} // namespace

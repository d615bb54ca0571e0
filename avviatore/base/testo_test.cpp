// The order a file manager shows names in.
#include "testo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The expected order shows the levels at work: 02B before 10C by value, éclair before Elena by
// letters, and, on the exact level alone, 2B before 02B and Elena before elena.
TEST(Testo, OrdineNaturale) {
    std::vector<std::wstring> nomi = {L"Zeta.txt",  L"Èlite.txt", L"éclair.txt", L"10C.txt",
                                      L"Elena.txt", L"alfa.txt",  L"2B.txt",     L"1A - Storia.txt",
                                      L"02B.txt",   L"elena.txt"};
    std::sort(nomi.begin(), nomi.end(), primaNellOrdineNaturale);
    EXPECT_EQ(nomi, (std::vector<std::wstring>{L"1A - Storia.txt", L"2B.txt", L"02B.txt",
                                               L"10C.txt", L"alfa.txt", L"éclair.txt", L"Elena.txt",
                                               L"elena.txt", L"Èlite.txt", L"Zeta.txt"}));
}

} // namespace

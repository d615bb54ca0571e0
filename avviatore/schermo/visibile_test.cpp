// The one way to the screen: what the console is given shows as itself.
#include "casi.h"
#include "visibile.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct Mostrato {
    const char* nome;
    std::wstring testo;
    std::wstring atteso;
};

void PrintTo(const Mostrato& caso, std::ostream* os) {
    *os << caso.nome;
}

class Visibile : public ::testing::TestWithParam<Mostrato> {};

TEST_P(Visibile, SoloQuelloCheSiVede) {
    EXPECT_EQ(visibile(GetParam().testo), GetParam().atteso);
}

const std::wstring SEGNO(1, SEGNO_INVISIBILE);

INSTANTIATE_TEST_SUITE_P(
    Casi, Visibile,
    ::testing::Values(
        Mostrato{"testo", L"Forlì Nicolò, 3B\n  1  D'Amico\n", L"Forlì Nicolò, 3B\n  1  D'Amico\n"},
        Mostrato{"tab", L"a\tb", L"a b"},
        // What drives a terminal: clear the screen, set its title, colour,
        // hide the text; C1's one-byte CSI and NEL; a carriage return.
        Mostrato{"escape", L"\x1B[2J\x1B]0;HACKED\x07",
                 SEGNO + L"[2J" + SEGNO + L"]0;HACKED" + SEGNO},
        Mostrato{"c1", L"a\u009B8mb\u0085c", L"a" + SEGNO + L"8mb" + SEGNO + L"c"},
        Mostrato{"a_capo", L"Rossi\rBianchi\x7F", L"Rossi" + SEGNO + L"Bianchi" + SEGNO},
        // What turns the text's direction, or isolates it.
        Mostrato{"bidi", L"3B\u202Etxt.exe\u2066x\u2069\u200F",
                 L"3B" + SEGNO + L"txt.exe" + SEGNO + L"x" + SEGNO + SEGNO},
        // What has no width: joiners, the word joiner, the soft hyphen, a
        // byte order mark, a line separator.
        Mostrato{"senza_larghezza", L"Bar\u200Bbi\u200Deri\u2060\u00AD\uFEFF\u2028",
                 L"Bar" + SEGNO + L"bi" + SEGNO + L"eri" + SEGNO + SEGNO + SEGNO + SEGNO},
        // A byte of a Linux name that is no UTF-8, kept as a surrogate alone,
        // and a noncharacter.
        Mostrato{"surrogato_solo", L"3B\xDC9B.txt\uFFFE", L"3B" + SEGNO + L".txt" + SEGNO}),
    NomeDelCaso());

// A character past the basic plane shows, a pair of surrogates on Windows,
// a tag of none does not.
TEST(Visibile, OltreIlPianoDiBase) {
    const std::wstring faccia = sizeof(wchar_t) == 2
                                    ? std::wstring(L"\xD83D\xDE00")
                                    : std::wstring(1, static_cast<wchar_t>(0x1F600));
    EXPECT_EQ(visibile(faccia), faccia);
    const std::wstring etichetta = sizeof(wchar_t) == 2
                                       ? std::wstring(L"\xDB40\xDC41")
                                       : std::wstring(1, static_cast<wchar_t>(0xE0041));
    EXPECT_EQ(visibile(L"a" + etichetta), L"a" + SEGNO);
}

} // namespace

// Text decoded from the encodings files and systems use, and back.
#include "casi.h"
#include "unicode.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using namespace std::string_literals;

namespace {

struct Decodifica {
    const char* nome;
    std::string byte;
    std::optional<std::wstring> testo;
};

void PrintTo(const Decodifica& caso, std::ostream* os) {
    *os << caso.nome;
}

class TestoUnicode : public ::testing::TestWithParam<Decodifica> {};

TEST_P(TestoUnicode, MarcaTolta) {
    EXPECT_EQ(testoUnicode(GetParam().byte), GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TestoUnicode,
    ::testing::Values(Decodifica{"utf8_con_marca",
                                 "\xEF\xBB\xBF"
                                 "Forl\xC3\xAC\r\n",
                                 L"Forlì\r\n"},
                      Decodifica{"utf8_senza_marca", "Nicol\xC3\xB2", L"Nicolò"},
                      Decodifica{"utf8_fuori_dal_piano_di_base", "\xF0\x9F\x98\x80", L"\U0001F600"},
                      Decodifica{"utf16le",
                                 "\xFF\xFE"
                                 "F\0o\0r\0l\0\xEC\0\r\0\n\0"s,
                                 L"Forlì\r\n"},
                      Decodifica{"utf16be", "\xFE\xFF\0N\0i\0c\0o\0l\0\xF2"s, L"Nicolò"},
                      Decodifica{"utf16_coppia", "\xFF\xFE\x3D\xD8\x00\xDE"s, L"\U0001F600"},
                      Decodifica{"utf16_surrogato_solo",
                                 "\xFF\xFE\x3D\xD8"
                                 "a\0"s,
                                 L"\uFFFDa"},
                      Decodifica{"utf16_byte_dispari",
                                 "\xFF\xFE"
                                 "a\0b"s,
                                 L"a"},
                      Decodifica{"vuoto", "", L""},
                      // As Notepad saves "ANSI": no UTF-8, so the launcher decodes it in
                      // the ANSI code page.
                      Decodifica{"ansi", "Forl\xEC", std::nullopt},
                      Decodifica{"utf8_troncato", "Forl\xC3", std::nullopt},
                      Decodifica{"utf8_troppo_lungo", "\xC0\xAF", std::nullopt},
                      Decodifica{"utf8_surrogato", "\xED\xA0\x80", std::nullopt},
                      Decodifica{"utf8_oltre_unicode", "\xF4\x90\x80\x80", std::nullopt},
                      // After the mark the file says it is UTF-8: a stray byte is shown
                      // as such.
                      Decodifica{"utf8_con_marca_e_un_byte_sbagliato",
                                 "\xEF\xBB\xBF"
                                 "Forl\xEC",
                                 L"Forl\uFFFD"},
                      // F8 to FF begin no sequence of any length.
                      Decodifica{"f8_ff_non_iniziano_niente", "\xF8\x88\x80\x80\x80", std::nullopt},
                      Decodifica{"f8_non_inizia_quattro_byte", "\xF8\x90\x80\x80", std::nullopt},
                      Decodifica{"f8_ff_dopo_la_marca",
                                 "\xEF\xBB\xBF\xF8\xFB\xFC\xFD\xFE\xFF"
                                 "A",
                                 L"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"},
                      // A high surrogate is paired only with a low one.
                      Decodifica{"utf16_due_surrogati_alti", "\xFF\xFE\x3D\xD8\x3D\xD8"s,
                                 L"\uFFFD\uFFFD"},
                      Decodifica{"utf16le_senza_marca", "F\0o\0r\0l\0\xEC\0"s, L"Forlì"},
                      Decodifica{"utf16be_senza_marca", "\0N\0i\0c\0o\0l\0\xF2"s, L"Nicolò"}),
    NomeDelCaso());

TEST(TestoUnicode, Windows1252) {
    EXPECT_EQ(daWindows1252("Forl\xEC Nicol\xF2 \x80 \x92 \x81"), L"Forlì Nicolò € \u2019 \u0081");
}

// A Linux name of bytes that are no UTF-8 reaches the system as it came.
TEST(TestoUnicode, NomiDiLinux) {
    const std::string nome = "3B \xE8 vecchio \xC3.txt";
    const std::wstring testo = daUtf8Esatto(nome);
    EXPECT_EQ(testo, L"3B \xDCE8 vecchio \xDCC3.txt");
    EXPECT_EQ(inUtf8Esatto(testo), nome);
    EXPECT_EQ(inUtf8Esatto(L"Forlì \U0001F600"), "Forl\xC3\xAC \xF0\x9F\x98\x80");
}

} // namespace

// The compound file of Office 97-2003, against files that lie about their
// sectors, chains and sizes.
#include "composto.h"
#include "nomi_dei_formati.h"
#include "zip_di_prova.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

TEST(Composto, IFlussi) {
    // A stream of the mini stream, and one of the file's own sectors.
    const std::string grande(5000, 'x');
    const std::string byte =
        compostoDi({{L"Workbook", "Rossi"}, {L"Grande", grande}, {L"Vuoto", ""}});
    const Risultato<FileComposto, ProblemaDelLibro> file = FileComposto::apri(byte);
    ASSERT_EQ(problemaDi(file), ProblemaDelLibro::nessuno);
    EXPECT_EQ(file->nomi(), (std::vector<std::wstring>{L"Workbook", L"Grande", L"Vuoto"}));
    EXPECT_EQ(*file->leggi(L"workbook", 100), "Rossi");
    EXPECT_EQ(*file->leggi(L"Grande", 10000), grande);
    EXPECT_EQ(*file->leggi(L"Vuoto", 100), "");
    EXPECT_EQ(problemaDi(file->leggi(L"Book", 100)), ProblemaDelLibro::assente);
    EXPECT_EQ(problemaDi(file->leggi(L"Grande", 4999)), ProblemaDelLibro::troppoGrande);
}

// A file that lies, read as far as it can be and no further.
TEST(Composto, CheMente) {
    const std::string buono = compostoDi({{L"Workbook", std::string(5000, 'x')}});
    const auto leggi = [](const std::string& byte) {
        const Risultato<FileComposto, ProblemaDelLibro> file = FileComposto::apri(byte);
        return file ? problemaDi(file->leggi(L"Workbook", 10000)) : file.perche();
    };
    ASSERT_EQ(leggi(buono), ProblemaDelLibro::nessuno);
    EXPECT_EQ(leggi(buono.substr(0, 511)), ProblemaDelLibro::danneggiato);
    EXPECT_EQ(leggi("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"s + std::string(600, '\0')),
              ProblemaDelLibro::danneggiato);
    // A sector size that is none.
    std::string settore = buono;
    settore[30] = 10;
    EXPECT_EQ(leggi(settore), ProblemaDelLibro::danneggiato);
    // The FAT said to be in a sector past the file's end.
    std::string fat = buono;
    fat.replace(76, 4, "\xFF\xFF\x00\x00"s);
    EXPECT_EQ(leggi(fat), ProblemaDelLibro::danneggiato);
    // A chain that comes back on itself: the stream's second sector leads
    // to itself.
    std::string anello = buono;
    const std::size_t primo = 512 + 4 * 3;
    anello.replace(primo, 4, "\x03\x00\x00\x00"s);
    EXPECT_EQ(leggi(anello), ProblemaDelLibro::danneggiato);
    // A stream said to be larger than its chain.
    std::string lungo = buono;
    const std::size_t voce = lungo.find("W\0o\0r\0k\0b\0o\0o\0k\0"s);
    lungo.replace(voce + 120, 4, "\x00\x20\x00\x00"s);
    EXPECT_EQ(leggi(lungo), ProblemaDelLibro::danneggiato);
}

} // namespace

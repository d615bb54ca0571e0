// Excel 97-2003's workbooks, record by record: shared strings continued
// across records, the forms of numbers, formulas' results, dates, a
// password, Excel 95's strings, and records that lie about their length.
#include "nomi_dei_formati.h"
#include "unicode.h"
#include "xls.h"
#include "zip_di_prova.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

std::string numero(std::uint64_t valore, int byte) {
    std::string testo;
    for (int k = 0; k < byte; ++k) {
        testo += static_cast<char>((valore >> (8 * k)) & 0xFF);
    }
    return testo;
}

std::string registro(std::uint16_t tipo, const std::string& dati) {
    return numero(tipo, 2) + numero(dati.size(), 2) + dati;
}

// A string as BIFF8 writes one, in 8-bit or 16-bit characters.
std::string stringa(const std::wstring& testo, bool larghi, int cifre = 2) {
    std::string byte = numero(testo.size(), cifre) + (larghi ? "\x01" : "\x00"s);
    for (const wchar_t c : testo) {
        byte += numero(static_cast<std::uint64_t>(c), larghi ? 2 : 1);
    }
    return byte;
}

std::string cella(std::uint16_t riga, std::uint16_t colonna, std::uint16_t stile = 15) {
    return numero(riga, 2) + numero(colonna, 2) + numero(stile, 2);
}

std::string bof(std::uint16_t tipo, std::uint16_t versione = 0x0600) {
    return registro(0x0809, numero(versione, 2) + numero(tipo, 2) + std::string(12, '\0'));
}

// A workbook of one sheet, "3B", of the records `celle`, after the globals'
// records `globali`.
std::string libro(const std::string& globali, const std::string& celle,
                  std::uint16_t versione = 0x0600) {
    const bool biff8 = versione == 0x0600;
    const std::string nome = biff8 ? stringa(L"3B", false, 1)
                                   : "\x02"
                                     "3B"s;
    // The sheet's place, known once the globals are written.
    const auto conPosto = [&](std::uint32_t posto) {
        return bof(0x0005, versione) + globali +
               registro(0x0085, numero(posto, 4) + "\x00\x00"s + nome) + registro(0x000A, "");
    };
    const std::string testa = conPosto(0);
    return compostoDi({{biff8 ? L"Workbook" : L"Book",
                        conPosto(static_cast<std::uint32_t>(testa.size())) + bof(0x0010, versione) +
                            celle + registro(0x000A, "")}});
}

std::vector<std::wstring> righe(const LibroLetto& letto) {
    if (!letto) {
        return {};
    }
    const std::vector<Riga>& lette = letto->fogli.at(0).righe;
    std::vector<std::wstring> testi(lette.size());
    std::transform(lette.begin(), lette.end(), testi.begin(), [](const Riga& riga) {
        return std::to_wstring(riga.numero) + L" " + riga.testo;
    });
    return testi;
}

TEST(Xls, LeStringheCondiviseTraPiuRegistri) {
    // The second string's characters begin in the SST, 8-bit, and go on in
    // a CONTINUE record, in 16-bit characters, which its first byte says;
    // the first is rich text, whose runs the reader skips.
    const std::string rossi = numero(5, 2) + "\x08"s + numero(1, 2) + "Rossi" + numero(0, 4);
    const std::string sst =
        registro(0x00FC, numero(2, 4) + numero(2, 4) + rossi + numero(5, 2) + "\x00"s + "Fo");
    const std::string seguito =
        registro(0x003C, "\x01"s + numero(L'r', 2) + numero(L'l', 2) + numero(0xEC, 2));
    const LibroLetto letto =
        fogliDiXls(libro(sst + seguito, registro(0x00FD, cella(0, 0) + numero(0, 4)) +
                                            registro(0x00FD, cella(0, 1) + numero(1, 4)) +
                                            registro(0x00FD, cella(1, 0) + numero(7, 4))));
    ASSERT_EQ(problemaDi(letto), ProblemaDelLibro::nessuno);
    EXPECT_EQ(letto->fogli.at(0).nome, L"3B");
    // A string past those there are is no cell.
    EXPECT_EQ(righe(letto), (std::vector<std::wstring>{L"1 Rossi Forlì"}));
}

TEST(Xls, NumeriFormuleEDate) {
    // A date's format, given to the style 16; style 15 shows numbers.
    const std::string globali =
        registro(0x041E, numero(164, 2) + stringa(L"DD/MM/YYYY", false)) + std::string() + [] {
            std::string xf;
            for (int k = 0; k < 17; ++k) {
                xf += registro(0x00E0,
                               numero(0, 2) + numero(k == 16 ? 164 : 0, 2) + std::string(16, '\0'));
            }
            return xf;
        }();
    double dodici = 12;
    std::uint64_t bit = 0;
    std::memcpy(&bit, &dodici, sizeof bit);
    const std::string celle =
        // 3 as a whole RK; 250 hundredths; a double's high bits.
        registro(0x027E, cella(0, 0) + numero((3U << 2) | 2U, 4)) +
        registro(0x027E, cella(0, 1) + numero((250U << 2) | 3U, 4)) +
        registro(0x027E, cella(0, 2) + numero(bit >> 32, 4)) +
        // Two cells of one MULRK, the second a date.
        registro(0x00BD, numero(1, 2) + numero(0, 2) + numero(15, 2) + numero((7U << 2) | 2U, 4) +
                             numero(16, 2) + numero((41275U << 2) | 2U, 4) + numero(1, 2)) +
        registro(0x0203, cella(2, 0) + numero(bit, 8)) +
        // A formula whose result is a string, in the record after it; one
        // whose result is a number.
        registro(0x0006, cella(3, 0) + "\x00\x00\x00\x00\x00\x00\xFF\xFF"s + std::string(6, '\0')) +
        registro(0x0207, stringa(L"Verdi Ugo", false)) +
        registro(0x0006, cella(3, 1) + numero(bit, 8) + std::string(6, '\0')) +
        registro(0x0204, cella(4, 0) + stringa(L"Ïlia", true));
    EXPECT_EQ(righe(fogliDiXls(libro(globali, celle))),
              (std::vector<std::wstring>{L"1 3 2.5 12", L"2 7 01/01/2013", L"3 12",
                                         L"4 Verdi Ugo 12", L"5 Ïlia"}));
}

TEST(Xls, DiExcel95) {
    // Its strings are of 8-bit characters, in the workbook's code page.
    EXPECT_EQ(righe(fogliDiXls(libro(
                  "", registro(0x0204, cella(0, 0) + numero(7, 2) + "Forl\xEC "s + "N"), 0x0500))),
              (std::vector<std::wstring>{L"1 Forlì N"}));
}

TEST(Xls, CheNonSiLeggono) {
    EXPECT_EQ(problemaDi(fogliDiXls(libro(registro(0x002F, std::string(54, '\x01')), ""))),
              ProblemaDelLibro::cifrato);
    EXPECT_EQ(problemaDi(fogliDiXls(compostoDi({{L"Workbook", "x"}}))),
              ProblemaDelLibro::danneggiato);
    EXPECT_EQ(problemaDi(fogliDiXls(compostoDi({{L"WordDocument", "x"}}))),
              ProblemaDelLibro::senzaFogli);
    EXPECT_EQ(problemaDi(fogliDiXls("\xD0\xCF\x11\xE0 no"s)), ProblemaDelLibro::danneggiato);
    // A record that says it runs past the stream ends the sheet there; a
    // shared string that does is a damaged workbook.
    EXPECT_EQ(righe(fogliDiXls(libro("", registro(0x0204, cella(0, 0) + stringa(L"Rossi", false)) +
                                             numero(0x0204, 2) + numero(500, 2) + "x"))),
              (std::vector<std::wstring>{L"1 Rossi"}));
    EXPECT_EQ(problemaDi(fogliDiXls(libro(
                  registro(0x00FC, numero(1, 4) + numero(1, 4) + numero(50, 2) + "\x00R"s), ""))),
              ProblemaDelLibro::danneggiato);
}

} // namespace

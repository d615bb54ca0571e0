// The readers of workbooks: the XML of their parts, the ZIP archive that
// holds them, and the sheets and tables made of them, on real workbooks
// saved by an office suite and on archives made here to break them.
#include "casi.h"
#include "codifica.h"
#include "foglio.h"
#include "xml.h"
#include "zip.h"
#include "zip_di_prova.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The events of a document, a word each: "<a", ">a", "'text'", "fine",
// "errore"; an element's attributes after its name, as name=value.
std::vector<std::string> eventi(const std::string& documento) {
    LettoreXml xml(documento);
    std::vector<std::string> visti;
    for (;;) {
        switch (xml.prossimo()) {
        case LettoreXml::Evento::inizio: {
            std::string inizio = "<" + xml.nome();
            for (const char* nome : {"a", "b", "value"}) {
                if (const std::optional<std::string> valore = xml.attributo(nome)) {
                    inizio += " " + std::string(nome) + "=" + *valore;
                }
            }
            visti.push_back(inizio);
            break;
        }
        case LettoreXml::Evento::fine:
            visti.push_back(">" + xml.nome());
            break;
        case LettoreXml::Evento::testo:
            visti.push_back("'" + xml.testo() + "'");
            break;
        case LettoreXml::Evento::finito:
            visti.emplace_back("fine");
            return visti;
        case LettoreXml::Evento::errore:
            visti.emplace_back("errore");
            return visti;
        }
    }
}

struct CasoXml {
    const char* nome;
    std::string documento;
    std::vector<std::string> eventi;
};

void PrintTo(const CasoXml& caso, std::ostream* os) {
    *os << caso.nome;
}

class Xml : public ::testing::TestWithParam<CasoXml> {};

TEST_P(Xml, Eventi) {
    EXPECT_EQ(eventi(GetParam().documento), GetParam().eventi);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Xml,
    ::testing::Values(
        CasoXml{"elementi_e_testo",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r><c a=\"1\" b='x y'>t</c><v/></r>",
                {"<r", "<c a=1 b=x y", "'t'", ">c", "<v", ">v", ">r", "fine"}},
        // Local names: a namespace's prefix is left out.
        CasoXml{"prefissi",
                "<table:table xmlns:table=\"urn:x\"><table:cell office:value=\"3\"/></table:table>",
                {"<table", "<cell value=3", ">cell", ">table", "fine"}},
        CasoXml{"entita_e_riferimenti",
                "<t a=\"&quot;&amp;&#39;\">&lt;D&apos;Amico&gt; Forl&#xEC; Nicol&#242;</t>",
                {"<t a=\"&'", "'<D'Amico> Forlì Nicolò'", ">t", "fine"}},
        CasoXml{"cdata_commenti_istruzioni",
                "<!-- prima --><r><![CDATA[a<b&c]]><!-- dentro --><?pi x?>d</r>",
                {"<r", "'a<b&c'", "'d'", ">r", "fine"}},
        // A document type is skipped, and the entities it declares are not
        // known: no document grows past what it holds.
        CasoXml{"tipo_del_documento",
                "<!DOCTYPE r [<!ENTITY e \"eee\">]><r>x</r>",
                {"<r", "'x'", ">r", "fine"}},
        CasoXml{
            "entita_dichiarata", "<!DOCTYPE r [<!ENTITY e \"eee\">]><r>&e;</r>", {"<r", "errore"}},
        CasoXml{"entita_ignota", "<r>&nbsp;</r>", {"<r", "errore"}},
        CasoXml{"carattere_nullo", "<r>&#0;</r>", {"<r", "errore"}},
        // The document must be UTF-8 of XML's characters, its mark aside;
        // a name of Windows-1252 is none.
        CasoXml{"marca", "\xEF\xBB\xBF<r>\xC3\xA8</r>", {"<r", "'\xC3\xA8'", ">r", "fine"}},
        CasoXml{"windows_1252", "<r><Forl\xEC/></r>", {"errore"}},
        CasoXml{"troncato", "<r>\xE2\x80</r>", {"errore"}},
        CasoXml{"forma_lunga", "<r>\xC0\xAF</r>", {"errore"}},
        CasoXml{"surrogato_scritto", "<r>\xED\xA0\x80</r>", {"errore"}},
        CasoXml{"controllo", "<r>\x01</r>", {"errore"}},
        CasoXml{"nome_locale_vuoto", "<r><a:/></r>", {"<r", "errore"}},
        CasoXml{"surrogato", "<r>&#xD800;</r>", {"<r", "errore"}},
        CasoXml{"chiusura_sbagliata", "<r><a></b></r>", {"<r", "<a", "errore"}},
        CasoXml{"non_chiuso", "<r><a>", {"<r", "<a", "errore"}},
        CasoXml{"due_radici", "<r/><s/>", {"<r", ">r", "errore"}},
        CasoXml{"testo_fuori", "x<r/>", {"errore"}},
        CasoXml{"attributo_senza_virgolette", "<r a=1/>", {"errore"}},
        CasoXml{"vuoto", "", {"errore"}},
        // Deeper than any workbook's parts.
        CasoXml{"troppo_profondo",
                [] {
                    std::string documento;
                    for (int k = 0; k < 300; ++k) {
                        documento += "<a>";
                    }
                    return documento;
                }(),
                [] {
                    std::vector<std::string> visti(256, "<a");
                    visti.emplace_back("errore");
                    return visti;
                }()}),
    NomeDelCaso());

TEST(Xml, Riferimenti) {
    EXPECT_EQ(decodificaRiferimenti("a&amp;b&#x1F600;"), "a&b\xF0\x9F\x98\x80");
    EXPECT_EQ(decodificaRiferimenti("&#x110000;"), std::nullopt);
    EXPECT_EQ(decodificaRiferimenti("&amp"), std::nullopt);
    EXPECT_EQ(decodificaRiferimenti("&#xZ;"), std::nullopt);
}

// 64 MiB of blanks, deflated into a few dozen KiB: a part no class list
// is, as the console cases' 400 MiB are. Made by the first case that needs
// it.
const std::string& bomba() {
    static const std::string spazi(64U << 20, ' ');
    return spazi;
}

TEST(Zip, LeParti) {
    const std::string byte =
        zipDi({{"a.xml", "<a/>", true}, {"b/c.txt", "Rossi\n", false}, {"vuota", "", true}});
    const std::optional<ArchivioZip> archivio = ArchivioZip::apri(byte);
    ASSERT_TRUE(archivio);
    EXPECT_EQ(archivio->nomi(), (std::vector<std::string>{"a.xml", "b/c.txt", "vuota"}));
    EXPECT_EQ(archivio->leggi("a.xml", 100).byte, "<a/>");
    EXPECT_EQ(archivio->leggi("b/c.txt", 100).byte, "Rossi\n");
    EXPECT_EQ(archivio->leggi("vuota", 100).esito, ArchivioZip::Esito::letta);
    EXPECT_EQ(archivio->leggi("c.txt", 100).esito, ArchivioZip::Esito::assente);
    // Past the bound, what it says it holds.
    EXPECT_EQ(archivio->leggi("a.xml", 3).esito, ArchivioZip::Esito::troppoGrande);
}

// Each way an archive can lie about itself, refused.
TEST(Zip, CheMente) {
    const std::string buono = zipDi({{"a.xml", "<a>Rossi</a>", true}});
    const auto leggi = [](const std::string& byte) {
        const std::optional<ArchivioZip> archivio = ArchivioZip::apri(byte);
        return archivio ? archivio->leggi("a.xml", 1000).esito : ArchivioZip::Esito::assente;
    };
    EXPECT_EQ(leggi(buono), ArchivioZip::Esito::letta);
    // No end of the directory: cut short, or no ZIP.
    EXPECT_FALSE(ArchivioZip::apri(buono.substr(0, buono.size() - 10)));
    EXPECT_FALSE(ArchivioZip::apri("PK\x03\x04"s + std::string(30, '\0')));
    EXPECT_FALSE(ArchivioZip::apri(""));
    // The directory said to lie past its end.
    std::string oltre = buono;
    oltre[oltre.size() - 6] = '\x7F';
    EXPECT_FALSE(ArchivioZip::apri(oltre));
    // A byte of the data changed: the CRC tells.
    std::string cambiato = buono;
    cambiato[36] = static_cast<char>(cambiato[36] ^ 1);
    EXPECT_EQ(leggi(cambiato), ArchivioZip::Esito::danneggiata);
    // Encrypted, as a workbook with a password.
    std::string cifrato = buono;
    const std::size_t voce = cifrato.find("PK\x01\x02");
    cifrato[voce + 8] = '\x01';
    EXPECT_EQ(leggi(cifrato), ArchivioZip::Esito::cifrata);
    // The local header said to be where none is.
    std::string spostato = buono;
    spostato[voce + 42] = '\x10';
    EXPECT_EQ(leggi(spostato), ArchivioZip::Esito::danneggiata);
}

TEST(Zip, UnaBombaSiFermaSubito) {
    const std::string zip = zipDi({{"xl/worksheets/sheet1.xml", bomba(), true}});
    EXPECT_LT(zip.size(), std::size_t{1} << 18);
    // It says what it holds: refused before it is inflated.
    const std::optional<ArchivioZip> archivio = ArchivioZip::apri(zip);
    ASSERT_TRUE(archivio);
    EXPECT_EQ(archivio->leggi("xl/worksheets/sheet1.xml", 8U << 20).esito,
              ArchivioZip::Esito::troppoGrande);
    // It says it holds little: inflated only up to the bound.
    std::string bugiarda = zip;
    const std::size_t voce = bugiarda.find("PK\x01\x02");
    for (const std::size_t k : {std::size_t{22}, voce + 24}) {
        bugiarda.replace(k, 4, "\x10\0\0\0"s);
    }
    const std::optional<ArchivioZip> mentita = ArchivioZip::apri(bugiarda);
    ASSERT_TRUE(mentita);
    EXPECT_EQ(mentita->leggi("xl/worksheets/sheet1.xml", 8U << 20).esito,
              ArchivioZip::Esito::troppoGrande);
}

// The rows of a sheet, a line each: its number, then its cells split by
// ';'.
std::vector<std::string> righe(const Foglio& foglio) {
    std::vector<std::string> testo;
    for (const Riga& riga : foglio.righe) {
        std::string linea = std::to_string(riga.numero) + " ";
        for (std::size_t k = 0; k < riga.campi.size(); ++k) {
            linea += (k == 0 ? "" : ";") + inUtf8Esatto(riga.campi[k]);
        }
        testo.push_back(linea);
    }
    return testo;
}

const std::vector<std::string> CLASSE_DI_DODICI = {
    "1 N.;Cognome;Nome;Data di nascita;Codice fiscale",
    "2 1;Barbieri;Luca;14/05/2013;BRBLCU13E14H501X",
    "3 2;Bianchi;Anna;03/11/2013;BNCNNA13S43H501Q",
    "4 3;Colombo;Marco;21/02/2013;CLMMRC13B21H501K",
    "5 5;Conti;Sara;09/09/2013;CNTSRA13P49H501Z",
    "6 6;De Luca;Giulia;30/01/2013;DLCGLI13A70H501W",
    "7 7;Esposito;Paolo;12/12/2013;SPSPLA13T12H501T",
    "8 8;Ferrari;Elena;07/07/2013;FRRLNE13L47H501B",
    "9 9;Forlì;Nicolò;18/04/2013;FRLNCL13D18H501M",
    "10 11;Gallo;Chiara;25/06/2013;GLLCHR13H65H501J",
    "11 12;Greco;Matteo;02/03/2013;GRCMTT13C02H501F",
    "12 13;D'Amico;Sofia;15/10/2013;DMCSFO13R55H501C",
    "13 14;Rossi;Mario;01/08/2013;RSSMRA13M01H501P"};

// A class of twelve as LibreOffice saves it from a CSV, its dates read as
// dates: as .xlsx, Excel's serial numbers shown as the days they are.
TEST(Fogli, LibreOfficeComeXlsx) {
    const CartellaDiLavoro cartella = fogliDiExcel(datoDiProva("classe12.xlsx"));
    ASSERT_EQ(cartella.problema, CartellaDiLavoro::Problema::nessuno);
    ASSERT_EQ(cartella.fogli.size(), 1U);
    EXPECT_EQ(cartella.fogli[0].nome, L"classe12");
    EXPECT_EQ(righe(cartella.fogli[0]), CLASSE_DI_DODICI);
}

// As .ods, and as .fods, its dates as OpenDocument writes them.
TEST(Fogli, LibreOfficeComeOds) {
    std::vector<std::string> attese = CLASSE_DI_DODICI;
    for (std::string& riga : attese) {
        const std::size_t data = riga.find("/20");
        if (data != std::string::npos) {
            riga.replace(data - 5, 10,
                         riga.substr(data + 1, 4) + "-" + riga.substr(data - 2, 2) + "-" +
                             riga.substr(data - 5, 2));
        }
    }
    for (const CartellaDiLavoro& cartella : {fogliDiCalc(datoDiProva("classe12.ods")),
                                             fogliDiCalcPiatto(datoDiProva("classe12.fods"))}) {
        ASSERT_EQ(cartella.problema, CartellaDiLavoro::Problema::nessuno);
        ASSERT_EQ(cartella.fogli.size(), 1U);
        EXPECT_EQ(cartella.fogli[0].nome, L"classe12");
        EXPECT_EQ(righe(cartella.fogli[0]), attese);
    }
}

// As Excel writes it: shared strings with runs of rich text and a phonetic
// guide, a merged title row, a name written inline, dates by a date style,
// and a second sheet.
TEST(Fogli, ComeLoScriveExcel) {
    const CartellaDiLavoro cartella = fogliDiExcel(datoDiProva("excel.xlsx"));
    ASSERT_EQ(cartella.problema, CartellaDiLavoro::Problema::nessuno);
    ASSERT_EQ(cartella.fogli.size(), 2U);
    EXPECT_EQ(cartella.fogli[0].nome, L"Classe 3B");
    EXPECT_EQ(righe(cartella.fogli[0]),
              (std::vector<std::string>{"1 Istituto Comprensivo \"Dante Alighieri\" - Classe 3B",
                                        "3 N.;Cognome;Nome;Data di nascita;Codice fiscale",
                                        "4 1;Barbieri;Luca;14/05/2013;BRBLCU13E14H501X",
                                        "5 2;Bianchi;Anna;03/11/2013;BNCNNA13S43H501Q",
                                        "6 4;Colombo;Marco;21/02/2013;CLMMRC13B21H501K",
                                        "7 5;Conti;Sara;09/09/2013;CNTSRA13P49H501Z",
                                        "8 6;De Luca;Giulia;30/01/2013;DLCGLI13A70H501W",
                                        "9 8;Ferrari;Elena;07/07/2013;FRRLNE13L47H501B",
                                        "10 9;Forlì;Nicolò;18/04/2013;FRLNCL13D18H501M",
                                        "11 10;D'Amico;Sofia;15/10/2013;DMCSFO13R55H501C"}));
    EXPECT_EQ(cartella.fogli[1].nome, L"Voti");
    EXPECT_EQ(righe(cartella.fogli[1]).back(), "4 Colombo;Marco;7;8.5");
}

// The parts of a workbook made here, as Excel names them.
std::string libroDi(const std::string& foglio, const std::string& stili = "",
                    const std::string& libro = "<workbook><sheets><sheet name=\"F\" "
                                               "r:id=\"rId1\"/></sheets></workbook>") {
    std::vector<ParteDiProva> parti = {{"xl/workbook.xml", libro, true},
                                       {"xl/worksheets/sheet1.xml", foglio, true}};
    std::string relazioni = "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                            "Target=\"worksheets/sheet1.xml\"/>";
    if (!stili.empty()) {
        relazioni += "<Relationship Id=\"rId2\" Type=\"x/styles\" Target=\"/xl/styles.xml\"/>";
        parti.push_back({"xl/styles.xml", stili, true});
    }
    parti.push_back({"xl/_rels/workbook.xml.rels", relazioni + "</Relationships>", true});
    return zipDi(parti);
}

TEST(Fogli, CelleDiExcel) {
    // No reference: each cell after the one before, each row after its;
    // custom date formats, and the epoch of 1904.
    const std::string stili = "<styleSheet><numFmts><numFmt numFmtId=\"164\" "
                              "formatCode=\"[$-410]d\\ mmmm\\ yyyy\"/><numFmt numFmtId=\"165\" "
                              "formatCode=\"&quot;Classe&quot;\\ 0\"/></numFmts><cellXfs><xf "
                              "numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf "
                              "numFmtId=\"165\"/></cellXfs></styleSheet>";
    const CartellaDiLavoro cartella = fogliDiExcel(libroDi(
        "<worksheet><sheetData><row><c t=\"str\"><v>Rossi</v></c><c s=\"1\"><v>41408</v></c><c "
        "s=\"2\"><v>3</v></c><c t=\"b\"><v>1</v></c><c t=\"e\"><v>#N/A</v></c><c "
        "r=\"H1\"><v>2.50</v></c></row><row><c s=\"1\"><v>60</v></c><c "
        "s=\"1\"><v>1</v></c><c s=\"1\"><v>x</v></c></row></sheetData></worksheet>",
        stili));
    ASSERT_EQ(cartella.problema, CartellaDiLavoro::Problema::nessuno);
    EXPECT_EQ(righe(cartella.fogli.at(0)),
              (std::vector<std::string>{"1 Rossi;14/05/2013;3;1;#N/A;;;2.50",
                                        "2 29/02/1900;01/01/1900;x"}));
    // What the screen quotes of a row: its cells side by side.
    EXPECT_EQ(cartella.fogli.at(0).righe.at(0).testo, L"Rossi 14/05/2013 3 1 #N/A 2.50");
    const CartellaDiLavoro dal1904 = fogliDiExcel(libroDi(
        "<worksheet><sheetData><row><c s=\"1\"><v>0</v></c></row></sheetData></worksheet>", stili,
        "<workbook><workbookPr date1904=\"1\"/><sheets><sheet name=\"F\" "
        "r:id=\"rId1\"/></sheets></workbook>"));
    EXPECT_EQ(righe(dal1904.fogli.at(0)), (std::vector<std::string>{"1 01/01/1904"}));
}

// OpenDocument's repeated, covered and spaced cells, repeated rows, and the
// comments on cells that are no part of them.
TEST(Fogli, CelleDiCalc) {
    const std::string contenuto =
        "<office:document-content><office:body><office:spreadsheet><table:table "
        "table:name=\"Alunni&#10;3B\xC2\x85\"><table:table-row><table:table-cell "
        "table:number-columns-repeated=\"2\"><text:p>N.</text:p></table:table-cell><table:covered-"
        "table-cell/><table:table-cell><text:p>De<text:s "
        "text:c=\"2\"/>Luca</text:p><text:p>Giulia</text:p><office:annotation><text:p>nota</"
        "text:p></office:annotation></table:table-cell></table:table-row><table:table-row "
        "table:number-rows-repeated=\"1000000\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/></table:table-row><table:table-row "
        "table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"float\" "
        "office:value=\"7\"><text:p>7,00</text:p></table:table-cell></table:table-row></"
        "table:table></office:spreadsheet></office:body></office:document-content>";
    const CartellaDiLavoro cartella = fogliDiCalcPiatto(contenuto);
    ASSERT_EQ(cartella.problema, CartellaDiLavoro::Problema::nessuno);
    // A name's control characters, which the screen would obey, are blanks.
    EXPECT_EQ(cartella.fogli.at(0).nome, L"Alunni 3B ");
    EXPECT_EQ(righe(cartella.fogli.at(0)),
              (std::vector<std::string>{"1 N.;N.;;De  Luca Giulia", "1000002 7", "1000003 7"}));
}

TEST(Fogli, TabelleDiUnaPagina) {
    const CartellaDiLavoro cartella =
        tabelleDellaPagina(daWindows1252(datoDiProva("registro.xls")));
    ASSERT_EQ(cartella.problema, CartellaDiLavoro::Problema::nessuno);
    ASSERT_EQ(cartella.fogli.size(), 2U);
    EXPECT_EQ(righe(cartella.fogli[1]),
              (std::vector<std::string>{
                  "1 Classe 3B – a.s. 2026/2027", "2 N.;Alunno;Data di nascita;Sesso",
                  "3 1;BARBIERI LUCA;14/05/2013;M", "4 2;BIANCHI ANNA;03/11/2013;F",
                  "5 3;FORLÌ NICOLÒ;18/04/2013;M", "6 5;D'AMICO SOFIA;15/10/2013;F",
                  "7 6;PÈRO ANNA;01/02/2013;F", "8 7;ROSSI\u00A0MARIO;01/08/2013;M"}));
    // Nested, a table of its own, in the order it begins; an unclosed one
    // ends with the page.
    const CartellaDiLavoro annidate = tabelleDellaPagina(
        L"<table><tr><td>a<table><tr><td>b</td><td>c</td></tr></table></td></tr></table><TABLE>"
        L"<TR><TD>d");
    ASSERT_EQ(annidate.fogli.size(), 3U);
    EXPECT_EQ(righe(annidate.fogli[0]), (std::vector<std::string>{"1 a"}));
    EXPECT_EQ(righe(annidate.fogli[1]), (std::vector<std::string>{"1 b;c"}));
    EXPECT_EQ(righe(annidate.fogli[2]), (std::vector<std::string>{"1 d"}));
    EXPECT_EQ(tabelleDellaPagina(L"<html><p>Circolare</p></html>").problema,
              CartellaDiLavoro::Problema::senzaFogli);
}

// What keeps a workbook from being read, each its own.
TEST(Fogli, CheNonSiLeggono) {
    using Problema = CartellaDiLavoro::Problema;
    EXPECT_EQ(fogliDiExcel("PK\x03\x04 xl/ rotto"s).problema, Problema::danneggiata);
    EXPECT_EQ(fogliDiExcel(zipDi({{"altro.txt", "x", true}})).problema, Problema::senzaFogli);
    EXPECT_EQ(fogliDiExcel(libroDi("<worksheet><sheetData><row>")).problema, Problema::danneggiata);
    // A part its relationships name, and the archive does not hold.
    EXPECT_EQ(fogliDiExcel(zipDi({{"xl/workbook.xml",
                                   "<workbook><sheets><sheet name=\"F\" r:id=\"rId1\"/></sheets>"
                                   "</workbook>",
                                   true},
                                  {"xl/_rels/workbook.xml.rels",
                                   "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                                   "Target=\"worksheets/sheet1.xml\"/></Relationships>",
                                   true}}))
                  .problema,
              Problema::danneggiata);
    EXPECT_EQ(fogliDiExcel(libroDi("<worksheet>" + bomba() + "</worksheet>")).problema,
              Problema::troppoGrande);
    std::string molte = "<worksheet><sheetData>";
    for (int k = 0; k < 501; ++k) {
        molte += "<row><c t=\"str\"><v>Rossi</v></c></row>";
    }
    EXPECT_EQ(fogliDiExcel(libroDi(molte + "</sheetData></worksheet>")).problema,
              Problema::troppeRighe);
    EXPECT_EQ(fogliDiCalc(
                  zipDi({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false},
                         {"META-INF/manifest.xml",
                          "<manifest><file-entry><encryption-data/></file-entry></manifest>", true},
                         {"content.xml", "\x01\x02", true}}))
                  .problema,
              Problema::cifrata);
    EXPECT_EQ(fogliDiCalc(zipDi({{"content.xml", "<a><b></a>", true}})).problema,
              Problema::danneggiata);
    EXPECT_EQ(fogliDiCalcPiatto("<office:document/>").problema, Problema::senzaFogli);
}

} // namespace

// The sheets of workbooks and the tables of web pages: real workbooks of
// tests/dati, made by the programs that make them, and parts written by
// hand for each rule.
#include "limiti.h"
#include "nomi_dei_formati.h"
#include "opendocument.h"
#include "pagina.h"
#include "unicode.h"
#include "xlsx.h"
#include "xml2003.h"
#include "zip_di_prova.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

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
    const LibroLetto libro = fogliDiExcel(datoDiProva("classe12.xlsx"));
    ASSERT_EQ(problemaDi(libro), ProblemaDelLibro::nessuno);
    ASSERT_EQ(libro->fogli.size(), 1U);
    EXPECT_EQ(libro->fogli[0].nome, L"classe12");
    EXPECT_EQ(righe(libro->fogli[0]), CLASSE_DI_DODICI);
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
    for (const LibroLetto& libro : {fogliDiCalc(datoDiProva("classe12.ods")),
                                    fogliDiCalcPiatto(datoDiProva("classe12.fods"))}) {
        ASSERT_EQ(problemaDi(libro), ProblemaDelLibro::nessuno);
        ASSERT_EQ(libro->fogli.size(), 1U);
        EXPECT_EQ(libro->fogli[0].nome, L"classe12");
        EXPECT_EQ(righe(libro->fogli[0]), attese);
    }
}

// As Excel writes it: shared strings with runs of rich text and a phonetic
// guide, a merged title row, a name written inline, dates by a date style,
// and a second sheet.
TEST(Fogli, ComeLoScriveExcel) {
    const LibroLetto libro = fogliDiExcel(datoDiProva("excel.xlsx"));
    ASSERT_EQ(problemaDi(libro), ProblemaDelLibro::nessuno);
    ASSERT_EQ(libro->fogli.size(), 2U);
    EXPECT_EQ(libro->fogli[0].nome, L"Classe 3B");
    EXPECT_EQ(righe(libro->fogli[0]),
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
    EXPECT_EQ(libro->fogli[1].nome, L"Voti");
    EXPECT_EQ(righe(libro->fogli[1]).back(), "4 Colombo;Marco;7;8.5");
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
    const LibroLetto libro = fogliDiExcel(libroDi(
        "<worksheet><sheetData><row><c t=\"str\"><v>Rossi</v></c><c s=\"1\"><v>41408</v></c><c "
        "s=\"2\"><v>3</v></c><c t=\"b\"><v>1</v></c><c t=\"e\"><v>#N/A</v></c><c "
        "r=\"H1\"><v>2.50</v></c></row><row><c s=\"1\"><v>60</v></c><c "
        "s=\"1\"><v>1</v></c><c s=\"1\"><v>x</v></c></row></sheetData></worksheet>",
        stili));
    ASSERT_EQ(problemaDi(libro), ProblemaDelLibro::nessuno);
    EXPECT_EQ(righe(libro->fogli.at(0)),
              (std::vector<std::string>{"1 Rossi;14/05/2013;3;1;#N/A;;;2.50",
                                        "2 29/02/1900;01/01/1900;x"}));
    // What the screen quotes of a row: its cells side by side.
    EXPECT_EQ(libro->fogli.at(0).righe.at(0).testo, L"Rossi 14/05/2013 3 1 #N/A 2.50");
    const LibroLetto dal1904 = fogliDiExcel(libroDi(
        "<worksheet><sheetData><row><c s=\"1\"><v>0</v></c></row></sheetData></worksheet>", stili,
        "<workbook><workbookPr date1904=\"1\"/><sheets><sheet name=\"F\" "
        "r:id=\"rId1\"/></sheets></workbook>"));
    EXPECT_EQ(righe(dal1904->fogli.at(0)), (std::vector<std::string>{"1 01/01/1904"}));
    // A cell at the last column there is: past a class list's columns, it
    // makes no row wider.
    const LibroLetto lontana = fogliDiExcel(
        libroDi("<worksheet><sheetData><row><c t=\"str\"><v>Rossi</v></c><c r=\"XFD1\" "
                "t=\"str\"><v>x</v></c></row></sheetData></worksheet>"));
    EXPECT_EQ(righe(lontana->fogli.at(0)), (std::vector<std::string>{"1 Rossi"}));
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
    const LibroLetto libro = fogliDiCalcPiatto(contenuto);
    ASSERT_EQ(problemaDi(libro), ProblemaDelLibro::nessuno);
    // A row and cells of text repeated as many times as a count can say:
    // a sheet's rows and columns, kept as soon as they are reached, never
    // counted through, which for two hundred such cells would not end.
    std::string celle;
    for (int k = 0; k < 200; ++k) {
        celle += "<table:table-cell table:number-columns-repeated=\"999999999\"><text:p>Rossi"
                 "</text:p></table:table-cell>";
    }
    const LibroLetto ripetuto = fogliDiCalcPiatto(
        "<office:document-content><office:body><office:spreadsheet><table:table><table:table-row "
        "table:number-rows-repeated=\"999999999\">" +
        celle +
        "</table:table-row></table:table></office:spreadsheet></office:body>"
        "</office:document-content>");
    ASSERT_EQ(problemaDi(ripetuto), ProblemaDelLibro::nessuno);
    EXPECT_EQ(ripetuto->fogli.at(0).righe.size(), 500U);
    EXPECT_EQ(ripetuto->fogli.at(0).righe.back().campi.size(), 256U);
    EXPECT_EQ(ripetuto->fogli.at(0).oltre, ProblemaDelLibro::troppeRighe);
    // A name's control characters, which the screen would obey, are blanks.
    EXPECT_EQ(libro->fogli.at(0).nome, L"Alunni 3B ");
    EXPECT_EQ(righe(libro->fogli.at(0)),
              (std::vector<std::string>{"1 N.;N.;;De  Luca Giulia", "1000002 7", "1000003 7"}));
}

TEST(Fogli, TabelleDiUnaPagina) {
    const LibroLetto libro = tabelleDellaPagina(daWindows1252(datoDiProva("registro.xls")));
    ASSERT_EQ(problemaDi(libro), ProblemaDelLibro::nessuno);
    ASSERT_EQ(libro->fogli.size(), 2U);
    EXPECT_EQ(righe(libro->fogli[1]),
              (std::vector<std::string>{
                  "1 Classe 3B – a.s. 2026/2027", "2 N.;Alunno;Data di nascita;Sesso",
                  "3 1;BARBIERI LUCA;14/05/2013;M", "4 2;BIANCHI ANNA;03/11/2013;F",
                  "5 3;FORLÌ NICOLÒ;18/04/2013;M", "6 5;D'AMICO SOFIA;15/10/2013;F",
                  "7 6;PÈRO ANNA;01/02/2013;F", "8 7;ROSSI\u00A0MARIO;01/08/2013;M"}));
    // A cell spanning columns leaves them empty, one spanning rows its
    // column of the rows below: each cell after them stays under its
    // heading.
    const LibroLetto unite = tabelleDellaPagina(
        L"<table><tr><th colspan=\"2\">N.</th><th>Alunno</th></tr><tr><td>1</td><td>a</td>"
        L"<td>ROSSI MARIO</td></tr></table><table><tr><th rowspan=\"2\">N.</th><th "
        L"colspan=\"2\">Alunno</th><th rowspan=\"2\">Nato il</th></tr><tr><th>Cognome</th>"
        L"<th>Nome</th></tr><tr><td>1</td><td>ROSSI</td><td>MARIO</td><td>01/01/2013</td></tr>"
        L"</table>");
    ASSERT_EQ(unite->fogli.size(), 2U);
    EXPECT_EQ(righe(unite->fogli[0]),
              (std::vector<std::string>{"1 N.;;Alunno", "2 1;a;ROSSI MARIO"}));
    EXPECT_EQ(righe(unite->fogli[1]),
              (std::vector<std::string>{"1 N.;Alunno;;Nato il", "2 ;Cognome;Nome",
                                        "3 1;ROSSI;MARIO;01/01/2013"}));
    // Nested, a table of its own, in the order it begins; an unclosed one
    // ends with the page.
    const LibroLetto annidate = tabelleDellaPagina(
        L"<table><tr><td>a<table><tr><td>b</td><td>c</td></tr></table></td></tr></table><TABLE>"
        L"<TR><TD>d");
    ASSERT_EQ(annidate->fogli.size(), 3U);
    EXPECT_EQ(righe(annidate->fogli[0]), (std::vector<std::string>{"1 a"}));
    EXPECT_EQ(righe(annidate->fogli[1]), (std::vector<std::string>{"1 b;c"}));
    EXPECT_EQ(righe(annidate->fogli[2]), (std::vector<std::string>{"1 d"}));
    EXPECT_EQ(problemaDi(tabelleDellaPagina(L"<html><p>Circolare</p></html>")),
              ProblemaDelLibro::senzaFogli);
}

// What keeps a workbook from being read, each its own.
TEST(Fogli, CheNonSiLeggono) {
    using Problema = ProblemaDelLibro;
    EXPECT_EQ(problemaDi(fogliDiExcel("PK\x03\x04 xl/ rotto"s)), Problema::danneggiato);
    EXPECT_EQ(problemaDi(fogliDiExcel(zipDi({{"altro.txt", "x", true}}))), Problema::senzaFogli);
    EXPECT_EQ(problemaDi(fogliDiExcel(libroDi("<worksheet><sheetData><row>"))),
              Problema::danneggiato);
    EXPECT_EQ(problemaDi(
                  fogliDiExcel(libroDi("<worksheet><sheetData><row><c t=\"str\"><v>Forl\xE0\x80\xAF"
                                       "</v></c></row></sheetData></worksheet>"))),
              Problema::danneggiato);
    // A part its relationships name, and the archive does not hold.
    EXPECT_EQ(problemaDi(fogliDiExcel(
                  zipDi({{"xl/workbook.xml",
                          "<workbook><sheets><sheet name=\"F\" r:id=\"rId1\"/></sheets>"
                          "</workbook>",
                          true},
                         {"xl/_rels/workbook.xml.rels",
                          "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                          "Target=\"worksheets/sheet1.xml\"/></Relationships>",
                          true}}))),
              Problema::danneggiato);
    // A part is read as far as the bound of a class file, and no further.
    const std::string oltre =
        "<worksheet>" + std::string(limiti::FILE_MASSIMO, ' ') + "</worksheet>";
    EXPECT_EQ(fogliDiExcel(libroDi(oltre))->fogli.at(0).oltre, Problema::troppoGrande);
    // A lead byte where a character's next byte should be.
    EXPECT_EQ(
        problemaDi(fogliDiExcel(libroDi("<worksheet><sheetData><row><c t=\"str\"><v>Forl\xC3\xC3"
                                        "</v></c></row></sheetData></worksheet>"))),
        Problema::danneggiato);
    // A sheet too large, or too long, is not read, or read only so far:
    // the workbook's others are.
    const LibroLetto bomba =
        fogliDiExcel(libroDi("<worksheet>" + spaziDellaBomba() + "</worksheet>"));
    ASSERT_EQ(problemaDi(bomba), ProblemaDelLibro::nessuno);
    EXPECT_EQ(bomba->fogli.at(0).oltre, Problema::troppoGrande);
    EXPECT_TRUE(bomba->fogli.at(0).righe.empty());
    std::string molte = "<worksheet><sheetData>";
    for (int k = 0; k < 501; ++k) {
        molte += "<row><c t=\"str\"><v>Rossi</v></c></row>";
    }
    const LibroLetto lungo = fogliDiExcel(libroDi(molte + "</sheetData></worksheet>"));
    ASSERT_EQ(problemaDi(lungo), ProblemaDelLibro::nessuno);
    EXPECT_EQ(lungo->fogli.at(0).oltre, Problema::troppeRighe);
    EXPECT_EQ(lungo->fogli.at(0).righe.size(), 500U);
    EXPECT_EQ(problemaDi(fogliDiCalc(
                  zipDi({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false},
                         {"META-INF/manifest.xml",
                          "<manifest><file-entry><encryption-data/></file-entry></manifest>", true},
                         {"content.xml", "\x01\x02", true}}))),
              Problema::cifrato);
    EXPECT_EQ(problemaDi(fogliDiCalc(zipDi({{"content.xml", "<a><b></a>", true}}))),
              Problema::danneggiato);
    EXPECT_EQ(problemaDi(fogliDiCalcPiatto("<office:document/>")), Problema::senzaFogli);
}

} // namespace

namespace {

// Excel 2003's XML: cells placed by ss:Index, one spanning the next, a
// date, rich text's marks, a second sheet.
TEST(Fogli, Excel2003Xml) {
    const LibroLetto libro = fogliDiXml2003(
        "<?xml version=\"1.0\"?><?mso-application progid=\"Excel.Sheet\"?>"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
        "<Worksheet ss:Name=\"3B\"><Table>"
        "<Row><Cell ss:MergeAcross=\"1\"><Data ss:Type=\"String\">Classe 3B</Data></Cell>"
        "<Cell><Data ss:Type=\"String\">a.s.</Data></Cell></Row>"
        "<Row ss:Index=\"3\"><Cell ss:Index=\"2\"><Data ss:Type=\"String\">Forl&#236;</Data></Cell>"
        "<Cell><Data ss:Type=\"DateTime\">2013-05-14T00:00:00.000</Data></Cell>"
        "<Cell><ss:Data ss:Type=\"String\"><B>Nico</B>l&#242;</ss:Data></Cell></Row>"
        "</Table></Worksheet><Worksheet ss:Name=\"Voti\"/></Workbook>");
    ASSERT_EQ(problemaDi(libro), ProblemaDelLibro::nessuno);
    ASSERT_EQ(libro->fogli.size(), 2U);
    EXPECT_EQ(libro->fogli[0].nome, L"3B");
    EXPECT_EQ(righe(libro->fogli[0]),
              (std::vector<std::string>{"1 Classe 3B;;a.s.",
                                        "3 ;Forl\xC3\xAC;14/05/2013;Nicol\xC3\xB2"}));
    EXPECT_EQ(problemaDi(fogliDiXml2003("<Workbook><Worksheet>")), ProblemaDelLibro::danneggiato);
    EXPECT_EQ(problemaDi(fogliDiXml2003("<Workbook/>")), ProblemaDelLibro::senzaFogli);
}

} // namespace

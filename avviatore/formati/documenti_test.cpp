// Documents as word processors save them: Word's .docx and .doc, RTF and
// LibreOffice's .odt, each read into its tables and its paragraphs.
#include "doc.h"
#include "docx.h"
#include "nomi_dei_formati.h"
#include "opendocument.h"
#include "pdf.h"
#include "rtf.h"
#include "unicode.h"
#include "zip_di_prova.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// A document's tables, a row a line of cells split by ';', each table
// after a "--", then its text.
std::string contenuto(const LibroLetto& libro) {
    if (!libro) {
        return "! " + ::testing::PrintToString(libro.perche());
    }
    std::string testo;
    for (const Foglio& tabella : libro->fogli) {
        testo += "--\n";
        for (const Riga& riga : tabella.righe) {
            std::string linea;
            for (std::size_t k = 0; k < riga.campi.size(); ++k) {
                linea += (k == 0 ? "" : ";") + inUtf8Esatto(riga.campi[k]);
            }
            testo += linea + "\n";
        }
    }
    testo += "==\n";
    for (const Riga& riga : libro->righe) {
        std::string linea;
        for (std::size_t k = 0; k < riga.campi.size(); ++k) {
            linea += (k == 0 ? "" : "\t") + inUtf8Esatto(riga.campi[k]);
        }
        testo += linea + "\n";
    }
    return testo;
}

std::string docx(const std::string& corpo) {
    return zipDi({{"[Content_Types].xml", "<Types/>"},
                  {"word/document.xml",
                   "<w:document xmlns:w=\"w\"><w:body>" + corpo + "</w:body></w:document>"}});
}

TEST(Documenti, Docx) {
    EXPECT_EQ(contenuto(documentoDiWord(docx(
                  "<w:p><w:r><w:t>Classe </w:t></w:r><w:r><w:t>2A</w:t></w:r></w:p>"
                  "<w:tbl><w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr>"
                  "<w:p><w:r><w:t>Alunno</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc></w:tr>"
                  "<w:tr><w:tc><w:p><w:r><w:t>Rossi</w:t></w:r></w:p>"
                  "<w:p><w:r><w:t>Mario</w:t></w:r></w:p></w:tc>"
                  "<w:tc><w:tbl><w:tr><w:tc><w:p><w:r><w:t>annidata</w:t></w:r></w:p></w:tc></w:tr>"
                  "</w:tbl></w:tc><w:tc><w:p><w:r><w:t>3</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                  // Deleted text and a field's code are no text; a tab is.
                  "<w:p><w:del><w:r><w:delText>Verdi</w:delText></w:r></w:del>"
                  "<w:r><w:instrText>PAGE</w:instrText></w:r><w:r><w:t>Bianchi</w:t><w:tab/>"
                  "<w:t>Anna</w:t></w:r></w:p>"))),
              "--\nannidata\n--\nAlunno\nRossi Mario;;3\n==\nClasse 2A\nBianchi\tAnna\n");
    EXPECT_EQ(contenuto(documentoDiWord(docx("<w:p><w:r>"))), "! ProblemaDelLibro::danneggiato");
    EXPECT_EQ(contenuto(documentoDiWord(zipDi({{"word/altro.xml", "<x/>"}}))),
              "! ProblemaDelLibro::senzaFogli");
}

TEST(Documenti, Odt) {
    const std::string contenutoXml =
        "<office:document-content><office:body><office:text>"
        "<text:h>Classe 3B</text:h>"
        "<table:table><table:table-row><table:table-cell><text:p>1</text:p></table:table-cell>"
        "<table:table-cell><text:p>Forl&#236;<text:s text:c=\"2\"/>Nicol&#242;</text:p>"
        "</table:table-cell></table:table-row></table:table>"
        "<text:list><text:list-item><text:p>Rossi<text:tab/>Mario</text:p></text:list-item>"
        "</text:list><text:p>Nota<text:note><text:note-body><text:p>a pie' di "
        "pagina</text:p></text:note-body></text:note></text:p>"
        "</office:text></office:body></office:document-content>";
    EXPECT_EQ(
        contenuto(
            documentoDiWriter(zipDi({{"mimetype", "application/vnd.oasis.opendocument.text", false},
                                     {"content.xml", contenutoXml}}))),
        "--\n1;Forl\xC3\xAC  Nicol\xC3\xB2\n==\nClasse 3B\nRossi\tMario\nNotaa pie' di pagina\n");
}

TEST(Documenti, Rtf) {
    // The code page's bytes, Unicode's characters with the byte given for
    // them skipped, what hidden destinations hold, binary data.
    EXPECT_EQ(contenuto(documentoRtf(
                  "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Calibri;}}{\\*\\generator x;}"
                  "{\\info{\\author Maria}}\\uc1\\pard Forl\\'ec Nicol\\'f2\\par"
                  "\\u352?tefan{\\uc2\\u268\\'43\\'43iri}\\par"
                  "{\\pict\\bin2 {}}Rossi\\tab Mario\\par"
                  "{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}\\line fine}")),
              "==\nForl\xC3\xAC Nicol\xC3\xB2\n\xC5\xA0tefan\xC4\x8Ciri\nRossi\tMario\n7\nfine\n");
    // A table, a row from \trowd to \row, and the paragraph after it.
    EXPECT_EQ(
        contenuto(documentoRtf("{\\rtf1\\mac \\trowd\\cellx100\\cellx200\\pard\\intbl 1\\cell "
                               "Cant\\'9f\\cell\\row\\trowd\\pard\\intbl 2\\cell Neri\\cell"
                               "\\row\\pard\\plain Fine\\par}")),
        "--\n1;Cant\xC3\xBC\n2;Neri\n==\nFine\n");
    EXPECT_EQ(contenuto(documentoRtf("Rossi")), "! ProblemaDelLibro::danneggiato");
    // Groups nested past any document's.
    EXPECT_EQ(contenuto(documentoRtf("{\\rtf1" + std::string(1000, '{'))),
              "! ProblemaDelLibro::danneggiato");
}

std::string numero(std::uint64_t valore, std::size_t byte) {
    std::string testo;
    for (std::size_t k = 0; k < byte; ++k) {
        testo += static_cast<char>((valore >> (8 * k)) & 0xFF);
    }
    return testo;
}

// A Word 97 document of the pieces `pezzi`, each 8-bit (compressed) or
// UTF-16, its text after its File Information Block; `segni` the block's
// flags.
std::string word97(const std::vector<std::pair<std::wstring, bool>>& pezzi,
                   std::uint16_t segni = 0x0200) {
    std::string fib(0x200, '\0');
    fib.replace(0, 2, numero(0xA5EC, 2));
    fib.replace(0x0A, 2, numero(segni, 2));
    std::string testo;
    std::string cp = numero(0, 4);
    std::string pcd;
    std::uint32_t caratteri = 0;
    for (const auto& [pezzo, compresso] : pezzi) {
        const std::size_t fc = fib.size() + testo.size();
        for (const wchar_t c : pezzo) {
            testo += numero(static_cast<std::uint64_t>(c), compresso ? 1 : 2);
        }
        caratteri += static_cast<std::uint32_t>(pezzo.size());
        cp += numero(caratteri, 4);
        pcd += numero(0, 2) +
               numero(compresso ? 0x40000000U | static_cast<std::uint32_t>(fc * 2) : fc, 4) +
               numero(0, 2);
    }
    fib.replace(0x4C, 4, numero(caratteri, 4));
    const std::string clx = "\x02"s + numero(cp.size() + pcd.size(), 4) + cp + pcd;
    fib.replace(0x01A2, 4, numero(0, 4));
    fib.replace(0x01A6, 4, numero(clx.size(), 4));
    return compostoDi({{L"WordDocument", fib + testo}, {L"1Table", clx}});
}

TEST(Documenti, Word97) {
    // An 8-bit piece and a UTF-16 one; a field's result, not its code; a
    // table whose rows, with no properties to say so, end at a second
    // cell mark.
    EXPECT_EQ(contenuto(documentoDiWord97(word97({{L"Classe 2A\r\x13 PAGE \x14"
                                                   L"3\x15\r1\x07Rossi\x07\x07",
                                                   true},
                                                  {L"2\x07\x0160tefan\x07\x07"
                                                   L"Fine\r",
                                                   false}}))),
              "--\n1;Rossi\n2;\xC5\xA0tefan\n==\nClasse 2A\n3\nFine\n");
    EXPECT_EQ(contenuto(documentoDiWord97(word97({{L"x\r", true}}, 0x0300))),
              "! ProblemaDelLibro::cifrato");
    EXPECT_EQ(contenuto(documentoDiWord97(compostoDi({{L"WordDocument", "x"}}))),
              "! ProblemaDelLibro::danneggiato");
    // A piece said to lie past the stream.
    std::string oltre = word97({{L"Rossi\r", true}});
    const std::size_t tabella = oltre.find("\x02\x10\0\0\0"s);
    ASSERT_NE(tabella, std::string::npos);
    oltre.replace(tabella + 5 + 8 + 2, 4, "\xFF\xFF\x00\x00"s);
    EXPECT_EQ(contenuto(documentoDiWord97(oltre)), "! ProblemaDelLibro::danneggiato");
}

} // namespace

namespace {

// A PDF of the objects `oggetti`, each "N 0 obj ... endobj" at the offset
// its cross-reference table gives, or, where `tabella` is false, at one it
// does not; its trailer's dictionary `coda`.
std::string pdf(const std::vector<std::pair<int, std::string>>& oggetti, const std::string& coda,
                bool tabella = true) {
    std::string corpo = "%PDF-1.4\n";
    std::vector<std::size_t> posti;
    for (const auto& [numero, testo] : oggetti) {
        posti.push_back(corpo.size());
        corpo += std::to_string(numero) + " 0 obj\n" + testo + "\nendobj\n";
    }
    const std::size_t riferimenti = corpo.size();
    corpo += "xref\n0 " + std::to_string(oggetti.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t posto : posti) {
        char voce[32];
        std::snprintf(voce, sizeof voce, "%010zu 00000 n \n", tabella ? posto : posto + 7);
        corpo += voce;
    }
    return corpo + "trailer\n" + coda + "\nstartxref\n" + std::to_string(riferimenti) + "\n%%EOF\n";
}

std::string flusso(const std::string& dati, const std::string& altro = "") {
    return "<< /Length " + std::to_string(dati.size()) + altro + " >>\nstream\n" + dati +
           "\nendstream";
}

// A page of `contenuto`, in the font Helvetica as F1 and the objects after.
std::string unaPagina(const std::string& contenuto, bool tabella = true,
                      std::vector<std::pair<int, std::string>> altri = {},
                      const std::string& risorse = "/Font << /F1 4 0 R >>") {
    std::vector<std::pair<int, std::string>> oggetti = {
        {1, "<< /Type /Catalog /Pages 2 0 R >>"},
        {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"},
        {3, "<< /Type /Page /Parent 2 0 R /Resources << " + risorse + " >> /Contents 5 0 R >>"},
        {4, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"},
        {5, flusso(contenuto)}};
    oggetti.insert(oggetti.end(), altri.begin(), altri.end());
    return pdf(oggetti, "<< /Size " + std::to_string(oggetti.size() + 1) + " /Root 1 0 R >>",
               tabella);
}

TEST(Documenti, Pdf) {
    // Words apart, in one cell; cells apart, by their gap; a line below.
    EXPECT_EQ(contenuto(documentoPdf(
                  unaPagina("BT /F1 10 Tf 50 700 Td [(1) -3000 (Forl\\354) -300 (Nicol\\362)] TJ "
                            "0 -14 Td (Rossi) Tj ET"))),
              "==\n1\tForl\xC3\xAC Nicol\xC3\xB2\nRossi\n");
    // A cross-reference table that names no object where it is: they are
    // found by their own words.
    EXPECT_EQ(contenuto(documentoPdf(unaPagina("BT /F1 10 Tf 50 700 Td (Rossi) Tj ET", false))),
              "==\nRossi\n");
    // An image in the content, whose bytes hold "EI" and a parenthesis.
    EXPECT_EQ(contenuto(documentoPdf(unaPagina("BI /W 2 /H 1 /BPC 8 /CS /G ID (EI) EI "
                                               "BT /F1 10 Tf 50 700 Td (Verdi) Tj ET"))),
              "==\nVerdi\n");
    // Text in a form the page draws.
    EXPECT_EQ(contenuto(documentoPdf(
                  unaPagina("q 1 0 0 1 0 -100 cm /Fm1 Do Q", true,
                            {{6, flusso("BT /F1 10 Tf 50 700 Td (Bianchi) Tj ET",
                                        " /Type /XObject /Subtype /Form /BBox [0 0 600 800]")}},
                            "/Font << /F1 4 0 R >> /XObject << /Fm1 6 0 R >>"))),
              "==\nBianchi\n");
    EXPECT_EQ(contenuto(documentoPdf("Rossi")), "! ProblemaDelLibro::danneggiato");
    EXPECT_EQ(contenuto(documentoPdf("%PDF-1.4\n1 0 obj << /A 1 >> endobj\n")),
              "! ProblemaDelLibro::danneggiato");
}

TEST(Documenti, PdfDiUnFontComposto) {
    // Two bytes a code; its text by a ToUnicode map of a character, a range
    // and a range of an array.
    const std::string cmap = "/CIDInit /ProcSet findresource begin begincmap "
                             "1 begincodespacerange <0000> <FFFF> endcodespacerange "
                             "1 beginbfchar <0003> <0020> endbfchar "
                             "2 beginbfrange <0010> <0012> <0052> <0020> <0021> [<00EC> <0160>] "
                             "endbfrange endcmap end";
    EXPECT_EQ(contenuto(documentoPdf(unaPagina(
                  "BT /F2 10 Tf 50 700 Td <001000110012000300200021> Tj ET", true,
                  {{6, "<< /Type /Font /Subtype /Type0 /BaseFont /X /Encoding /Identity-H "
                       "/DescendantFonts [7 0 R] /ToUnicode 8 0 R >>"},
                   {7, "<< /Type /Font /Subtype /CIDFontType2 /DW 500 /W [16 [600 600 600]] >>"},
                   {8, flusso(cmap)}},
                  "/Font << /F2 6 0 R >>"))),
              "==\nRST \xC3\xAC\xC5\xA0\n");
}

TEST(Documenti, PdfCheMente) {
    // A page tree that leads back to itself, and a stream whose length is
    // itself: each read once, as far as it goes.
    const std::string anello =
        pdf({{1, "<< /Type /Catalog /Pages 2 0 R >>"},
             {2, "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>"},
             {3, "<< /Type /Page /Parent 2 0 R /Resources << /Font << /F1 4 0 R >> >> "
                 "/Contents 5 0 R >>"},
             {4, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"},
             {5, "<< /Length 5 0 R >>\nstream\nBT /F1 10 Tf 50 700 Td (Neri) Tj ET\nendstream"}},
            "<< /Size 6 /Root 1 0 R /Prev 9 >>");
    EXPECT_EQ(contenuto(documentoPdf(anello)), "==\nNeri\n");
    // Pages with no text: a scan.
    EXPECT_EQ(contenuto(documentoPdf(unaPagina("q 595 0 0 842 0 0 cm /Im1 Do Q"))),
              "! ProblemaDelLibro::senzaTesto");
}

} // namespace

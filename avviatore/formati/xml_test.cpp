// The XML reader's events, against documents well formed and not.
#include "casi.h"
#include "xml.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The events of a document, a word each: "<a", ">a", "'text'", "fine",
// "errore"; an element's attributes after its name, as name=value.
std::vector<std::string> eventi(const std::string& documento) {
    // The reader keeps a view of the document, which the caller's string outlives here.
    LettoreXml xml(documento);
    std::vector<std::string> visti;
    for (;;) {
        switch (xml.prossimo()) {
        case LettoreXml::Evento::inizio: {
            std::string inizio = "<" + xml.nome();
            // The reader finds attributes by name and cannot list them, so only these three show;
            // a case that uses another name for one would not see it in its events.
            for (const char* nome : {"a", "b", "value"}) {
                // An attribute that is there but empty still shows, as "a=", and so differs from
                // one that is missing.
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
            // The quotes tell text from the other words, and let spaces at its ends be seen. Two
            // text events in a row stay two entries, as 'a<b&c' and 'd' do around a comment.
            visti.push_back("'" + xml.testo() + "'");
            break;
        case LettoreXml::Evento::finito:
            // The document's own end, with no ">" before it, unlike an element's.
            visti.emplace_back("fine");
            return visti;
        case LettoreXml::Evento::errore:
            visti.emplace_back("errore");
            // Reading stops at the first error, so what the reader answers when called after one
            // is not tested here.
            return visti;
        }
    }
}

// A document and the whole list of events it must give, whose last is "fine" or "errore", since
// eventi() returns at either.
struct CasoXml {
    const char* nome;
    std::string documento;
    std::vector<std::string> eventi;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of CasoXml;
// without it a failing case would not be shown by its name.
void PrintTo(const CasoXml& caso, std::ostream* os) {
    *os << caso.nome;
}

class Xml : public ::testing::TestWithParam<CasoXml> {};

// The whole sequence is compared, so a case also fixes how far the reader gets before an error,
// not only that there is one.
TEST_P(Xml, Eventi) {
    EXPECT_EQ(eventi(GetParam().documento), GetParam().eventi);
}

// Where the error falls matters. A byte that is no UTF-8, or a character XML does not allow, gives
// "errore" alone, even after a sound "<r>": the document's characters are judged before its first
// event. A fault in the markup or in a reference shows only when reached, so "<r>&#0;</r>" gives
// "<r" first, while "<r>\x01</r>" does not.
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
        CasoXml{"forma_lunga_di_tre", "<r>\xE0\x80\xAF</r>", {"errore"}},
        CasoXml{"forma_lunga_di_quattro", "<r>\xF0\x80\x80\xAF</r>", {"errore"}},
        // A byte that begins a character where one goes on.
        CasoXml{"seguito_che_comincia", "<r>\xC3\xC3\xA8</r>", {"errore"}},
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
                    // None of the 300 is closed, so the document would fail at its end in any
                    // case; it is the number of beginnings before the error that proves the limit.
                    for (int k = 0; k < 300; ++k) {
                        documento += "<a>";
                    }
                    return documento;
                }(),
                [] {
                    // 256 levels are let through and the 257th is the error. Round brackets are
                    // needed here: they ask for 256 copies of one string.
                    std::vector<std::string> visti(256, "<a");
                    visti.emplace_back("errore");
                    return visti;
                }()}),
    NomeDelCaso());

// The decoder called by itself, without a document around it. One bad reference leaves no text at
// all, not the part before it.
TEST(Xml, Riferimenti) {
    // A character past U+FFFF, which takes four bytes in UTF-8.
    EXPECT_EQ(decodificaRiferimenti("a&amp;b&#x1F600;"), "a&b\xF0\x9F\x98\x80");
    // One past U+10FFFF, the last character of Unicode.
    EXPECT_EQ(decodificaRiferimenti("&#x110000;"), std::nullopt);
    // A known name, but with no semicolon to end it.
    EXPECT_EQ(decodificaRiferimenti("&amp"), std::nullopt);
    EXPECT_EQ(decodificaRiferimenti("&#xZ;"), std::nullopt);
}

} // namespace

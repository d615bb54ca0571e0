/*
 * Walks an OpenDocument's XML once, event by event, gathering its outermost tables as sheets and
 * the paragraphs outside them as lines. An archive is first checked for encryption through its
 * manifest and its content.xml then goes to the walk, while a flat file goes there directly once
 * its size is within bounds. The spreadsheet entry points turn a book without sheets into
 * senzaFogli, which the text one does not.
 */
#include "opendocument.h"

#include "limiti.h"
#include "parti.h"
#include "raccolta.h"
#include "unicode.h"
#include "xml.h"
#include "zip.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The attribute as a count, where a cell or a row repeats: 1 without it.
std::size_t ripetizioni(const LettoreXml& xml, std::string_view attributo) {
    // A count of 0, or one that is no number, also gives 1, so what is written once is met at
    // least once.
    return std::max<std::size_t>(1, intero(xml.attributo(attributo).value_or("1")).value_or(1));
}

// The paragraphs and headings of a text document outside its tables, a
// line each, as they are met: a note inside one goes on with it.
class Paragrafi {
  public:
    void segui(LettoreXml::Evento e, const LettoreXml& xml, Libro& libro) {
        const std::string& elemento = xml.nome();
        const bool inizio = e == LettoreXml::Evento::inizio;
        if ((elemento == "p" || elemento == "h") && e != LettoreXml::Evento::testo) {
            // Depth is counted so that a note's paragraph does not end the one around it: p, p,
            // /p, /p gives 1, 2, 1, 0, and the line is added only at 0.
            profondita_ += inizio ? 1 : -1;
            if (!inizio && profondita_ == 0) {
                aggiungiParagrafo(libro, daUtf8Esatto(riga_));
                riga_.clear();
            }
        } else if (profondita_ == 0) {
            return;
        } else if (inizio && elemento == "s") {
            // The cap keeps a huge count from swelling the line.
            riga_.append(std::min<std::size_t>(ripetizioni(xml, "c"), 100), ' ');
        } else if (inizio && elemento == "tab") {
            riga_ += '\t';
        } else if (inizio && elemento == "line-break") {
            riga_ += ' ';
        } else if (e == LettoreXml::Evento::testo) {
            riga_ += xml.testo();
        }
    }

  private:
    int profondita_ = 0;
    std::string riga_;
};

// The tables of an OpenDocument's content, and its text outside them.
LibroLetto fogliDelContenuto(std::string_view testo) {
    Libro libro;
    LettoreXml xml(testo);
    std::optional<Raccolta> raccolta;
    std::wstring nome;
    // Rows finished so far in this sheet, repeated ones included.
    std::size_t riga = 0;
    std::size_t colonna = 0;
    std::size_t righeRipetute = 1;
    std::size_t celleRipetute = 1;
    std::string valoreDato;
    std::string scritto;
    int paragrafi = 0;
    int nota = 0;
    int tabelle = 0;
    bool inCella = false;
    bool inParagrafo = false;
    Paragrafi fuori;
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            // Broken XML fails the whole document, dropping the tables read before it.
            return ProblemaDelLibro::danneggiato;
        }
        const std::string& elemento = xml.nome();
        const bool inizio = e == LettoreXml::Evento::inizio;
        const bool fine = e == LettoreXml::Evento::fine;
        // A comment on a cell is no part of its text.
        if (elemento == "annotation" && (inizio || fine)) {
            nota += inizio ? 1 : -1;
            continue;
        }
        // Skips the comment's own paragraphs too, which would otherwise be taken for the cell's.
        if (nota > 0) {
            continue;
        }
        // A table inside a cell is no part of the sheet.
        if (elemento == "table" && (inizio || fine)) {
            // Raised before the tests on a start and lowered after them on an end, so an outermost
            // table sees 1 at both ends and a nested one 2.
            tabelle += inizio ? 1 : 0;
            // Sheets past those a workbook of classes holds are not read.
            if (tabelle == 1 && inizio && libro.fogli.size() < limiti::FOGLI_DI_UN_LIBRO) {
                raccolta.emplace();
                nome = nomeDelFoglio(xml.attributo("name").value_or(""));
                riga = 0;
            } else if (tabelle == 1 && fine && raccolta) {
                libro.fogli.push_back(raccolta->foglio(nome));
                raccolta.reset();
            }
            tabelle -= fine ? 1 : 0;
            continue;
        }
        if (tabelle == 0) {
            fuori.segui(e, xml, libro);
            continue;
        }
        // No raccolta is open in a table past the bound, so its rows are passed over here.
        if (tabelle != 1 || !raccolta) {
            continue;
        }
        if (inizio && elemento == "table-row") {
            righeRipetute = ripetizioni(xml, "number-rows-repeated");
            colonna = 0;
        } else if (fine && elemento == "table-row") {
            // The row's number counts from 1: after two rows, one repeated 3 times is finished as
            // row 3 with 3 repeats, and riga becomes 5.
            raccolta->finisciRiga(riga + 1, righeRipetute);
            riga += righeRipetute;
        } else if (inizio && (elemento == "table-cell" || elemento == "covered-table-cell")) {
            celleRipetute = ripetizioni(xml, "number-columns-repeated");
            const std::string tipo = xml.attributo("value-type").value_or("");
            // A typed cell gives its stored value rather than the text shown, which depends on the
            // cell's format: a number shown as 7,50 is read as 7.5. Strings and untyped cells
            // leave this empty, and so take their paragraphs' text when the cell ends.
            valoreDato = tipo == "date"   ? xml.attributo("date-value").value_or("")
                         : tipo == "time" ? xml.attributo("time-value").value_or("")
                         : tipo == "boolean"
                             ? (xml.attributo("boolean-value") == "true" ? "1" : "0")
                         : tipo.empty() || tipo == "string" ? std::string()
                                                            : xml.attributo("value").value_or("");
            scritto.clear();
            paragrafi = 0;
            inCella = true;
        } else if (fine && (elemento == "table-cell" || elemento == "covered-table-cell")) {
            const std::wstring contenutoDellaCella =
                daUtf8Esatto(valoreDato.empty() ? scritto : valoreDato);
            // The column bound ends the loop early where a row's last empty cell repeats to the
            // sheet's far edge.
            for (std::size_t k = 0; k < celleRipetute && colonna < limiti::COLONNE_DI_UN_FOGLIO;
                 ++k) {
                raccolta->cella(colonna++, contenutoDellaCella);
            }
            inCella = false;
        } else if (!inCella) {
            continue;
        } else if (elemento == "p" && (inizio || fine)) {
            // A blank goes before each paragraph but the first, so two paragraphs "a" and "b" read
            // "a b".
            scritto += inizio && paragrafi++ > 0 ? " " : "";
            inParagrafo = inizio;
        } else if (inizio && elemento == "s") {
            scritto.append(std::min<std::size_t>(ripetizioni(xml, "c"), 100), ' ');
        } else if (inizio && (elemento == "tab" || elemento == "line-break")) {
            scritto += ' ';
        } else if (e == LettoreXml::Evento::testo && inParagrafo) {
            // Only text inside a paragraph counts; the indentation between a cell's elements does
            // not.
            scritto += xml.testo();
        }
    }
    return libro;
}

// A spreadsheet's sheets: a content of none is none.
LibroLetto soloFogli(LibroLetto libro) {
    // A failure already found passes through with its own reason.
    if (libro && libro->fogli.empty()) {
        return ProblemaDelLibro::senzaFogli;
    }
    return libro;
}

// The content of an OpenDocument's archive, which a document saved with a
// password holds encrypted, as its manifest says.
LibroLetto contenutoDellArchivio(std::string_view byte) {
    const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(byte);
    if (!archivio) {
        return archivio.perche();
    }
    const Risultato<std::string, ProblemaDelLibro> manifesto =
        parteDelLibro(*archivio, "META-INF/manifest.xml");
    // Asked before the content is read, since encrypted bytes would look like damaged XML. A
    // manifest that cannot be read does not stop the reading.
    if (manifesto && manifesto->find("encryption-data") != std::string::npos) {
        return ProblemaDelLibro::cifrato;
    }
    const Risultato<std::string, ProblemaDelLibro> contenuto =
        parteDelLibro(*archivio, "content.xml", ProblemaDelLibro::senzaFogli);
    if (!contenuto) {
        return contenuto.perche();
    }
    return fogliDelContenuto(*contenuto);
}

} // namespace

LibroLetto fogliDiCalc(std::string_view byte) {
    return soloFogli(contenutoDellArchivio(byte));
}

LibroLetto fogliDiCalcPiatto(std::string_view xml) {
    // An archive's parts are bounded as they are read; a flat file has only this check.
    if (xml.size() > limiti::FILE_MASSIMO) {
        return ProblemaDelLibro::troppoGrande;
    }
    return soloFogli(fogliDelContenuto(xml));
}

LibroLetto documentoDiWriter(std::string_view byte) {
    // A text without tables is still a document, so soloFogli is left out.
    return contenutoDellArchivio(byte);
}

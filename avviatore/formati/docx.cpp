/*
 * Reads the body of a .docx in one pass over the XML of its word/document.xml. The events go one
 * by one, in document order, to a state machine that keeps a stack of open tables: text lands in
 * the innermost table's current cell, or in the paragraph being built when no table is open. A
 * table joins the book when it closes, so a nested one comes before the table around it. An XML
 * error discards what was read so far.
 */
#include "docx.h"

#include "limiti.h"
#include "parti.h"
#include "raccolta.h"
#include "unicode.h"
#include "xml.h"
#include "zip.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A table of the body being read, as its cells are met.
struct TabellaAperta {
    Raccolta raccolta;
    std::size_t riga = 0;
    std::size_t colonna = 0;
    // Columns the current cell takes up, back to 1 at each new cell.
    std::size_t unite = 1;
    std::string cella;
    bool inCella = false;
};

// The paragraph and the tables the reader is in, as each event of the
// body's XML is met.
class Corpo {
  public:
    void segui(LettoreXml::Evento e, const LettoreXml& xml) {
        const std::string& nome = xml.nome();
        const bool inizio = e == LettoreXml::Evento::inizio;
        const bool fine = e == LettoreXml::Evento::fine;
        // Deleted text, a field's code and its instructions are no text
        // the document shows.
        if ((nome == "del" || nome == "instrText" || nome == "delText") && (inizio || fine)) {
            // A depth, not a flag, since these elements nest: a delText inside a del takes it to
            // 2, and text counts again only at 0.
            nascosto_ += inizio ? 1 : -1;
            return;
        }
        if (nascosto_ > 0) {
            return;
        }
        if (nome == "tbl" && inizio) {
            aperte_.emplace_back();
        } else if (nome == "tbl" && fine && !aperte_.empty()) {
            // Past the limit the table is dropped but still popped below, so that the stack keeps
            // matching the XML.
            if (libro_.fogli.size() < limiti::FOGLI_DI_UN_LIBRO) {
                libro_.fogli.push_back(aperte_.back().raccolta.foglio(L""));
            }
            aperte_.pop_back();
        } else if (nome == "tr" && fine && !aperte_.empty()) {
            TabellaAperta& tabella = aperte_.back();
            tabella.raccolta.finisciRiga(++tabella.riga);
            tabella.colonna = 0;
        } else if (nome == "tc" && inizio && !aperte_.empty()) {
            aperte_.back().inCella = true;
            aperte_.back().cella.clear();
            aperte_.back().unite = 1;
        } else if (nome == "gridSpan" && inizio && !aperte_.empty()) {
            // A span that is absent, unreadable or 0 counts as 1, so the next cell can't land on
            // this one's column.
            aperte_.back().unite =
                std::clamp<std::size_t>(intero(xml.attributo("val").value_or("1")).value_or(1), 1,
                                        limiti::COLONNE_DI_UN_FOGLIO);
        } else if (nome == "tc" && fine && !aperte_.empty()) {
            // A cell of blanks alone ends up empty: npos + 1 wraps to 0.
            TabellaAperta& tabella = aperte_.back();
            // Its paragraphs joined by blanks, none after the last.
            tabella.cella.erase(tabella.cella.find_last_not_of(' ') + 1);
            tabella.raccolta.cella(tabella.colonna, daUtf8Esatto(tabella.cella));
            // With a span of 2, a cell at column 0 puts the next at column 2, and column 1 stays
            // empty.
            tabella.colonna += tabella.unite;
            tabella.inCella = false;
        } else if (nome == "p" && fine) {
            fineDelParagrafo();
        } else if (inizio && (nome == "tab" || nome == "br" || nome == "cr")) {
            // A tab between cells of a text copied as a table; a break
            // inside a cell, or a paragraph, as a blank.
            scrivi(nome == "tab" && aperte_.empty() ? "\t" : " ");
        } else if (inizio && nome == "noBreakHyphen") {
            scrivi("-");
        } else if (e == LettoreXml::Evento::testo && nome.empty() && inTesto_) {
            scrivi(xml.testo());
        }
        // Text events have an empty name and leave the flag as it is; blanks between elements,
        // outside any t, are thus not taken as text.
        if (nome == "t" && (inizio || fine)) {
            inTesto_ = inizio;
        }
    }

    // Moves the book out, so it is called once, after the last event.
    Libro prendi() {
        return std::move(libro_);
    }

  private:
    // Text inside an open table but outside its cells is dropped.
    void scrivi(const std::string& testo) {
        if (!aperte_.empty() && aperte_.back().inCella) {
            aperte_.back().cella += testo;
        } else if (aperte_.empty()) {
            paragrafo_ += testo;
        }
    }
    void fineDelParagrafo() {
        if (!aperte_.empty() && aperte_.back().inCella) {
            // A cell's paragraphs, one after the other.
            aperte_.back().cella += " ";
        } else if (aperte_.empty()) {
            aggiungiParagrafo(libro_, daUtf8Esatto(paragrafo_));
        }
        paragrafo_.clear();
    }

    Libro libro_;
    std::vector<TabellaAperta> aperte_;
    std::string paragrafo_;
    int nascosto_ = 0;
    bool inTesto_ = false;
};

} // namespace

LibroLetto documentoDiWord(std::string_view byte) {
    const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(byte);
    if (!archivio) {
        return archivio.perche();
    }
    const Risultato<std::string, ProblemaDelLibro> documento =
        parteDelLibro(*archivio, "word/document.xml", ProblemaDelLibro::senzaFogli);
    if (!documento) {
        return documento.perche();
    }
    LettoreXml xml(*documento);
    Corpo corpo;
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            return ProblemaDelLibro::danneggiato;
        }
        corpo.segui(e, xml);
    }
    return corpo.prendi();
}

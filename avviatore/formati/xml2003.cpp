/*
 * Builds a workbook from the XML reader's events in one pass, keeping only where it stands: the
 * sheet being gathered, the row and column counted from 1, and the type and text of the cell at
 * hand. An element's beginning sets that state and its end hands it on: a cell and a row to the
 * Raccolta, a sheet to the Libro. An error event gives up the whole workbook, even after sheets
 * that read well.
 */
#include "xml2003.h"

#include "date.h"
#include "limiti.h"
#include "raccolta.h"
#include "unicode.h"
#include "xml.h"

#include <algorithm>

namespace {

// A date and time as the format writes one, "2013-05-14T00:00:00.000", as
// the screen reads it; any other text as it is.
std::string dataScritta(const std::string& valore) {
    const std::optional<std::size_t> anno = intero(valore.substr(0, 4));
    const std::optional<std::size_t> mese = intero(valore.substr(5, 2));
    const std::optional<std::size_t> giorno = intero(valore.substr(8, 2));
    if (valore.size() < 10 || valore[4] != '-' || valore[7] != '-' || !anno || !mese || !giorno) {
        return valore;
    }
    // Cut from the text and not from the numbers, so the zeros in front stay:
    // "2013-05-14T00:00:00.000" gives "14/05/2013".
    return valore.substr(8, 2) + "/" + valore.substr(5, 2) + "/" + valore.substr(0, 4);
}

// The count in an attribute, as ss:Index (from 1) and ss:MergeAcross give it.
std::optional<std::size_t> conteggio(const LettoreXml& xml, std::string_view attributo) {
    return intero(xml.attributo(attributo).value_or(""));
}

} // namespace

LibroLetto fogliDiXml2003(std::string_view xml) {
    if (xml.size() > limiti::FILE_MASSIMO) {
        return ProblemaDelLibro::troppoGrande;
    }
    Libro libro;
    LettoreXml lettore(xml);
    std::optional<Raccolta> raccolta;
    std::wstring nome;
    std::size_t riga = 0;
    std::size_t colonna = 0;
    std::size_t unite = 0;
    std::string tipo;
    std::string testo;
    bool inDato = false;
    for (LettoreXml::Evento e = lettore.prossimo(); e != LettoreXml::Evento::finito;
         e = lettore.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            return ProblemaDelLibro::danneggiato;
        }
        // Empty at text, so a text event matches none of the names below and reaches the last
        // branch.
        const std::string& elemento = lettore.nome();
        const bool inizio = e == LettoreXml::Evento::inizio;
        const bool fine = e == LettoreXml::Evento::fine;
        // Past the limit no Raccolta is made, so all that lies in the sheets beyond it is skipped
        // by the test on raccolta.
        if (elemento == "Worksheet" && inizio && libro.fogli.size() < limiti::FOGLI_DI_UN_LIBRO) {
            raccolta.emplace();
            nome = nomeDelFoglio(lettore.attributo("Name").value_or(""));
            riga = 0;
        } else if (elemento == "Worksheet" && fine && raccolta) {
            libro.fogli.push_back(raccolta->foglio(nome));
            raccolta.reset();
        } else if (!raccolta) {
            continue;
        } else if (elemento == "Row" && inizio) {
            // A row without an Index follows the one before: after Index 5 comes 6.
            riga = conteggio(lettore, "Index").value_or(riga + 1);
            colonna = 0;
        } else if (elemento == "Row" && fine) {
            raccolta->finisciRiga(riga);
        } else if (elemento == "Cell" && inizio) {
            // Its place, or the next after the cells it follows.
            colonna = conteggio(lettore, "Index").value_or(colonna + 1);
            unite = std::min(conteggio(lettore, "MergeAcross").value_or(0),
                             limiti::COLONNE_DI_UN_FOGLIO);
            testo.clear();
            tipo.clear();
        } else if (elemento == "Cell" && fine) {
            // Index counts from 1: a cell at 0 has no place and is dropped, as colonna - 1 would
            // wrap round.
            if (colonna > 0) {
                raccolta->cella(colonna - 1,
                                daUtf8Esatto(tipo == "DateTime" ? dataScritta(testo) : testo));
            }
            // The next cell starts past the columns spanned: Index 3 with MergeAcross 2 is stored
            // at 2 and leaves colonna at 5, so the next is stored at 5.
            colonna += unite;
        } else if (elemento == "Data" && (inizio || fine)) {
            // Stays true through the marks of rich text inside Data, so their pieces of text join
            // into one.
            inDato = inizio;
            if (inizio) {
                tipo = lettore.attributo("Type").value_or("");
            }
        } else if (e == LettoreXml::Evento::testo && inDato) {
            testo += lettore.testo();
        }
    }
    if (libro.fogli.empty()) {
        return ProblemaDelLibro::senzaFogli;
    }
    return libro;
}

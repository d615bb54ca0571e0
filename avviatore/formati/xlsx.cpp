/*
 * Turns the bytes of a zipped spreadsheet into sheets of text rows, following relationships from
 * the package to the workbook and from the workbook to its parts. Shared strings and styles are
 * parsed first, because a cell holds just an index into them. The workbook part is then read
 * through, giving the sheet list and the date system, before the first sheet is opened. Each sheet
 * is one pass over XML events that feeds a Raccolta cell by cell and row by row. Malformed XML
 * ends the reading with a problem, except in the package's own relationships, where a default path
 * stands in.
 */
#include "xlsx.h"

#include "date.h"
#include "limiti.h"
#include "parti.h"
#include "raccolta.h"
#include "unicode.h"
#include "xml.h"
#include "zip.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

// The number of a column, from 0, of a cell's reference ("C7" is 2).
std::optional<std::size_t> colonnaDi(const std::string& riferimento) {
    // Letters are digits of a base 26 that has no zero, A being 1 and Z 26, so one is taken off at
    // the end: "C7" gives 3 - 1 = 2, and "AA1" gives 1 * 26 + 1 - 1 = 26, the column after Z.
    std::size_t colonna = 0;
    std::size_t lettere = 0;
    for (const char c : riferimento) {
        if (c < 'A' || c > 'Z') {
            break;
        }
        colonna = colonna * 26 + static_cast<std::size_t>(c - 'A' + 1);
        // Stopping at the fourth letter also keeps the product small, however long the reference
        // is.
        if (++lettere > 3) {
            return std::nullopt;
        }
    }
    // A reference with no leading capital, an empty one included, gives no column; foglioDi then
    // falls back on its own count.
    if (lettere == 0) {
        return std::nullopt;
    }
    return colonna - 1;
}

// A number as a spreadsheet stores it ("3", "3.0", "41041.5"): a whole
// one written as such, any other as it stands.
std::string numeroScritto(const std::string& valore) {
    const std::size_t punto = valore.find('.');
    // The fraction goes only if nothing but zeros follows the point, so "3.0" and "3." give "3",
    // while "41041.5" and "1.0E5" stay whole: the 5 and the E are not zeros.
    if (punto != std::string::npos &&
        valore.find_first_not_of('0', punto + 1) == std::string::npos) {
        return valore.substr(0, punto);
    }
    return valore;
}

// A relationship of an Office Open XML part: what it is and where.
struct Relazione {
    std::string id;
    std::string tipo;
    std::string destinazione;
};

// The folder of a part, with its separator: "xl/" of "xl/workbook.xml".
std::string cartellaDellaParte(const std::string& parte) {
    const std::size_t barra = parte.rfind('/');
    return barra == std::string::npos ? "" : parte.substr(0, barra + 1);
}

// The part a relationship's target names, from the folder of the part it
// belongs to: "worksheets/sheet1.xml", "../xl/x.xml" or "/xl/x.xml".
std::string parteDi(const std::string& cartella, const std::string& destinazione) {
    // A leading slash means the path starts at the package's root, so the folder is left out.
    std::string percorso = !destinazione.empty() && destinazione.front() == '/'
                               ? destinazione.substr(1)
                               : cartella + destinazione;
    std::vector<std::string> pezzi;
    std::size_t inizio = 0;
    // The bound includes the size itself, so that the piece after the last slash is taken too; the
    // step past it then ends the loop. From "xl/", "../xl/x.xml" becomes "xl/../xl/x.xml": xl is
    // pushed, popped and pushed again, giving "xl/x.xml".
    while (inizio <= percorso.size()) {
        const std::size_t fine = std::min(percorso.find('/', inizio), percorso.size());
        const std::string pezzo = percorso.substr(inizio, fine - inizio);
        if (pezzo == "..") {
            // A ".." with nothing left to climb out of is dropped, so the result stays within the
            // archive's root.
            if (!pezzi.empty()) {
                pezzi.pop_back();
            }
        } else if (!pezzo.empty() && pezzo != ".") {
            pezzi.push_back(pezzo);
        }
        inizio = fine + 1;
    }
    std::string risultato;
    for (const std::string& pezzo : pezzi) {
        risultato += (risultato.empty() ? "" : "/") + pezzo;
    }
    return risultato;
}

// The relationships of a part, or why they could not be read.
using Relazioni = Risultato<std::vector<Relazione>, ProblemaDelLibro>;

// The relationships of `parte`, from the part beside it in _rels.
Relazioni relazioniDi(const ArchivioZip& archivio, const std::string& parte) {
    // An empty `parte` stands for the package: folder and name are both empty and the path comes
    // out as "_rels/.rels". For "xl/workbook.xml" it is "xl/_rels/workbook.xml.rels".
    const std::string cartella = cartellaDellaParte(parte);
    const std::string nome = parte.substr(cartella.size());
    const Risultato<std::string, ProblemaDelLibro> testo =
        parteDelLibro(archivio, cartella + "_rels/" + nome + ".rels");
    if (!testo) {
        return testo.perche();
    }
    std::vector<Relazione> relazioni;
    LettoreXml xml(*testo);
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            return ProblemaDelLibro::danneggiato;
        }
        if (e == LettoreXml::Evento::inizio && xml.nome() == "Relationship") {
            // Targets are resolved here, against the folder of `parte` and not that of the _rels
            // part, so callers can hand `destinazione` straight to parteDelLibro. A missing
            // attribute becomes an empty string, and the entry is kept.
            relazioni.push_back({xml.attributo("Id").value_or(""),
                                 xml.attributo("Type").value_or(""),
                                 parteDi(cartella, xml.attributo("Target").value_or(""))});
        }
    }
    return relazioni;
}

// Relationship types are compared by their last segment, since the transitional and strict forms
// of the standard put different namespaces before the same ending. The size is checked first, or
// the subtraction would wrap round on a shorter text.
bool finisceCon(const std::string& testo, std::string_view fine) {
    return testo.size() >= fine.size() &&
           testo.compare(testo.size() - fine.size(), fine.size(), fine.data(), fine.size()) == 0;
}

// The text of an Office Open XML string, <si> or <is>: its <t>, and those
// of its runs of rich text, but not its phonetic guides (<rPh>).
class TestoRicco {
  public:
    // Follows an event inside the string; true where it was the string's.
    void segui(LettoreXml::Evento e, const LettoreXml& xml) {
        // Phonetic guides hold <t> elements of their own, so being inside <t> is not enough: text
        // counts when the <t> opened with no <rPh> around it.
        if (e == LettoreXml::Evento::inizio && xml.nome() == "rPh") {
            ++fonetica_;
        } else if (e == LettoreXml::Evento::fine && xml.nome() == "rPh") {
            --fonetica_;
        } else if (e == LettoreXml::Evento::inizio && xml.nome() == "t") {
            dentro_ = fonetica_ == 0;
        } else if (e == LettoreXml::Evento::fine && xml.nome() == "t") {
            dentro_ = false;
        } else if (e == LettoreXml::Evento::testo && dentro_) {
            testo_ += xml.testo();
        }
    }
    // Hands over the text gathered and resets the state, so that one object serves string after
    // string; without this the next string would begin with the last one's text.
    std::string prendi() {
        fonetica_ = 0;
        dentro_ = false;
        return std::exchange(testo_, std::string());
    }

  private:
    int fonetica_ = 0;
    bool dentro_ = false;
    std::string testo_;
};

// Cells refer to these strings by position, so each closed <si> adds an entry, even an empty one:
// skipping one would shift all the later indexes. Nothing is returned where the XML is malformed.
std::optional<std::vector<std::string>> stringheCondivise(const std::string& testo) {
    std::vector<std::string> stringhe;
    LettoreXml xml(testo);
    TestoRicco ricco;
    bool dentro = false;
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            return std::nullopt;
        }
        if (e == LettoreXml::Evento::inizio && xml.nome() == "si") {
            dentro = true;
        } else if (e == LettoreXml::Evento::fine && xml.nome() == "si") {
            stringhe.push_back(ricco.prendi());
            dentro = false;
        } else if (dentro) {
            ricco.segui(e, xml);
        }
    }
    return stringhe;
}

// For each cell style of the workbook, whether it shows a date.
std::optional<std::vector<bool>> stiliDiData(const std::string& testo) {
    std::map<std::size_t, std::string> formati;
    std::vector<bool> date;
    LettoreXml xml(testo);
    // <xf> elements also stand under cellStyleXfs, which cells do not index. The flag lets in
    // those of cellXfs alone, so that a position in `date` is the number a cell gives as its
    // style.
    bool celle = false;
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            return std::nullopt;
        }
        if (e == LettoreXml::Evento::inizio && xml.nome() == "numFmt") {
            if (const std::optional<std::size_t> id =
                    intero(xml.attributo("numFmtId").value_or(""))) {
                formati[*id] = xml.attributo("formatCode").value_or("");
            }
        } else if (xml.nome() == "cellXfs" && e != LettoreXml::Evento::testo) {
            celle = e == LettoreXml::Evento::inizio;
        } else if (e == LettoreXml::Evento::inizio && celle && xml.nome() == "xf") {
            const std::size_t id = intero(xml.attributo("numFmtId").value_or("0")).value_or(0);
            // The lookup gives an empty code for an id with no numFmt read so far, as with the
            // built-in formats, which are known by id alone. Custom formats must therefore come
            // before cellXfs in the part, which is the order the standard sets.
            date.push_back(formatoDiData(id, formati[id]));
        }
    }
    return date;
}

// A sheet's rows, its cells given their text.
struct ContestoDelFoglio {
    // Both lists are references, so they must outlive the context. They are indexed by numbers
    // that come from the file, and testoDellaCella checks each against the list's size.
    const std::vector<std::string>& stringhe;
    const std::vector<bool>& date;
    bool dal1904 = false;
};

// The text of a cell of an Office Open XML sheet, of type `tipo`, style
// `stile` and value `valore`.
std::string testoDellaCella(const ContestoDelFoglio& contesto, const std::string& tipo,
                            const std::string& stile, const std::string& valore) {
    if (tipo == "s") {
        const std::optional<std::size_t> k = intero(valore);
        // An index that is no number or lies past the list gives an empty text and does not fail
        // the sheet.
        return k && *k < contesto.stringhe.size() ? contesto.stringhe[*k] : "";
    }
    // These types carry their text as it is, so the style is not looked at: a boolean stays as
    // stored, "1" or "0".
    if (tipo == "inlineStr" || tipo == "str" || tipo == "e" || tipo == "d" || tipo == "b") {
        return valore;
    }
    const std::optional<std::size_t> k = intero(stile);
    // Numbers and types not named above arrive here. A style that is missing or out of range
    // leaves the value a plain number.
    const bool data = k && *k < contesto.date.size() && contesto.date[*k];
    return data ? dataDiExcel(valore, contesto.dal1904) : numeroScritto(valore);
}

// The sheet `nome` of the part `testo`, as far as a class list's bounds
// keep it; nothing, where its XML is not well formed.
std::optional<Foglio> foglioDi(std::wstring nome, const std::string& testo,
                               const ContestoDelFoglio& contesto) {
    Raccolta raccolta;
    LettoreXml xml(testo);
    TestoRicco inLinea;
    // Position is kept as a running count, because the "r" attributes of rows and cells are
    // optional. Rows count from 1, so a first row without a number becomes 0 + 1; columns count
    // from 0.
    std::size_t riga = 0;
    std::size_t colonna = 0;
    std::string tipo;
    std::string stile;
    std::string valore;
    bool inValore = false;
    bool inStringa = false;
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            return std::nullopt;
        }
        const std::string& elemento = xml.nome();
        // This test comes first so that, between <is> and </is>, events reach the string collector
        // alone; the closing tag is let through to end that state.
        if (inStringa && !(e == LettoreXml::Evento::fine && elemento == "is")) {
            inLinea.segui(e, xml);
        } else if (e == LettoreXml::Evento::inizio && elemento == "row") {
            riga = intero(xml.attributo("r").value_or("")).value_or(riga + 1);
            colonna = 0;
        } else if (e == LettoreXml::Evento::fine && elemento == "row") {
            raccolta.finisciRiga(riga);
        } else if (e == LettoreXml::Evento::inizio && elemento == "c") {
            // A reference sets the column outright, jumping over empty cells that were not
            // written. Without one the cell takes the place after the last: following "C7", which
            // is 2, it is 3.
            colonna = colonnaDi(xml.attributo("r").value_or("")).value_or(colonna);
            tipo = xml.attributo("t").value_or("n");
            stile = xml.attributo("s").value_or("");
            // A cell may have no <v> at all; without clearing, it would repeat the value of the
            // one before.
            valore.clear();
        } else if (e == LettoreXml::Evento::fine && elemento == "c") {
            // The text is worked out at the closing tag, since type and style come with the
            // opening one but the value comes later.
            raccolta.cella(colonna, daUtf8Esatto(testoDellaCella(contesto, tipo, stile, valore)));
            ++colonna;
        } else if (elemento == "v" && e != LettoreXml::Evento::testo) {
            inValore = e == LettoreXml::Evento::inizio;
        } else if (e == LettoreXml::Evento::inizio && elemento == "is") {
            inStringa = true;
        } else if (e == LettoreXml::Evento::fine && elemento == "is") {
            inStringa = false;
            valore = inLinea.prendi();
        } else if (e == LettoreXml::Evento::testo && inValore) {
            // Text is appended, because the reader may split one value over several events, for
            // instance around a comment or a CDATA section. A formula's own text, in <f>, is never
            // inside <v> and so is passed over.
            valore += xml.testo();
        }
    }
    return raccolta.foglio(std::move(nome));
}

} // namespace

LibroLetto fogliDiExcel(std::string_view byte) {
    const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(byte);
    if (!archivio) {
        return archivio.perche();
    }
    // The workbook, as the package's own relationships name it.
    std::string libro = "xl/workbook.xml";
    // Failing to read the package's relationships is not fatal: the usual path above is tried.
    // From here on, the workbook's own relationships are required.
    if (const Relazioni delPacchetto = relazioniDi(*archivio, "")) {
        for (const Relazione& relazione : *delPacchetto) {
            if (finisceCon(relazione.tipo, "/officeDocument")) {
                libro = relazione.destinazione;
            }
        }
    }
    // An archive with no workbook in it is one with no sheet.
    const Risultato<std::string, ProblemaDelLibro> testoDelLibro =
        parteDelLibro(*archivio, libro, ProblemaDelLibro::senzaFogli);
    if (!testoDelLibro) {
        return testoDelLibro.perche();
    }
    const Relazioni relazioni = relazioniDi(*archivio, libro);
    if (!relazioni) {
        return relazioni.perche();
    }
    // Left empty where the workbook names no such part, which is allowed and later gives an empty
    // list. A part that is named but cannot be read ends the whole reading.
    std::optional<std::string> condivise;
    std::optional<std::string> stili;
    for (const Relazione& relazione : *relazioni) {
        const bool diStringhe = finisceCon(relazione.tipo, "/sharedStrings");
        if (!diStringhe && !finisceCon(relazione.tipo, "/styles")) {
            continue;
        }
        Risultato<std::string, ProblemaDelLibro> parte =
            parteDelLibro(*archivio, relazione.destinazione);
        if (!parte) {
            return parte.perche();
        }
        (diStringhe ? condivise : stili) = std::move(*parte);
    }
    const std::optional<std::vector<std::string>> stringhe =
        condivise ? stringheCondivise(*condivise) : std::vector<std::string>();
    const std::optional<std::vector<bool>> date = stili ? stiliDiData(*stili) : std::vector<bool>();
    if (!stringhe || !date) {
        return ProblemaDelLibro::danneggiato;
    }
    // The date system is filled in by the loop below; the sheets are converted after that loop, so
    // dates in all of them use the final value.
    ContestoDelFoglio contesto{*stringhe, *date, false};
    // The sheets, in the workbook's order.
    std::vector<std::pair<std::wstring, std::string>> fogli;
    LettoreXml xml(*testoDelLibro);
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            return ProblemaDelLibro::danneggiato;
        }
        if (e == LettoreXml::Evento::inizio && xml.nome() == "workbookPr") {
            const std::string dal1904 = xml.attributo("date1904").value_or("");
            contesto.dal1904 = dal1904 == "1" || dal1904 == "true";
        } else if (e == LettoreXml::Evento::inizio && xml.nome() == "sheet") {
            // This is the r:id attribute, its prefix taken off by the reader; sheetId is another
            // name and does not match.
            const std::string id = xml.attributo("id").value_or("");
            const auto relazione =
                std::find_if(relazioni->begin(), relazioni->end(), [&](const Relazione& r) {
                    // The type is checked along with the id, so chart sheets and other kinds that
                    // have no grid of cells are left out of the list.
                    return r.id == id && finisceCon(r.tipo, "/worksheet");
                });
            if (relazione != relazioni->end()) {
                fogli.emplace_back(nomeDelFoglio(xml.attributo("name").value_or("")),
                                   relazione->destinazione);
            }
        }
    }
    if (fogli.empty()) {
        return ProblemaDelLibro::senzaFogli;
    }
    // Sheets past those a workbook of classes holds are not read; nor is
    // one that inflates past any class list, which leaves the others be.
    Libro letto;
    // The minimum means that resizing can only shorten the list, never add blank entries.
    fogli.resize(std::min(fogli.size(), limiti::FOGLI_DI_UN_LIBRO));
    for (auto& [nome, parte] : fogli) {
        const Risultato<std::string, ProblemaDelLibro> testo = parteDelLibro(*archivio, parte);
        if (!testo && testo.perche() == ProblemaDelLibro::troppoGrande) {
            // The sheet keeps its place and name, with no rows and the problem beside it. Any
            // other failure to read a sheet's part fails the workbook.
            letto.fogli.push_back({std::move(nome), {}, ProblemaDelLibro::troppoGrande});
            continue;
        }
        if (!testo) {
            return testo.perche();
        }
        std::optional<Foglio> foglio = foglioDi(std::move(nome), *testo, contesto);
        if (!foglio) {
            return ProblemaDelLibro::danneggiato;
        }
        letto.fogli.push_back(std::move(*foglio));
    }
    return letto;
}

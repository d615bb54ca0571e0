#include "foglio.h"

#include "codifica.h"
#include "testo.h"
#include "xml.h"
#include "zip.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>

namespace {

using Problema = CartellaDiLavoro::Problema;

// No part of a class's workbook inflates past this, nor a sheet of a class
// has more rows or columns.
constexpr std::size_t PARTE_MASSIMA = std::size_t{8} << 20;
constexpr std::size_t RIGHE_MASSIME = RIGHE_MASSIME_DI_UN_FOGLIO;
constexpr std::size_t COLONNE_MASSIME = 256;

// A workbook refused for `problema`, with no sheet.
CartellaDiLavoro rifiutata(Problema problema) {
    CartellaDiLavoro cartella;
    cartella.problema = problema;
    return cartella;
}

std::wstring daUtf8(const std::string& testo) {
    return daUtf8Esatto(testo);
}

// A sheet's name as the screen names it: a control character, which XML
// allows but no one types, becomes a blank.
std::wstring nomeDelFoglio(const std::string& testo) {
    std::wstring nome = daUtf8(testo);
    std::replace_if(
        nome.begin(), nome.end(),
        [](wchar_t c) { return c < L' ' || (c >= L'\x7F' && c <= L'\x9F'); }, L' ');
    return nome;
}

// The rows of a sheet as they are read, a cell at a time.
class Raccolta {
  public:
    // The cell of column `colonna`, from 0, of the row being read.
    void cella(std::size_t colonna, std::wstring testo) {
        if (colonna >= COLONNE_MASSIME || testo.empty()) {
            return;
        }
        if (campi_.size() <= colonna) {
            campi_.resize(colonna + 1);
        }
        campi_[colonna] = std::move(testo);
    }

    // Ends the row, numbered `numero` by the sheet, `volte` times over;
    // false once the sheet holds more rows than any class list.
    bool finisciRiga(std::size_t numero, std::size_t volte = 1) {
        const bool piena = std::any_of(campi_.begin(), campi_.end(), [](const std::wstring& campo) {
            return campo.find_first_not_of(L" \t\r\n\u00A0") != std::wstring::npos;
        });
        if (piena) {
            // As the teacher sees the row: its cells side by side.
            std::wstring testo;
            for (const std::wstring& campo : campi_) {
                if (!campo.empty()) {
                    testo += (testo.empty() ? L"" : L" ") + campo;
                }
            }
            for (std::size_t k = 0; k < volte && righe_.size() <= RIGHE_MASSIME; ++k) {
                righe_.push_back({campi_, numero + k, testo});
            }
        }
        campi_.clear();
        return righe_.size() <= RIGHE_MASSIME;
    }

    std::vector<Riga> righe() {
        return std::move(righe_);
    }

  private:
    std::vector<std::wstring> campi_;
    std::vector<Riga> righe_;
};

// The number of a column, from 0, of a cell's reference ("C7" is 2).
std::optional<std::size_t> colonnaDi(const std::string& riferimento) {
    std::size_t colonna = 0;
    std::size_t lettere = 0;
    for (const char c : riferimento) {
        if (c < 'A' || c > 'Z') {
            break;
        }
        colonna = colonna * 26 + static_cast<std::size_t>(c - 'A' + 1);
        if (++lettere > 3) {
            return std::nullopt;
        }
    }
    if (lettere == 0) {
        return std::nullopt;
    }
    return colonna - 1;
}

// A whole number of the text (of an XML part or of a web page), of at
// most nine digits; nothing for any other.
template <typename Testo> std::optional<std::size_t> intero(const Testo& testo) {
    if (testo.empty() || testo.size() > 9) {
        return std::nullopt;
    }
    std::size_t valore = 0;
    for (const auto c : testo) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        valore = valore * 10 + static_cast<std::size_t>(c - '0');
    }
    return valore;
}

// A number as a spreadsheet stores it ("3", "3.0", "41041.5"): a whole
// one written as such, any other as it stands.
std::string numeroScritto(const std::string& valore) {
    const std::size_t punto = valore.find('.');
    if (punto != std::string::npos &&
        valore.find_first_not_of('0', punto + 1) == std::string::npos) {
        return valore.substr(0, punto);
    }
    return valore;
}

// The date of a day counted from 1 January 1970, as dd/mm/yyyy.
std::string dataDelGiorno(long long giorni) {
    // Howard Hinnant's civil_from_days.
    giorni += 719468;
    const long long era = (giorni >= 0 ? giorni : giorni - 146096) / 146097;
    const long long doe = giorni - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long giorno = doy - (153 * mp + 2) / 5 + 1;
    const long long mese = mp < 10 ? mp + 3 : mp - 9;
    const long long anno = yoe + era * 400 + (mese <= 2 ? 1 : 0);
    // A day and a month of two digits, and a year of a spreadsheet's, which
    // goes to 9999.
    char testo[64];
    std::snprintf(testo, sizeof testo, "%02lld/%02lld/%04lld", giorno, mese, anno);
    return testo;
}

// A date as Excel stores it, the days since its epoch: 1900, with its
// 29 February 1900 that never was, or 1904.
std::string dataDiExcel(const std::string& valore, bool dal1904) {
    const std::optional<std::size_t> giorni = intero(valore.substr(0, valore.find('.')));
    if (!giorni) {
        return valore;
    }
    const auto n = static_cast<long long>(*giorni);
    if (dal1904) {
        return dataDelGiorno(n - 24107);
    }
    if (n == 60) {
        return "29/02/1900";
    }
    return dataDelGiorno(n < 60 ? n - 25568 : n - 25569);
}

// A number format that shows a date or a time: one of Excel's own, or one
// written with days, months, years, hours or seconds outside its quotes
// and brackets.
bool formatoDiData(std::size_t numero, const std::string& codice) {
    if ((numero >= 14 && numero <= 22) || (numero >= 27 && numero <= 36) ||
        (numero >= 45 && numero <= 47) || (numero >= 50 && numero <= 58)) {
        return true;
    }
    bool virgolette = false;
    bool parentesi = false;
    for (std::size_t k = 0; k < codice.size(); ++k) {
        const char c = codice[k];
        if (c == '"') {
            virgolette = !virgolette;
        } else if (!virgolette && c == '[') {
            parentesi = true;
        } else if (!virgolette && c == ']') {
            parentesi = false;
        } else if (c == '\\') {
            ++k;
        } else if (!virgolette && !parentesi &&
                   std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// A part of the workbook, read whole, or the problem that stops the reading.
class Parti {
  public:
    explicit Parti(const ArchivioZip& archivio) : archivio_(archivio) {}

    // The part `nome`; where there is none, `seAssente` is the problem, if
    // there is one.
    std::optional<std::string> leggi(const std::string& nome,
                                     Problema seAssente = Problema::danneggiata) {
        ArchivioZip::Parte parte = archivio_.leggi(nome, PARTE_MASSIMA);
        switch (parte.esito) {
        case ArchivioZip::Esito::letta:
            return std::move(parte.byte);
        case ArchivioZip::Esito::assente:
            problema = seAssente;
            return std::nullopt;
        case ArchivioZip::Esito::troppoGrande:
            problema = Problema::troppoGrande;
            return std::nullopt;
        case ArchivioZip::Esito::cifrata:
            problema = Problema::cifrata;
            return std::nullopt;
        case ArchivioZip::Esito::danneggiata:
            break;
        }
        problema = Problema::danneggiata;
        return std::nullopt;
    }

    Problema problema = Problema::nessuno;

  private:
    const ArchivioZip& archivio_;
};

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
    std::string percorso = !destinazione.empty() && destinazione.front() == '/'
                               ? destinazione.substr(1)
                               : cartella + destinazione;
    std::vector<std::string> pezzi;
    std::size_t inizio = 0;
    while (inizio <= percorso.size()) {
        const std::size_t fine = std::min(percorso.find('/', inizio), percorso.size());
        const std::string pezzo = percorso.substr(inizio, fine - inizio);
        if (pezzo == "..") {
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

// The relationships of `parte`, from the part beside it in _rels.
std::optional<std::vector<Relazione>> relazioniDi(Parti& parti, const std::string& parte) {
    const std::string cartella = cartellaDellaParte(parte);
    const std::string nome = parte.substr(cartella.size());
    const std::optional<std::string> testo = parti.leggi(cartella + "_rels/" + nome + ".rels");
    if (!testo) {
        return std::nullopt;
    }
    std::vector<Relazione> relazioni;
    LettoreXml xml(*testo);
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            parti.problema = Problema::danneggiata;
            return std::nullopt;
        }
        if (e == LettoreXml::Evento::inizio && xml.nome() == "Relationship") {
            relazioni.push_back({xml.attributo("Id").value_or(""),
                                 xml.attributo("Type").value_or(""),
                                 parteDi(cartella, xml.attributo("Target").value_or(""))});
        }
    }
    return relazioni;
}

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
            date.push_back(formatoDiData(id, formati[id]));
        }
    }
    return date;
}

// A sheet's rows, its cells given their text.
struct ContestoDelFoglio {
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
        return k && *k < contesto.stringhe.size() ? contesto.stringhe[*k] : "";
    }
    if (tipo == "inlineStr" || tipo == "str" || tipo == "e" || tipo == "d" || tipo == "b") {
        return valore;
    }
    const std::optional<std::size_t> k = intero(stile);
    const bool data = k && *k < contesto.date.size() && contesto.date[*k];
    return data ? dataDiExcel(valore, contesto.dal1904) : numeroScritto(valore);
}

std::optional<std::vector<Riga>>
righeDelFoglio(const std::string& testo, const ContestoDelFoglio& contesto, Problema& problema) {
    Raccolta raccolta;
    LettoreXml xml(testo);
    TestoRicco inLinea;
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
            problema = Problema::danneggiata;
            return std::nullopt;
        }
        const std::string& nome = xml.nome();
        if (inStringa && !(e == LettoreXml::Evento::fine && nome == "is")) {
            inLinea.segui(e, xml);
        } else if (e == LettoreXml::Evento::inizio && nome == "row") {
            riga = intero(xml.attributo("r").value_or("")).value_or(riga + 1);
            colonna = 0;
        } else if (e == LettoreXml::Evento::fine && nome == "row") {
            if (!raccolta.finisciRiga(riga)) {
                problema = Problema::troppeRighe;
                return std::nullopt;
            }
        } else if (e == LettoreXml::Evento::inizio && nome == "c") {
            colonna = colonnaDi(xml.attributo("r").value_or("")).value_or(colonna);
            tipo = xml.attributo("t").value_or("n");
            stile = xml.attributo("s").value_or("");
            valore.clear();
        } else if (e == LettoreXml::Evento::fine && nome == "c") {
            raccolta.cella(colonna, daUtf8(testoDellaCella(contesto, tipo, stile, valore)));
            ++colonna;
        } else if (nome == "v" && e != LettoreXml::Evento::testo) {
            inValore = e == LettoreXml::Evento::inizio;
        } else if (e == LettoreXml::Evento::inizio && nome == "is") {
            inStringa = true;
        } else if (e == LettoreXml::Evento::fine && nome == "is") {
            inStringa = false;
            valore = inLinea.prendi();
        } else if (e == LettoreXml::Evento::testo && inValore) {
            valore += xml.testo();
        }
    }
    return raccolta.righe();
}

// The attribute as a count, where a cell or a row repeats: 1 without it.
std::size_t ripetizioni(const LettoreXml& xml, std::string_view attributo) {
    return std::max<std::size_t>(1, intero(xml.attributo(attributo).value_or("1")).value_or(1));
}

// The sheets of an OpenDocument's content.
CartellaDiLavoro fogliDelContenuto(std::string_view testo) {
    CartellaDiLavoro cartella;
    LettoreXml xml(testo);
    std::optional<Raccolta> raccolta;
    std::wstring nome;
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
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            return rifiutata(Problema::danneggiata);
        }
        const std::string& elemento = xml.nome();
        const bool inizio = e == LettoreXml::Evento::inizio;
        const bool fine = e == LettoreXml::Evento::fine;
        // A comment on a cell is no part of its text.
        if (elemento == "annotation" && (inizio || fine)) {
            nota += inizio ? 1 : -1;
            continue;
        }
        if (nota > 0) {
            continue;
        }
        // A table inside a cell is no part of the sheet.
        if (elemento == "table" && (inizio || fine)) {
            tabelle += inizio ? 1 : 0;
            if (tabelle == 1 && inizio) {
                raccolta.emplace();
                nome = nomeDelFoglio(xml.attributo("name").value_or(""));
                riga = 0;
            } else if (tabelle == 1 && fine) {
                cartella.fogli.push_back({nome, raccolta->righe()});
                raccolta.reset();
            }
            tabelle -= fine ? 1 : 0;
            continue;
        }
        if (tabelle != 1) {
            continue;
        }
        if (inizio && elemento == "table-row") {
            righeRipetute = ripetizioni(xml, "number-rows-repeated");
            colonna = 0;
        } else if (fine && elemento == "table-row") {
            if (!raccolta->finisciRiga(riga + 1, righeRipetute)) {
                return rifiutata(Problema::troppeRighe);
            }
            riga += righeRipetute;
        } else if (inizio && (elemento == "table-cell" || elemento == "covered-table-cell")) {
            celleRipetute = ripetizioni(xml, "number-columns-repeated");
            const std::string tipo = xml.attributo("value-type").value_or("");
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
                daUtf8(valoreDato.empty() ? scritto : valoreDato);
            for (std::size_t k = 0; k < celleRipetute && colonna < COLONNE_MASSIME; ++k) {
                raccolta->cella(colonna++, contenutoDellaCella);
            }
            inCella = false;
        } else if (!inCella) {
            continue;
        } else if (elemento == "p" && (inizio || fine)) {
            scritto += inizio && paragrafi++ > 0 ? " " : "";
            inParagrafo = inizio;
        } else if (inizio && elemento == "s") {
            scritto.append(std::min<std::size_t>(ripetizioni(xml, "c"), 100), ' ');
        } else if (inizio && (elemento == "tab" || elemento == "line-break")) {
            scritto += ' ';
        } else if (e == LettoreXml::Evento::testo && inParagrafo) {
            scritto += xml.testo();
        }
    }
    if (cartella.fogli.empty()) {
        cartella.problema = Problema::senzaFogli;
    }
    return cartella;
}

} // namespace

CartellaDiLavoro fogliDiExcel(std::string_view byte) {
    const std::optional<ArchivioZip> archivio = ArchivioZip::apri(byte);
    if (!archivio) {
        return rifiutata(Problema::danneggiata);
    }
    Parti parti(*archivio);
    // The workbook, as the package's own relationships name it.
    std::string libro = "xl/workbook.xml";
    if (const std::optional<std::vector<Relazione>> pacchetto = relazioniDi(parti, "")) {
        for (const Relazione& relazione : *pacchetto) {
            if (finisceCon(relazione.tipo, "/officeDocument")) {
                libro = relazione.destinazione;
            }
        }
    }
    parti.problema = Problema::nessuno;
    // An archive with no workbook in it is one with no sheet.
    const std::optional<std::string> testoDelLibro = parti.leggi(libro, Problema::senzaFogli);
    const std::optional<std::vector<Relazione>> relazioni =
        testoDelLibro ? relazioniDi(parti, libro) : std::nullopt;
    if (!relazioni) {
        return rifiutata(parti.problema);
    }
    std::optional<std::string> condivise;
    std::optional<std::string> stili;
    for (const Relazione& relazione : *relazioni) {
        if (finisceCon(relazione.tipo, "/sharedStrings")) {
            condivise = parti.leggi(relazione.destinazione);
        } else if (finisceCon(relazione.tipo, "/styles")) {
            stili = parti.leggi(relazione.destinazione);
        }
        if (parti.problema != Problema::nessuno) {
            return rifiutata(parti.problema);
        }
    }
    const std::optional<std::vector<std::string>> stringhe =
        condivise ? stringheCondivise(*condivise) : std::vector<std::string>();
    const std::optional<std::vector<bool>> date = stili ? stiliDiData(*stili) : std::vector<bool>();
    if (!stringhe || !date) {
        return rifiutata(Problema::danneggiata);
    }
    ContestoDelFoglio contesto{*stringhe, *date, false};
    // The sheets, in the workbook's order.
    std::vector<std::pair<std::wstring, std::string>> fogli;
    LettoreXml xml(*testoDelLibro);
    for (LettoreXml::Evento e = xml.prossimo(); e != LettoreXml::Evento::finito;
         e = xml.prossimo()) {
        if (e == LettoreXml::Evento::errore) {
            return rifiutata(Problema::danneggiata);
        }
        if (e == LettoreXml::Evento::inizio && xml.nome() == "workbookPr") {
            const std::string dal1904 = xml.attributo("date1904").value_or("");
            contesto.dal1904 = dal1904 == "1" || dal1904 == "true";
        } else if (e == LettoreXml::Evento::inizio && xml.nome() == "sheet") {
            const std::string id = xml.attributo("id").value_or("");
            const auto relazione =
                std::find_if(relazioni->begin(), relazioni->end(), [&](const Relazione& r) {
                    return r.id == id && finisceCon(r.tipo, "/worksheet");
                });
            if (relazione != relazioni->end()) {
                fogli.emplace_back(nomeDelFoglio(xml.attributo("name").value_or("")),
                                   relazione->destinazione);
            }
        }
    }
    if (fogli.empty()) {
        return rifiutata(Problema::senzaFogli);
    }
    CartellaDiLavoro cartella;
    for (const auto& [nome, parte] : fogli) {
        const std::optional<std::string> testo = parti.leggi(parte);
        if (!testo) {
            return rifiutata(parti.problema);
        }
        std::optional<std::vector<Riga>> righe =
            righeDelFoglio(*testo, contesto, cartella.problema);
        if (!righe) {
            return cartella;
        }
        cartella.fogli.push_back({nome, std::move(*righe)});
    }
    return cartella;
}

CartellaDiLavoro fogliDiCalc(std::string_view byte) {
    const std::optional<ArchivioZip> archivio = ArchivioZip::apri(byte);
    if (!archivio) {
        return rifiutata(Problema::danneggiata);
    }
    Parti parti(*archivio);
    // A document saved with a password says so in its manifest, and its
    // content is then no XML.
    const std::optional<std::string> manifesto =
        parti.leggi("META-INF/manifest.xml", Problema::nessuno);
    if (manifesto && manifesto->find("encryption-data") != std::string::npos) {
        return rifiutata(Problema::cifrata);
    }
    parti.problema = Problema::nessuno;
    const std::optional<std::string> contenuto = parti.leggi("content.xml", Problema::senzaFogli);
    if (!contenuto) {
        return rifiutata(parti.problema);
    }
    return fogliDelContenuto(*contenuto);
}

CartellaDiLavoro fogliDiCalcPiatto(std::string_view xml) {
    return xml.size() > PARTE_MASSIMA ? rifiutata(Problema::troppoGrande) : fogliDelContenuto(xml);
}

namespace {

// The characters of the entities a web page of a register may name:
// HTML's own, and the accented letters of names.
std::optional<wchar_t> entita(std::wstring_view nome) {
    static const std::map<std::wstring_view, wchar_t> nomi = {
        {L"nbsp", 0xA0},     {L"amp", L'&'},     {L"lt", L'<'},      {L"gt", L'>'},
        {L"quot", L'"'},     {L"apos", L'\''},   {L"agrave", 0xE0},  {L"aacute", 0xE1},
        {L"acirc", 0xE2},    {L"atilde", 0xE3},  {L"auml", 0xE4},    {L"aring", 0xE5},
        {L"ccedil", 0xE7},   {L"egrave", 0xE8},  {L"eacute", 0xE9},  {L"ecirc", 0xEA},
        {L"euml", 0xEB},     {L"igrave", 0xEC},  {L"iacute", 0xED},  {L"icirc", 0xEE},
        {L"iuml", 0xEF},     {L"ntilde", 0xF1},  {L"ograve", 0xF2},  {L"oacute", 0xF3},
        {L"ocirc", 0xF4},    {L"otilde", 0xF5},  {L"ouml", 0xF6},    {L"oslash", 0xF8},
        {L"ugrave", 0xF9},   {L"uacute", 0xFA},  {L"ucirc", 0xFB},   {L"uuml", 0xFC},
        {L"szlig", 0xDF},    {L"Agrave", 0xC0},  {L"Aacute", 0xC1},  {L"Auml", 0xC4},
        {L"Ccedil", 0xC7},   {L"Egrave", 0xC8},  {L"Eacute", 0xC9},  {L"Igrave", 0xCC},
        {L"Iacute", 0xCD},   {L"Ntilde", 0xD1},  {L"Ograve", 0xD2},  {L"Oacute", 0xD3},
        {L"Ouml", 0xD6},     {L"Ugrave", 0xD9},  {L"Uacute", 0xDA},  {L"Uuml", 0xDC},
        {L"laquo", 0xAB},    {L"raquo", 0xBB},   {L"lsquo", 0x2018}, {L"rsquo", 0x2019},
        {L"ldquo", 0x201C},  {L"rdquo", 0x201D}, {L"ndash", 0x2013}, {L"mdash", 0x2014},
        {L"hellip", 0x2026}, {L"euro", 0x20AC},  {L"deg", 0xB0},     {L"middot", 0xB7}};
    const auto trovata = nomi.find(nome);
    if (trovata != nomi.end()) {
        return trovata->second;
    }
    if (nome.size() < 2 || nome.front() != L'#') {
        return std::nullopt;
    }
    const bool esadecimale = nome[1] == L'x' || nome[1] == L'X';
    unsigned long c = 0;
    for (const wchar_t carattere : nome.substr(esadecimale ? 2 : 1)) {
        const std::size_t valore =
            std::wstring_view(L"0123456789abcdef").find(minuscola(carattere));
        if (valore == std::wstring_view::npos || valore >= (esadecimale ? 16U : 10U) ||
            c > 0x10FFFF) {
            return std::nullopt;
        }
        c = c * (esadecimale ? 16 : 10) + valore;
    }
    // A character of the page's text, which one wchar_t holds.
    if (c == 0 || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    return static_cast<wchar_t>(c);
}

// Text of a page with its entities decoded; one it does not know stays as
// it is written.
std::wstring senzaEntita(std::wstring_view testo) {
    std::wstring risultato;
    for (std::size_t k = 0; k < testo.size(); ++k) {
        if (testo[k] == L'&') {
            const std::size_t fine = testo.find(L';', k + 1);
            if (fine != std::wstring_view::npos && fine - k <= 10) {
                if (const std::optional<wchar_t> c = entita(testo.substr(k + 1, fine - k - 1))) {
                    risultato += *c;
                    k = fine;
                    continue;
                }
            }
        }
        risultato += testo[k];
    }
    return risultato;
}

// A table of the page being read, as its cells are met.
struct TabellaAperta {
    std::size_t ordine = 0;
    Raccolta raccolta;
    std::size_t riga = 0;
    std::size_t colonna = 0;
    std::size_t estensione = 1;
    std::wstring cella;
    bool inRiga = false;
    bool inCella = false;

    void chiudiCella() {
        if (inCella) {
            raccolta.cella(colonna, senzaEntita(cella));
            colonna += estensione;
            cella.clear();
            inCella = false;
        }
    }
    bool chiudiRiga() {
        chiudiCella();
        const bool entra = !inRiga || raccolta.finisciRiga(++riga);
        inRiga = false;
        colonna = 0;
        return entra;
    }
};

// The value of the attribute `nome` in a tag's text, in lower case.
std::wstring attributoDelTag(std::wstring_view tag, std::wstring_view nome) {
    std::wstring minuscolo(tag);
    std::transform(minuscolo.begin(), minuscolo.end(), minuscolo.begin(), minuscola);
    const std::size_t k = minuscolo.find(nome);
    if (k == std::wstring::npos) {
        return L"";
    }
    std::size_t i = minuscolo.find_first_not_of(L" \t\r\n", k + nome.size());
    if (i == std::wstring::npos || minuscolo[i] != L'=') {
        return L"";
    }
    i = minuscolo.find_first_not_of(L" \t\r\n\"'", i + 1);
    const std::size_t fine = std::min(minuscolo.find_first_of(L" \t\r\n\"'>", i), minuscolo.size());
    return i == std::wstring::npos ? L"" : minuscolo.substr(i, fine - i);
}

} // namespace

CartellaDiLavoro tabelleDellaPagina(std::wstring_view pagina) {
    CartellaDiLavoro cartella;
    std::vector<TabellaAperta> aperte;
    std::vector<std::pair<std::size_t, Foglio>> chiuse;
    std::size_t ordine = 0;
    const auto chiudiTabella = [&] {
        if (!aperte.back().chiudiRiga()) {
            cartella.problema = Problema::troppeRighe;
        }
        chiuse.emplace_back(aperte.back().ordine, Foglio{L"", aperte.back().raccolta.righe()});
        aperte.pop_back();
    };
    std::size_t k = 0;
    while (k < pagina.size() && cartella.problema == Problema::nessuno) {
        if (pagina[k] != L'<') {
            const std::size_t fine = std::min(pagina.find(L'<', k), pagina.size());
            if (!aperte.empty() && aperte.back().inCella) {
                aperte.back().cella.append(pagina.substr(k, fine - k));
            }
            k = fine;
            continue;
        }
        if (pagina.substr(k, 4) == L"<!--") {
            k = std::min(pagina.find(L"-->", k + 4), pagina.size() - 3) + 3;
            continue;
        }
        // A tag, to its end past any quoted '>'.
        std::size_t fine = k + 1;
        wchar_t virgolette = 0;
        while (fine < pagina.size() && (pagina[fine] != L'>' || virgolette != 0)) {
            if (pagina[fine] == L'"' || pagina[fine] == L'\'') {
                virgolette = virgolette == 0              ? pagina[fine]
                             : virgolette == pagina[fine] ? 0
                                                          : virgolette;
            }
            ++fine;
        }
        const std::wstring_view tag = pagina.substr(k + 1, fine - k - 1);
        k = std::min(fine + 1, pagina.size());
        const bool chiusura = !tag.empty() && tag.front() == L'/';
        std::wstring nome;
        for (std::size_t i = chiusura ? 1 : 0; i < tag.size() && (lettera(tag[i]) || cifra(tag[i]));
             ++i) {
            nome += minuscola(tag[i]);
        }
        if (!chiusura && (nome == L"script" || nome == L"style")) {
            const std::size_t chiusa = pagina.find(L"</", k);
            k = chiusa == std::wstring_view::npos ? pagina.size() : chiusa;
            continue;
        }
        if (nome == L"table" && !chiusura) {
            aperte.emplace_back();
            aperte.back().ordine = ordine++;
        } else if (aperte.empty()) {
            continue;
        } else if (nome == L"table") {
            chiudiTabella();
        } else if (nome == L"tr") {
            if (!aperte.back().chiudiRiga()) {
                cartella.problema = Problema::troppeRighe;
            }
            aperte.back().inRiga = !chiusura;
        } else if ((nome == L"td" || nome == L"th") && chiusura) {
            aperte.back().chiudiCella();
        } else if (nome == L"td" || nome == L"th") {
            TabellaAperta& tabella = aperte.back();
            tabella.chiudiCella();
            tabella.inRiga = true;
            tabella.inCella = true;
            const std::wstring estensione = attributoDelTag(tag, L"colspan");
            tabella.estensione =
                std::clamp<std::size_t>(intero(estensione).value_or(1), 1, COLONNE_MASSIME);
        } else if (aperte.back().inCella &&
                   (nome == L"br" || nome == L"p" || nome == L"div" || nome == L"li")) {
            aperte.back().cella += L' ';
        }
    }
    while (!aperte.empty()) {
        chiudiTabella();
    }
    std::sort(chiuse.begin(), chiuse.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::transform(chiuse.begin(), chiuse.end(), std::back_inserter(cartella.fogli),
                   [](auto& chiusa) { return std::move(chiusa.second); });
    if (cartella.problema == Problema::nessuno && cartella.fogli.empty()) {
        cartella.problema = Problema::senzaFogli;
    }
    return cartella;
}

/*
 * Builds the path, heading and rows of a class's CSV record and appends the rows through Disco.
 * Both riprendi and registra go through scrivi, which joins the rows waiting in the Turno with a
 * new one, drops waiting rows found in the file, adds the rest in one call and then tells the
 * Turno which are done. Between calls the object remembers whether the last attempt failed and
 * why, so that registra can tell a first failure from a repeated one.
 */
#include "storico.h"

#include "elenco.h"
#include "limiti.h"
#include "percorsi.h"
#include "unicode.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// A field as a spreadsheet reads it back as written: in quotes where it
// holds a separator or a quote, and, where it begins as a formula would,
// after an apostrophe, so that the spreadsheet never computes a name.
std::string campo(const std::wstring& testo) {
    std::string byte = inUtf8Esatto(testo);
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: =A;B becomes
    // "'=A;B".
    if (!byte.empty() && std::string_view("=+-@").find(byte.front()) != std::string_view::npos) {
        byte.insert(0, "'");
    }
    if (byte.find_first_of(";\",\r\n") == std::string::npos) {
        return byte;
    }
    std::string citato = "\"";
    for (const char c : byte) {
        // A quote inside a quoted field is doubled: a"b is written "a""b".
        citato += c == '"' ? "\"\"" : std::string(1, c);
    }
    return citato + "\"";
}

// A part of a file as the name of its record says it: its sheet's name,
// or its table's or its block's title, or else its place; what no file's
// name may hold made '_'.
std::wstring nomeDellaParte(const Parte& parte) {
    constexpr std::size_t CARATTERI = 40;
    std::wstring nome = parte.nome;
    if (nome.empty()) {
        // An unnamed table with ordine 2 gives "tabella 2".
        nome = (parte.tipo == Parte::Tipo::tabella ? L"tabella " : L"parte ") +
               std::to_wstring(parte.ordine);
    }
    if (nome.size() > CARATTERI) {
        nome.resize(CARATTERI);
    }
    for (wchar_t& c : nome) {
        if (c < L' ' || invisibile(static_cast<char32_t>(c)) ||
            std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos) {
            c = L'_';
        }
    }
    return nome;
}

// Pads to at least two digits, 7 to "07"; snprintf cuts whatever would not fit in the buffer.
std::string dueCifre(int n) {
    char testo[8];
    std::snprintf(testo, sizeof testo, "%02d", n);
    return testo;
}

} // namespace

std::wstring cartellaDelloStorico(const std::wstring& file, Sistema sistema) {
    return unisci(cartellaDi(file, sistema), L"Estrazioni", sistema);
}

std::wstring fileDelloStorico(const std::wstring& file, const Parte& parte, Sistema sistema) {
    std::wstring nome = nomeDelFile(file, sistema);
    const std::size_t punto = nome.rfind(L'.');
    // Only the last ending goes, and a name whose only dot comes first, such as ".csv", is kept
    // whole.
    if (punto != std::wstring::npos && punto > 0) {
        nome.erase(punto);
    }
    if (parte.tipo != Parte::Tipo::tutto) {
        nome += L" - " + nomeDellaParte(parte);
    }
    return unisci(cartellaDelloStorico(file, sistema), nome + L".csv", sistema);
}

// Estrazione must stay the last column: scrivi recognises a row by its draw's identity right
// before the line end.
std::string inizioDelloStorico() {
    return "\xEF\xBB\xBF" + std::string(COLONNE_DELLO_STORICO) + ";Estrazione\r\n";
}

std::string rigaDelloStorico(const DataEOra& quando, const std::vector<Alunno>& estratti,
                             const std::wstring& elenco, const std::string& estrazione) {
    std::string riga = dueCifre(quando.giorno) + "/" + dueCifre(quando.mese) + "/" +
                       std::to_string(quando.anno) + ";" + dueCifre(quando.ora) + ":" +
                       dueCifre(quando.minuto);
    for (const Alunno& alunno : estratti) {
        riga += ";" + std::to_string(alunno.numero) + ";" + campo(alunno.nome);
    }
    // The identity is written bare, without campo, because scrivi searches the file for exactly
    // these characters.
    return riga + ";" + campo(elenco) + ";" + estrazione + "\r\n";
}

// The Disco is held by reference and must outlive this object.
StoricoDellaClasse::StoricoDellaClasse(Disco& disco, Sistema sistema, const std::wstring& file,
                                       const Parte& parte, std::wstring elenco)
    : disco_(disco), sistema_(sistema), storico_(fileDelloStorico(file, parte, sistema)),
      elenco_(std::move(elenco)) {}

// The text is fixed here, so a row that waits keeps the date, time and list of its own draw.
RigaInAttesa StoricoDellaClasse::riga(const DataEOra& quando, const std::vector<Alunno>& estratti,
                                      const std::string& estrazione) const {
    return {estrazione, rigaDelloStorico(quando, estratti, elenco_, estrazione)};
}

StoricoDellaClasse::Scritte StoricoDellaClasse::scrivi(GiroDellaClasse::Turno& turno,
                                                       const RigaInAttesa* nuova) {
    // Waiting rows come first and the new one last, so rows are appended in the order they were
    // queued.
    std::vector<RigaInAttesa> righe = turno.inAttesa();
    if (nuova != nullptr) {
        righe.push_back(*nuova);
    }
    if (righe.empty()) {
        return {true, false};
    }
    const std::wstring percorso = percorsoDelSistema(storico_, sistema_);
    // Of those that waited, any whose writing was cut short after the
    // record took it, before the round let it go, is there already.
    std::vector<std::string> presenti;
    if (!turno.inAttesa().empty()) {
        if (const Esito<std::string> scritto =
                disco_.leggiProprio(percorso, limiti::FILE_MASSIMO)) {
            for (const RigaInAttesa& attesa : turno.inAttesa()) {
                // The separator before and the line end after make the match a whole last field:
                // looking for 12 doesn't find 112.
                if (scritto->find(";" + attesa.estrazione + "\r\n") != std::string::npos) {
                    presenti.push_back(attesa.estrazione);
                }
            }
        }
    }
    std::string tutte;
    std::vector<std::string> estrazioni;
    for (const RigaInAttesa& attesa : righe) {
        // Rows already in the record are listed too, since the round must let go of them as well.
        estrazioni.push_back(attesa.estrazione);
        if (std::find(presenti.begin(), presenti.end(), attesa.estrazione) == presenti.end()) {
            tutte += attesa.riga;
        }
    }
    // Starts as a success, so when every row is already in the record nothing is written and the
    // rows still count as done.
    Esito<Fatto> scritte = Fatto{};
    if (!tutte.empty()) {
        const Esito<Creazione> cartella =
            disco_.creaCartella(percorsoDelSistema(cartellaDi(storico_, sistema_), sistema_));
        // When the folder can't be made, its reason becomes the reason of the whole write.
        scritte = cartella ? disco_.aggiungiRighe(percorso, inizioDelloStorico(), tutte)
                           : Esito<Fatto>(cartella.perche());
    }
    if (!scritte) {
        guasto_ = scritte.perche();
        // Even after a failure, rows found in the record stop waiting; the others stay in the
        // round, and the new one joins them.
        turno.scritte(presenti);
        if (nuova != nullptr) {
            turno.aspetta(*nuova);
        }
        return {false, false};
    }
    turno.scritte(estrazioni);
    return {true, !tutte.empty()};
}

bool StoricoDellaClasse::riprendi(GiroDellaClasse::Turno& turno) {
    if (turno.inAttesa().empty()) {
        return false;
    }
    const Scritte scritte = scrivi(turno, nullptr);
    // A failure here counts as the first one: if the next registra fails too, it answers
    // ancoraNonScritto.
    nonScritto_ = !scritte.tutte;
    return scritte.aggiunte;
}

Registrato StoricoDellaClasse::registra(GiroDellaClasse::Turno& turno, const RigaInAttesa& nuova) {
    // Read before scrivi, which on success empties the queue this asks about.
    const bool prima = !turno.inAttesa().empty();
    if (!scrivi(turno, &nuova).tutte) {
        const bool detto = nonScritto_;
        nonScritto_ = true;
        return {detto ? Registrato::Come::ancoraNonScritto : Registrato::Come::nonScritto, guasto_};
    }
    // Needs both a failure remembered by this object and rows that were waiting. Fail, fail,
    // succeed gives nonScritto, ancoraNonScritto, diNuovoScritto; rows left waiting before this
    // object existed, written at the first attempt, give plain scritto.
    const bool ripreso = nonScritto_ && prima;
    nonScritto_ = false;
    return {ripreso ? Registrato::Come::diNuovoScritto : Registrato::Come::scritto, {}};
}

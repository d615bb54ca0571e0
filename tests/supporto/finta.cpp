/*
 * Plays the operating system for the launcher's core from maps, queues and counters in memory, so
 * that no real file, console or program is touched. A test sets the scene through methods that
 * take plain paths and pass them through `delSistema`; the overrides that look a path up use it
 * just as the core gave it, so a path in the wrong form finds nothing. Time is one counter,
 * `trascorso_`, moved on by keys, waits and runs. Typed lines, keys, random numbers and runs are
 * queues taken from the front, so a test must fill them in the order the core will ask.
 */
#include "finta.h"

#include "percorsi.h"
#include "regole.h"
#include "testo.h"
#include "unicode.h"

#include <memory>
#include <utility>

namespace {

// The words a run of the program is given, up to STOP.
std::vector<std::string> paroleDate(const std::string& ingresso) {
    // An empty line gives an empty word, and the word that equals FINE_ELENCO ends the list
    // without being kept.
    std::vector<std::string> parole;
    std::size_t inizio = 0;
    while (inizio < ingresso.size()) {
        // With no newline left, `find` gives npos and `min` turns it into the end of the input.
        // The last word is still kept, and `inizio` goes one past the size, which ends the loop.
        const std::size_t fine = std::min(ingresso.find('\n', inizio), ingresso.size());
        const std::string parola = ingresso.substr(inizio, fine - inizio);
        if (parola == regole::FINE_ELENCO) {
            break;
        }
        parole.push_back(parola);
        inizio = fine + 1;
    }
    return parole;
}

} // namespace

Finta::Finta(Sistema sistema, std::wstring cartella)
    : cartellaStato(sistema == Sistema::windows ? L"C:\\Users\\Maria\\AppData\\Local\\sorteggio"
                                                : L"/home/maria/.local/state/sorteggio"),
      larghezza(sistema == Sistema::windows ? 120 : 80),
      altezza(sistema == Sistema::windows ? 30 : 24), sistema_(sistema),
      cartella_(std::move(cartella)) {
    if (sistema == Sistema::windows) {
        nomeDocumenti = L"Documenti";
    }
    // `cartella` has been moved from by now, so the path is built from `cartella_`. `sistema_`
    // must be set too, as `delSistema` reads it.
    aggiungiFile(cartella_ +
                     (sistema == Sistema::windows ? L"\\programma\\sorteggio.exe" : L"/sorteggio"),
                 std::string("programma"));
}

std::size_t Finta::primoInvisibile() const {
    for (std::size_t k = 0; k < schermo.size(); ++k) {
        // The newline is let through below because every echoed line ends with one.
        const auto c = static_cast<char32_t>(schermo[k]);
        // A lone half of a UTF-16 pair is no character, where wchar_t
        // holds whole ones.
        if (c != L'\n' && (invisibile(c) || (sizeof(wchar_t) == 4 && c >= 0xD800 && c <= 0xDFFF))) {
            return k;
        }
    }
    return std::wstring::npos;
}

// C:\Scuola\a.txt becomes \\?\C:\Scuola\a.txt on Windows. Give it plain paths only: a path already
// in that form would get the prefix twice.
std::wstring Finta::delSistema(const std::wstring& percorso) const {
    // Written out here rather than taken from the launcher's own path
    // rules, so that a path that reaches the system in another form is
    // found nowhere.
    return sistema_ == Sistema::windows ? L"\\\\?\\" + percorso : percorso;
}

void Finta::aggiungiFile(const std::wstring& percorso, std::string byte) {
    // Replaces whatever was there, a reading fault included.
    file_[delSistema(percorso)] = {std::move(byte), std::nullopt};
}

void Finta::aggiungiFile(const std::wstring& percorso, Guasto guasto) {
    // The file still exists for `voce`; only its reading fails, and `scritto` shows it as nothing.
    file_[delSistema(percorso)] = {{}, std::move(guasto)};
}

void Finta::aggiungiCartella(const std::wstring& percorso) {
    cartelle_.insert(delSistema(percorso));
}

void Finta::togliFile(const std::wstring& percorso) {
    file_.erase(delSistema(percorso));
}

void Finta::elenca(const std::wstring& cartella, std::vector<std::wstring> nomi) {
    aggiungiCartella(cartella);
    // The names are handed back by `file` as they stand, in this order. No file is added for them,
    // so a listed name can still be missing when it is read.
    elenchi_[delSistema(cartella)] = std::move(nomi);
}

void Finta::impossibile(const std::wstring& cartella, Guasto guasto) {
    impossibili_[delSistema(cartella)] = std::move(guasto);
}

std::optional<std::string> Finta::scritto(const std::wstring& percorso) const {
    const auto trovato = file_.find(delSistema(percorso));
    if (trovato == file_.end() || trovato->second.guasto) {
        return std::nullopt;
    }
    return trovato->second.byte;
}

std::size_t Finta::sostituito(const std::wstring& percorso) const {
    // Only whole replacements are counted; `aggiungiRighe` leaves this number alone.
    const auto trovato = sostituzioni_.find(delSistema(percorso));
    return trovato == sostituzioni_.end() ? 0 : trovato->second;
}

void Finta::nonScrivibile(const std::wstring& percorso, Guasto guasto, std::size_t volte) {
    nonScrivibili_[delSistema(percorso)] = {std::move(guasto), volte};
}

// Takes the path in the system's form, as the overrides receive it, and so does not call
// `delSistema`.
std::optional<Guasto> Finta::fallisce(const std::wstring& percorso) {
    // No system names a file past 255 characters.
    constexpr std::size_t NOME_MASSIMO = 255;
    // The length after the last separator: for a/bc it is 4 - 1 - 1 = 2. With no separator, npos +
    // 1 wraps to zero and the whole path counts as the name.
    if (percorso.size() - percorso.find_last_of(L"\\/") - 1 > NOME_MASSIMO) {
        return Guasto{Guasto::Tipo::altro, L"Nome del file troppo lungo.", 206};
    }
    const auto trovato = nonScrivibili_.find(percorso);
    if (trovato == nonScrivibili_.end() || trovato->second.volte == 0) {
        return std::nullopt;
    }
    // Each refusal uses one up, whichever of replacing, appending or renaming asked. With `volte`
    // at 2, two attempts fail and the third goes through.
    --trovato->second.volte;
    return trovato->second.guasto;
}

void Finta::estrae(std::vector<std::size_t> posti, std::function<void(Esecuzione&)> poi) {
    programmi.push_back({std::move(posti), std::move(poi)});
}

void Finta::scrivi(const std::wstring& testo) {
    schermo += testo;
}

void Finta::pulisci() {
    // A width or height of zero stands for no window, and then nothing marks the screen.
    if (colonne() > 0 && righeVisibili() > 0) {
        schermo += SCHERMO_PULITO;
    }
}

std::size_t Finta::colonne() {
    return larghezza;
}

std::size_t Finta::righeVisibili() {
    return altezza;
}

std::optional<RigaScritta> Finta::leggiRiga(std::size_t massimo) {
    // An empty queue ends the input for good, while an empty optional is taken off, so lines
    // queued after it can still be read.
    if (righe.empty() || !righe.front()) {
        if (!righe.empty()) {
            righe.pop_front();
        }
        return std::nullopt;
    }
    std::wstring& riga = *righe.front();
    // The whole line is echoed when its first piece is read; the later pieces must not echo it
    // again.
    if (!ripresa_) {
        schermo += riga + L"\n";
    }
    // With `massimo` 4, abcdefghij comes as abcd and efgh, both marked unfinished, then ij, marked
    // whole. A line of exactly `massimo` characters is whole at once.
    if (riga.size() > massimo) {
        RigaScritta pezzo{riga.substr(0, massimo), false};
        // `riga` refers to the line in the queue, so this leaves the rest there for the next call.
        riga.erase(0, massimo);
        ripresa_ = true;
        return pezzo;
    }
    // Copied before `pop_front`, which destroys the string `riga` refers to.
    RigaScritta intera{riga, true};
    righe.pop_front();
    ripresa_ = false;
    return intera;
}

std::vector<std::wstring> Finta::righeInAttesa() {
    std::vector<std::wstring> scritte(inAttesa.begin(), inAttesa.end());
    inAttesa.clear();
    for (const std::wstring& riga : scritte) {
        schermo += riga + L"\n";
    }
    return scritte;
}

Tasto Finta::leggiTasto() {
    // With no key queued the answer is an empty `Tasto`, and the clock stays still.
    if (tasti.empty()) {
        return {};
    }
    const Pressione pressione = tasti.front();
    tasti.pop_front();
    trascorso_ += pressione.dopo;
    return pressione.tasto;
}

bool Finta::finestraPropria() {
    return propria;
}

std::optional<Esito<std::string>> Finta::ingressoRediretto(std::size_t massimo) {
    if (!rediretto) {
        return std::nullopt;
    }
    // Input of exactly `massimo` bytes passes; longer input is refused whole, not cut.
    if (rediretto->size() > massimo) {
        return Esito<std::string>(Guasto{Guasto::Tipo::troppoGrande, {}, 0});
    }
    return Esito<std::string>(*rediretto);
}

std::time_t Finta::secondo() {
    // Whole seconds only: the clock starts at 400 ms, so one run of 300 ms leaves the second as it
    // was, and two make 1000 ms and move it on by one.
    return inizio_ + static_cast<std::time_t>(trascorso_.count() / 1000);
}

DataEOra Finta::dataEOra(std::time_t secondo) {
    // The made-up clock's zone is UTC, wherever the tests run.
    const std::tm* const utc = std::gmtime(&secondo);
    // `tm_year` counts from 1900 and `tm_mon` from zero.
    return {utc->tm_year + 1900, utc->tm_mon + 1, utc->tm_mday, utc->tm_hour, utc->tm_min};
}

std::chrono::milliseconds Finta::ora() {
    return trascorso_;
}

void Finta::attendi(std::chrono::milliseconds quanto) {
    // Returns at once: waiting only moves the clock, so tests do not sleep.
    trascorso_ += quanto;
}

std::optional<std::uint64_t> Finta::casuale() {
    if (casuali.empty()) {
        return std::nullopt;
    }
    const std::uint64_t numero = casuali.front();
    casuali.pop_front();
    return numero;
}

std::wstring Finta::completo(const std::wstring& percorso) {
    const bool relativo = !percorso.empty() && percorso.front() != L'/';
    return cartellaCorrente.empty() || !relativo ? percorso
                                                 : unisci(cartellaCorrente, percorso, sistema_);
}

Voce Finta::voce(const std::wstring& percorso) {
    if (cartelle_.count(percorso) != 0) {
        return Voce::cartella;
    }
    // A link counts as a file whether or not what it leads to exists.
    if (collegamenti_.count(percorso) != 0 || dispositivi_.count(percorso) != 0) {
        return Voce::file;
    }
    return file_.count(percorso) != 0 ? Voce::file : Voce::assente;
}

Esito<std::string> Finta::leggiFile(const std::wstring& percorso, std::size_t massimo) {
    if (const auto link = collegamenti_.find(percorso); link != collegamenti_.end()) {
        // The target is looked up from the start, so a link to a link is followed, and one to a
        // device is refused as the device is.
        return leggiFile(link->second, massimo);
    }
    if (dispositivi_.count(percorso) != 0) {
        return Guasto{Guasto::Tipo::nonRegolare, {}, 0};
    }
    auto trovato = file_.find(percorso);
    // Windows finds a file by its name in any case.
    if (trovato == file_.end() && sistema_ == Sistema::windows) {
        // The exact name is tried first; this slower search compares lowered copies of both whole
        // paths, folders included.
        const auto minuscolo = [](std::wstring testo) {
            std::transform(testo.begin(), testo.end(), testo.begin(), minuscolaLatina);
            return testo;
        };
        trovato = std::find_if(file_.begin(), file_.end(), [&](const auto& voce) {
            return minuscolo(voce.first) == minuscolo(percorso);
        });
    }
    if (trovato == file_.end()) {
        return Guasto{Guasto::Tipo::nonEsiste, {}, 0};
    }
    // A reading fault comes before the size check, so it is reported whatever `massimo` is.
    if (trovato->second.guasto) {
        return *trovato->second.guasto;
    }
    if (trovato->second.byte.size() > massimo) {
        return Guasto{Guasto::Tipo::troppoGrande, {}, 0};
    }
    return trovato->second.byte;
}

void Finta::collegamento(const std::wstring& percorso, const std::wstring& a) {
    collegamenti_[delSistema(percorso)] = delSistema(a);
}

void Finta::dispositivo(const std::wstring& percorso) {
    dispositivi_.insert(delSistema(percorso));
}

// Asked before reading the launcher's own files, appending to them or locking them, so that none
// of these follows a link. `sostituisciFile` does not ask, because it replaces the link itself.
std::optional<Guasto> Finta::nonProprio(const std::wstring& percorso) const {
    if (collegamenti_.count(percorso) != 0) {
        return Guasto{Guasto::Tipo::collegamento, {}, 0};
    }
    if (dispositivi_.count(percorso) != 0) {
        return Guasto{Guasto::Tipo::nonRegolare, {}, 0};
    }
    return std::nullopt;
}

Esito<std::string> Finta::leggiProprio(const std::wstring& percorso, std::size_t massimo) {
    if (std::optional<Guasto> guasto = nonProprio(percorso)) {
        return *guasto;
    }
    return leggiFile(percorso, massimo);
}

Esito<Fatto> Finta::sostituisciFile(const std::wstring& percorso, std::string_view byte) {
    // Checked before anything changes: after a failure the old bytes, and any link or device, are
    // still there.
    if (std::optional<Guasto> guasto = fallisce(percorso)) {
        return *guasto;
    }
    // Put in the place of a link or a device, not into what it leads to.
    collegamenti_.erase(percorso);
    dispositivi_.erase(percorso);
    file_[percorso] = {std::string(byte), std::nullopt};
    ++sostituzioni_[percorso];
    return Fatto{};
}

Esito<Fatto> Finta::aggiungiRighe(const std::wstring& percorso, std::string_view inizio,
                                  std::string_view nuove) {
    if (std::optional<Guasto> guasto = nonProprio(percorso)) {
        return *guasto;
    }
    if (std::optional<Guasto> guasto = fallisce(percorso)) {
        return *guasto;
    }
    // Creates the file, empty, where there was none. The two checks above must come first, or a
    // refused write would leave an empty file behind.
    std::string& byte = file_[percorso].byte;
    if (byte.empty()) {
        // The opening text goes only into a new or empty file, so appending twice does not repeat
        // it.
        byte = std::string(inizio);
    } else if (byte.back() != '\n') {
        // Ends a last line left open, so that the new rows start on their own: a;b and then c;d
        // become two lines, not a;bc;d.
        byte += "\r\n";
    }
    byte += nuove;
    return Fatto{};
}

namespace {

// A lock of the made-up system: it counts those held.
class BloccoFinto final : public Blocco {
  public:
    // Holds a reference to the counter in `Finta`, so the lock must be released before the `Finta`
    // is destroyed.
    explicit BloccoFinto(std::size_t& bloccati) : bloccati_(bloccati) {
        ++bloccati_;
    }
    ~BloccoFinto() override {
        --bloccati_;
    }
    // A copy would lower the counter a second time for a single rise.
    BloccoFinto(const BloccoFinto&) = delete;
    BloccoFinto& operator=(const BloccoFinto&) = delete;

  private:
    std::size_t& bloccati_;
};

} // namespace

Esito<std::unique_ptr<Blocco>> Finta::blocca(const std::wstring& percorso) {
    if (std::optional<Guasto> guasto = nonProprio(percorso)) {
        return *guasto;
    }
    // A refused lock uses up one of `bloccoAltrui`, does not run `primaDelBlocco` and is not
    // counted in `blocchi`.
    if (bloccoAltrui > 0) {
        --bloccoAltrui;
        return Guasto{Guasto::Tipo::inUso, {}, 0};
    }
    // Runs before the lock is counted, so what it changes is in place when the core, now holding
    // the lock, looks at the files.
    if (primaDelBlocco) {
        primaDelBlocco(*this);
    }
    ++blocchi;
    return std::unique_ptr<Blocco>(std::make_unique<BloccoFinto>(bloccati));
}

Esito<Fatto> Finta::rinomina(const std::wstring& percorso, const std::wstring& nuovo) {
    const auto trovato = file_.find(percorso);
    if (trovato == file_.end()) {
        return Guasto{Guasto::Tipo::nonEsiste, {}, 0};
    }
    if (file_.count(nuovo) != 0) {
        return Guasto{Guasto::Tipo::altro, L"Impossibile creare un file, se il file esiste già.",
                      183};
    }
    // Asked under the old path, and last, so a missing source or a taken name does not use up one
    // of the planned failures.
    if (std::optional<Guasto> guasto = fallisce(percorso)) {
        return *guasto;
    }
    // Inserting into a map leaves `trovato` valid. A reading fault moves along with the bytes.
    file_[nuovo] = trovato->second;
    file_.erase(percorso);
    return Fatto{};
}

Esito<Fatto> Finta::elimina(const std::wstring& percorso) {
    // The link is tried only where no file was erased, so one call removes at most one of the two.
    if (file_.erase(percorso) == 0 && collegamenti_.erase(percorso) == 0) {
        return Guasto{Guasto::Tipo::nonEsiste, {}, 0};
    }
    return Fatto{};
}

std::vector<std::wstring> Finta::file(const std::wstring& cartella) {
    const auto trovato = elenchi_.find(cartella);
    if (trovato != elenchi_.end()) {
        return trovato->second;
    }
    std::vector<std::wstring> nomi;
    const std::wstring dentro = cartella + (sistema_ == Sistema::windows ? L"\\" : L"/");
    for (const auto& [percorso, contenuto] : file_) {
        // Keeps direct children only: for /home/maria, the file /home/maria/a.txt gives a.txt,
        // while /home/maria/x/b.txt has a further separator and is left out.
        if (percorso.compare(0, dentro.size(), dentro) == 0 &&
            percorso.find_first_of(L"\\/", dentro.size()) == std::wstring::npos) {
            nomi.push_back(percorso.substr(dentro.size()));
        }
    }
    return nomi;
}

std::wstring Finta::nomeDeiDocumenti() {
    return nomeDocumenti;
}

Esito<std::wstring> Finta::documenti() {
    if (!cartellaDocumenti) {
        return guastoDocumenti;
    }
    return *cartellaDocumenti;
}

Esito<std::wstring> Finta::cartellaDelloStato() {
    if (!cartellaStato) {
        return guastoStato;
    }
    // The folder exists from the first time it is asked for. It is recorded in the system's form
    // but returned as a plain path.
    cartelle_.insert(delSistema(*cartellaStato));
    return *cartellaStato;
}

Esito<Creazione> Finta::creaCartella(const std::wstring& percorso) {
    const auto trovata = impossibili_.find(percorso);
    if (trovata != impossibili_.end()) {
        return trovata->second;
    }
    // `insert` tells whether the path was new. Parent folders are neither checked nor made.
    return cartelle_.insert(percorso).second ? Creazione::creata : Creazione::esisteva;
}

std::wstring Finta::testoAnsi(std::string_view salvato) {
    return daWindows1252(salvato);
}

std::wstring Finta::cartellaDellAvviatore() {
    return cartella_;
}

Esecuzione Finta::esegui(const std::wstring& programma, const std::string& ingresso,
                         std::size_t massimo) {
    // Recorded before looking for a planned run, so one that cannot start also leaves its input
    // and start time, and takes `durata`. The start is noted before the clock moves on. `massimo`
    // is only recorded: the output is not cut to it here.
    programmaAvviato = programma;
    massimaUscita = massimo;
    ingressi.push_back(ingresso);
    avvii.push_back(secondo());
    trascorso_ += durata;
    Esecuzione esecuzione;
    if (programmi.empty()) {
        esecuzione.guasto = Guasto{Guasto::Tipo::nonEsiste, {}, 0};
        return esecuzione;
    }
    const Programma corsa = programmi.front();
    programmi.pop_front();
    // A prompt for each word it reads: every one, and STOP after fewer
    // than the most it takes.
    const std::vector<std::string> parole = paroleDate(ingresso);
    const std::size_t prompt = parole.size() + (parole.size() < regole::MAX ? 1 : 0);
    for (std::size_t k = 0; k < prompt; ++k) {
        esecuzione.uscita += regole::PROMPT;
    }
    // The program's line ending on each system, which the core has to cope with in the output.
    const char* const fine = sistema_ == Sistema::windows ? "\r\n" : "\n";
    for (const std::size_t posto : corsa.posti) {
        // A slot the run was not given shows as a word it never was.
        esecuzione.uscita +=
            (posto >= 1 && posto <= parole.size() ? parole[posto - 1] : std::string("?")) + fine;
    }
    // Set before `poi` runs, so that `poi` can change the ending, the output or the fault and have
    // the last word.
    esecuzione.come = Esecuzione::Come::estratto;
    if (corsa.poi) {
        corsa.poi(esecuzione);
    }
    return esecuzione;
}

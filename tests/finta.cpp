#include "finta.h"

#include "codifica.h"
#include "regole.h"

#include <utility>

Finta::Finta(Sistema sistema, std::wstring cartella)
    : larghezza(sistema == Sistema::windows ? 120 : 80), sistema_(sistema),
      cartella_(std::move(cartella)) {
    aggiungiFile(cartella_ +
                     (sistema == Sistema::windows ? L"\\programma\\sorteggio.exe" : L"/sorteggio"),
                 std::string("programma"));
}

std::wstring Finta::delSistema(const std::wstring& percorso) const {
    // Written out here rather than taken from the launcher's own path
    // rules, so that a path that reaches the system in another form is
    // found nowhere.
    return sistema_ == Sistema::windows ? L"\\\\?\\" + percorso : percorso;
}

void Finta::aggiungiFile(const std::wstring& percorso, std::string byte) {
    Contenuto contenuto;
    contenuto.byte = std::move(byte);
    aggiungiFile(percorso, std::move(contenuto));
}

void Finta::aggiungiFile(const std::wstring& percorso, Contenuto contenuto) {
    file_[delSistema(percorso)] = std::move(contenuto);
}

void Finta::aggiungiCartella(const std::wstring& percorso) {
    cartelle_.insert(delSistema(percorso));
}

void Finta::togliFile(const std::wstring& percorso) {
    file_.erase(delSistema(percorso));
}

void Finta::elenca(const std::wstring& cartella, std::vector<std::wstring> nomi) {
    aggiungiCartella(cartella);
    elenchi_[delSistema(cartella)] = std::move(nomi);
}

void Finta::impossibile(const std::wstring& cartella, Guasto guasto) {
    impossibili_[delSistema(cartella)] = std::move(guasto);
}

Esecuzione Finta::estrae(std::size_t caricati, const std::vector<std::size_t>& numeri) const {
    Esecuzione esecuzione;
    // A prompt for each word it reads: every number, and STOP after fewer
    // than the most it takes.
    const std::size_t prompt = caricati + (caricati < regole::MAX ? 1 : 0);
    for (std::size_t k = 0; k < prompt; ++k) {
        esecuzione.uscita += regole::PROMPT;
    }
    const char* const fine = sistema_ == Sistema::windows ? "\r\n" : "\n";
    for (const std::size_t numero : numeri) {
        esecuzione.uscita += std::to_string(numero) + fine;
    }
    return esecuzione;
}

void Finta::scrivi(const std::wstring& testo) {
    schermo += testo;
}

std::size_t Finta::colonne() {
    return larghezza;
}

std::optional<std::wstring> Finta::leggiRiga() {
    if (righe.empty()) {
        return std::nullopt;
    }
    std::optional<std::wstring> riga = righe.front();
    righe.pop_front();
    if (riga) {
        schermo += *riga + L"\n";
    }
    return riga;
}

Tasto Finta::leggiTasto() {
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

std::time_t Finta::secondo() {
    return inizio_ + static_cast<std::time_t>(trascorso_.count() / 1000);
}

std::chrono::milliseconds Finta::ora() {
    return trascorso_;
}

void Finta::attendi(std::chrono::milliseconds quanto) {
    trascorso_ += quanto;
}

std::wstring Finta::completo(const std::wstring& percorso) {
    return percorso;
}

Voce Finta::voce(const std::wstring& percorso) {
    if (cartelle_.count(percorso) != 0) {
        return Voce::cartella;
    }
    return file_.count(percorso) != 0 ? Voce::file : Voce::assente;
}

Contenuto Finta::leggiFile(const std::wstring& percorso, std::size_t massimo) {
    const auto trovato = file_.find(percorso);
    if (trovato == file_.end()) {
        Contenuto contenuto;
        contenuto.guasto = Guasto{Guasto::Tipo::nonEsiste, {}};
        return contenuto;
    }
    if (trovato->second.byte.size() > massimo) {
        Contenuto contenuto;
        contenuto.troppoGrande = true;
        return contenuto;
    }
    return trovato->second;
}

std::vector<std::wstring> Finta::file(const std::wstring& cartella) {
    const auto trovato = elenchi_.find(cartella);
    return trovato == elenchi_.end() ? std::vector<std::wstring>() : trovato->second;
}

std::optional<std::wstring> Finta::documenti(Guasto& guasto) {
    if (!cartellaDocumenti) {
        guasto = guastoDocumenti;
    }
    return cartellaDocumenti;
}

Creazione Finta::creaCartella(const std::wstring& percorso, Guasto& guasto) {
    const auto trovata = impossibili_.find(percorso);
    if (trovata != impossibili_.end()) {
        guasto = trovata->second;
        return Creazione::fallita;
    }
    return cartelle_.insert(percorso).second ? Creazione::creata : Creazione::esisteva;
}

std::wstring Finta::testoAnsi(std::string_view salvato) {
    return daWindows1252(salvato);
}

std::wstring Finta::cartellaDellAvviatore() {
    return cartella_;
}

Esecuzione Finta::esegui(const std::wstring& programma, const std::string& ingresso) {
    programmaAvviato = programma;
    ingressi.push_back(ingresso);
    avvii.push_back(secondo());
    trascorso_ += durata;
    if (esecuzioni.empty()) {
        Esecuzione esecuzione;
        esecuzione.guasto = Guasto{Guasto::Tipo::nonEsiste, {}};
        return esecuzione;
    }
    Esecuzione esecuzione = esecuzioni.front();
    esecuzioni.pop_front();
    return esecuzione;
}

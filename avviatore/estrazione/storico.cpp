#include "storico.h"

#include "percorsi.h"
#include "unicode.h"

#include <cstdio>

namespace {

// A field as a spreadsheet reads it back as written: in quotes where it
// holds a separator or a quote, and, where it begins as a formula would,
// after an apostrophe, so that the spreadsheet never computes a name.
std::string campo(const std::wstring& testo) {
    std::string byte = inUtf8Esatto(testo);
    if (!byte.empty() && std::string_view("=+-@").find(byte.front()) != std::string_view::npos) {
        byte.insert(0, "'");
    }
    if (byte.find_first_of(";\",\r\n") == std::string::npos) {
        return byte;
    }
    std::string citato = "\"";
    for (const char c : byte) {
        citato += c == '"' ? "\"\"" : std::string(1, c);
    }
    return citato + "\"";
}

std::string dueCifre(int n) {
    char testo[8];
    std::snprintf(testo, sizeof testo, "%02d", n);
    return testo;
}

} // namespace

std::wstring cartellaDelloStorico(const std::wstring& file, Sistema sistema) {
    return unisci(cartellaDi(file, sistema), L"Estrazioni", sistema);
}

std::wstring fileDelloStorico(const std::wstring& file, Sistema sistema) {
    std::wstring nome = nomeDelFile(file, sistema);
    const std::size_t punto = nome.rfind(L'.');
    if (punto != std::wstring::npos && punto > 0) {
        nome.erase(punto);
    }
    return unisci(cartellaDelloStorico(file, sistema), nome + L".csv", sistema);
}

std::string inizioDelloStorico() {
    return "\xEF\xBB\xBF"
           "Data;Ora;N.;Primo estratto;N.;Secondo estratto\r\n";
}

std::string rigaDelloStorico(const DataEOra& quando, const std::vector<Alunno>& estratti) {
    std::string riga = dueCifre(quando.giorno) + "/" + dueCifre(quando.mese) + "/" +
                       std::to_string(quando.anno) + ";" + dueCifre(quando.ora) + ":" +
                       dueCifre(quando.minuto);
    for (const Alunno& alunno : estratti) {
        riga += ";" + std::to_string(alunno.numero) + ";" + campo(alunno.nome);
    }
    return riga + "\r\n";
}

StoricoDellaClasse::StoricoDellaClasse(Disco& disco, Sistema sistema, const std::wstring& file)
    : disco_(disco), sistema_(sistema), cartella_(cartellaDelloStorico(file, sistema)),
      storico_(fileDelloStorico(file, sistema)) {}

Registrato StoricoDellaClasse::registra(const DataEOra& quando,
                                        const std::vector<Alunno>& estratti) {
    inSospeso_ += rigaDelloStorico(quando, estratti);
    std::optional<Guasto> fallito;
    if (const Esito<Creazione> cartella =
            disco_.creaCartella(percorsoDelSistema(cartella_, sistema_));
        !cartella) {
        fallito = cartella.guasto();
    } else {
        const std::wstring percorso = percorsoDelSistema(storico_, sistema_);
        const std::string nuovo =
            disco_.voce(percorso) == Voce::assente ? inizioDelloStorico() : "";
        if (const Esito<Fatto> scritto = disco_.aggiungiAlFile(percorso, nuovo + inSospeso_);
            !scritto) {
            fallito = scritto.guasto();
        }
    }
    if (fallito) {
        const bool detto = nonScritto_;
        nonScritto_ = true;
        return {detto ? Registrato::Come::ancoraNonScritto : Registrato::Come::nonScritto,
                *fallito};
    }
    const bool ripreso = nonScritto_;
    nonScritto_ = false;
    inSospeso_.clear();
    return {ripreso ? Registrato::Come::diNuovoScritto : Registrato::Come::scritto, {}};
}

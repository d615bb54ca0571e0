#include "storico.h"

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
           "Data;Ora;N.;Primo estratto;N.;Secondo estratto;Elenco\r\n";
}

std::string rigaDelloStorico(const DataEOra& quando, const std::vector<Alunno>& estratti,
                             const std::wstring& elenco) {
    std::string riga = dueCifre(quando.giorno) + "/" + dueCifre(quando.mese) + "/" +
                       std::to_string(quando.anno) + ";" + dueCifre(quando.ora) + ":" +
                       dueCifre(quando.minuto);
    for (const Alunno& alunno : estratti) {
        riga += ";" + std::to_string(alunno.numero) + ";" + campo(alunno.nome);
    }
    return riga + ";" + campo(elenco) + "\r\n";
}

StoricoDellaClasse::StoricoDellaClasse(Disco& disco, Sistema sistema, const std::wstring& file,
                                       std::wstring elenco, GiroDellaClasse* giro)
    : disco_(disco), sistema_(sistema), storico_(fileDelloStorico(file, sistema)),
      elenco_(std::move(elenco)), giro_(giro) {}

std::vector<std::string> StoricoDellaClasse::scrivi(const std::wstring& storico,
                                                    std::vector<std::string> righe) {
    std::string tutte;
    for (const std::string& riga : righe) {
        tutte += riga;
    }
    const Esito<Creazione> cartella =
        disco_.creaCartella(percorsoDelSistema(cartellaDi(storico, sistema_), sistema_));
    if (!cartella) {
        guasto_ = cartella.perche();
        return righe;
    }
    const Esito<Fatto> scritte =
        disco_.aggiungiRighe(percorsoDelSistema(storico, sistema_), inizioDelloStorico(), tutte);
    if (!scritte) {
        guasto_ = scritte.perche();
        return righe;
    }
    return {};
}

std::vector<std::wstring> StoricoDellaClasse::riprendi() {
    std::vector<std::wstring> scritti;
    if (giro_ == nullptr) {
        return scritti;
    }
    static_cast<void>(giro_->scriviInAttesa(
        storico_, {}, [&](const std::wstring& storico, std::vector<std::string> righe) {
            std::vector<std::string> restano = scrivi(storico, std::move(righe));
            if (restano.empty()) {
                scritti.push_back(storico);
            } else if (storico == storico_) {
                inAttesa_ = restano.size();
                nonScritto_ = true;
            }
            return restano;
        }));
    return scritti;
}

Registrato StoricoDellaClasse::registra(const DataEOra& quando,
                                        const std::vector<Alunno>& estratti) {
    qui_.push_back(rigaDelloStorico(quando, estratti, elenco_));
    bool provato = false;
    bool scritte = false;
    const auto prova = [&](const std::wstring& storico, std::vector<std::string> righe) {
        std::vector<std::string> restano = scrivi(storico, std::move(righe));
        if (storico == storico_) {
            provato = true;
            scritte = restano.empty();
            inAttesa_ = restano.size();
        }
        return restano;
    };
    // With the round, under its lock, which keeps those that wait; where
    // the round cannot be kept, here, where they wait until the window
    // closes.
    const bool conIlGiro = giro_ != nullptr && giro_->scriviInAttesa(storico_, qui_, prova);
    if (!conIlGiro && !provato) {
        qui_ = prova(storico_, std::move(qui_));
    } else if (conIlGiro || scritte) {
        qui_.clear();
    }
    if (!scritte) {
        const bool detto = nonScritto_;
        nonScritto_ = true;
        return {detto ? Registrato::Come::ancoraNonScritto : Registrato::Come::nonScritto, guasto_};
    }
    const bool ripreso = nonScritto_;
    nonScritto_ = false;
    return {ripreso ? Registrato::Come::diNuovoScritto : Registrato::Come::scritto, {}};
}

InAttesa StoricoDellaClasse::inAttesa() const {
    InAttesa attesa;
    attesa.righe = nonScritto_ ? std::max(inAttesa_, qui_.size()) : 0;
    attesa.conIlGiro = qui_.empty();
    attesa.perse = qui_;
    return attesa;
}

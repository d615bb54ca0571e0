#include "giro.h"

#include "limiti.h"
#include "percorsi.h"
#include "testo.h"
#include "unicode.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::string_view INTESTAZIONE = "sorteggio: il giro di una classe, 2";
constexpr std::string_view INTESTAZIONE_DI_PRIMA = "sorteggio: il giro di una classe";

// A field of a line of the round's file, whatever it holds: its backslashes,
// tabs and line ends written as \\, \t, \n and \r.
std::string protetto(std::string_view testo) {
    std::string risultato;
    for (const char c : testo) {
        switch (c) {
        case '\\':
            risultato += "\\\\";
            break;
        case '\t':
            risultato += "\\t";
            break;
        case '\n':
            risultato += "\\n";
            break;
        case '\r':
            risultato += "\\r";
            break;
        default:
            risultato += c;
        }
    }
    return risultato;
}

std::optional<std::string> sprotetto(std::string_view testo) {
    std::string risultato;
    for (std::size_t k = 0; k < testo.size(); ++k) {
        if (testo[k] != '\\') {
            risultato += testo[k];
            continue;
        }
        if (++k == testo.size()) {
            return std::nullopt;
        }
        const std::size_t quale = std::string_view("\\tnr").find(testo[k]);
        if (quale == std::string_view::npos) {
            return std::nullopt;
        }
        risultato += "\\\t\n\r"[quale];
    }
    return risultato;
}

// The lines of a text, each ended; nothing where the last is not.
std::optional<std::vector<std::string_view>> righeDi(std::string_view testo) {
    std::vector<std::string_view> righe;
    while (!testo.empty()) {
        const std::size_t fine = testo.find('\n');
        if (fine == std::string_view::npos) {
            // A round is written whole, each line ended.
            return std::nullopt;
        }
        righe.push_back(testo.substr(0, fine));
        testo.remove_prefix(fine + 1);
    }
    return righe;
}

// The fields of a line, at its tabs.
std::vector<std::string_view> campiDi(std::string_view riga) {
    std::vector<std::string_view> campi;
    for (std::size_t tab = riga.find('\t'); tab != std::string_view::npos; tab = riga.find('\t')) {
        campi.push_back(riga.substr(0, tab));
        riga.remove_prefix(tab + 1);
    }
    campi.push_back(riga);
    return campi;
}

// A pupil as a line of the round gives it: a register number and a name.
std::optional<Alunno> uscito(std::string_view numero, std::string_view nome) {
    if (numero.empty() || numero.size() > limiti::CIFRE_DI_UN_NUMERO ||
        !std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::optional<std::string> testo = sprotetto(nome);
    if (!testo) {
        return std::nullopt;
    }
    return Alunno{daUtf8Esatto(*testo), std::stoul(std::string(numero)), 0};
}

} // namespace

std::string improntaDi(const std::vector<Alunno>& alunni) {
    std::string testo;
    for (const Alunno& alunno : alunni) {
        testo += std::to_string(alunno.numero) + "\t" + inUtf8Esatto(alunno.nome) + "\n";
    }
    return segno(testo);
}

std::string testoDelGiro(const IdentitaDellaClasse& identita, const Giro& giro) {
    std::string testo = std::string(INTESTAZIONE) + "\nnome\t" +
                        protetto(inUtf8Esatto(identita.nome)) + "\nparte\t" +
                        protetto(inUtf8Esatto(identita.parte)) + "\nimpronta\t" + giro.impronta +
                        "\n";
    for (const Alunno& alunno : giro.usciti) {
        testo += "uscito\t" + std::to_string(alunno.numero) + "\t" +
                 protetto(inUtf8Esatto(alunno.nome)) + "\n";
    }
    for (const RigaInAttesa& riga : giro.inAttesa) {
        testo += "da scrivere\t" + protetto(inUtf8Esatto(riga.storico)) + "\t" +
                 protetto(riga.riga) + "\n";
    }
    return testo;
}

std::optional<Giro> giroDelTesto(std::string_view testo, const IdentitaDellaClasse& identita) {
    const std::optional<std::vector<std::string_view>> righe = righeDi(testo);
    if (!righe || righe->size() < 4 || (*righe)[0] != INTESTAZIONE ||
        (*righe)[1] != "nome\t" + protetto(inUtf8Esatto(identita.nome)) ||
        (*righe)[2] != "parte\t" + protetto(inUtf8Esatto(identita.parte)) ||
        (*righe)[3].substr(0, 9) != "impronta\t") {
        return std::nullopt;
    }
    Giro giro;
    giro.impronta = std::string((*righe)[3].substr(9));
    for (auto riga = righe->begin() + 4; riga != righe->end(); ++riga) {
        const std::vector<std::string_view> campi = campiDi(*riga);
        if (campi.size() == 3 && campi[0] == "uscito") {
            const std::optional<Alunno> alunno = uscito(campi[1], campi[2]);
            if (!alunno) {
                return std::nullopt;
            }
            giro.usciti.push_back(*alunno);
        } else if (campi.size() == 3 && campi[0] == "da scrivere") {
            const std::optional<std::string> storico = sprotetto(campi[1]);
            std::optional<std::string> byte = sprotetto(campi[2]);
            if (!storico || !byte) {
                return std::nullopt;
            }
            giro.inAttesa.push_back({daUtf8Esatto(*storico), std::move(*byte)});
        } else {
            return std::nullopt;
        }
    }
    return giro;
}

std::wstring fileDelGiroDiPrima(const std::wstring& file, Sistema sistema) {
    std::wstring chiave = file;
    // Windows' names are the same in any case.
    if (sistema == Sistema::windows) {
        std::transform(chiave.begin(), chiave.end(), chiave.begin(), minuscolaLatina);
    }
    const std::string marca = segno(inUtf8Esatto(chiave)).substr(0, 8);
    return nomeDelFile(file, sistema) + L"." + std::wstring(marca.begin(), marca.end()) + L".giro";
}

std::optional<Giro> giroDiPrimaDelTesto(std::string_view testo, const std::wstring& file) {
    const std::optional<std::vector<std::string_view>> righe = righeDi(testo);
    if (!righe || righe->size() < 3 || (*righe)[0] != INTESTAZIONE_DI_PRIMA ||
        (*righe)[1] != inUtf8Esatto(file)) {
        return std::nullopt;
    }
    Giro giro;
    giro.impronta = std::string((*righe)[2]);
    for (auto riga = righe->begin() + 3; riga != righe->end(); ++riga) {
        const std::size_t tab = riga->find('\t');
        const std::optional<Alunno> alunno =
            tab == std::string_view::npos ? std::nullopt
                                          : uscito(riga->substr(0, tab), riga->substr(tab + 1));
        if (!alunno) {
            return std::nullopt;
        }
        giro.usciti.push_back(*alunno);
    }
    return giro;
}

std::vector<Alunno> ancoraNellaClasse(const std::vector<Alunno>& usciti,
                                      const std::vector<Alunno>& alunni) {
    std::vector<Alunno> restano;
    for (const Alunno& passato : usciti) {
        // Of the pupils of its name, the one of its number, or else the
        // only one.
        std::vector<const Alunno*> omonimi;
        for (const Alunno& alunno : alunni) {
            if (stessoNome(alunno.nome, passato.nome)) {
                omonimi.push_back(&alunno);
            }
        }
        const auto stessoNumero =
            std::find_if(omonimi.begin(), omonimi.end(),
                         [&](const Alunno* alunno) { return alunno->numero == passato.numero; });
        const Alunno* trovato = stessoNumero != omonimi.end() ? *stessoNumero
                                : omonimi.size() == 1         ? omonimi.front()
                                                              : nullptr;
        if (trovato != nullptr && !alunnoTra(restano, *trovato)) {
            restano.push_back(*trovato);
        }
    }
    return restano;
}

GiroDellaClasse::GiroDellaClasse(Disco& disco, Sistema sistema, std::wstring file,
                                 const Parte& parte, std::vector<Alunno> alunni)
    : disco_(disco), sistema_(sistema), file_(std::move(file)),
      identita_(identitaDi(file_, parte, sistema)), alunni_(std::move(alunni)),
      impronta_(improntaDi(alunni_)) {
    tenuto_.impronta = impronta_;
}

GiroAperto GiroDellaClasse::apri() {
    GiroAperto aperto;
    const Esito<std::wstring> stato = disco_.cartellaDelloStato();
    if (!stato) {
        aperto.come = GiroAperto::Come::nonTenuto;
        aperto.guasto = stato.perche();
        return aperto;
    }
    const std::wstring nome = nomeNelloStato(identita_);
    dove_ = unisciPerIlSistema(*stato, nome + L".giro", sistema_);
    blocco_ = unisciPerIlSistema(*stato, nome + L".blocco", sistema_);
    const Esito<std::string> salvato = disco_.leggiProprio(*dove_, limiti::FILE_DEL_GIRO);
    std::optional<Giro> letto;
    if (salvato) {
        letto = giroDelTesto(*salvato, identita_);
    } else if (salvato.perche().tipo == Guasto::Tipo::nonEsiste) {
        // Kept, perhaps, by the launcher of 1.2.0, by the class file's path.
        const Esito<std::string> diPrima = disco_.leggiProprio(
            unisciPerIlSistema(*stato, fileDelGiroDiPrima(file_, sistema_), sistema_),
            limiti::FILE_DEL_GIRO);
        if (!diPrima) {
            return aperto;
        }
        letto = giroDiPrimaDelTesto(*diPrima, file_);
        if (!letto) {
            return aperto;
        }
    }
    if (!letto) {
        aperto.come = GiroAperto::Come::illeggibile;
        return aperto;
    }
    tenuto_ = *letto;
    usciti_ = ancoraNellaClasse(tenuto_.usciti, alunni_);
    if (!usciti_.empty()) {
        aperto.come = GiroAperto::Come::inCorso;
        aperto.usciti = usciti_;
        aperto.cambiato = tenuto_.impronta != impronta_;
    }
    return aperto;
}

GiroTenuto GiroDellaClasse::nuovo() {
    return cambia({Cambio::Tipo::nuovo, {}});
}

GiroTenuto GiroDellaClasse::esce(const std::vector<Alunno>& estratti) {
    return cambia({Cambio::Tipo::esce, estratti});
}

GiroTenuto GiroDellaClasse::ricomincia(const std::vector<Alunno>& restano) {
    return cambia({Cambio::Tipo::ricomincia, restano});
}

void GiroDellaClasse::applica(Giro& giro) const {
    for (const Cambio& cambio : daTenere_) {
        switch (cambio.tipo) {
        case Cambio::Tipo::nuovo:
            giro.usciti.clear();
            break;
        case Cambio::Tipo::ricomincia:
            giro.usciti = cambio.alunni;
            break;
        case Cambio::Tipo::esce:
            // Once each, though drawn twice, or by another window too.
            for (const Alunno& alunno : cambio.alunni) {
                if (ancoraNellaClasse({alunno}, giro.usciti).empty()) {
                    giro.usciti.push_back(alunno);
                }
            }
            break;
        }
    }
}

GiroTenuto GiroDellaClasse::cambia(Cambio cambio) {
    daTenere_.push_back(std::move(cambio));
    Giro visto = tenuto_;
    applica(visto);
    usciti_ = ancoraNellaClasse(visto.usciti, alunni_);
    if (!dove_) {
        return {GiroTenuto::Come::lasciato, {}};
    }
    const Esito<Giro> tenuto = aggiorna([this](Giro& giro) { applica(giro); });
    if (!tenuto) {
        const bool detto = nonTenuto_;
        nonTenuto_ = true;
        return {detto ? GiroTenuto::Come::ancoraNonTenuto : GiroTenuto::Come::nonTenuto,
                tenuto.perche()};
    }
    nonTenuto_ = false;
    tenuto_ = *tenuto;
    daTenere_.clear();
    usciti_ = ancoraNellaClasse(tenuto_.usciti, alunni_);
    return {};
}

Esito<Giro> GiroDellaClasse::aggiorna(const std::function<void(Giro&)>& cambia) {
    const Esito<std::unique_ptr<Blocco>> blocco = disco_.blocca(blocco_);
    if (!blocco) {
        return blocco.perche();
    }
    // What another window kept meanwhile; what reads as no round of the
    // class is kept no more.
    Giro giro;
    if (const Esito<std::string> salvato = disco_.leggiProprio(*dove_, limiti::FILE_DEL_GIRO)) {
        giro = giroDelTesto(*salvato, identita_).value_or(tenuto_);
    } else {
        giro = tenuto_;
    }
    cambia(giro);
    // Those the class no longer holds are no longer in its round.
    giro.usciti = ancoraNellaClasse(giro.usciti, alunni_);
    giro.impronta = impronta_;
    const Esito<Fatto> scritto = disco_.sostituisciFile(*dove_, testoDelGiro(identita_, giro));
    if (!scritto) {
        return scritto.perche();
    }
    return giro;
}

Esito<Fatto> GiroDellaClasse::scriviInAttesa(const std::wstring& storico,
                                             const std::vector<std::string>& nuove,
                                             const Scrittura& scrivi) {
    if (!dove_) {
        return Guasto{Guasto::Tipo::altro, {}, 0};
    }
    const Esito<Giro> tenuto = aggiorna([&](Giro& giro) {
        applica(giro);
        for (const std::string& riga : nuove) {
            giro.inAttesa.push_back({storico, riga});
        }
        // Each record's rows, in the order they came, written together.
        std::vector<RigaInAttesa> restano;
        std::vector<std::wstring> visti;
        for (const RigaInAttesa& prima : giro.inAttesa) {
            if (std::find(visti.begin(), visti.end(), prima.storico) != visti.end()) {
                continue;
            }
            visti.push_back(prima.storico);
            std::vector<std::string> righe;
            for (const RigaInAttesa& riga : giro.inAttesa) {
                if (riga.storico == prima.storico) {
                    righe.push_back(riga.riga);
                }
            }
            const std::vector<std::string> nonScritte = scrivi(prima.storico, std::move(righe));
            std::transform(nonScritte.begin(), nonScritte.end(), std::back_inserter(restano),
                           [&](const std::string& riga) {
                               return RigaInAttesa{prima.storico, riga};
                           });
        }
        giro.inAttesa = std::move(restano);
    });
    if (!tenuto) {
        return tenuto.perche();
    }
    tenuto_ = *tenuto;
    daTenere_.clear();
    usciti_ = ancoraNellaClasse(tenuto_.usciti, alunni_);
    return Fatto{};
}

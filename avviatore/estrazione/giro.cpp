#include "giro.h"

#include "limiti.h"
#include "percorsi.h"
#include "testo.h"
#include "unicode.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cwchar>
#include <iterator>

namespace {

using namespace std::chrono_literals;

// The first line of a round's file, and its version, which a newer
// launcher's is higher than.
constexpr std::string_view INTESTAZIONE = "sorteggio: il giro di una classe, ";
constexpr unsigned VERSIONE = 3;
constexpr std::string_view INTESTAZIONE_DI_PRIMA = "sorteggio: il giro di una classe";
// How often a draw tries again the lock another window holds.
constexpr std::chrono::milliseconds RIPROVA = 100ms;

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

// The lines of a text, each ended, and whether the last was: a write cut
// short ends in the middle of one.
struct Righe {
    std::vector<std::string_view> righe;
    bool finite = true;
};
Righe righeDi(std::string_view testo) {
    Righe lette;
    while (!testo.empty()) {
        const std::size_t fine = testo.find('\n');
        if (fine == std::string_view::npos) {
            lette.finite = false;
            break;
        }
        lette.righe.push_back(testo.substr(0, fine));
        testo.remove_prefix(fine + 1);
    }
    return lette;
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

bool soloCifre(std::string_view testo, std::size_t massimo) {
    return !testo.empty() && testo.size() <= massimo &&
           std::all_of(testo.begin(), testo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A pupil as a line of the round gives it: a register number and a name.
std::optional<Alunno> alunnoDi(std::string_view numero, std::string_view nome) {
    if (!soloCifre(numero, limiti::CIFRE_DI_UN_NUMERO)) {
        return std::nullopt;
    }
    const std::optional<std::string> testo = sprotetto(nome);
    if (!testo || testo->empty()) {
        return std::nullopt;
    }
    return Alunno{daUtf8Esatto(*testo), std::stoul(std::string(numero)), 0};
}

// A row waiting for the record, as the launcher writes one: the draw's
// identity, in hexadecimal digits, and one line, ended as the record's
// lines are. Nothing else is ever added to a record.
std::optional<RigaInAttesa> rigaDi(std::string_view estrazione, std::string_view protetta) {
    constexpr std::size_t CIFRE_DELL_ESTRAZIONE = 32;
    const bool esadecimale = !estrazione.empty() && estrazione.size() <= CIFRE_DELL_ESTRAZIONE &&
                             std::all_of(estrazione.begin(), estrazione.end(), [](char c) {
                                 return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                             });
    std::optional<std::string> riga = sprotetto(protetta);
    if (!esadecimale || !riga || riga->size() > limiti::RIGA_DELLO_STORICO || riga->size() < 2 ||
        riga->compare(riga->size() - 2, 2, "\r\n") != 0 ||
        riga->find_first_of("\r\n") != riga->size() - 2 ||
        riga->find(";" + std::string(estrazione) + "\r\n") == std::string::npos) {
        return std::nullopt;
    }
    return RigaInAttesa{std::string(estrazione), std::move(*riga)};
}

// The one of `alunni` that stands for `passato`: of the pupils of its name,
// the one of its number, or else the only one; none already `presi`.
const Alunno* corrispondente(const Alunno& passato, const std::vector<Alunno>& alunni,
                             const std::vector<bool>& presi) {
    const Alunno* solo = nullptr;
    std::size_t omonimi = 0;
    for (std::size_t k = 0; k < alunni.size(); ++k) {
        if (presi[k] || !stessoNome(alunni[k].nome, passato.nome)) {
            continue;
        }
        if (alunni[k].numero == passato.numero) {
            return &alunni[k];
        }
        solo = &alunni[k];
        ++omonimi;
    }
    return omonimi == 1 ? solo : nullptr;
}

// The pairs of pupils of `a` and `b` that are one pupil: the places in
// `b` of those of `a`, or nothing.
std::vector<const Alunno*> accoppiati(const std::vector<Alunno>& a, const std::vector<Alunno>& b) {
    std::vector<bool> presi(b.size(), false);
    std::vector<const Alunno*> coppie;
    for (const Alunno& alunno : a) {
        const Alunno* trovato = corrispondente(alunno, b, presi);
        if (trovato != nullptr) {
            presi[static_cast<std::size_t>(trovato - b.data())] = true;
        }
        coppie.push_back(trovato);
    }
    return coppie;
}

// Whether two lists are the same pupils, in the same order and numbers.
bool stessaLista(const std::vector<Alunno>& a, const std::vector<Alunno>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const Alunno& x, const Alunno& y) {
               return x.numero == y.numero && x.nome == y.nome;
           });
}

std::wstring giroNelloStato(const std::wstring& stato, const std::wstring& nome, Sistema sistema) {
    return unisciPerIlSistema(stato, nome, sistema);
}

// A moment as a file's name may hold it, in its order: "20270104-0915",
// and the second's count, which tells two of one minute apart.
std::wstring dataNelNome(const DataEOra& quando, std::time_t secondo) {
    wchar_t testo[32];
    std::swprintf(testo, sizeof testo / sizeof testo[0], L"%04d%02d%02d-%02d%02d-%lld", quando.anno,
                  quando.mese, quando.giorno, quando.ora, quando.minuto,
                  static_cast<long long>(secondo % 60));
    return testo;
}

} // namespace

std::string testoDelGiro(const Giro& giro) {
    std::string testo = std::string(INTESTAZIONE) + std::to_string(VERSIONE) + "\n";
    const auto alunni = [&testo](std::string_view voce, const std::vector<Alunno>& quali) {
        for (const Alunno& alunno : quali) {
            testo += std::string(voce) + "\t" + std::to_string(alunno.numero) + "\t" +
                     protetto(inUtf8Esatto(alunno.nome)) + "\n";
        }
    };
    alunni("alunno", giro.classe);
    alunni("uscito", giro.usciti);
    for (const RigaInAttesa& riga : giro.inAttesa) {
        testo += "da scrivere\t" + riga.estrazione + "\t" + protetto(riga.riga) + "\n";
    }
    return testo;
}

GiroLetto giroDelTesto(std::string_view testo) {
    GiroLetto letto;
    const Righe righe = righeDi(testo);
    if (righe.righe.empty() || righe.righe[0].substr(0, INTESTAZIONE.size()) != INTESTAZIONE) {
        return letto;
    }
    const std::string_view versione = righe.righe[0].substr(INTESTAZIONE.size());
    if (!soloCifre(versione, 4)) {
        return letto;
    }
    const unsigned numero = static_cast<unsigned>(std::stoul(std::string(versione)));
    if (numero != VERSIONE) {
        letto.come = numero > VERSIONE ? GiroLetto::Come::piuNuovo : GiroLetto::Come::nessuno;
        return letto;
    }
    letto.come = righe.finite ? GiroLetto::Come::intero : GiroLetto::Come::rovinato;
    for (auto riga = righe.righe.begin() + 1; riga != righe.righe.end(); ++riga) {
        const std::vector<std::string_view> campi = campiDi(*riga);
        std::optional<Alunno> alunno;
        std::optional<RigaInAttesa> inAttesa;
        if (campi.size() == 3 && (campi[0] == "alunno" || campi[0] == "uscito")) {
            alunno = alunnoDi(campi[1], campi[2]);
        } else if (campi.size() == 3 && campi[0] == "da scrivere") {
            inAttesa = rigaDi(campi[1], campi[2]);
        }
        // What follows a line that is none of these is not read.
        if (!alunno && !inAttesa) {
            letto.come = GiroLetto::Come::rovinato;
            break;
        }
        if (inAttesa) {
            letto.giro.inAttesa.push_back(std::move(*inAttesa));
        } else {
            (campi[0] == "alunno" ? letto.giro.classe : letto.giro.usciti).push_back(*alunno);
        }
    }
    return letto;
}

std::size_t inComune(const std::vector<Alunno>& a, const std::vector<Alunno>& b) {
    const std::vector<const Alunno*> coppie = accoppiati(a, b);
    return static_cast<std::size_t>(std::count_if(
        coppie.begin(), coppie.end(), [](const Alunno* alunno) { return alunno != nullptr; }));
}

bool stessaClasse(const std::vector<Alunno>& a, const std::vector<Alunno>& b) {
    return !a.empty() && !b.empty() && inComune(a, b) * 2 > std::max(a.size(), b.size());
}

std::vector<Alunno> ancoraNellaClasse(const std::vector<Alunno>& usciti,
                                      const std::vector<Alunno>& alunni) {
    std::vector<Alunno> restano;
    for (const Alunno* alunno : accoppiati(usciti, alunni)) {
        if (alunno != nullptr) {
            restano.push_back(*alunno);
        }
    }
    return restano;
}

std::optional<Giro> giroDellaVersione2(std::string_view testo, const IdentitaDellaClasse& identita,
                                       const std::wstring& storico) {
    const Righe righe = righeDi(testo);
    const std::vector<std::string_view>& r = righe.righe;
    if (!righe.finite || r.size() < 4 || r[0] != "sorteggio: il giro di una classe, 2" ||
        r[1] != "nome\t" + protetto(inUtf8Esatto(identita.nome)) ||
        r[2] != "parte\t" + protetto(inUtf8Esatto(identita.parte)) ||
        r[3].substr(0, 9) != "impronta\t") {
        return std::nullopt;
    }
    Giro giro;
    for (auto riga = r.begin() + 4; riga != r.end(); ++riga) {
        const std::vector<std::string_view> campi = campiDi(*riga);
        if (campi.size() == 3 && campi[0] == "uscito") {
            const std::optional<Alunno> alunno = alunnoDi(campi[1], campi[2]);
            if (!alunno) {
                return std::nullopt;
            }
            giro.usciti.push_back(*alunno);
        } else if (campi.size() == 3 && campi[0] == "da scrivere") {
            // Its rows had no draw's identity: one made of the row itself.
            const std::optional<std::string> file = sprotetto(campi[1]);
            const std::optional<std::string> byte = sprotetto(campi[2]);
            if (!file || !byte) {
                return std::nullopt;
            }
            if (daUtf8Esatto(*file) != storico || byte->size() > limiti::RIGA_DELLO_STORICO) {
                continue;
            }
            const std::string estrazione = segno(*byte);
            giro.inAttesa.push_back(
                {estrazione, byte->substr(0, byte->find('\r')) + ";" + estrazione + "\r\n"});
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

std::optional<Giro> giroDiPrimaDelTesto(std::string_view testo, const std::wstring& file,
                                        Sistema sistema) {
    const Righe righe = righeDi(testo);
    const std::vector<std::string_view>& r = righe.righe;
    // The path it was kept for; on Windows, in any case.
    const auto stesso = [sistema](std::wstring a, std::wstring b) {
        if (sistema == Sistema::windows) {
            std::transform(a.begin(), a.end(), a.begin(), minuscolaLatina);
            std::transform(b.begin(), b.end(), b.begin(), minuscolaLatina);
        }
        return a == b;
    };
    if (!righe.finite || r.size() < 3 || r[0] != INTESTAZIONE_DI_PRIMA ||
        !stesso(daUtf8Esatto(std::string(r[1])), file)) {
        return std::nullopt;
    }
    Giro giro;
    for (auto riga = r.begin() + 3; riga != r.end(); ++riga) {
        const std::size_t tab = riga->find('\t');
        const std::optional<Alunno> alunno =
            tab == std::string_view::npos ? std::nullopt
                                          : alunnoDi(riga->substr(0, tab), riga->substr(tab + 1));
        if (!alunno) {
            return std::nullopt;
        }
        giro.usciti.push_back(*alunno);
    }
    return giro;
}

GiroDellaClasse::GiroDellaClasse(Disco& disco, Orologio& orologio, Sistema sistema,
                                 std::wstring file, const Parte& parte, std::vector<Alunno> alunni)
    : disco_(disco), orologio_(orologio), sistema_(sistema), file_(std::move(file)),
      identita_(identitaDi(file_, parte, sistema)), alunni_(std::move(alunni)) {
    qui_.classe = alunni_;
}

GiroAperto GiroDellaClasse::apri(const std::wstring& storico) {
    GiroAperto aperto;
    const Esito<std::wstring> stato = disco_.cartellaDelloStato();
    if (!stato) {
        aperto.come = GiroAperto::Come::nonTenuto;
        aperto.guasto = stato.perche();
        lasciato_ = {GiroTenuto::Come::lasciato, stato.perche()};
        return aperto;
    }
    // The round of this class is the one of the state folder's that holds
    // most of its pupils; a new one is named for them.
    const std::wstring proprio = nomeDelGiro(identita_, alunni_) + L".giro";
    std::optional<std::wstring> trovato;
    std::size_t migliore = 0;
    std::optional<std::wstring> rovinato;
    Giro recuperato;
    for (const std::wstring& nome : disco_.file(percorsoDelSistema(*stato, sistema_))) {
        if (nome.size() < 5 || nome.compare(nome.size() - 5, 5, L".giro") != 0) {
            continue;
        }
        const std::wstring percorso = giroNelloStato(*stato, nome, sistema_);
        const Esito<std::string> salvato = disco_.leggiProprio(percorso, limiti::FILE_DEL_GIRO);
        const bool suo = nome == proprio;
        if (!salvato) {
            // Too large to be a round, where this class's would be.
            if (suo && salvato.perche().tipo == Guasto::Tipo::troppoGrande) {
                rovinato = percorso;
            }
            continue;
        }
        GiroLetto letto = giroDelTesto(*salvato);
        if (letto.come == GiroLetto::Come::piuNuovo && suo) {
            aperto.come = GiroAperto::Come::piuNuovo;
            return aperto;
        }
        if (!suo && !stessaClasse(letto.giro.classe, alunni_)) {
            continue;
        }
        if (letto.come == GiroLetto::Come::rovinato) {
            if (!rovinato) {
                rovinato = percorso;
                recuperato = std::move(letto.giro);
            }
            continue;
        }
        const std::size_t quanti = inComune(letto.giro.classe, alunni_) * 2 + (suo ? 1 : 0);
        if (letto.come == GiroLetto::Come::intero && quanti > migliore) {
            migliore = quanti;
            trovato = percorso;
            qui_ = std::move(letto.giro);
        }
    }
    dove_ = trovato ? *trovato : giroNelloStato(*stato, proprio, sistema_);
    if (!trovato && rovinato) {
        // Moved aside, whole, and gone on with as far as it could be read.
        aperto.come = GiroAperto::Come::rovinato;
        aperto.messoDaParte = mettiDaParte(*rovinato);
        Giro ripreso = std::move(recuperato);
        daTenere_.emplace_back([ripreso](Giro& giro) {
            giro.usciti = ripreso.usciti;
            giro.inAttesa = ripreso.inAttesa;
        });
        Turno primo = turno({});
        static_cast<void>(primo.tieni());
    } else if (!trovato) {
        // Kept, perhaps, by 1.3.0, by the class file's name, or by 1.2.0,
        // by its path: taken as this class's round at its first change.
        std::optional<Giro> diPrima;
        const std::wstring versione2 = nomeNelloStato(identita_) + L".giro";
        if (const Esito<std::string> testo = disco_.leggiProprio(
                giroNelloStato(*stato, versione2, sistema_), limiti::FILE_DEL_GIRO)) {
            diPrima = giroDellaVersione2(*testo, identita_, storico);
        }
        if (!diPrima) {
            if (const Esito<std::string> testo = disco_.leggiProprio(
                    giroNelloStato(*stato, fileDelGiroDiPrima(file_, sistema_), sistema_),
                    limiti::FILE_DEL_GIRO)) {
                diPrima = giroDiPrimaDelTesto(*testo, file_, sistema_);
            }
        }
        if (diPrima) {
            qui_.usciti = diPrima->usciti;
            qui_.inAttesa = diPrima->inAttesa;
            // The list as 1.3.0 knew it is not known: said to have changed
            // where the pupils drawn are not all in it.
            diPrima->classe =
                ancoraNellaClasse(diPrima->usciti, alunni_).size() == diPrima->usciti.size()
                    ? alunni_
                    : std::vector<Alunno>{};
            qui_.classe = diPrima->classe;
            const Giro preso = *diPrima;
            daTenere_.emplace_back([preso](Giro& giro) {
                giro.usciti = preso.usciti;
                giro.inAttesa = preso.inAttesa;
            });
        }
    }
    const std::vector<Alunno> ancora = ancoraNellaClasse(qui_.usciti, alunni_);
    if (!ancora.empty()) {
        if (aperto.come != GiroAperto::Come::rovinato) {
            aperto.come = GiroAperto::Come::inCorso;
        }
        aperto.usciti = ancora;
        aperto.cambiato = !stessaLista(qui_.classe, alunni_);
    }
    qui_.classe = alunni_;
    return aperto;
}

GiroDellaClasse::Turno GiroDellaClasse::turno(const std::function<void()>& aspetto) {
    Turno turno(*this);
    // This window's alone: its round, its changes not yet kept still to
    // keep with the next turn that can.
    const auto soloQui = [this, &turno](const GiroTenuto& perche) {
        turno.soloQui_ = perche;
        turno.giro_ = qui_;
        turno.cambi_ = daTenere_;
        turno.blocco_.reset();
        return std::move(turno);
    };
    if (!dove_) {
        return soloQui(lasciato_);
    }
    const std::wstring blocco = *dove_ + L".blocco";
    const std::chrono::milliseconds inizio = orologio_.ora();
    for (bool detto = false;;) {
        Esito<std::unique_ptr<Blocco>> preso = disco_.blocca(blocco);
        if (preso) {
            turno.blocco_ = std::move(*preso);
            break;
        }
        if (preso.perche().tipo != Guasto::Tipo::inUso) {
            return soloQui({GiroTenuto::Come::nonTenuto, preso.perche()});
        }
        if (orologio_.ora() - inizio >= limiti::ATTESA_DEL_GIRO) {
            return soloQui({GiroTenuto::Come::occupato, {}});
        }
        if (!detto && aspetto) {
            aspetto();
        }
        detto = true;
        orologio_.attendi(RIPROVA);
    }
    // The round as it is kept now; what another window's write cut short
    // left beside it, removed, as nobody else writes it while the lock is
    // held.
    const std::wstring nome = nomeDelFile(*dove_, sistema_) + L".nuovo-";
    const std::wstring cartella = cartellaDi(*dove_, sistema_);
    for (const std::wstring& altro : disco_.file(cartella)) {
        if (altro.compare(0, nome.size(), nome) == 0) {
            static_cast<void>(disco_.elimina(giroNelloStato(cartella, altro, sistema_)));
        }
    }
    const Esito<std::string> salvato = disco_.leggiProprio(*dove_, limiti::FILE_DEL_GIRO);
    if (salvato) {
        GiroLetto letto = giroDelTesto(*salvato);
        if (letto.come == GiroLetto::Come::piuNuovo) {
            return soloQui({GiroTenuto::Come::lasciato, {}});
        }
        // What cannot be read whole is moved aside, never written over, and
        // the round goes on as this window last saw it.
        if (letto.come != GiroLetto::Come::intero) {
            mettiDaParte(*dove_);
            turno.giro_ = qui_;
        } else {
            turno.giro_ = std::move(letto.giro);
        }
    } else if (salvato.perche().tipo == Guasto::Tipo::nonEsiste ||
               salvato.perche().tipo == Guasto::Tipo::collegamento ||
               salvato.perche().tipo == Guasto::Tipo::nonRegolare) {
        // No round, or a link or a device planted in its place, which the
        // round's new file takes the place of, never followed.
        turno.giro_ = Giro{};
    } else if (salvato.perche().tipo == Guasto::Tipo::troppoGrande) {
        mettiDaParte(*dove_);
        turno.giro_ = Giro{};
    } else {
        return soloQui({GiroTenuto::Come::nonTenuto, salvato.perche()});
    }
    turno.giro_.classe = alunni_;
    for (const std::function<void(Giro&)>& cambio : daTenere_) {
        turno.cambia(cambio);
    }
    return turno;
}

std::optional<std::wstring> GiroDellaClasse::mettiDaParte(const std::wstring& percorso) {
    const std::time_t secondo = orologio_.secondo();
    const std::wstring accanto =
        percorso + L".rovinato-" + dataNelNome(orologio_.dataEOra(secondo), secondo);
    if (!disco_.rinomina(percorso, accanto)) {
        return std::nullopt;
    }
    return accanto;
}

std::vector<Alunno> GiroDellaClasse::usciti() const {
    return ancoraNellaClasse(qui_.usciti, alunni_);
}

std::vector<Alunno> GiroDellaClasse::Turno::usciti() const {
    return ancoraNellaClasse(giro_.usciti, proprietario_->alunni_);
}

void GiroDellaClasse::Turno::cambia(std::function<void(Giro&)> cambio) {
    cambio(giro_);
    cambi_.push_back(std::move(cambio));
}

void GiroDellaClasse::Turno::nuovo() {
    cambia([](Giro& giro) { giro.usciti.clear(); });
}

void GiroDellaClasse::Turno::ricomincia(const std::vector<Alunno>& restano) {
    cambia([restano](Giro& giro) { giro.usciti = restano; });
}

void GiroDellaClasse::Turno::esce(const std::vector<Alunno>& estratti) {
    cambia([estratti](Giro& giro) {
        // Once each, though drawn twice, or by another window too.
        for (const Alunno& alunno : estratti) {
            if (ancoraNellaClasse({alunno}, giro.usciti).empty()) {
                giro.usciti.push_back(alunno);
            }
        }
    });
}

void GiroDellaClasse::Turno::aspetta(const RigaInAttesa& riga) {
    cambia([riga](Giro& giro) {
        const bool gia =
            std::any_of(giro.inAttesa.begin(), giro.inAttesa.end(),
                        [&](const RigaInAttesa& r) { return r.estrazione == riga.estrazione; });
        if (!gia) {
            giro.inAttesa.push_back(riga);
        }
    });
}

void GiroDellaClasse::Turno::scritte(const std::vector<std::string>& estrazioni) {
    if (estrazioni.empty()) {
        return;
    }
    cambia([estrazioni](Giro& giro) {
        giro.inAttesa.erase(std::remove_if(giro.inAttesa.begin(), giro.inAttesa.end(),
                                           [&](const RigaInAttesa& riga) {
                                               return std::find(
                                                          estrazioni.begin(), estrazioni.end(),
                                                          riga.estrazione) != estrazioni.end();
                                           }),
                            giro.inAttesa.end());
    });
}

GiroTenuto GiroDellaClasse::Turno::tieni() {
    GiroDellaClasse& giro = *proprietario_;
    giro.qui_ = giro_;
    if (cambi_.empty()) {
        return {};
    }
    // Those the class no longer holds are no longer in its round.
    giro_.usciti = ancoraNellaClasse(giro_.usciti, giro.alunni_);
    giro.qui_ = giro_;
    GiroTenuto esito;
    if (soloQui_) {
        esito = *soloQui_;
    } else if (const Esito<Fatto> scritto =
                   giro.disco_.sostituisciFile(*giro.dove_, testoDelGiro(giro_));
               !scritto) {
        esito = {GiroTenuto::Come::nonTenuto, scritto.perche()};
    }
    cambi_.swap(giro.daTenere_);
    cambi_.clear();
    if (esito.come == GiroTenuto::Come::tenuto) {
        giro.daTenere_.clear();
        giro.nonTenuto_ = false;
    } else if (esito.come == GiroTenuto::Come::nonTenuto) {
        if (giro.nonTenuto_) {
            esito.come = GiroTenuto::Come::ancoraNonTenuto;
        }
        giro.nonTenuto_ = true;
    }
    blocco_.reset();
    return esito;
}

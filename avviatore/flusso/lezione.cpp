#include "lezione.h"

#include "elenco.h"
#include "identita.h"
#include "impaginazione.h"
#include "limiti.h"
#include "partecipanti.h"
#include "percorsi.h"
#include "regole.h"
#include "testi.h"
#include "testo.h"
#include "unicode.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::size_t MASSIMO = regole::MAX;
// The least window that shows the pupils drawn in block letters.
constexpr std::size_t COLONNE_GRANDI = 80;
constexpr std::size_t RIGHE_GRANDI = 20;

// What is said after the pupils drawn: that one was drawn twice, where
// another could have been; else nothing.
std::wstring dopoGliEstratti(const std::vector<Alunno>& usciti, const std::vector<Alunno>& tra) {
    const bool dueVolte =
        tra.size() > 1 &&
        std::adjacent_find(usciti.begin(), usciti.end(), [](const Alunno& a, const Alunno& b) {
            return a.numero == b.numero;
        }) != usciti.end();
    return dueVolte ? testi::dueVolte() : L"";
}

} // namespace

std::wstring testoDegliEstratti(const std::wstring& titolo, const std::vector<Alunno>& usciti,
                                const std::vector<Alunno>& tra, std::size_t larghezza) {
    return titolo + testi::estratti(usciti, larghezza) + dopoGliEstratti(usciti, tra);
}

void estraiDallaClasse(Contesto& contesto, Sorteggiatore& sorteggiatore, const Classe& classe) {
    Dialogo& dialogo = contesto.dialogo;
    const std::vector<Alunno>& alunni = classe.alunni;
    if (alunni.empty()) {
        dialogo.scrivi(testi::nessunAlunno());
        return;
    }
    dialogo.scrivi(testi::classe(alunni, contesto.piattaforma.colonne()));
    Lezione lezione(contesto, sorteggiatore, classe);
    const bool nelGiro = lezione.apri();
    std::vector<Alunno> presenti = presentiDellaClasse(contesto, alunni);
    if (presenti.empty()) {
        dialogo.scrivi(testi::tuttiAssenti());
        return;
    }
    // A round gone on with draws first among those not yet drawn, who are
    // chosen among there where they are more than the program reads.
    std::vector<Alunno> partecipanti =
        !nelGiro && presenti.size() > MASSIMO
            ? chiPartecipa(contesto, presenti, alunni, testi::domandaChiPartecipa(presenti.size()))
            : presenti;
    lezione.estrai(std::move(presenti), std::move(partecipanti),
                   nelGiro ? Azione::giro : Azione::ancora);
}

Lezione::Lezione(Contesto& contesto, Sorteggiatore& sorteggiatore, const Classe& classe)
    : contesto_(contesto), sorteggiatore_(sorteggiatore), classe_(classe),
      vista_(contesto.piattaforma, contesto.sistema) {
    if (!classe.file) {
        return;
    }
    giro_.emplace(contesto.piattaforma, contesto.piattaforma, contesto.sistema, *classe.file,
                  classe.parte, classe.alunni);
    storico_.emplace(
        contesto.piattaforma, contesto.sistema, *classe.file, classe.parte,
        testi::nomeDellElenco(nomeDelFile(*classe.file, contesto.sistema), classe.parte));
}

GiroDellaClasse::Turno Lezione::turno() {
    return giro_->turno([this] { contesto_.dialogo.scrivi(testi::attesaDelGiro()); });
}

bool Lezione::apri() {
    if (!giro_) {
        return false;
    }
    Dialogo& dialogo = contesto_.dialogo;
    // The rows that waited in a round of 1.3.0 were for the one record of
    // the whole file.
    const GiroAperto aperto =
        giro_->apri(fileDelloStorico(*classe_.file, Parte{}, contesto_.sistema));
    if (!giro_->inAttesa().empty()) {
        GiroDellaClasse::Turno adesso = turno();
        if (storico_->riprendi(adesso)) {
            dialogo.scrivi(testi::storicoRipreso(storico_->file()));
        }
        dialogo.scrivi(tenuto(adesso.tieni()));
    }
    switch (aperto.come) {
    case GiroAperto::Come::nuovo:
        return false;
    case GiroAperto::Come::piuNuovo:
        dialogo.scrivi(testi::giroPiuNuovo(contesto_.sistema));
        return false;
    case GiroAperto::Come::nonTenuto:
        dialogo.scrivi(testi::giroNonSalvato(aperto.guasto));
        return false;
    case GiroAperto::Come::rovinato:
        dialogo.scrivi(testi::giroRovinato(
            aperto.messoDaParte ? std::optional(percorsoSemplice(*aperto.messoDaParte))
                                : std::nullopt,
            aperto.usciti.size()));
        if (aperto.usciti.empty()) {
            return false;
        }
        break;
    case GiroAperto::Come::inCorso:
        break;
    }
    dialogo.scrivi(
        testi::giroInCorso(numeriDi(aperto.usciti), classe_.alunni.size(), aperto.cambiato));
    // Enter, or N: a key alone.
    const Tasto risposta = dialogo.chiediTasto(testi::domandaGiro(), testi::ancoraGiro(), L"\nn");
    if (risposta.tipo == Tasto::Tipo::invio) {
        usciti_ = giro_->usciti();
        return true;
    }
    dialogo.scrivi(testi::giroNuovo());
    GiroDellaClasse::Turno nuovo = turno();
    nuovo.nuovo();
    dialogo.scrivi(tenuto(nuovo.tieni()));
    return false;
}

void Lezione::estrai(std::vector<Alunno> presenti, std::vector<Alunno> partecipanti, Azione prima) {
    presenti_ = std::move(presenti);
    for (Azione azione = prima; azione != Azione::chiudi; azione = dopoLEstrazione()) {
        if (azione == Azione::vista) {
            if (const std::optional<Guasto> guasto = vista_.scegli(!vista_.grande())) {
                if (!vistaNonTenuta_) {
                    contesto_.dialogo.scrivi(L"\n" + testi::vistaNonTenuta(*guasto));
                }
                vistaNonTenuta_ = true;
            }
            mostra();
            continue;
        }
        const bool nelGiro = azione == Azione::giro;
        // The round as it is kept now, another window's draws in it, held
        // until this draw is in it: each window's R draws among those that
        // none has drawn.
        std::optional<GiroDellaClasse::Turno> adesso;
        if (giro_) {
            adesso.emplace(turno());
            usciti_ = adesso->usciti();
        }
        const std::vector<Alunno> tra = nelGiro ? delGiro(adesso) : partecipanti;
        if (partecipanti.size() > MASSIMO) {
            partecipanti = tra;
        }
        const std::vector<Alunno> sorteggiati = sorteggiatore_.estraiTra(tra);
        // The one left comes out once, though the program names them twice.
        const bool soloUno = nelGiro && tra.size() == 1;
        usciti(adesso, sorteggiati, soloUno ? tra : sorteggiati);
        mostrata_ = soloUno ? Mostrata{testi::restaSolo(), tra, L""}
                            : Mostrata{nelGiro ? testi::giro(tra.size()) : testi::estrazione(),
                                       sorteggiati, dopoGliEstratti(sorteggiati, tra)};
        mostra();
    }
    primaDiChiudere();
    throw Termina{0};
}

void Lezione::mostra() {
    // A screen of its own: what is said of this draw's round and record,
    // its title, the pupils in block letters where they fit, a line each.
    Piattaforma& piattaforma = contesto_.piattaforma;
    const std::size_t colonne = piattaforma.colonne();
    const std::size_t righe = piattaforma.righeVisibili();
    const std::wstring titolo =
        avvisi_ + mostrata_.titolo.substr(mostrata_.titolo.find_first_not_of(L'\n'));
    avvisi_.clear();
    const std::wstring piccoli =
        testi::estratti(mostrata_.estratti, cifreDeiNumeri(classe_.alunni)) + mostrata_.dopo;
    std::optional<std::wstring> grandi;
    if (vista_.grande() && colonne >= COLONNE_GRANDI && righe >= RIGHE_GRANDI) {
        // The rows left for the block letters, from the title's first
        // words to the keys at the window's foot, as the window breaks them.
        const std::wstring resto = aCapo(titolo + piccoli + testi::tasti(), colonne - 1);
        const std::size_t altre =
            static_cast<std::size_t>(std::count(resto.begin(), resto.end(), L'\n')) + 1;
        if (altre < righe) {
            grandi = testi::estrattiInGrande(mostrata_.estratti, colonne - 1, righe - altre);
        }
    }
    const bool finestra = colonne > 0 && righe > 0;
    contesto_.dialogo.pulisci();
    contesto_.dialogo.scrivi(titolo + grandi.value_or(L"") + piccoli +
                             (!grandi && vista_.grande() && finestra ? testi::ingrandite() : L""));
}

std::wstring Lezione::tenuto(const GiroTenuto& tenuto) {
    usciti_ = giro_->usciti();
    switch (tenuto.come) {
    case GiroTenuto::Come::nonTenuto:
        return testi::giroNonSalvato(tenuto.guasto);
    case GiroTenuto::Come::occupato:
        return testi::giroOccupato();
    case GiroTenuto::Come::tenuto:
    case GiroTenuto::Come::ancoraNonTenuto:
    case GiroTenuto::Come::lasciato:
        break;
    }
    return L"";
}

std::string Lezione::nuovaEstrazione() {
    // The system's randomness, or else what this draw alone is: its
    // second, its class and its count in this window.
    Piattaforma& piattaforma = contesto_.piattaforma;
    ++estrazioni_;
    const std::optional<std::uint64_t> caso = piattaforma.casuale();
    const std::string quale = std::to_string(piattaforma.secondo()) + "\n" +
                              std::to_string(estrazioni_) + "\n" + inUtf8Esatto(*classe_.file) +
                              "\n" + std::to_string(caso.value_or(0));
    return segno(quale);
}

void Lezione::usciti(std::optional<GiroDellaClasse::Turno>& adesso,
                     const std::vector<Alunno>& estratti, const std::vector<Alunno>& registrati) {
    if (!adesso) {
        // Once each, though drawn twice.
        std::copy_if(estratti.begin(), estratti.end(), std::back_inserter(usciti_),
                     [this](const Alunno& alunno) { return !alunnoTra(usciti_, alunno); });
        return;
    }
    // The row first, in the record or waiting in the round, then the
    // pupils out, in the one write of the round this draw makes.
    Piattaforma& piattaforma = contesto_.piattaforma;
    const RigaInAttesa riga =
        storico_->riga(piattaforma.dataEOra(piattaforma.secondo()), registrati, nuovaEstrazione());
    const Registrato registrato = storico_->registra(*adesso, riga);
    adesso->esce(estratti);
    avvisi_ += tenuto(adesso->tieni());
    switch (registrato.come) {
    case Registrato::Come::nonScritto:
        avvisi_ += testi::storicoNonScritto(storico_->file(), registrato.guasto);
        break;
    case Registrato::Come::diNuovoScritto:
        avvisi_ += testi::storicoDiNuovoScritto(storico_->file());
        break;
    case Registrato::Come::scritto:
    case Registrato::Come::ancoraNonScritto:
        break;
    }
}

void Lezione::primaDiChiudere() {
    if (!giro_ || giro_->inAttesa().empty()) {
        return;
    }
    const std::vector<RigaInAttesa>& inAttesa = giro_->inAttesa();
    if (giro_->tenuto()) {
        contesto_.dialogo.scrivi(testi::storicoInAttesa(storico_->file(), inAttesa.size()));
    } else {
        std::vector<std::string> righe;
        std::transform(inAttesa.begin(), inAttesa.end(), std::back_inserter(righe),
                       [](const RigaInAttesa& riga) { return riga.riga; });
        contesto_.dialogo.scrivi(testi::storicoPerso(storico_->file(), righe));
    }
    contesto_.dialogo.attendiPrimaDiChiudere();
}

std::vector<Alunno> Lezione::delGiro(std::optional<GiroDellaClasse::Turno>& adesso) {
    // Those present not yet drawn; where more are left than the program
    // reads, those of the group chosen among them not yet drawn, and once
    // they are all drawn a group chosen again; once every pupil present is
    // drawn, the round starts again for them, and those absent keep their
    // place in it.
    std::vector<Alunno> tra = senza(presenti_, usciti_);
    std::vector<Alunno> delGruppo = senza(gruppo_, usciti_);
    if (tra.size() > MASSIMO && !delGruppo.empty()) {
        return delGruppo;
    }
    gruppo_.clear();
    if (tra.empty()) {
        const std::vector<Alunno> restano = senza(usciti_, presenti_);
        if (adesso) {
            adesso->ricomincia(restano);
        }
        usciti_ = restano;
        avvisi_ += testi::giroDaCapo(numeriDi(senza(senza(classe_.alunni, presenti_), usciti_)));
        tra = presenti_;
    }
    if (tra.size() > MASSIMO) {
        contesto_.dialogo.scrivi(testi::nonAncoraUsciti(tra, contesto_.piattaforma.colonne()));
        gruppo_ = chiPartecipa(contesto_, tra, classe_.alunni,
                               testi::domandaChiPartecipaAlGiro(tra.size()));
        tra = gruppo_;
    }
    return tra;
}

Azione Lezione::dopoLEstrazione() {
    // Again among the same pupils: N, or a presenter's clicker (Space, Page
    // Down, the right arrow); among those not yet drawn: R; the pupils in
    // block letters or not: G; the end: Esc.
    // Keys in the draw's first second were meant for what came before;
    // any other key shows the keys again.
    Piattaforma& piattaforma = contesto_.piattaforma;
    Dialogo& dialogo = contesto_.dialogo;
    const std::chrono::milliseconds mostrata = piattaforma.ora();
    dialogo.scrivi(testi::tasti());
    for (;;) {
        const Tasto tasto = piattaforma.leggiTasto();
        if (tasto.tipo == Tasto::Tipo::nessuno) {
            dialogo.scrivi(L"\n");
            return Azione::chiudi;
        }
        if (piattaforma.ora() - mostrata < limiti::PAUSA_DOPO_LA_DOMANDA) {
            continue;
        }
        const wchar_t c = tasto.tipo == Tasto::Tipo::carattere ? minuscola(tasto.carattere) : 0;
        if (tasto.tipo == Tasto::Tipo::esc) {
            dialogo.scrivi(L"\n");
            return Azione::chiudi;
        }
        if (c == L'n' || c == L' ' || tasto.tipo == Tasto::Tipo::paginaGiu ||
            tasto.tipo == Tasto::Tipo::destra) {
            dialogo.scrivi(L"\n");
            return Azione::ancora;
        }
        if (c == L'r') {
            dialogo.scrivi(L"\n");
            return Azione::giro;
        }
        if (c == L'g') {
            dialogo.scrivi(L"\n");
            return Azione::vista;
        }
        dialogo.scrivi(L"\n" + testi::tasti());
    }
}

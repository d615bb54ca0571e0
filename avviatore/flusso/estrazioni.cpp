#include "estrazioni.h"

#include "elenco.h"
#include "limiti.h"
#include "partecipanti.h"
#include "regole.h"
#include "testi.h"
#include "testo.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::size_t MASSIMO = regole::MAX;

// The pupils of the class's round that the teacher goes on with, as it was
// left: what was kept is said, and the teacher asked whether to go on.
// None for a new round, which is kept as such.
std::vector<Alunno> giroRipreso(Contesto& contesto, GiroDellaClasse& giro, std::size_t alunni) {
    Dialogo& dialogo = contesto.dialogo;
    const GiroAperto aperto = giro.apri();
    switch (aperto.come) {
    case GiroAperto::Come::nuovo:
        return {};
    case GiroAperto::Come::illeggibile:
        dialogo.scrivi(testi::giroIlleggibile());
        return {};
    case GiroAperto::Come::nonTenuto:
        dialogo.scrivi(testi::giroNonSalvato(aperto.guasto));
        return {};
    case GiroAperto::Come::inCorso:
        break;
    }
    dialogo.scrivi(testi::giroInCorso(numeriDi(aperto.usciti), alunni, aperto.cambiato));
    std::wstring domanda = testi::domandaGiro();
    for (;;) {
        const std::wstring risposta = dialogo.chiedi(domanda);
        const std::size_t inizio = risposta.find_first_not_of(L" \t");
        if (inizio == std::wstring::npos) {
            return aperto.usciti;
        }
        if (minuscola(risposta[inizio]) == L'n') {
            dialogo.scrivi(testi::giroNuovo());
            tieniIlGiro(contesto, giro, {});
            return {};
        }
        domanda = testi::ancoraGiro();
    }
}

} // namespace

std::wstring testoDegliEstratti(const std::wstring& titolo, const std::vector<Alunno>& usciti,
                                const std::vector<Alunno>& tra, std::size_t larghezza) {
    const bool dueVolte =
        tra.size() > 1 &&
        std::adjacent_find(usciti.begin(), usciti.end(), [](const Alunno& a, const Alunno& b) {
            return a.numero == b.numero;
        }) != usciti.end();
    return titolo + testi::estratti(usciti, larghezza) + (dueVolte ? testi::dueVolte() : L"");
}

void tieniIlGiro(Contesto& contesto, GiroDellaClasse& giro, const std::vector<Alunno>& usciti) {
    const GiroTenuto tenuto = giro.tieni(usciti);
    if (tenuto.come == GiroTenuto::Come::nonTenuto) {
        contesto.dialogo.scrivi(testi::giroNonSalvato(tenuto.guasto));
    }
}

std::optional<int> estraiDallaClasse(Contesto& contesto, Sorteggiatore& sorteggiatore,
                                     const Classe& classe) {
    Dialogo& dialogo = contesto.dialogo;
    const std::vector<Alunno>& alunni = classe.alunni;
    if (alunni.empty()) {
        dialogo.scrivi(testi::nessunAlunno());
        return std::nullopt;
    }
    dialogo.scrivi(testi::classe(alunni, contesto.piattaforma.colonne()));
    std::optional<GiroDellaClasse> giro;
    std::vector<Alunno> usciti;
    if (classe.file) {
        giro.emplace(contesto.piattaforma, contesto.sistema, *classe.file, alunni);
        usciti = giroRipreso(contesto, *giro, alunni.size());
    }
    std::vector<Alunno> presenti = presentiDellaClasse(contesto, alunni);
    if (presenti.empty()) {
        dialogo.scrivi(testi::tuttiAssenti());
        return std::nullopt;
    }
    // A round gone on with draws first among those not yet drawn, who are
    // chosen among there where they are more than the program reads.
    const Azione prima = usciti.empty() ? Azione::ancora : Azione::giro;
    std::vector<Alunno> partecipanti =
        prima == Azione::ancora && presenti.size() > MASSIMO
            ? chiPartecipa(contesto, presenti, alunni, testi::domandaChiPartecipa(presenti.size()))
            : presenti;
    Estrazioni estrazioni(contesto, sorteggiatore, classe, std::move(presenti), std::move(usciti),
                          std::move(giro));
    return estrazioni.estrai(std::move(partecipanti), prima);
}

Estrazioni::Estrazioni(Contesto& contesto, Sorteggiatore& sorteggiatore, const Classe& classe,
                       std::vector<Alunno> presenti, std::vector<Alunno> usciti,
                       std::optional<GiroDellaClasse> giro)
    : contesto_(contesto), sorteggiatore_(sorteggiatore), classe_(classe),
      presenti_(std::move(presenti)), usciti_(std::move(usciti)), giro_(std::move(giro)) {
    if (classe.file) {
        storico_.emplace(contesto.piattaforma, contesto.sistema, *classe.file);
    }
}

int Estrazioni::estrai(std::vector<Alunno> partecipanti, Azione prima) {
    const std::size_t larghezza = cifreDeiNumeri(classe_.alunni);
    for (Azione azione = prima; azione != Azione::chiudi; azione = dopoLEstrazione()) {
        const bool nelGiro = azione == Azione::giro;
        const std::vector<Alunno> tra = nelGiro ? delGiro() : partecipanti;
        if (partecipanti.size() > MASSIMO) {
            partecipanti = tra;
        }
        const Sorteggiati sorteggiati = sorteggiatore_.estraiTra(tra);
        if (sorteggiati.fine) {
            return *sorteggiati.fine;
        }
        usciti(sorteggiati.alunni);
        if (nelGiro && tra.size() == 1) {
            contesto_.dialogo.scrivi(testi::restaSolo() +
                                     testi::estratti({tra.front()}, larghezza));
            continue;
        }
        contesto_.dialogo.scrivi(
            testoDegliEstratti(nelGiro ? testi::giro(tra.size()) : testi::estrazione(),
                               sorteggiati.alunni, tra, larghezza));
    }
    return 0;
}

void Estrazioni::usciti(const std::vector<Alunno>& estratti) {
    // Once each, though drawn twice.
    std::copy_if(estratti.begin(), estratti.end(), std::back_inserter(usciti_),
                 [this](const Alunno& alunno) { return !alunnoTra(usciti_, alunno); });
    if (giro_) {
        tieniIlGiro(contesto_, *giro_, usciti_);
    }
    if (!storico_) {
        return;
    }
    Piattaforma& piattaforma = contesto_.piattaforma;
    const Registrato registrato =
        storico_->registra(piattaforma.dataEOra(piattaforma.secondo()), estratti);
    switch (registrato.come) {
    case Registrato::Come::nonScritto:
        contesto_.dialogo.scrivi(testi::storicoNonScritto(storico_->file(), registrato.guasto));
        break;
    case Registrato::Come::diNuovoScritto:
        contesto_.dialogo.scrivi(testi::storicoDiNuovoScritto(storico_->file()));
        break;
    case Registrato::Come::scritto:
    case Registrato::Come::ancoraNonScritto:
        break;
    }
}

std::vector<Alunno> Estrazioni::delGiro() {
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
        usciti_ = senza(usciti_, presenti_);
        contesto_.dialogo.scrivi(
            testi::giroDaCapo(numeriDi(senza(senza(classe_.alunni, presenti_), usciti_))));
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

Azione Estrazioni::dopoLEstrazione() {
    // Again among the same pupils: N, or a presenter's clicker (Space, Page
    // Down, the right arrow); among those not yet drawn: R; the end: Esc.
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
        dialogo.scrivi(L"\n" + testi::tasti());
    }
}

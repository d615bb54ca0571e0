// The launcher's flow, the same on every system: the teacher's front end to
// the program. Started alone, it offers the class files of the folder
// Classi, or lets the list be typed; given a file, it reads that file. A
// class list here is what a teacher means by one, a pupil a line. The
// teacher says who is absent and, in a class larger than the program
// takes, who takes part; the program makes the draw among their numbers,
// and the result stays on the screen until the teacher draws again or
// closes the window. The round, the draws among those not yet drawn,
// lasts from one opening of a class to the next, and each draw is kept in
// the class's record.
#include "avvia.h"

#include "classi.h"
#include "codifica.h"
#include "elenco.h"
#include "estrazione.h"
#include "giro.h"
#include "lettura.h"
#include "numeri.h"
#include "percorsi.h"
#include "regole.h"
#include "storico.h"
#include "testi.h"
#include "testo.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t MASSIMO = regole::MAX;
// A draw writes a few hundred bytes; past this, the program is no
// sorteggio.
constexpr std::size_t USCITA_MASSIMA = std::size_t{64} << 10;
// No round's file is near this.
constexpr std::size_t GIRO_MASSIMO = std::size_t{1} << 20;

// A class to draw from: its pupils, and the file they were read from, if
// they were not typed.
struct Classe {
    std::vector<Alunno> alunni;
    std::optional<std::wstring> file;
};

// A class read, or why there is none to draw from, said in the teacher's
// words.
struct Letta {
    Classe classe;
    std::optional<std::wstring> problema;
};

// What a run of the program gave: the pupils drawn, or the status the
// launcher ends with, its reason said.
struct Sorteggiati {
    std::vector<Alunno> alunni;
    std::optional<int> fine;
};

// What the teacher asks for after a draw.
enum class Azione { ancora, giro, chiudi };

bool numeroTra(const std::vector<std::size_t>& numeri, const Alunno& alunno) {
    return std::find(numeri.begin(), numeri.end(), alunno.numero) != numeri.end();
}

bool alunnoTra(const std::vector<Alunno>& alunni, const Alunno& alunno) {
    return std::any_of(alunni.begin(), alunni.end(),
                       [&](const Alunno& altro) { return altro.numero == alunno.numero; });
}

// The pupils' register numbers, in their order.
std::vector<std::size_t> numeriDi(const std::vector<Alunno>& alunni) {
    std::vector<std::size_t> numeri;
    std::transform(alunni.begin(), alunni.end(), std::back_inserter(numeri),
                   [](const Alunno& alunno) { return alunno.numero; });
    return numeri;
}

// Those of `alunni` that are not among `altri`, in their order.
std::vector<Alunno> senza(const std::vector<Alunno>& alunni, const std::vector<Alunno>& altri) {
    std::vector<Alunno> restano;
    std::copy_if(alunni.begin(), alunni.end(), std::back_inserter(restano),
                 [&](const Alunno& alunno) { return !alunnoTra(altri, alunno); });
    return restano;
}

class Avviatore {
  public:
    Avviatore(Piattaforma& piattaforma, Sistema sistema)
        : p_(piattaforma), sistema_(sistema), d_(piattaforma),
          programma_(percorso(unisci(
              p_.cartellaDellAvviatore(),
              sistema == Sistema::windows ? L"programma\\sorteggio.exe" : L"sorteggio", sistema))) {
    }

    int avvia(const std::vector<std::wstring>& argomenti) {
        try {
            if (const std::optional<int> stato = rigaDiComando(argomenti)) {
                return *stato;
            }
            if (const std::optional<std::wstring> problema = senzaProgramma()) {
                return d_.fallisci(*problema);
            }
            if (argomenti.size() == 1) {
                return daFileDato(argomenti.front());
            }
            if (const std::optional<Contenuto> ingresso =
                    p_.ingressoRediretto(DIMENSIONE_MASSIMA)) {
                return dallIngresso(*ingresso);
            }
            return dalMenu();
        } catch (const IngressoFinito&) {
            return d_.fallisci(testi::ingressoFinito());
        }
    }

  private:
    // A full path as the system's calls take it.
    std::wstring percorso(const std::wstring& completo) const {
        return percorsoDelSistema(completo, sistema_);
    }

    // What the command line asks for but a class: the help, the version,
    // or something no class file is. Nothing, for a class file or none.
    std::optional<int> rigaDiComando(const std::vector<std::wstring>& argomenti) {
        if (argomenti.empty()) {
            return std::nullopt;
        }
        const std::wstring& primo = argomenti.front();
        if (primo == L"--help" || primo == L"-h" ||
            (sistema_ == Sistema::windows && primo == L"/?")) {
            d_.scrivi(testi::aiuto(sistema_, cartellaDelleClassi(false).value_or(L"")));
            return 0;
        }
        if (primo == L"--version") {
            d_.scrivi(testi::versione(sistema_));
            return 0;
        }
        if (argomenti.size() > 1) {
            // A name with blanks, given without its quotes.
            std::wstring unito = primo;
            for (auto parola = argomenti.begin() + 1; parola != argomenti.end(); ++parola) {
                unito += L" " + *parola;
            }
            if (p_.voce(percorso(p_.completo(unito))) == Voce::file) {
                return d_.fallisci(testi::traVirgolette(unito, argomenti.size(), sistema_));
            }
            return d_.fallisci(testi::troppiFile(argomenti.size(), sistema_));
        }
        if (primo.size() > 1 && primo.front() == L'-' &&
            p_.voce(percorso(p_.completo(primo))) == Voce::assente) {
            return d_.fallisci(testi::opzioneIgnota(primo, sistema_));
        }
        return std::nullopt;
    }

    // Why the program cannot be run: it is missing, or, on Windows, too
    // deep to be started from any form of its path.
    std::optional<std::wstring> senzaProgramma() {
        if (p_.voce(programma_) != Voce::file) {
            return testi::mancaIlProgramma(sistema_);
        }
        if (sistema_ == Sistema::windows &&
            percorsoSemplice(programma_).size() >= MAX_PATH_WINDOWS) {
            return testi::troppoInProfondita();
        }
        return std::nullopt;
    }

    // Where the class files are: the folder Classi beside the launcher, as
    // the zip and the archive have it; else, where the launcher is installed
    // and nobody may write, the teacher's own Documents folder's Classi,
    // made at the first start (where `crea`) and named on screen.
    std::optional<std::wstring> cartellaDelleClassi(bool crea) {
        const std::wstring accanto = unisci(p_.cartellaDellAvviatore(), L"Classi", sistema_);
        if (p_.voce(percorso(accanto)) == Voce::cartella) {
            return accanto;
        }
        Guasto guasto;
        const std::optional<std::wstring> documenti = p_.documenti(guasto);
        if (!documenti) {
            if (crea) {
                d_.scrivi(testi::senzaDocumenti(guasto));
            }
            return std::nullopt;
        }
        const std::wstring classi = unisci(*documenti, L"Classi", sistema_);
        if (!crea) {
            return classi;
        }
        switch (p_.creaCartella(percorso(classi), guasto)) {
        case Creazione::creata:
            d_.scrivi(testi::cartellaCreata(classi));
            break;
        case Creazione::esisteva:
            break;
        case Creazione::fallita:
            d_.scrivi(testi::cartellaImpossibile(classi, guasto));
            return std::nullopt;
        }
        return classi;
    }

    // The class of a file given on the command line, or dropped. A bare
    // name that is not in the current folder is looked for in Classi.
    int daFileDato(const std::wstring& argomento) {
        std::wstring completo = p_.completo(argomento);
        if (p_.voce(percorso(completo)) == Voce::assente &&
            nomeDelFile(argomento, sistema_) == argomento) {
            if (const std::optional<std::wstring> classi = cartellaDelleClassi(false)) {
                const std::wstring tra = unisci(*classi, argomento, sistema_);
                if (p_.voce(percorso(tra)) == Voce::file) {
                    completo = tra;
                }
            }
        }
        const Letta letta = daFile(completo);
        if (letta.problema) {
            return d_.fallisci(*letta.problema);
        }
        if (const std::optional<int> stato = sorteggia(letta.classe)) {
            return *stato;
        }
        d_.attendiPrimaDiChiudere();
        return 0;
    }

    // The class given on standard input, as a file would be; drawn once,
    // with no question asked, as nobody is there to answer.
    int dallIngresso(const Contenuto& ingresso) {
        const Lettura lettura = letturaDelFile(p_, sistema_, L"", ingresso);
        if (lettura.problema) {
            return d_.fallisci(*lettura.problema);
        }
        const std::vector<Alunno>& alunni = lettura.elenco.alunni;
        d_.scrivi(testi::lasciatoFuori(lettura.elenco));
        if (alunni.empty()) {
            d_.scrivi(testi::nessunAlunno());
            return 0;
        }
        d_.scrivi(testi::classe(alunni, p_.colonne()));
        if (alunni.size() > MASSIMO) {
            return d_.fallisci(testi::troppiSenzaDomande(alunni.size(), sistema_));
        }
        const Sorteggiati sorteggiati = estraiTra(alunni);
        if (sorteggiati.fine) {
            return *sorteggiati.fine;
        }
        d_.scrivi(testoDegliEstratti(testi::estrazione(), sorteggiati.alunni, alunni,
                                     cifreDeiNumeri(alunni)));
        return 0;
    }

    // The classes of the folder, offered until one can be drawn from: a
    // file that is no class, or a class with nobody to draw, is said, and
    // the menu offered again. Where the folder holds no class, the list is
    // typed.
    int dalMenu() {
        for (;;) {
            const std::optional<std::wstring> classi = cartellaDelleClassi(true);
            const std::vector<std::wstring> nomi =
                classi ? p_.file(percorso(*classi)) : std::vector<std::wstring>();
            const std::vector<std::wstring> elenchi = fileDiClasse(nomi);
            const std::wstring altri = testi::altriFile(altriFile(nomi));
            if (elenchi.empty()) {
                if (classi) {
                    d_.scrivi(testi::nessunElenco(*classi) + altri);
                }
                if (const std::optional<int> stato = sorteggia(scritta())) {
                    return *stato;
                }
                d_.attendiPrimaDiChiudere();
                return 0;
            }
            const std::size_t numero = sceltaDalMenu(elenchi, *classi, altri);
            const Letta letta = numero == 0
                                    ? Letta{scritta(), std::nullopt}
                                    : daFile(unisci(*classi, elenchi[numero - 1], sistema_));
            if (letta.problema) {
                d_.scrivi(*letta.problema + L"\n");
                continue;
            }
            if (const std::optional<int> stato = sorteggia(letta.classe)) {
                return *stato;
            }
            d_.scrivi(L"\n");
        }
    }

    // The number of the class chosen, 0 for a list typed.
    std::size_t sceltaDalMenu(const std::vector<std::wstring>& elenchi, const std::wstring& classi,
                              const std::wstring& altri) {
        std::wstring domanda = testi::menu(elenchi, classi) + altri + testi::domandaClasse();
        for (;;) {
            if (const std::optional<std::size_t> numero =
                    scelta(d_.chiedi(domanda), elenchi.size())) {
                d_.scrivi(L"\n");
                return *numero;
            }
            domanda = testi::sceltaSbagliata(elenchi.size());
        }
    }

    // The class in the file at `completo`, as the screen names it.
    Letta daFile(const std::wstring& completo) {
        const std::wstring nome = nomeDelFile(completo, sistema_);
        if (p_.voce(percorso(completo)) == Voce::cartella) {
            return {{}, testi::unaCartella(nome, sistema_)};
        }
        const Lettura lettura = letturaDelFile(
            p_, sistema_, nome, p_.leggiFile(percorso(completo), DIMENSIONE_MASSIMA));
        if (lettura.problema) {
            return {{}, lettura.problema};
        }
        d_.scrivi(testi::elenco(nome, lettura.foglio) + testi::lasciatoFuori(lettura.elenco));
        return {{lettura.elenco.alunni, completo}, std::nullopt};
    }

    // A list typed a pupil a line, numbered as it is typed, until STOP or
    // the most the program reads. Lines typed on past those are said, and
    // answer nothing.
    Classe scritta() {
        d_.scrivi(testi::comeScrivere());
        Classe classe;
        std::vector<Alunno>& alunni = classe.alunni;
        while (alunni.size() < MASSIMO) {
            // Numbered as the draw will show them, aligned to the last.
            const std::wstring riga = d_.chiedi(numerato(alunni.size() + 1, cifre(MASSIMO)));
            if (fineDellElencoScritto(riga)) {
                return classe;
            }
            const std::wstring alunno = alunnoDellaRiga(riga);
            if (nomeTroppoLungo(alunno)) {
                d_.scrivi(testi::nomeLungo(alunno.size()));
            } else if (!alunno.empty()) {
                alunni.push_back({alunno, alunni.size() + 1, 0});
            }
        }
        std::vector<std::wstring> fuori;
        for (const std::wstring& riga : p_.righeInAttesa()) {
            if (fineDellElencoScritto(riga)) {
                break;
            }
            if (const std::wstring alunno = alunnoDellaRiga(riga); !alunno.empty()) {
                fuori.push_back(alunno);
            }
        }
        d_.scrivi(testi::elencoPieno() + testi::nonEntrati(fuori));
        return classe;
    }

    // The draws from a class: who is absent, who takes part, then draws
    // until the teacher closes. Nothing where nobody can be drawn, said
    // why.
    std::optional<int> sorteggia(const Classe& classe) {
        const std::vector<Alunno>& alunni = classe.alunni;
        if (alunni.empty()) {
            d_.scrivi(testi::nessunAlunno());
            return std::nullopt;
        }
        d_.scrivi(testi::classe(alunni, p_.colonne()));
        Giro giro = giroDi(classe);
        const std::vector<std::size_t> assenti =
            d_.chiediNumeri(testi::domandaAssenti(), testi::ancoraAssenti(), numeriDi(alunni));
        std::vector<Alunno> presenti;
        std::copy_if(alunni.begin(), alunni.end(), std::back_inserter(presenti),
                     [&](const Alunno& alunno) { return !numeroTra(assenti, alunno); });
        if (!assenti.empty()) {
            d_.scrivi(testi::assenti(assenti));
        }
        if (presenti.empty()) {
            d_.scrivi(testi::tuttiAssenti());
            return std::nullopt;
        }
        // A round gone on with draws first among those not yet drawn, who
        // are chosen among there where they are more than the program reads.
        if (!giro.usciti.empty()) {
            return estrai(classe, presenti, presenti, giro, Azione::giro);
        }
        const std::vector<Alunno> partecipanti =
            presenti.size() > MASSIMO
                ? chiPartecipa(presenti, alunni, testi::domandaChiPartecipa(presenti.size()))
                : presenti;
        return estrai(classe, presenti, partecipanti, giro, Azione::ancora);
    }

    // Those of `tra` that the teacher chooses by the numbers of the class's
    // `alunni`, asked at `domanda` until they are some and no more than
    // the program reads. Whatever the numbers typed, only those of `tra`
    // take part: "1-12" is those present among the first twelve.
    std::vector<Alunno> chiPartecipa(const std::vector<Alunno>& tra,
                                     const std::vector<Alunno>& alunni, std::wstring domanda) {
        std::vector<Alunno> scelti;
        while (scelti.empty() || scelti.size() > MASSIMO) {
            const std::vector<std::size_t> scritti =
                d_.chiediNumeri(domanda, testi::ancoraChiPartecipa(), numeriDi(alunni));
            domanda = testi::ancoraChiPartecipa();
            scelti.clear();
            std::copy_if(tra.begin(), tra.end(), std::back_inserter(scelti),
                         [&](const Alunno& alunno) { return numeroTra(scritti, alunno); });
            if (scelti.empty()) {
                d_.scrivi(testi::nessunoScelto());
            } else if (scelti.size() > MASSIMO) {
                d_.scrivi(testi::troppiScelti(scelti.size()));
            }
        }
        d_.scrivi(testi::partecipano(numeriDi(scelti)));
        return scelti;
    }

    // The round of a class read from a file, as it was left, where the
    // teacher goes on with it: those of its pupils the class still holds.
    Giro giroDi(const Classe& classe) {
        Giro giro;
        giro.impronta = improntaDi(classe.alunni);
        fileDelGiro_.reset();
        storicoInSospeso_.clear();
        storicoNonScritto_ = false;
        if (!classe.file) {
            return giro;
        }
        Guasto guasto;
        const std::optional<std::wstring> stato = p_.cartellaDelloStato(guasto);
        if (!stato) {
            d_.scrivi(testi::giroNonSalvato(guasto));
            return giro;
        }
        fileDelGiro_ = unisci(*stato, fileDelGiro(*classe.file, sistema_), sistema_);
        const Contenuto salvato = p_.leggiFile(percorso(*fileDelGiro_), GIRO_MASSIMO);
        if (salvato.guasto && salvato.guasto->tipo == Guasto::Tipo::nonEsiste) {
            return giro;
        }
        const std::optional<Giro> letto = salvato.guasto || salvato.troppoGrande
                                              ? std::nullopt
                                              : giroDelTesto(salvato.byte, *classe.file);
        if (!letto) {
            d_.scrivi(testi::giroIlleggibile());
            return giro;
        }
        const std::vector<Alunno> usciti = ancoraNellaClasse(*letto, classe.alunni);
        if (usciti.empty()) {
            return giro;
        }
        d_.scrivi(testi::giroInCorso(numeriDi(usciti), classe.alunni.size(),
                                     letto->impronta != giro.impronta));
        std::wstring domanda = testi::domandaGiro();
        for (;;) {
            const std::wstring risposta = d_.chiedi(domanda);
            if (risposta.find_first_not_of(L" \t") == std::wstring::npos) {
                giro.usciti = usciti;
                return giro;
            }
            if (minuscola(risposta[risposta.find_first_not_of(L" \t")]) == L'n') {
                d_.scrivi(testi::giroNuovo());
                salva(classe, giro);
                return giro;
            }
            domanda = testi::ancoraGiro();
        }
    }

    // Keeps the round of the class for its next opening; a failure is said
    // once.
    void salva(const Classe& classe, const Giro& giro) {
        if (!fileDelGiro_ || giroNonSalvato_) {
            return;
        }
        if (const std::optional<Guasto> guasto =
                p_.sostituisciFile(percorso(*fileDelGiro_), testoDelGiro(*classe.file, giro))) {
            d_.scrivi(testi::giroNonSalvato(*guasto));
            giroNonSalvato_ = true;
        }
    }

    // Adds a draw to the class's record, beside its file. A draw that
    // cannot be written is kept, and written with the next one that can: a
    // failure is said once, and so is the writing of what it kept.
    void registra(const Classe& classe, const std::vector<Alunno>& estratti) {
        if (!classe.file) {
            return;
        }
        storicoInSospeso_ += rigaDelloStorico(p_.dataEOra(p_.secondo()), estratti);
        const std::wstring cartella = cartellaDelloStorico(*classe.file, sistema_);
        const std::wstring file = fileDelloStorico(*classe.file, sistema_);
        Guasto guasto;
        std::optional<Guasto> fallito;
        if (p_.creaCartella(percorso(cartella), guasto) == Creazione::fallita) {
            fallito = guasto;
        } else {
            const std::string nuovo =
                p_.voce(percorso(file)) == Voce::assente ? inizioDelloStorico() : "";
            fallito = p_.aggiungiAlFile(percorso(file), nuovo + storicoInSospeso_);
        }
        if (fallito) {
            if (!storicoNonScritto_) {
                d_.scrivi(testi::storicoNonScritto(file, *fallito));
            }
            storicoNonScritto_ = true;
            return;
        }
        if (storicoNonScritto_) {
            d_.scrivi(testi::storicoDiNuovoScritto(file));
        }
        storicoNonScritto_ = false;
        storicoInSospeso_.clear();
    }

    // Waits until the clock has passed the second `secondo`: the program
    // seeds its draw with the second it starts in, so only a later start can
    // draw again.
    void attendiDopo(std::time_t secondo) {
        while (p_.secondo() <= secondo) {
            p_.attendi(20ms);
        }
    }

    // One run of the program among `tra`, given their register numbers in
    // a fresh order, which no clock foretells.
    Sorteggiati estraiTra(const std::vector<Alunno>& tra) {
        if (ultimaFine_) {
            attendiDopo(*ultimaFine_);
        }
        const std::vector<std::size_t> ordine =
            mescolati(numeriDi(tra), [this] { return p_.casuale(); });
        const Esecuzione esecuzione =
            p_.esegui(programma_, ingressoDelProgramma(ordine), USCITA_MASSIMA);
        // The second at the end of the run, which is no earlier than the
        // one it started in.
        ultimaFine_ = p_.secondo();
        const auto fallito = [&](const std::wstring& perche) {
            return Sorteggiati{{}, d_.fallisci(perche)};
        };
        switch (esecuzione.fine) {
        case Esecuzione::Fine::estratto:
            break;
        case Esecuzione::Fine::spiegato:
            // Its own failure it has explained on the screen already.
            d_.attendiPrimaDiChiudere();
            return {{}, regole::SPIEGATO};
        case Esecuzione::Fine::interrotto:
            return fallito(testi::interrotto(sistema_));
        case Esecuzione::Fine::crollato:
            return fallito(testi::crollato(esecuzione.codice, sistema_));
        case Esecuzione::Fine::stato:
            return fallito(testi::statoInatteso(esecuzione.codice, sistema_));
        case Esecuzione::Fine::troppo:
            return fallito(testi::uscitaInattesa(sistema_));
        case Esecuzione::Fine::nonPartito:
            return fallito(testi::nonParte(esecuzione.guasto.value_or(Guasto{}), sistema_));
        case Esecuzione::Fine::nonLeggibile:
            return fallito(testi::nonRisponde(esecuzione.guasto.value_or(Guasto{}), sistema_));
        }
        const std::optional<std::vector<std::size_t>> numeri = estratti(esecuzione.uscita, ordine);
        if (!numeri) {
            return fallito(testi::uscitaInattesa(sistema_));
        }
        Sorteggiati sorteggiati;
        for (const std::size_t numero : *numeri) {
            sorteggiati.alunni.push_back(
                *std::find_if(tra.begin(), tra.end(),
                              [&](const Alunno& alunno) { return alunno.numero == numero; }));
        }
        return sorteggiati;
    }

    // The pupils drawn among `tra`, under `titolo`, numbers `larghezza`
    // digits wide; one drawn twice, where another could have been, is said.
    static std::wstring testoDegliEstratti(const std::wstring& titolo,
                                           const std::vector<Alunno>& usciti,
                                           const std::vector<Alunno>& tra, std::size_t larghezza) {
        const bool dueVolte =
            tra.size() > 1 &&
            std::adjacent_find(usciti.begin(), usciti.end(), [](const Alunno& a, const Alunno& b) {
                return a.numero == b.numero;
            }) != usciti.end();
        return titolo + testi::estratti(usciti, larghezza) + (dueVolte ? testi::dueVolte() : L"");
    }

    // After a draw: again among the same pupils (N, or a presenter's
    // clicker: Space, Page Down, the right arrow), among those not yet drawn
    // (R), or the end (Esc). Keys in the draw's first second were meant for
    // what came before; any other key shows the keys again.
    Azione dopoLEstrazione() {
        const std::chrono::milliseconds mostrata = p_.ora();
        d_.scrivi(testi::tasti());
        for (;;) {
            const Tasto tasto = p_.leggiTasto();
            if (tasto.tipo == Tasto::Tipo::nessuno) {
                d_.scrivi(L"\n");
                return Azione::chiudi;
            }
            if (p_.ora() - mostrata < PAUSA_DOPO_LA_DOMANDA) {
                continue;
            }
            const wchar_t c = tasto.tipo == Tasto::Tipo::carattere ? minuscola(tasto.carattere) : 0;
            if (tasto.tipo == Tasto::Tipo::esc) {
                d_.scrivi(L"\n");
                return Azione::chiudi;
            }
            if (c == L'n' || c == L' ' || tasto.tipo == Tasto::Tipo::paginaGiu ||
                tasto.tipo == Tasto::Tipo::destra) {
                d_.scrivi(L"\n");
                return Azione::ancora;
            }
            if (c == L'r') {
                d_.scrivi(L"\n");
                return Azione::giro;
            }
            d_.scrivi(L"\n" + testi::tasti());
        }
    }

    // The pupils R draws among: those present not yet drawn; where more
    // are left than the program reads, those of the group chosen among
    // them not yet drawn, and once they are all drawn a group chosen
    // again; once every pupil present is drawn, the round starts again for
    // them, and those absent keep their place in it.
    std::vector<Alunno> delGiro(const Classe& classe, const std::vector<Alunno>& presenti,
                                Giro& giro) {
        std::vector<Alunno> tra = senza(presenti, giro.usciti);
        std::vector<Alunno> delGruppo = senza(gruppo_, giro.usciti);
        if (tra.size() > MASSIMO && !delGruppo.empty()) {
            return delGruppo;
        }
        gruppo_.clear();
        if (tra.empty()) {
            giro.usciti = senza(giro.usciti, presenti);
            d_.scrivi(
                testi::giroDaCapo(numeriDi(senza(senza(classe.alunni, presenti), giro.usciti))));
            tra = presenti;
        }
        if (tra.size() > MASSIMO) {
            d_.scrivi(testi::nonAncoraUsciti(tra, p_.colonne()));
            gruppo_ =
                chiPartecipa(tra, classe.alunni, testi::domandaChiPartecipaAlGiro(tra.size()));
            tra = gruppo_;
        }
        return tra;
    }

    // Has the program draw as `prima` asks, then among `partecipanti`
    // again, or among those not yet drawn in the round, as the teacher
    // asks. Participants more than the program reads, who were never
    // chosen, are those of the first draw.
    int estrai(const Classe& classe, const std::vector<Alunno>& presenti,
               std::vector<Alunno> partecipanti, Giro& giro, Azione prima) {
        const std::size_t larghezza = cifreDeiNumeri(classe.alunni);
        gruppo_.clear();
        for (Azione azione = prima; azione != Azione::chiudi; azione = dopoLEstrazione()) {
            const bool nelGiro = azione == Azione::giro;
            const std::vector<Alunno> tra =
                nelGiro ? delGiro(classe, presenti, giro) : partecipanti;
            if (partecipanti.size() > MASSIMO) {
                partecipanti = tra;
            }
            const Sorteggiati sorteggiati = estraiTra(tra);
            if (sorteggiati.fine) {
                return *sorteggiati.fine;
            }
            for (const Alunno& alunno : sorteggiati.alunni) {
                if (!alunnoTra(giro.usciti, alunno)) {
                    giro.usciti.push_back(alunno);
                }
            }
            salva(classe, giro);
            registra(classe, sorteggiati.alunni);
            if (nelGiro && tra.size() == 1) {
                d_.scrivi(testi::restaSolo() + testi::estratti({tra.front()}, larghezza));
                continue;
            }
            d_.scrivi(testoDegliEstratti(nelGiro ? testi::giro(tra.size()) : testi::estrazione(),
                                         sorteggiati.alunni, tra, larghezza));
        }
        return 0;
    }

    Piattaforma& p_;
    Sistema sistema_;
    Dialogo d_;
    // The program, beside the launcher, in the form the system's calls take.
    std::wstring programma_;
    // The second at the end of the last run of the program.
    std::optional<std::time_t> ultimaFine_;
    // The pupils chosen for the round, where more were left than the
    // program reads.
    std::vector<Alunno> gruppo_;
    // Where the round of the class is kept, if it is.
    std::optional<std::wstring> fileDelGiro_;
    // What could not be written, and has been said.
    bool giroNonSalvato_ = false;
    bool storicoNonScritto_ = false;
    // The rows of the class's record still to be written.
    std::string storicoInSospeso_;
};

} // namespace

int avvia(Piattaforma& piattaforma, Sistema sistema, const std::vector<std::wstring>& argomenti) {
    return Avviatore(piattaforma, sistema).avvia(argomenti);
}

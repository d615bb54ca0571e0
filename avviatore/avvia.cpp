// The launcher's flow, the same on every system: the teacher's front end to
// the program. Started alone, it offers the class files of the folder
// Classi, or lets the list be typed; given a file, it reads that file. A
// class list here is what a teacher means by one, a pupil a line. The
// teacher says who is absent and, in a class larger than the program
// takes, who takes part; the program makes the draw among their numbers,
// and the result stays on the screen until the teacher draws again or
// closes the window.
#include "avvia.h"

#include "classi.h"
#include "codifica.h"
#include "elenco.h"
#include "estrazione.h"
#include "lettura.h"
#include "numeri.h"
#include "percorsi.h"
#include "regole.h"
#include "testi.h"
#include "testo.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t MASSIMO = regole::MAX;
// A window narrower than this is left to break its lines itself.
constexpr std::size_t COLONNE_MINIME = 21;
// A key pressed this soon after a draw was meant for what came before it.
constexpr std::chrono::milliseconds PAUSA_DOPO_L_ESTRAZIONE = 1s;
// How Windows ends a program at Ctrl+C, or when its window is closed.
constexpr std::uint32_t STATUS_CONTROL_C_EXIT = 0xC000013A;
// Windows' exception codes, by which a program that crashed ends, have
// their highest bit set.
constexpr std::uint32_t ECCEZIONE = 0x80000000;
// The signals by which Linux interrupts a program, rather than ends one
// that failed: SIGHUP, SIGINT (Ctrl+C), SIGQUIT (Ctrl+\) and SIGTERM.
constexpr int SEGNALI_D_INTERRUZIONE[] = {1, 2, 3, 15};

// What the teacher asks for after a draw.
enum class Azione { ancora, giro, chiudi };

// Whether the pupil's register number is among `numeri`.
bool numeroTra(const std::vector<std::size_t>& numeri, const Alunno& alunno) {
    return std::find(numeri.begin(), numeri.end(), alunno.numero) != numeri.end();
}

// The pupils' register numbers, in their order.
std::vector<std::size_t> numeriDi(const std::vector<Alunno>& alunni) {
    std::vector<std::size_t> numeri;
    std::transform(alunni.begin(), alunni.end(), std::back_inserter(numeri),
                   [](const Alunno& alunno) { return alunno.numero; });
    return numeri;
}

class Avviatore {
  public:
    Avviatore(Piattaforma& piattaforma, Sistema sistema)
        : p_(piattaforma), sistema_(sistema),
          programma_(percorso(unisci(
              p_.cartellaDellAvviatore(),
              sistema == Sistema::windows ? L"programma\\sorteggio.exe" : L"sorteggio", sistema))) {
    }

    int avvia(const std::vector<std::wstring>& file) {
        if (p_.voce(programma_) != Voce::file) {
            return fallisci(testi::mancaIlProgramma(sistema_));
        }
        // Windows starts no program from a path past MAX_PATH, whatever
        // its form: better said before anything is chosen.
        if (sistema_ == Sistema::windows &&
            percorsoSemplice(programma_).size() >= MAX_PATH_WINDOWS) {
            return fallisci(testi::troppoInProfondita());
        }
        if (file.size() > 1) {
            return fallisci(testi::troppiFile(file.size(), sistema_));
        }
        if (file.size() == 1) {
            return daFile(p_.completo(file.front()));
        }
        return dalMenu();
    }

  private:
    // A full path as the system's calls take it.
    std::wstring percorso(const std::wstring& completo) const {
        return percorsoDelSistema(completo, sistema_);
    }

    // Text for the window, its lines broken at blanks where the window
    // would break a word.
    void scrivi(const std::wstring& testo) {
        const std::size_t colonne = p_.colonne();
        // One column short of the window's width: a line that fills it
        // would leave the cursor at the start of the next.
        p_.scrivi(colonne >= COLONNE_MINIME ? aCapo(testo, colonne - 1) : testo);
    }

    // Keeps a window that closes with the launcher open to be read.
    void attendiPrimaDiChiudere() {
        if (p_.finestraPropria()) {
            scrivi(testi::chiudi());
            p_.leggiTasto();
            scrivi(L"\n");
        }
    }

    int fallisci(const std::wstring& messaggio) {
        scrivi(messaggio);
        attendiPrimaDiChiudere();
        return ERRORE_DELL_AVVIATORE;
    }

    // An answer to `domanda`, typed; nothing at the end of input.
    std::optional<std::wstring> chiedi(const std::wstring& domanda) {
        scrivi(domanda);
        std::optional<std::wstring> riga = p_.leggiRiga();
        if (!riga) {
            scrivi(L"\n");
        }
        return riga;
    }

    // Where the class files are: the folder Classi beside the launcher, as
    // the zip and the archive have it; else, where the launcher is installed
    // and nobody may write, the teacher's own Documents folder's Classi,
    // made at the first start and named on screen.
    std::optional<std::wstring> cartellaDelleClassi() {
        const std::wstring accanto = unisci(p_.cartellaDellAvviatore(), L"Classi", sistema_);
        if (p_.voce(percorso(accanto)) == Voce::cartella) {
            return accanto;
        }
        Guasto guasto;
        const std::optional<std::wstring> documenti = p_.documenti(guasto);
        if (!documenti) {
            scrivi(testi::senzaDocumenti(guasto));
            return std::nullopt;
        }
        const std::wstring classi = unisci(*documenti, L"Classi", sistema_);
        switch (p_.creaCartella(percorso(classi), guasto)) {
        case Creazione::creata:
            scrivi(testi::cartellaCreata(classi));
            break;
        case Creazione::esisteva:
            break;
        case Creazione::fallita:
            scrivi(testi::cartellaImpossibile(classi, guasto));
            return std::nullopt;
        }
        return classi;
    }

    int dalMenu() {
        const std::optional<std::wstring> classi = cartellaDelleClassi();
        const std::vector<std::wstring> nomi =
            classi ? p_.file(percorso(*classi)) : std::vector<std::wstring>();
        const std::vector<std::wstring> elenchi = fileDiClasse(nomi);
        const std::wstring altri = testi::altriFile(altriFile(nomi));
        if (elenchi.empty()) {
            if (classi) {
                scrivi(testi::nessunElenco(*classi) + altri);
            }
            return aMano();
        }
        std::wstring domanda = testi::menu(elenchi, *classi) + altri + testi::domandaClasse();
        for (;;) {
            const std::optional<std::wstring> riga = chiedi(domanda);
            if (!riga) {
                return ERRORE_DELL_AVVIATORE;
            }
            if (const std::optional<std::size_t> numero = scelta(*riga, elenchi.size())) {
                scrivi(L"\n");
                return *numero == 0 ? aMano()
                                    : daFile(unisci(*classi, elenchi[*numero - 1], sistema_));
            }
            domanda = testi::sceltaSbagliata(elenchi.size());
        }
    }

    int daFile(const std::wstring& completo) {
        const std::wstring nome = nomeDelFile(completo, sistema_);
        if (p_.voce(percorso(completo)) == Voce::cartella) {
            return fallisci(testi::unaCartella(nome, sistema_));
        }
        const Lettura lettura = letturaDelFile(
            p_, sistema_, nome, p_.leggiFile(percorso(completo), DIMENSIONE_MASSIMA));
        if (lettura.problema) {
            return fallisci(*lettura.problema);
        }
        scrivi(testi::elenco(nome) + testi::lasciatoFuori(lettura.elenco));
        return partecipa(lettura.elenco.alunni);
    }

    int aMano() {
        scrivi(testi::comeScrivere());
        std::vector<Alunno> alunni;
        while (alunni.size() < MASSIMO) {
            // Numbered as the draw will show them, aligned to the last.
            const std::optional<std::wstring> riga =
                chiedi(numerato(alunni.size() + 1, cifre(MASSIMO)));
            if (!riga) {
                break;
            }
            if (fineDellElencoScritto(*riga)) {
                break;
            }
            const std::wstring alunno = alunnoDellaRiga(*riga);
            if (nomeTroppoLungo(alunno)) {
                scrivi(testi::nomeLungo(alunno.size()));
                continue;
            }
            if (!alunno.empty()) {
                alunni.push_back({alunno, alunni.size() + 1, 0});
            }
        }
        // A full list goes on to its question, which takes whatever was
        // typed on as an answer to be checked.
        if (alunni.size() == MASSIMO) {
            scrivi(testi::elencoPieno());
        }
        return partecipa(alunni);
    }

    // The register numbers typed at `domanda`, checked against the class:
    // asked again, as `ancora`, until they are the class's. Nothing at the
    // end of input.
    std::optional<std::vector<std::size_t>> chiediNumeri(std::wstring domanda,
                                                         const std::wstring& ancora,
                                                         const std::vector<Alunno>& alunni) {
        const std::vector<std::size_t> validi = numeriDi(alunni);
        for (;;) {
            const std::optional<std::wstring> riga = chiedi(domanda);
            if (!riga) {
                return std::nullopt;
            }
            const Risposta risposta = numeriScritti(*riga, validi);
            if (const std::optional<std::wstring> errore = testi::rispostaSbagliata(risposta)) {
                scrivi(*errore);
                domanda = ancora;
                continue;
            }
            return risposta.numeri;
        }
    }

    // Who takes part: the class less the absent, and, where more are left
    // than the program reads, those the teacher chooses; never fewer
    // without the teacher's choice.
    int partecipa(const std::vector<Alunno>& alunni) {
        if (alunni.empty()) {
            scrivi(testi::nessunAlunno());
            attendiPrimaDiChiudere();
            return 0;
        }
        scrivi(testi::classe(alunni, p_.colonne()));
        const std::optional<std::vector<std::size_t>> assenti =
            chiediNumeri(testi::domandaAssenti(), testi::ancoraAssenti(), alunni);
        if (!assenti) {
            return ERRORE_DELL_AVVIATORE;
        }
        std::vector<Alunno> presenti;
        std::copy_if(alunni.begin(), alunni.end(), std::back_inserter(presenti),
                     [&](const Alunno& alunno) { return !numeroTra(*assenti, alunno); });
        if (!assenti->empty()) {
            scrivi(testi::assenti(*assenti));
        }
        if (presenti.empty()) {
            scrivi(testi::tuttiAssenti());
            attendiPrimaDiChiudere();
            return 0;
        }
        if (presenti.size() > MASSIMO) {
            const std::optional<std::vector<Alunno>> scelti = chiPartecipa(presenti, alunni);
            if (!scelti) {
                return ERRORE_DELL_AVVIATORE;
            }
            presenti = *scelti;
        }
        return estrai(presenti, cifreDeiNumeri(alunni));
    }

    // Those of `presenti` that the teacher chooses among the class's
    // `alunni`, asked until they are some and no more than the program
    // reads; nothing at the end of input. Whatever the numbers typed, the
    // absent take no part: "1-12" is those present among the first twelve.
    std::optional<std::vector<Alunno>> chiPartecipa(const std::vector<Alunno>& presenti,
                                                    const std::vector<Alunno>& alunni) {
        std::vector<Alunno> scelti;
        std::wstring domanda = testi::domandaChiPartecipa(presenti.size());
        while (scelti.empty() || scelti.size() > MASSIMO) {
            const std::optional<std::vector<std::size_t>> scritti =
                chiediNumeri(domanda, testi::ancoraChiPartecipa(), alunni);
            if (!scritti) {
                return std::nullopt;
            }
            domanda = testi::ancoraChiPartecipa();
            scelti.clear();
            std::copy_if(presenti.begin(), presenti.end(), std::back_inserter(scelti),
                         [&](const Alunno& alunno) { return numeroTra(*scritti, alunno); });
            if (scelti.empty()) {
                scrivi(testi::nessunoScelto());
            } else if (scelti.size() > MASSIMO) {
                scrivi(testi::troppiScelti(scelti.size()));
            }
        }
        scrivi(testi::partecipano(numeriDi(scelti)));
        return scelti;
    }

    // Waits until the clock has passed the second `secondo`: the program
    // seeds its draw with the second it starts in, so only a later start can
    // draw again.
    void attendiDopo(std::time_t secondo) {
        while (p_.secondo() <= secondo) {
            p_.attendi(20ms);
        }
    }

    bool interrotto(const Esecuzione& esecuzione) const {
        return sistema_ == Sistema::windows
                   ? esecuzione.stato == STATUS_CONTROL_C_EXIT
                   : std::find(std::begin(SEGNALI_D_INTERRUZIONE), std::end(SEGNALI_D_INTERRUZIONE),
                               esecuzione.segnale) != std::end(SEGNALI_D_INTERRUZIONE);
    }

    // What a run of the program that gave no draw means, said on the
    // screen, and the launcher's status for it; nothing when it ended as a
    // draw does.
    std::optional<int> senzaEstrazione(const Esecuzione& esecuzione) {
        if (esecuzione.guasto) {
            return fallisci(esecuzione.partito ? testi::nonRisponde(*esecuzione.guasto, sistema_)
                                               : testi::nonParte(*esecuzione.guasto, sistema_));
        }
        if (interrotto(esecuzione)) {
            return fallisci(testi::interrotto(sistema_));
        }
        if (esecuzione.segnale != 0 ||
            (sistema_ == Sistema::windows && esecuzione.stato >= ECCEZIONE)) {
            return fallisci(testi::crollato(esecuzione, sistema_));
        }
        // Its own failure it has explained on the screen already.
        if (esecuzione.stato == regole::SPIEGATO) {
            attendiPrimaDiChiudere();
            return regole::SPIEGATO;
        }
        if (esecuzione.stato != regole::ESTRATTI) {
            return fallisci(testi::statoInatteso(esecuzione.stato, sistema_));
        }
        return std::nullopt;
    }

    // After a draw: again among the same pupils (N, or a presenter's
    // clicker: Space, Page Down, the right arrow), among those not yet drawn
    // (R), or the end (Esc). Keys in the draw's first second were meant for
    // what came before; any other key shows the keys again.
    Azione dopoLEstrazione() {
        const std::chrono::milliseconds mostrata = p_.ora();
        scrivi(testi::tasti());
        for (;;) {
            const Tasto tasto = p_.leggiTasto();
            if (tasto.tipo == Tasto::Tipo::nessuno) {
                scrivi(L"\n");
                return Azione::chiudi;
            }
            if (p_.ora() - mostrata < PAUSA_DOPO_L_ESTRAZIONE) {
                continue;
            }
            const wchar_t c = tasto.tipo == Tasto::Tipo::carattere ? minuscola(tasto.carattere) : 0;
            if (tasto.tipo == Tasto::Tipo::esc) {
                scrivi(L"\n");
                return Azione::chiudi;
            }
            if (c == L'n' || c == L' ' || tasto.tipo == Tasto::Tipo::paginaGiu ||
                tasto.tipo == Tasto::Tipo::destra) {
                scrivi(L"\n");
                return Azione::ancora;
            }
            if (c == L'r') {
                scrivi(L"\n");
                return Azione::giro;
            }
            scrivi(L"\n" + testi::tasti());
        }
    }

    // Has the program draw among `partecipanti`, and among them again, or
    // among those not yet drawn, as the teacher asks; their numbers shown as
    // wide as `cifre`.
    int estrai(const std::vector<Alunno>& partecipanti, std::size_t cifre) {
        std::vector<bool> usciti(partecipanti.size(), false);
        Azione azione = Azione::ancora;
        // The second at the end of the last run, which is no earlier than
        // the one it started in.
        std::optional<std::time_t> ultimaFine;
        for (;;) {
            // Whom this draw is among, by their place in `partecipanti`.
            std::vector<std::size_t> tra;
            for (std::size_t k = 0; k < partecipanti.size(); ++k) {
                if (azione != Azione::giro || !usciti[k]) {
                    tra.push_back(k);
                }
            }
            std::wstring titolo = testi::estrazione();
            if (azione == Azione::giro && tra.empty()) {
                scrivi(testi::giroDaCapo());
                usciti.assign(usciti.size(), false);
                for (std::size_t k = 0; k < partecipanti.size(); ++k) {
                    tra.push_back(k);
                }
            } else if (azione == Azione::giro) {
                titolo = testi::giro(tra.size());
            }
            if (ultimaFine) {
                attendiDopo(*ultimaFine);
            }
            const Esecuzione esecuzione = p_.esegui(programma_, ingressoDelProgramma(tra.size()));
            ultimaFine = p_.secondo();
            if (const std::optional<int> stato = senzaEstrazione(esecuzione)) {
                return *stato;
            }
            const std::optional<std::vector<std::size_t>> numeri =
                estratti(esecuzione.uscita, tra.size());
            if (!numeri) {
                return fallisci(testi::uscitaInattesa(sistema_));
            }
            std::vector<Alunno> scelti;
            for (const std::size_t numero : *numeri) {
                scelti.push_back(partecipanti[tra[numero - 1]]);
                usciti[tra[numero - 1]] = true;
            }
            // Drawn twice, where another could have been drawn.
            const bool dueVolte =
                tra.size() > 1 &&
                std::adjacent_find(numeri->begin(), numeri->end()) != numeri->end();
            scrivi(titolo + testi::estratti(scelti, cifre) + (dueVolte ? testi::dueVolte() : L""));
            azione = dopoLEstrazione();
            if (azione == Azione::chiudi) {
                return 0;
            }
        }
    }

    Piattaforma& p_;
    Sistema sistema_;
    // The program, beside the launcher, in the form the system's calls take.
    std::wstring programma_;
};

} // namespace

int avvia(Piattaforma& piattaforma, Sistema sistema, const std::vector<std::wstring>& file) {
    return Avviatore(piattaforma, sistema).avvia(file);
}

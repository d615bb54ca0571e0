// The launcher's flow, the same on every system: the teacher's front end to
// the program. Started alone, it offers the class files of the folder
// Classi, or lets the list be typed; given a file, it draws from that file.
// A class list here is what a teacher means by one, a pupil a line; the
// program makes the draw among their register numbers.
#include "avvia.h"

#include "classi.h"
#include "codifica.h"
#include "elenco.h"
#include "estrazione.h"
#include "percorsi.h"
#include "regole.h"
#include "testi.h"
#include "testo.h"

#include <chrono>
#include <optional>

namespace {

// No class list comes near this; a larger file is something else.
constexpr std::size_t DIMENSIONE_MASSIMA = std::size_t{8} << 20;
constexpr std::size_t MASSIMO = regole::MAX;
// A window narrower than this is left to break its lines itself.
constexpr std::size_t COLONNE_MINIME = 21;

// What a file holds, or why it is no class list.
struct Lettura {
    Elenco elenco;
    std::optional<std::wstring> problema;
};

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
        if (file.size() > 1) {
            return fallisci(testi::troppiFile(file.size(), sistema_));
        }
        if (file.size() == 1) {
            return daFile(p_.completo(file.front()));
        }
        const std::optional<std::wstring> classi = cartellaDelleClassi();
        const std::vector<std::wstring> elenchi =
            classi ? fileDiClasse(p_.file(percorso(*classi))) : std::vector<std::wstring>();
        if (elenchi.empty()) {
            if (classi) {
                scrivi(testi::cartellaVuota(*classi));
            }
            return aMano();
        }
        scrivi(testi::menu(elenchi, *classi));
        for (;;) {
            const std::optional<std::wstring> riga = p_.leggiRiga();
            if (!riga) {
                return ERRORE_DELL_AVVIATORE;
            }
            if (const std::optional<std::size_t> numero = scelta(*riga, elenchi.size())) {
                scrivi(L"\n");
                return *numero == 0 ? aMano()
                                    : daFile(unisci(*classi, elenchi[*numero - 1], sistema_));
            }
            scrivi(testi::sceltaSbagliata(elenchi.size()));
        }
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

    // Shows `domanda` and waits for a key, which it gives.
    Tasto chiedi(const std::wstring& domanda) {
        scrivi(domanda);
        const Tasto tasto = p_.leggiTasto();
        scrivi(L"\n");
        return tasto;
    }

    // Keeps a window that closes with the launcher open to be read.
    void attendiPrimaDiChiudere() {
        if (p_.finestraPropria()) {
            chiedi(testi::chiudi());
        }
    }

    int fallisci(const std::wstring& messaggio) {
        scrivi(messaggio + L"\n");
        attendiPrimaDiChiudere();
        return ERRORE_DELL_AVVIATORE;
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

    // Waits until the clock has passed the second `secondo`: the program
    // seeds its draw with the second it starts in, so only a later start can
    // draw again.
    void attendiDopo(std::time_t secondo) {
        while (p_.secondo() <= secondo) {
            p_.attendi(std::chrono::milliseconds(20));
        }
    }

    // Has the program draw among the pupils and shows them; after each draw,
    // N draws again from the same list.
    int estrai(const std::vector<std::wstring>& alunni) {
        if (alunni.empty()) {
            scrivi(testi::nessunAlunno());
            attendiPrimaDiChiudere();
            return 0;
        }
        const std::string ingresso = ingressoDelProgramma(alunni.size());
        // The second at the end of the last run, which is no earlier than
        // the one it started in.
        std::optional<std::time_t> ultimaFine;
        for (;;) {
            if (ultimaFine) {
                attendiDopo(*ultimaFine);
            }
            const Esecuzione esecuzione = p_.esegui(programma_, ingresso);
            ultimaFine = p_.secondo();
            if (esecuzione.guasto) {
                // Windows starts no program from a path past MAX_PATH, whatever
                // its form.
                if (sistema_ == Sistema::windows &&
                    percorsoSemplice(programma_).size() >= MAX_PATH_WINDOWS) {
                    return fallisci(testi::troppoInProfondita());
                }
                return fallisci(testi::nonParte(*esecuzione.guasto, sistema_));
            }
            // Its own failure it has explained on the screen already.
            if (esecuzione.segnale == 0 && esecuzione.stato == regole::SPIEGATO) {
                attendiPrimaDiChiudere();
                return regole::SPIEGATO;
            }
            const std::optional<std::vector<std::size_t>> numeri =
                esecuzione.segnale == 0 && esecuzione.stato == regole::ESTRATTI
                    ? estratti(esecuzione.uscita, alunni.size())
                    : std::nullopt;
            if (!numeri) {
                return fallisci(testi::anomalo(esecuzione, sistema_));
            }
            scrivi(testi::estratti(alunni, *numeri));
            const Tasto tasto = chiedi(testi::ancora());
            if (tasto.tipo != Tasto::Tipo::carattere ||
                (tasto.carattere != L'n' && tasto.carattere != L'N')) {
                return 0;
            }
        }
    }

    Lettura leggi(const std::wstring& completo, const std::wstring& nome) {
        Lettura lettura;
        const Contenuto contenuto = p_.leggiFile(percorso(completo), DIMENSIONE_MASSIMA);
        if (contenuto.guasto) {
            lettura.problema = testi::nonSiApre(nome, *contenuto.guasto);
            return lettura;
        }
        if (contenuto.troppoGrande) {
            lettura.problema = testi::troppoGrande(nome);
            return lettura;
        }
        Formato formato = formatoDi(contenuto.byte);
        std::wstring testo;
        if (formato == Formato::testo) {
            const std::optional<std::wstring> unicode = testoUnicode(contenuto.byte);
            testo = unicode ? *unicode : p_.testoAnsi(contenuto.byte);
            // A UTF-16 file may hold NUL too, where no text does.
            if (testo.find(L'\0') != std::wstring::npos) {
                formato = Formato::binario;
            }
        }
        if (formato != Formato::testo) {
            lettura.problema = testi::nonEUnElenco(nome, formato, sistema_);
            return lettura;
        }
        lettura.elenco = elencoDi(testo, fileCsv(nome));
        return lettura;
    }

    int daFile(const std::wstring& completo) {
        const std::wstring nome = nomeDelFile(completo, sistema_);
        if (p_.voce(percorso(completo)) == Voce::cartella) {
            return fallisci(testi::unaCartella(nome, sistema_));
        }
        const Lettura lettura = leggi(completo, nome);
        if (lettura.problema) {
            return fallisci(*lettura.problema);
        }
        scrivi(testi::elenco(nome));
        if (!lettura.elenco.intestazione.empty()) {
            scrivi(testi::intestazione(lettura.elenco.intestazione));
        }
        scrivi(testi::quanti(lettura.elenco.alunni.size()));
        return estrai(lettura.elenco.alunni);
    }

    int aMano() {
        scrivi(testi::comeScrivere());
        std::vector<std::wstring> alunni;
        while (alunni.size() < MASSIMO) {
            // Numbered as the draw will show them, aligned to the last.
            scrivi(numerato(alunni.size() + 1, cifre(MASSIMO)));
            const std::optional<std::wstring> riga = p_.leggiRiga();
            if (!riga) {
                scrivi(L"\n");
                break;
            }
            const std::wstring alunno = alunnoDellaRiga(*riga);
            if (alunno == largo(regole::FINE_ELENCO)) {
                break;
            }
            if (!alunno.empty()) {
                alunni.push_back(alunno);
            }
        }
        if (alunni.size() == MASSIMO) {
            scrivi(testi::elencoPieno());
        }
        return estrai(alunni);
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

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

#include "cartella_delle_classi.h"
#include "classe_dal_file.h"
#include "classe_scritta.h"
#include "classi.h"
#include "elenco.h"
#include "lettura.h"
#include "lezione.h"
#include "limiti.h"
#include "percorsi.h"
#include "regole.h"
#include "riga_di_comando.h"
#include "scelta.h"
#include "sorteggiatore.h"
#include "testi.h"

namespace {

// The class of the file given on the command line, or dropped: drawn from
// until the teacher closes.
void dalFileDato(Contesto& contesto, Sorteggiatore& sorteggiatore, const std::wstring& argomento) {
    const ClasseLetta letta = classeDelFile(contesto, fileDato(contesto, argomento));
    if (!letta) {
        contesto.dialogo.fallisci(letta.perche());
    }
    estraiDallaClasse(contesto, sorteggiatore, *letta);
    contesto.dialogo.attendiPrimaDiChiudere();
}

// The class given on standard input, as a file would be; drawn once, with
// no question asked, as nobody is there to answer.
void dallIngresso(Contesto& contesto, Sorteggiatore& sorteggiatore,
                  const Esito<std::string>& ingresso) {
    Dialogo& dialogo = contesto.dialogo;
    if (!ingresso) {
        dialogo.fallisci(testi::fileNonLetto(L"", ingresso.perche()));
    }
    Piattaforma& piattaforma = contesto.piattaforma;
    const Lettura lettura =
        letturaDelFile(L"", *ingresso, [&piattaforma](std::string_view salvato) {
            return piattaforma.testoAnsi(salvato);
        });
    if (!lettura) {
        dialogo.fallisci(testi::letturaFallita(L"", lettura.perche(), contesto.sistema));
    }
    if (lettura->size() > 1) {
        dialogo.fallisci(testi::classiSenzaDomande(lettura->size(), contesto.sistema));
    }
    const Elenco& elenco = lettura->front().elenco;
    const std::vector<Alunno>& alunni = elenco.alunni;
    dialogo.scrivi(testi::lasciatoFuori(elenco));
    if (alunni.empty()) {
        dialogo.scrivi(testi::nessunAlunno());
        return;
    }
    dialogo.scrivi(testi::classe(alunni, piattaforma.colonne()));
    if (alunni.size() > regole::MAX) {
        dialogo.fallisci(testi::troppiSenzaDomande(alunni.size(), contesto.sistema));
    }
    const std::vector<Alunno> sorteggiati = sorteggiatore.estraiTra(alunni);
    dialogo.scrivi(
        testoDegliEstratti(testi::estrazione(), sorteggiati, alunni, cifreDeiNumeri(alunni)));
}

// The classes of the folder, offered until one can be drawn from: a file
// that is no class, or a class with nobody to draw, is said, and the menu
// offered again. Where the folder holds no class, the list is typed.
void dalMenu(Contesto& contesto, Sorteggiatore& sorteggiatore) {
    Dialogo& dialogo = contesto.dialogo;
    for (;;) {
        const std::optional<CartellaDelleClassi> classi = cartellaDelleClassi(contesto, true);
        const std::vector<std::wstring> nomi =
            classi ? contesto.piattaforma.file(contesto.percorso(classi->percorso))
                   : std::vector<std::wstring>();
        const std::vector<std::wstring> elenchi = fileDiClasse(nomi);
        const std::wstring altri = testi::altriFile(altriFile(nomi));
        if (elenchi.empty()) {
            if (classi) {
                dialogo.scrivi(testi::nessunElenco(classi->detta) + altri);
            }
            estraiDallaClasse(contesto, sorteggiatore, classeScritta(contesto));
            dialogo.attendiPrimaDiChiudere();
            return;
        }
        // The file chosen from the menu; 0 for a list typed.
        const std::size_t numero = numeroScelto(
            contesto, testi::menu(elenchi, classi->detta) + altri + testi::domandaClasse(), 0,
            elenchi.size());
        // Esc at any question of the class's goes back to the menu.
        try {
            const ClasseLetta letta =
                numero == 0 ? ClasseLetta(classeScritta(contesto))
                            : classeDelFile(contesto, unisci(classi->percorso, elenchi[numero - 1],
                                                             contesto.sistema));
            if (!letta) {
                dialogo.scrivi(letta.perche() + L"\n");
                continue;
            }
            estraiDallaClasse(contesto, sorteggiatore, *letta);
        } catch (const Indietro&) {
            continue;
        }
        dialogo.scrivi(L"\n");
    }
}

} // namespace

int avvia(Piattaforma& piattaforma, Sistema sistema, const std::vector<std::wstring>& argomenti) {
    Contesto contesto(piattaforma, sistema);
    try {
        if (rigaDiComando(contesto, argomenti)) {
            return 0;
        }
        const std::wstring programma = programmaAccanto(contesto);
        if (const std::optional<std::wstring> problema = senzaProgramma(contesto, programma)) {
            contesto.dialogo.fallisci(*problema);
        }
        Sorteggiatore sorteggiatore(contesto, programma);
        if (argomenti.size() == 1) {
            dalFileDato(contesto, sorteggiatore, argomenti.front());
        } else if (const std::optional<Esito<std::string>> ingresso =
                       piattaforma.ingressoRediretto(limiti::FILE_MASSIMO)) {
            dallIngresso(contesto, sorteggiatore, *ingresso);
        } else {
            dalMenu(contesto, sorteggiatore);
        }
        return 0;
    } catch (const Termina& fine) {
        return fine.stato;
    } catch (const Indietro&) {
        // Esc where there is no step to go back to: the teacher closes.
        return 0;
    }
}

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
#include "estrazioni.h"
#include "lettura.h"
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
int dalFileDato(Contesto& contesto, Sorteggiatore& sorteggiatore, const std::wstring& argomento) {
    const ClasseLetta letta = classeDelFile(contesto, fileDato(contesto, argomento));
    if (letta.problema) {
        return contesto.dialogo.fallisci(*letta.problema);
    }
    if (const std::optional<int> stato = estraiDallaClasse(contesto, sorteggiatore, letta.classe)) {
        return *stato;
    }
    contesto.dialogo.attendiPrimaDiChiudere();
    return 0;
}

// The class given on standard input, as a file would be; drawn once, with
// no question asked, as nobody is there to answer.
int dallIngresso(Contesto& contesto, Sorteggiatore& sorteggiatore,
                 const Esito<std::string>& ingresso) {
    Dialogo& dialogo = contesto.dialogo;
    if (!ingresso) {
        return dialogo.fallisci(testi::fileNonLetto(L"", ingresso.guasto()));
    }
    Piattaforma& piattaforma = contesto.piattaforma;
    const Lettura lettura =
        letturaDelFile(L"", *ingresso, [&piattaforma](std::string_view salvato) {
            return piattaforma.testoAnsi(salvato);
        });
    if (lettura.problema) {
        return dialogo.fallisci(testi::letturaFallita(L"", *lettura.problema, contesto.sistema));
    }
    if (lettura.classi.size() > 1) {
        return dialogo.fallisci(testi::classiSenzaDomande(lettura.classi.size(), contesto.sistema));
    }
    const Elenco& elenco = lettura.classi.front().elenco;
    const std::vector<Alunno>& alunni = elenco.alunni;
    dialogo.scrivi(testi::lasciatoFuori(elenco));
    if (alunni.empty()) {
        dialogo.scrivi(testi::nessunAlunno());
        return 0;
    }
    dialogo.scrivi(testi::classe(alunni, piattaforma.colonne()));
    if (alunni.size() > regole::MAX) {
        return dialogo.fallisci(testi::troppiSenzaDomande(alunni.size(), contesto.sistema));
    }
    const Sorteggiati sorteggiati = sorteggiatore.estraiTra(alunni);
    if (sorteggiati.fine) {
        return *sorteggiati.fine;
    }
    dialogo.scrivi(testoDegliEstratti(testi::estrazione(), sorteggiati.alunni, alunni,
                                      cifreDeiNumeri(alunni)));
    return 0;
}

// The classes of the folder, offered until one can be drawn from: a file
// that is no class, or a class with nobody to draw, is said, and the menu
// offered again. Where the folder holds no class, the list is typed.
int dalMenu(Contesto& contesto, Sorteggiatore& sorteggiatore) {
    Dialogo& dialogo = contesto.dialogo;
    for (;;) {
        const std::optional<std::wstring> classi = cartellaDelleClassi(contesto, true);
        const std::vector<std::wstring> nomi =
            classi ? contesto.piattaforma.file(contesto.percorso(*classi))
                   : std::vector<std::wstring>();
        const std::vector<std::wstring> elenchi = fileDiClasse(nomi);
        const std::wstring altri = testi::altriFile(altriFile(nomi));
        if (elenchi.empty()) {
            if (classi) {
                dialogo.scrivi(testi::nessunElenco(*classi) + altri);
            }
            if (const std::optional<int> stato =
                    estraiDallaClasse(contesto, sorteggiatore, classeScritta(contesto))) {
                return *stato;
            }
            dialogo.attendiPrimaDiChiudere();
            return 0;
        }
        // The file chosen from the menu; 0 for a list typed.
        const std::size_t numero =
            numeroScelto(contesto, testi::menu(elenchi, *classi) + altri + testi::domandaClasse(),
                         0, elenchi.size());
        const ClasseLetta letta =
            numero == 0
                ? ClasseLetta{classeScritta(contesto), std::nullopt}
                : classeDelFile(contesto, unisci(*classi, elenchi[numero - 1], contesto.sistema));
        if (letta.problema) {
            dialogo.scrivi(*letta.problema + L"\n");
            continue;
        }
        if (const std::optional<int> stato =
                estraiDallaClasse(contesto, sorteggiatore, letta.classe)) {
            return *stato;
        }
        dialogo.scrivi(L"\n");
    }
}

} // namespace

int avvia(Piattaforma& piattaforma, Sistema sistema, const std::vector<std::wstring>& argomenti) {
    Contesto contesto(piattaforma, sistema);
    try {
        if (const std::optional<int> stato = rigaDiComando(contesto, argomenti)) {
            return *stato;
        }
        const std::wstring programma = programmaAccanto(contesto);
        if (const std::optional<std::wstring> problema = senzaProgramma(contesto, programma)) {
            return contesto.dialogo.fallisci(*problema);
        }
        Sorteggiatore sorteggiatore(contesto, programma);
        if (argomenti.size() == 1) {
            return dalFileDato(contesto, sorteggiatore, argomenti.front());
        }
        if (const std::optional<Esito<std::string>> ingresso =
                piattaforma.ingressoRediretto(limiti::FILE_MASSIMO)) {
            return dallIngresso(contesto, sorteggiatore, *ingresso);
        }
        return dalMenu(contesto, sorteggiatore);
    } catch (const IngressoFinito&) {
        return contesto.dialogo.fallisci(testi::ingressoFinito());
    }
}

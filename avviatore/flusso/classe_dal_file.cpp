/*
 * Turns an argument into a full path, then the file at that path into a Classe or a sentence
 * saying why there is none. Each failure in the second step returns at once as text for the caller
 * to show, so the closing message is written only for a class that was read.
 */
#include "classe_dal_file.h"

#include "cartella_delle_classi.h"
#include "lettura.h"
#include "limiti.h"
#include "percorsi.h"
#include "scelta.h"
#include "testi.h"

std::wstring fileDato(Contesto& contesto, const std::wstring& argomento) {
    Disco& disco = contesto.piattaforma;
    std::wstring completo = disco.completo(argomento);
    // Whatever exists at the completed path wins, even a folder. An argument that differs from its
    // own file name, as one with a folder in it does, is not looked for in Classi.
    if (disco.voce(contesto.percorso(completo)) != Voce::assente ||
        nomeDelFile(argomento, contesto.sistema) != argomento) {
        return completo;
    }
    if (const std::optional<CartellaDelleClassi> classi = cartellaDelleClassi(contesto, false)) {
        std::wstring tra = unisci(classi->percorso, argomento, contesto.sistema);
        if (disco.voce(contesto.percorso(tra)) == Voce::file) {
            return tra;
        }
    }
    // Found nowhere, the file keeps its first path, and reading it later gives the reason.
    return completo;
}

ClasseLetta classeDelFile(Contesto& contesto, const std::wstring& completo) {
    Piattaforma& piattaforma = contesto.piattaforma;
    const Sistema sistema = contesto.sistema;
    const std::wstring nome = nomeDelFile(completo, sistema);
    // Tested before reading, so that a folder gets its own sentence instead of a read error.
    if (piattaforma.voce(contesto.percorso(completo)) == Voce::cartella) {
        return testi::unaCartella(nome, sistema);
    }
    const Esito<std::string> byte =
        piattaforma.leggiFile(contesto.percorso(completo), limiti::FILE_MASSIMO);
    if (!byte) {
        return testi::fileNonLetto(nome, byte.perche());
    }
    const Lettura lettura = letturaDelFile(nome, *byte, [&piattaforma](std::string_view salvato) {
        return piattaforma.testoAnsi(salvato);
    });
    if (!lettura) {
        return testi::letturaFallita(nome, lettura.perche(), sistema);
    }
    // Of a file of more than one class, the one the teacher chooses.
    const std::vector<Candidata>& classi = *lettura;
    // The choice counts from 1 and the vector from 0: answer 2 takes classi[1]. The list must not
    // be empty, or the range asked would be 1 to 0. The reference points into `lettura`, which has
    // to outlive it.
    const Candidata& classe =
        classi.size() == 1
            ? classi.front()
            : classi[numeroScelto(contesto,
                                  testi::classiNelFile(nome, classi) + testi::domandaClasse(), 1,
                                  classi.size()) -
                     1];
    contesto.dialogo.scrivi(testi::elenco(nome, classe.parte) +
                            testi::lasciatoFuori(classe.elenco));
    return Classe{classe.elenco.alunni, completo, classe.parte};
}

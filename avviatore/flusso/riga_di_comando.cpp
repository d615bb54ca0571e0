/*
 * Settles what the arguments alone can decide, before a class is read. Help and version are
 * answered first; then several arguments, or an unknown option, end the launcher through fallisci,
 * and a single possible class file is left to the caller. The last two functions work as a pair:
 * one builds the program's path, the other checks it and returns the message, if there is one.
 */
#include "riga_di_comando.h"

#include "cartella_delle_classi.h"
#include "percorsi.h"
#include "testi.h"

namespace {

// Where the launcher's manual page is beside it, as in the portable
// archive, its folder as the teacher types it here: "." from within it.
std::wstring cartellaDellArchivio(Contesto& contesto) {
    Disco& disco = contesto.piattaforma;
    const std::wstring cartella = disco.cartellaDellAvviatore();
    if (contesto.sistema == Sistema::windows ||
        disco.voce(contesto.percorso(unisci(cartella, L"avvia-sorteggio.1", contesto.sistema))) !=
            Voce::file) {
        return L"";
    }
    // The bare name is completed from the current folder, so the two folders match when the
    // launcher is run from its own.
    return cartellaDi(disco.completo(L"avvia-sorteggio.1"), contesto.sistema) == cartella
               ? L"."
               : cartella;
}

} // namespace

bool rigaDiComando(Contesto& contesto, const std::vector<std::wstring>& argomenti) {
    if (argomenti.empty()) {
        return false;
    }
    Disco& disco = contesto.piattaforma;
    Dialogo& dialogo = contesto.dialogo;
    const Sistema sistema = contesto.sistema;
    const std::wstring& primo = argomenti.front();
    if (primo == L"--help" || primo == L"-h" || (sistema == Sistema::windows && primo == L"/?")) {
        // With false the folder is named in the help but not made.
        const std::optional<CartellaDelleClassi> classi = cartellaDelleClassi(contesto, false);
        dialogo.scrivi(
            testi::aiuto(sistema, classi ? classi->detta : L"", cartellaDellArchivio(contesto)));
        return true;
    }
    if (primo == L"--version") {
        dialogo.scrivi(testi::versione(sistema));
        return true;
    }
    if (argomenti.size() > 1) {
        // A name with blanks, given without its quotes.
        std::wstring unito = primo;
        // Classe 3B.csv without quotes arrives as two arguments and is joined again with a blank;
        // if that file exists, the message is about quotes.
        for (auto parola = argomenti.begin() + 1; parola != argomenti.end(); ++parola) {
            unito += L" " + *parola;
        }
        if (disco.voce(contesto.percorso(disco.completo(unito))) == Voce::file) {
            dialogo.fallisci(testi::traVirgolette(unito, argomenti.size(), sistema));
        }
        dialogo.fallisci(testi::troppiFile(argomenti.size(), sistema));
    }
    // A lone hyphen is let through, and so is a name present on disk, such as -3B.txt.
    if (primo.size() > 1 && primo.front() == L'-' &&
        disco.voce(contesto.percorso(disco.completo(primo))) == Voce::assente) {
        dialogo.fallisci(testi::opzioneIgnota(primo, sistema));
    }
    return false;
}

std::wstring programmaAccanto(Contesto& contesto) {
    const Sistema sistema = contesto.sistema;
    return contesto.percorso(
        unisci(contesto.piattaforma.cartellaDellAvviatore(),
               sistema == Sistema::windows ? L"programma\\sorteggio.exe" : L"sorteggio", sistema));
}

std::optional<std::wstring> senzaProgramma(Contesto& contesto, const std::wstring& programma) {
    if (contesto.piattaforma.voce(programma) != Voce::file) {
        return testi::mancaIlProgramma(contesto.sistema);
    }
    // Equal is already too long, as MAX_PATH counts the closing null. A launcher folder of 253
    // characters gives a path of 277.
    if (contesto.sistema == Sistema::windows &&
        percorsoSemplice(programma).size() >= MAX_PATH_WINDOWS) {
        return testi::troppoInProfondita();
    }
    return std::nullopt;
}

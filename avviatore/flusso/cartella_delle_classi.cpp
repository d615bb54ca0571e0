/*
 * Prefers a folder Classi that already stands beside the launcher, and falls back to the Documents
 * folder. The result pairs the path used for access with the wording shown on screen.
 */
#include "cartella_delle_classi.h"

#include "percorsi.h"
#include "testi.h"

std::optional<CartellaDelleClassi> cartellaDelleClassi(Contesto& contesto, bool crea) {
    Disco& disco = contesto.piattaforma;
    const std::wstring accanto = unisci(disco.cartellaDellAvviatore(), L"Classi", contesto.sistema);
    if (disco.voce(contesto.percorso(accanto)) == Voce::cartella) {
        return CartellaDelleClassi{accanto, accanto};
    }
    const Esito<std::wstring> documenti = disco.documenti();
    // Without `crea` this is a mere lookup, so the failure stays silent and the caller just gets
    // nullopt.
    if (!documenti) {
        if (crea) {
            contesto.dialogo.scrivi(testi::senzaDocumenti(documenti.perche()));
        }
        return std::nullopt;
    }
    const std::wstring classi = unisci(*documenti, L"Classi", contesto.sistema);
    const std::wstring nome = disco.nomeDeiDocumenti();
    const std::wstring detta = nome.empty() ? classi : unisci(nome, L"Classi", contesto.sistema);
    // The path goes back unchecked: the folder may not exist, so a caller must test what it builds
    // on it.
    if (!crea) {
        return CartellaDelleClassi{classi, detta};
    }
    const Esito<Creazione> creata = disco.creaCartella(contesto.percorso(classi));
    if (!creata) {
        contesto.dialogo.scrivi(testi::cartellaImpossibile(detta, creata.perche()));
        return std::nullopt;
    }
    // Success with any other value writes nothing, so the message appears only when the folder was
    // made just now.
    if (*creata == Creazione::creata) {
        contesto.dialogo.scrivi(testi::cartellaCreata(detta));
    }
    return CartellaDelleClassi{classi, detta};
}

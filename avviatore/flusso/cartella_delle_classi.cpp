#include "cartella_delle_classi.h"

#include "percorsi.h"
#include "testi.h"

std::optional<std::wstring> cartellaDelleClassi(Contesto& contesto, bool crea) {
    Disco& disco = contesto.piattaforma;
    const std::wstring accanto = unisci(disco.cartellaDellAvviatore(), L"Classi", contesto.sistema);
    if (disco.voce(contesto.percorso(accanto)) == Voce::cartella) {
        return accanto;
    }
    const Esito<std::wstring> documenti = disco.documenti();
    if (!documenti) {
        if (crea) {
            contesto.dialogo.scrivi(testi::senzaDocumenti(documenti.perche()));
        }
        return std::nullopt;
    }
    const std::wstring classi = unisci(*documenti, L"Classi", contesto.sistema);
    if (!crea) {
        return classi;
    }
    const Esito<Creazione> creata = disco.creaCartella(contesto.percorso(classi));
    if (!creata) {
        contesto.dialogo.scrivi(testi::cartellaImpossibile(classi, creata.perche()));
        return std::nullopt;
    }
    if (*creata == Creazione::creata) {
        contesto.dialogo.scrivi(testi::cartellaCreata(classi));
    }
    return classi;
}

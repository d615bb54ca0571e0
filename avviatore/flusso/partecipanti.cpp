/*
 * Narrows a class to the pupils who can be drawn: the absent are taken out first, then a choice is
 * made among those left that fits the program's limit. Both steps ask for register numbers of the
 * whole class and turn the answer back into pupils.
 */
#include "partecipanti.h"

#include "programma.h"
#include "regole.h"
#include "testi.h"

std::vector<Alunno> presentiDellaClasse(Contesto& contesto, const std::vector<Alunno>& alunni) {
    const std::vector<std::size_t> assenti = contesto.dialogo.chiediNumeri(
        testi::domandaAssenti(), testi::ancoraAssenti(), numeriDi(alunni));
    if (!assenti.empty()) {
        contesto.dialogo.scrivi(testi::assenti(assenti));
    }
    return senzaINumeri(alunni, assenti);
}

std::vector<Alunno> chiPartecipa(Contesto& contesto, const std::vector<Alunno>& tra,
                                 const std::vector<Alunno>& alunni, std::wstring domanda) {
    Dialogo& dialogo = contesto.dialogo;
    std::vector<Alunno> scelti;
    while (scelti.empty() || scelti.size() > regole::MAX) {
        const std::vector<std::size_t> scritti =
            dialogo.chiediNumeri(domanda, testi::ancoraChiPartecipa(), numeriDi(alunni));
        // From the second round on the short question is asked, whatever was wrong with the first
        // answer.
        domanda = testi::ancoraChiPartecipa();
        // Enter alone: as many as the program reads, chosen at random, as
        // the order is, each as likely as any other.
        if (scritti.empty()) {
            const std::optional<std::vector<std::size_t>> aCaso = sceltiACaso(
                numeriDi(tra), regole::MAX, [&contesto] { return contesto.piattaforma.casuale(); });
            if (!aCaso) {
                dialogo.scrivi(testi::nessunCaso());
                // Here scelti is still empty or over the limit, so the loop condition holds and
                // the question comes again.
                continue;
            }
            scelti = conINumeri(tra, *aCaso);
            dialogo.scrivi(testi::partecipanoACaso(numeriDi(scelti)));
            return scelti;
        }
        // Numbers of absent pupils drop out here, so numbers the dialogue accepted can still leave
        // nobody.
        scelti = conINumeri(tra, scritti);
        if (scelti.empty()) {
            dialogo.scrivi(testi::nessunoScelto());
        } else if (scelti.size() > regole::MAX) {
            dialogo.scrivi(testi::troppiScelti(scelti.size()));
        }
    }
    dialogo.scrivi(testi::partecipano(numeriDi(scelti)));
    return scelti;
}

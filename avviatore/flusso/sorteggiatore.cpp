/*
 * Runs the external program for one draw and turns its output back into pupils. The register
 * numbers of `tra` are shuffled, fed to the program and kept in `ordine`, against which the output
 * is then read. The end of the run is stored in `ultimaFine_`, the one thing a later call depends
 * on.
 */
#include "sorteggiatore.h"

#include "limiti.h"
#include "programma.h"
#include "regole.h"
#include "testi.h"

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

std::vector<Alunno> Sorteggiatore::estraiTra(const std::vector<Alunno>& tra) {
    Piattaforma& piattaforma = contesto_.piattaforma;
    const Sistema sistema = contesto_.sistema;
    // The test is `<=`, so a run that ended in second 100 holds the next one back until the clock
    // shows 101.
    while (ultimaFine_ && piattaforma.secondo() <= *ultimaFine_) {
        piattaforma.attendi(20ms);
    }
    const std::vector<std::size_t> ordine =
        mescolati(numeriDi(tra), [&piattaforma] { return piattaforma.casuale(); });
    const Esecuzione esecuzione =
        piattaforma.esegui(programma_, ingressoDelProgramma(ordine), limiti::USCITA_DEL_PROGRAMMA);
    // The second at the end of the run, which is no earlier than the one it
    // started in.
    ultimaFine_ = piattaforma.secondo();
    Dialogo& dialogo = contesto_.dialogo;
    // Only `estratto` breaks out towards the parsing below; the other cases count on `termina` and
    // `fallisci` not returning.
    switch (esecuzione.come) {
    case Esecuzione::Come::estratto:
        break;
    case Esecuzione::Come::spiegato:
        // Its own failure it has explained on the screen already.
        dialogo.termina(regole::SPIEGATO);
    case Esecuzione::Come::interrotto:
        dialogo.fallisci(testi::interrotto(sistema));
    case Esecuzione::Come::crollato:
        dialogo.fallisci(testi::crollato(esecuzione.codice, sistema));
    case Esecuzione::Come::stato:
        dialogo.fallisci(testi::statoInatteso(esecuzione.codice, sistema));
    case Esecuzione::Come::troppo:
        dialogo.fallisci(testi::uscitaInattesa(sistema));
    case Esecuzione::Come::nonPartito:
        dialogo.fallisci(testi::nonParte(esecuzione.guasto.value_or(Guasto{}), sistema));
    case Esecuzione::Come::nonLeggibile:
        dialogo.fallisci(testi::nonRisponde(esecuzione.guasto.value_or(Guasto{}), sistema));
    }
    const std::optional<std::vector<std::size_t>> numeri = estratti(esecuzione.uscita, ordine);
    if (!numeri) {
        dialogo.fallisci(testi::uscitaInattesa(sistema));
    }
    std::vector<Alunno> sorteggiati(numeri->size());
    std::transform(numeri->begin(), numeri->end(), sorteggiati.begin(), [&](std::size_t numero) {
        // The result is dereferenced unchecked, so each number read must belong to a pupil in
        // `tra`.
        return *std::find_if(tra.begin(), tra.end(),
                             [&](const Alunno& alunno) { return alunno.numero == numero; });
    });
    return sorteggiati;
}

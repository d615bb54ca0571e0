#include "sorteggiatore.h"

#include "limiti.h"
#include "programma.h"
#include "regole.h"
#include "testi.h"

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

Sorteggiati Sorteggiatore::estraiTra(const std::vector<Alunno>& tra) {
    Piattaforma& piattaforma = contesto_.piattaforma;
    const Sistema sistema = contesto_.sistema;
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
    const auto fallito = [&](const std::wstring& perche) {
        return Sorteggiati{{}, contesto_.dialogo.fallisci(perche)};
    };
    switch (esecuzione.fine) {
    case Esecuzione::Fine::estratto:
        break;
    case Esecuzione::Fine::spiegato:
        // Its own failure it has explained on the screen already.
        contesto_.dialogo.attendiPrimaDiChiudere();
        return {{}, regole::SPIEGATO};
    case Esecuzione::Fine::interrotto:
        return fallito(testi::interrotto(sistema));
    case Esecuzione::Fine::crollato:
        return fallito(testi::crollato(esecuzione.codice, sistema));
    case Esecuzione::Fine::stato:
        return fallito(testi::statoInatteso(esecuzione.codice, sistema));
    case Esecuzione::Fine::troppo:
        return fallito(testi::uscitaInattesa(sistema));
    case Esecuzione::Fine::nonPartito:
        return fallito(testi::nonParte(esecuzione.guasto.value_or(Guasto{}), sistema));
    case Esecuzione::Fine::nonLeggibile:
        return fallito(testi::nonRisponde(esecuzione.guasto.value_or(Guasto{}), sistema));
    }
    const std::optional<std::vector<std::size_t>> numeri = estratti(esecuzione.uscita, ordine);
    if (!numeri) {
        return fallito(testi::uscitaInattesa(sistema));
    }
    Sorteggiati sorteggiati;
    for (const std::size_t numero : *numeri) {
        sorteggiati.alunni.push_back(*std::find_if(
            tra.begin(), tra.end(), [&](const Alunno& alunno) { return alunno.numero == numero; }));
    }
    return sorteggiati;
}

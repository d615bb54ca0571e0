/*
 * Turns a typed answer into a number within a range, asking until it gets one.
 */
#include "scelta.h"

#include "risposte.h"
#include "testi.h"

std::size_t numeroScelto(Contesto& contesto, std::wstring domanda, std::size_t prima,
                         std::size_t ultima) {
    for (;;) {
        const std::optional<std::size_t> numero = scelta(contesto.dialogo.chiedi(domanda), ultima);
        // scelta is given only the upper bound, so the lower is checked here.
        if (numero && *numero >= prima) {
            contesto.dialogo.scrivi(L"\n");
            return *numero;
        }
        domanda = testi::sceltaSbagliata(prima, ultima);
    }
}

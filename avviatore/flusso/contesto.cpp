/*
 * Passes a full path to percorsoDelSistema with the run's kind of system.
 */
#include "contesto.h"

#include "percorsi.h"

std::wstring Contesto::percorso(const std::wstring& completo) const {
    return percorsoDelSistema(completo, sistema);
}

#ifndef AVVIATORE_FLUSSO_SCELTA_H
#define AVVIATORE_FLUSSO_SCELTA_H

#include "contesto.h"

#include <cstddef>
#include <string>

// The number the teacher types, from `prima` to `ultima`, at `domanda`,
// which shows what they number; asked again, in brief, until it is one.
std::size_t numeroScelto(Contesto& contesto, std::wstring domanda, std::size_t prima,
                         std::size_t ultima);

#endif

#ifndef AVVIATORE_FLUSSO_AVVIA_H
#define AVVIATORE_FLUSSO_AVVIA_H

#include "piattaforma.h"

#include <string>
#include <vector>

// The launcher, from start to end: `argomenti` are the words of its
// command line (a file dropped on it, on Windows). Gives its exit status.
int avvia(Piattaforma& piattaforma, Sistema sistema, const std::vector<std::wstring>& argomenti);

#endif

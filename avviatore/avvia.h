#ifndef AVVIATORE_AVVIA_H
#define AVVIATORE_AVVIA_H

#include "piattaforma.h"

#include <string>
#include <vector>

// The launcher's own failures end with this status; the program's, with the
// program's.
constexpr int ERRORE_DELL_AVVIATORE = 2;

// The launcher, from start to end: `file` are the paths given on its command
// line (a file dropped on it, on Windows). Gives its exit status.
int avvia(Piattaforma& piattaforma, Sistema sistema, const std::vector<std::wstring>& file);

#endif

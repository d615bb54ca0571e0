#ifndef AVVIATORE_FLUSSO_RIGA_DI_COMANDO_H
#define AVVIATORE_FLUSSO_RIGA_DI_COMANDO_H

#include "contesto.h"

#include <optional>
#include <string>
#include <vector>

// What the command line asks for but a class: the help or the version,
// answered, true; something no class file is, said, which ends the
// launcher. False, for a class file or none.
bool rigaDiComando(Contesto& contesto, const std::vector<std::wstring>& argomenti);

// The program beside the launcher, in the form the system's calls take.
std::wstring programmaAccanto(Contesto& contesto);

// Why the program at `programma` cannot be run: it is missing, or, on
// Windows, too deep to be started from any form of its path.
std::optional<std::wstring> senzaProgramma(Contesto& contesto, const std::wstring& programma);

#endif

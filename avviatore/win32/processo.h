#ifndef AVVIATORE_WIN32_PROCESSO_H
#define AVVIATORE_WIN32_PROCESSO_H

#include "maniglia.h"

#include <vector>

// The handles the program inherits, and no other: its ends of the two pipes
// and the console's standard error, where the launcher has one (wine gives
// a program every inheritable handle whatever the list says).
std::vector<HANDLE> daEreditare(HANDLE ingresso, HANDLE uscita, HANDLE errori);

// A job that ends every process in it once its last handle is closed: the
// program's, when the launcher ends however it ends. Nothing where Windows
// gives none.
Maniglia lavoroDelProgramma();

#endif

#ifndef AVVIATORE_FLUSSO_CLASSE_DAL_FILE_H
#define AVVIATORE_FLUSSO_CLASSE_DAL_FILE_H

#include "contesto.h"

#include <string>

// A class read from a file, or why there is none to draw from, in the
// teacher's words.
using ClasseLetta = Risultato<Classe, std::wstring>;

// The full path of a file given on the command line, or dropped: a bare
// name that is not in the current folder is looked for in Classi.
std::wstring fileDato(Contesto& contesto, const std::wstring& argomento);

// The class in the file at `completo`, a full path, whose name and what
// was left out of it are said.
ClasseLetta classeDelFile(Contesto& contesto, const std::wstring& completo);

#endif

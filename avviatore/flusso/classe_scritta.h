#ifndef AVVIATORE_FLUSSO_CLASSE_SCRITTA_H
#define AVVIATORE_FLUSSO_CLASSE_SCRITTA_H

#include "contesto.h"

// A list typed a pupil a line, numbered as it is typed, until STOP or the
// most the program reads. Lines typed on past those are said, and answer
// nothing.
Classe classeScritta(Contesto& contesto);

#endif

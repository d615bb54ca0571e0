#ifndef AVVIATORE_FLUSSO_CARTELLA_DELLE_CLASSI_H
#define AVVIATORE_FLUSSO_CARTELLA_DELLE_CLASSI_H

#include "contesto.h"

#include <optional>
#include <string>

struct CartellaDelleClassi {
    std::wstring percorso;
    // As the teacher finds it: Documenti\Classi where the file manager
    // names the Documents folder so, else its path.
    std::wstring detta;
};

// Where the class files are: the folder Classi beside the launcher, as
// the zip and the archive have it; else, where the launcher is installed
// and nobody may write, the teacher's own Documents folder's Classi,
// made at the first start (where `crea`) and named on screen.
std::optional<CartellaDelleClassi> cartellaDelleClassi(Contesto& contesto, bool crea);

#endif

#ifndef AVVIATORE_FLUSSO_CONTESTO_H
#define AVVIATORE_FLUSSO_CONTESTO_H

#include "alunno.h"
#include "dialogo.h"
#include "parte.h"
#include "piattaforma.h"

#include <optional>
#include <string>
#include <vector>

// What every step of the launcher's flow works with, for the whole run:
// the system, what kind of system it is, and the talk with the teacher.
struct Contesto {
    Contesto(Piattaforma& quale, Sistema tipo)
        : piattaforma(quale), sistema(tipo), dialogo(quale, quale) {}

    // A full path as the system's calls take it.
    std::wstring percorso(const std::wstring& completo) const;

    Piattaforma& piattaforma;
    Sistema sistema;
    Dialogo dialogo;
};

// A class to draw from: its pupils, and the file they were read from, if
// they were not typed.
struct Classe {
    std::vector<Alunno> alunni;
    std::optional<std::wstring> file;
    // The part of the file they are in: a sheet, a table, a block.
    Parte parte;
};

#endif

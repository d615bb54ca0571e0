#ifndef AVVIATORE_CLASSE_NATURA_H
#define AVVIATORE_CLASSE_NATURA_H

#include "intestazione.h"
#include "parole.h"

#include <cstddef>
#include <vector>

// What a part of a file is, as a person tells at a glance, where it holds
// names that are no class to draw from.
enum class Natura {
    classe,  // a list of pupils, or nothing known to be anything else
    storico, // the launcher's own record of draws
    orario,  // a timetable: its records name the days of the week
    modulo,  // an online form's answers: a column of when each was given
    prosa,   // sentences: a letter, a circular, a guide
    voti,    // pupils' marks: a column of them, about a class kept elsewhere
};

// The nature of a part's records that are not blank, by their words
// (parole.h), under the heading `intestazione` (empty where there is
// none); `frasi`, how many of them are sentences.
Natura naturaDelleRighe(const std::vector<std::vector<Parola>>& righe,
                        const Intestazione& intestazione, std::size_t& frasi);

#endif

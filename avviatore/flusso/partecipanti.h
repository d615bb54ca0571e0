#ifndef AVVIATORE_FLUSSO_PARTECIPANTI_H
#define AVVIATORE_FLUSSO_PARTECIPANTI_H

#include "alunno.h"
#include "contesto.h"

#include <string>
#include <vector>

// Who takes part in the draws.

// Those of the class who are present, once the teacher has said who is
// absent by their register numbers; those absent are said.
std::vector<Alunno> presentiDellaClasse(Contesto& contesto, const std::vector<Alunno>& alunni);

// Those of `tra` that the teacher chooses by the numbers of the class's
// `alunni`, asked at `domanda` until they are some and no more than the
// program reads. Whatever the numbers typed, only those of `tra` take
// part: "1-12" is those present among the first twelve.
std::vector<Alunno> chiPartecipa(Contesto& contesto, const std::vector<Alunno>& tra,
                                 const std::vector<Alunno>& alunni, std::wstring domanda);

#endif

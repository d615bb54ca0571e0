#ifndef AVVIATORE_GIRO_H
#define AVVIATORE_GIRO_H

#include "elenco.h"
#include "piattaforma.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The round of a class: the pupils who have come out since it began, which
// R draws among the others, kept from one opening of the class file to
// the next, in the folder where the teacher's programs keep what they
// remember.
struct Giro {
    // Each pupil drawn, by register number and name.
    std::vector<Alunno> usciti;
    // What the class was when the round was last kept, which changes when
    // its file does.
    std::string impronta;
};

// What marks a class: its pupils' numbers and names, in their order.
std::string improntaDi(const std::vector<Alunno>& alunni);

// The name of the file that keeps the round of the class file `file`, in
// the state folder: the class file's own name, and a mark of its whole
// path, so that two classes of one name are kept apart.
std::wstring fileDelGiro(const std::wstring& file, Sistema sistema);

// The round as its file keeps it, with the class file it belongs to; and
// back, nothing where the text is no round of that file.
std::string testoDelGiro(const std::wstring& file, const Giro& giro);
std::optional<Giro> giroDelTesto(std::string_view testo, const std::wstring& file);

// The pupils of the round that the class still holds, by number and name.
std::vector<Alunno> ancoraNellaClasse(const Giro& giro, const std::vector<Alunno>& alunni);

#endif

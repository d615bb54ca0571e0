#ifndef AVVIATORE_CLASSE_CANDIDATE_H
#define AVVIATORE_CLASSE_CANDIDATE_H

#include "elenco.h"
#include "parte.h"
#include "tabelle.h"

#include <string_view>
#include <vector>

// The parts of a class file that may each hold a class: each sheet of a
// workbook, each table of a page, each block of a text; and which of them
// do, as a person reading the file would tell, by all of a part's rows,
// never by the first that reads as a pupil.

struct Candidata {
    Parte parte;
    Elenco elenco;
    // What of the part was not read (tabelle.h).
    ProblemaDelLibro oltre = ProblemaDelLibro::nessuno;
};

// A text's blocks, its lines between blank ones up to a line STOP. A block
// goes on with the one above it, as a PDF's next page does, unless it has
// a title of its own, which the blocks above it did not have ("Classe
// 2A"), and its register numbers start again: then it begins another
// class.
std::vector<Candidata> candidateDelTesto(std::wstring_view testo);
// The same, of records a document gives, as a text's lines are.
std::vector<Candidata> candidateDelleRighe(const std::vector<Riga>& righe);

// A workbook's sheets, or a page's tables.
std::vector<Candidata> candidateDelLibro(const Libro& libro, bool pagina);

// The classes among the candidates, in their order: those whose rows read
// as pupils under a name heading, or after a register's numbers, where
// any does; else those that hold pupils at all, less any with fewer than
// a third of the largest's, as a menu, a legend or a title beside a class
// has. A part read only in part, or with more pupils than any class, is
// none; nor is the launcher's record of draws.
std::vector<Candidata> classiTra(const std::vector<Candidata>& candidate);

#endif

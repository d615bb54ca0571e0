#ifndef AVVIATORE_CLASSE_INTESTAZIONE_H
#define AVVIATORE_CLASSE_INTESTAZIONE_H

#include "tabelle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The heading of a class list's columns, in a register's words: a field
// that names a pupil's name column ("Cognome", "Nome", "Cognome e nome",
// "Alunno/a", "Nominativo", ...), and a number column ("N.", "Nr",
// "Numero").

// How a list's columns heading reads, as the screen names it.
struct Intestazione {
    std::wstring riga;                 // the heading line, its blanks made one
    std::vector<std::wstring> nomi;    // the columns a pupil is made of, in order
    std::wstring numero;               // the register number's column, if it holds any
    std::vector<std::wstring> escluse; // every other column, never shown
};

// The heading among a list's first records that are not blank: of those
// with a field that names a name column, whose records above are all
// titles, the one whose fields line up with those of the records below it;
// then the one that heads the most columns; then the first.
std::optional<std::size_t> intestazioneTra(const std::vector<Riga>& righe);

// What a heading says of its columns: where the names and the number are.
// The number column's name is not yet in `intestazione`: whether its
// numbers are a register's is for the records below to show.
struct IntestazioneLetta {
    Intestazione intestazione;
    std::vector<std::size_t> colonneDeiNomi;
    std::optional<std::size_t> colonnaDelNumero;
    std::wstring nomeDelNumero;
};
IntestazioneLetta intestazioneDi(const Riga& riga);

// How many of a record's fields head a column, where one heads a name
// column; else 0. A heading's second row ("Alunno" over "Cognome" and
// "Nome") heads one at least, a heading again, as a register's pages each
// begin with it, two.
std::size_t colonneIntestate(const Riga& riga);

// The two rows of a heading as one: each column headed by the lower row,
// or, where it is empty under a cell that spans it, by the upper.
Riga intestazioneSuDueRighe(const Riga& sopra, const Riga& sotto);

// A line that names the columns in its words, as a heading copied from a
// PDF is ("N. Cognome Nome Data di nascita"): it begins with a heading's
// word, and holds another.
bool intestazioneInUnaRiga(const std::vector<std::wstring>& parole);

#endif

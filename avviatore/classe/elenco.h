#ifndef AVVIATORE_CLASSE_ELENCO_H
#define AVVIATORE_CLASSE_ELENCO_H

#include "alunno.h"
#include "intestazione.h"
#include "numerazione.h"
#include "tabelle.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A class list as teachers keep it, in Notepad, Excel or a register's export:
// one pupil a line. What reaches the screen of a pupil is their name and
// nothing else: the words of it that are names (parole.h). A date, a tax
// code, an e-mail, a telephone number, a sex mark, is never shown.

struct Elenco {
    std::vector<Alunno> alunni;
    // The heading, when one of the list's first lines names its columns;
    // `riga` is empty when there is none.
    Intestazione intestazione;
    // The lines above the heading, a register's titles, and the totals and
    // footers below the class, their fields joined by a blank: left out.
    std::vector<std::wstring> titoli;
    std::vector<std::wstring> piedi;
    Numerazione numerazione = Numerazione::posto;
    std::vector<Rinumerato> rinumerati;
    // Something that is no name was left out of the pupils' lines: where
    // there is no heading, anything after the name; where there is one,
    // what the name columns hold besides names.
    bool tagliati = false;
};

// The class of a list's records. Blank records are skipped, blanks at
// either end of a field dropped and runs of blanks inside made one; a
// record STOP ends the list.
//
// Below a heading (intestazione.h), with only titles above it, a pupil is
// the names in its name columns, in their order, and its number column
// gives the register numbers. Without a heading, a pupil is the name its
// record begins with, in at most two fields, after the register number if
// the record begins with one. A record that gives no name is no pupil; nor
// is a total or a footer ("Totale", "Stampato il").
Elenco elencoDelleRighe(const std::vector<Riga>& righeDelFile);

// The class of a list's whole text (csv.h).
Elenco elencoDi(std::wstring_view testo);

// How many digits the class's highest register number has, to which the
// screen aligns them all.
std::size_t cifreDeiNumeri(const std::vector<Alunno>& alunni);

// The pupils who have the same name as another, case aside, in groups in
// the class's order: "Rossi Mario" twice, as 3 and 7.
std::vector<std::vector<Alunno>> omonimi(const std::vector<Alunno>& alunni);

// The pupil of one line typed at the console: the name it begins with,
// after a number if it begins with one; possibly empty.
std::wstring alunnoDellaRiga(std::wstring_view riga);

#endif

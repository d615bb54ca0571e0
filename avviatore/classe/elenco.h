#ifndef AVVIATORE_CLASSE_ELENCO_H
#define AVVIATORE_CLASSE_ELENCO_H

#include "alunno.h"
#include "intestazione.h"
#include "natura.h"
#include "numerazione.h"
#include "tabelle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A class list as teachers keep it, in Notepad, Excel or a register's export:
// one pupil a line. What reaches the screen of a pupil is their name and
// nothing else: the words of it that are names (parole.h). A date, a tax
// code, an e-mail, a telephone number, a sex mark, is never shown.

// The columns of the launcher's own record of draws (Estrazioni\3B.csv),
// which the class reader refuses for a class.
inline constexpr std::string_view COLONNE_DELLO_STORICO =
    "Data;Ora;N.;Primo estratto;N.;Secondo estratto;Elenco";

// A record of the list that gives no pupil, and why; its text, where it
// belongs to no pupil and holds no pupil's data, as the screen may quote it.
struct Esclusa {
    enum class Tipo {
        titolo,       // above the heading, or above the class
        intestazione, // a heading of the columns, again, or one a line holds
        servizio,     // about the list: a total, an average, an address, a footer
        ritirato,     // a pupil marked as withdrawn or moved to another school
        nonAlunno,    // anything else that gives no pupil
        aCapo,        // the end of the name on the line above, joined to it
    };
    Tipo tipo = Tipo::nonAlunno;
    std::size_t riga = 0;
    std::optional<std::wstring> testo;
};

struct Elenco {
    std::vector<Alunno> alunni;
    // The heading, when one of the list's first lines names its columns;
    // `riga` is empty when there is none.
    Intestazione intestazione;
    // Every record that gives no pupil, in the list's order.
    std::vector<Esclusa> escluse;
    Numerazione numerazione = Numerazione::posto;
    std::vector<Rinumerato> rinumerati;
    // Something that is no name was left out of the pupils' lines: where
    // there is no heading, anything after the name; where there is one,
    // what the name columns hold besides names.
    bool tagliati = false;
    // What the records are, where they hold names but no class, and how
    // many of them are sentences.
    Natura natura = Natura::classe;
    std::size_t frasi = 0;
};

// A record of blank fields, or of none.
bool rigaVuota(const Riga& riga);
// A record STOP, which ends a list.
bool rigaDiFine(const Riga& riga);

// The class of a list's records. Blank records are skipped, blanks at
// either end of a field dropped and runs of blanks inside made one; a
// record STOP ends the list. A table copied from a PDF a cell a line is
// read back into its rows first (ricomposizione.h).
//
// Below a heading (intestazione.h), on one row or two, with only titles
// above it, a pupil is the names in its name columns, in their order, and
// its number column gives the register numbers; a record is about the
// list where those columns begin with a word about it. Without a heading,
// a pupil is the name its record begins with, in at most two fields,
// after the register number if the record begins with one; where most of
// the pupils' lines begin with one, a line without is no pupil, unless it
// is the end of the name on the line above, which a PDF wrapped: then it
// is joined to it. Either way, a record that gives no name is no pupil;
// nor is one about the list (a title, a total, an average, an address, a
// footer, a signature), a heading again, or a pupil marked as withdrawn.
Elenco elencoDelleRighe(const std::vector<Riga>& righeDelFile);

// The class of a list's whole text (csv.h).
Elenco elencoDi(std::wstring_view testo);

// How many digits the class's highest register number has, to which the
// screen aligns them all.
std::size_t cifreDeiNumeri(const std::vector<Alunno>& alunni);

// The pupils who have the same name as another, case aside, in groups in
// the class's order: "Rossi Mario" twice, as 3 and 7.
std::vector<std::vector<Alunno>> omonimi(const std::vector<Alunno>& alunni);

// The pupil of one line typed at the console: the line as typed, its
// blanks made one and what shows nothing left out; possibly empty.
std::wstring alunnoDellaRiga(std::wstring_view riga);

#endif

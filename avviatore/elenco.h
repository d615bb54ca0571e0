#ifndef AVVIATORE_ELENCO_H
#define AVVIATORE_ELENCO_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A class list as teachers keep it, in Notepad, Excel or a register's export:
// one pupil a line, as the list holds it ("De Luca Giulia").

struct Alunno {
    std::wstring nome;
    // The register number shown beside the pupil: the list's own, from its
    // number column, or else the pupil's place in the list.
    std::size_t numero = 0;
    // The line of the file the pupil is on, counted from 1.
    std::size_t riga = 0;
};

// How a list's columns heading reads.
struct Intestazione {
    std::wstring riga;                 // the heading line, its blanks made one
    std::vector<std::wstring> nomi;    // the columns a pupil is made of, in order
    std::wstring numero;               // the register number's column, if any
    std::vector<std::wstring> escluse; // every other column, never shown
};

struct Elenco {
    std::vector<Alunno> alunni;
    // The heading, when one of the list's first lines names its columns;
    // `riga` is empty when there is none.
    Intestazione intestazione;
    // The lines above the heading, a register's titles, their fields joined
    // by a blank: left out.
    std::vector<std::wstring> titoli;
    // Fields left out of pupils where no heading says what they are: dates
    // and tax codes, which no name is (numbers are left out silently, as a
    // register's number column).
    bool dateOCodici = false;
};

// How many digits the class's highest register number has, to which the
// screen aligns them all.
std::size_t cifreDeiNumeri(const std::vector<Alunno>& alunni);

// The pupils of a list's text. Lines end at CR LF, LF or CR; blank lines are
// skipped, blanks at either end of a field dropped and runs of blanks inside
// made one. A line's fields are split by tabs and, where `csv`, by
// whichever of ';' and ',' the text holds more often outside quotes; a
// field in '"' may hold the separator, '""' for a '"', and line ends, but a
// quote that never closes ends its field at its line.
//
// The heading is the first line, among the first few that are not blank,
// with a field that names a pupil's name column ("Cognome", "Nome",
// "Cognome e nome", "Nominativo", "Alunno", "Studentessa", ...): a pupil is
// then the fields of those columns, in their order, and a number column
// ("N.", "Nr", "Numero") gives the register numbers. Without a heading, a
// pupil is a line's fields but those that hold only a number, a date or a
// tax code. A line STOP, or the byte 0x1A, ends the list.
Elenco elencoDi(std::wstring_view testo, bool csv);

// The pupil of one line typed at the console, by the rule of a line of a
// .txt list with no heading: possibly empty, possibly STOP.
std::wstring alunnoDellaRiga(std::wstring_view riga);

#endif

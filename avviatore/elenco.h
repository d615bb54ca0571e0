#ifndef AVVIATORE_ELENCO_H
#define AVVIATORE_ELENCO_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A class list as teachers keep it, in Notepad, Excel or a register's export:
// one pupil a line. What reaches the screen of a pupil is their name and
// nothing else: the words of it that are made of letters, apostrophes,
// hyphens and the dots of initials ("De Luca Giulia", "D'Amico M."). A word
// with a digit, '@', '/' or '+' in it, a date, a tax code, an e-mail, a
// telephone number, a sex mark, is never shown.

struct Alunno {
    std::wstring nome;
    // The register number shown beside the pupil: the list's own, from its
    // number column or the number its line begins with, or else the pupil's
    // place in the list.
    std::size_t numero = 0;
    // The line of the file the pupil is on, counted from 1.
    std::size_t riga = 0;
};

// How a list's columns heading reads.
struct Intestazione {
    std::wstring riga;                 // the heading line, its blanks made one
    std::vector<std::wstring> nomi;    // the columns a pupil is made of, in order
    std::wstring numero;               // the register number's column, if it holds any
    std::vector<std::wstring> escluse; // every other column, never shown
};

// Where the register numbers come from.
enum class Numerazione {
    posto,      // the pupils' places in the list: the list has none
    colonna,    // the heading's number column
    inizioRiga, // the number each line begins with ("1", "1.", "1)")
};

// A pupil whose line gives no register number of its own, or one another
// pupil has already: given the next number past the list's highest.
struct Rinumerato {
    std::wstring nome;
    std::size_t riga = 0;
    std::size_t numero = 0;
    // The number the line gave, which `di` holds already; nothing where the
    // line gave none.
    std::optional<std::size_t> ripetuto;
    std::wstring di;
};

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

// A record of a list, as a text's line or a sheet's row gives it: its
// fields, the line it begins on, and its text as the screen quotes it.
struct Riga {
    std::vector<std::wstring> campi;
    std::size_t numero = 0;
    std::wstring testo;
};

// The records of a list's text, whatever its name: a .txt is often a
// spreadsheet's CSV renamed. Lines end at CR LF, LF or CR. A line's fields
// are split by tabs, and by the separator a first line "sep=;" names, or
// else by whichever of ';' and ',' the text holds more often outside
// quotes; a field in '"' may hold the separator, '""' for a '"', and line
// ends, but a quote that never closes ends its field at its line. The
// character 0x1A, which DOS editors put at a text's end, ends it.
std::vector<Riga> righeDelTesto(std::wstring_view testo);

// The class of a list's records. Blank records are skipped, blanks at
// either end of a field dropped and runs of blanks inside made one; a
// record STOP ends the list.
//
// The heading is the record, among the first ten that are not blank, with a
// field that names a pupil's name column ("Cognome", "Nome", "Cognome e
// nome", "Alunno/a", "Nominativo", ...), whose fields line up with the
// records below it; any records above it must be titles. A pupil is then the
// names in those columns, in their order, and a number column ("N.", "Nr",
// "Numero") gives the register numbers. Without a heading, a pupil is the
// name its record begins with, in at most two fields, after the register
// number if the record begins with one. A record that gives no name is no
// pupil; nor is a total or a footer ("Totale", "Stampato il").
Elenco elencoDelleRighe(const std::vector<Riga>& righeDelFile);

// The two together, for a list's whole text.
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

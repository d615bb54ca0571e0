#ifndef AVVIATORE_ELENCO_H
#define AVVIATORE_ELENCO_H

#include <string>
#include <string_view>
#include <vector>

// A class list as teachers keep it, in Notepad, Excel or a register's export:
// one pupil a line, as the list holds it ("De Luca Giulia").
struct Elenco {
    std::vector<std::wstring> alunni;
    // The first line, left out because it heads the columns ("Cognome;Nome"),
    // with its blanks made one as a pupil's are; empty when there is none.
    std::wstring intestazione;
};

// The pupils of a list's text. Blank lines are skipped, blanks at either end
// of a line dropped and runs of blanks inside made one. A line's fields,
// split by tabs and, in a .csv (`csv`), by whichever of ';' and ',' it holds
// more often, with '"' around a field that holds one, are joined by a blank,
// leaving out empty fields and those that hold only a number (a register's
// number column). A first line whose every field is a heading such as
// "Cognome", "Nome" or "N." is left out; a line that is STOP, or the byte
// 0x1A, ends the list.
Elenco elencoDi(std::wstring_view testo, bool csv);

// The pupil of one line typed at the console, by the rule of a line of a
// .txt list, with no heading to leave out: possibly empty, possibly STOP.
std::wstring alunnoDellaRiga(std::wstring_view riga);

#endif

#ifndef AVVIATORE_FORMATI_TABELLE_H
#define AVVIATORE_FORMATI_TABELLE_H

#include "risultato.h"

#include <cstddef>
#include <string>
#include <vector>

// What the readers of class files give: records, a field a cell, as a
// text's lines, a workbook's sheets and a web page's tables hold them.

// A record of a list, as a text's line or a sheet's row gives it: its
// fields, the line or row it begins on, and its text as the screen would
// quote it.
struct Riga {
    std::vector<std::wstring> campi;
    std::size_t numero = 0;
    std::wstring testo;
};

// Why a workbook, or a page's tables, could not be read; or what of a
// sheet was not.
enum class ProblemaDelLibro {
    nessuno,
    danneggiato,  // no ZIP, no XML, a part that does not read
    assente,      // a part the file names, or must hold, is not in it
    cifrato,      // protected by a password
    troppoGrande, // a part inflates past what any class list holds
    senzaFogli,   // nothing in it is a sheet
    senzaTesto,   // a PDF whose pages are images, as a scan's
    troppeRighe,  // a sheet of more rows than any class list
};

// A sheet of a workbook, or a table of a web page.
struct Foglio {
    // The sheet's name, as the workbook names it; empty for a page's table.
    std::wstring nome;
    // The rows that hold something, each with the number the sheet gives it.
    std::vector<Riga> righe;
    // What was left unread: the rows past a class list's (troppeRighe), or
    // the whole sheet, whose part inflates past one (troppoGrande). No
    // other sheet of the workbook is the less read for it.
    ProblemaDelLibro oltre = ProblemaDelLibro::nessuno;
};

// The sheets of a workbook, or the tables of a web page or a document, in
// their order:
// cells that are text give their text; numbers their digits; cells styled
// as dates, and dates, a date written out, which no name is: a date's
// serial number never stands as a number.
struct Libro {
    std::vector<Foglio> fogli;
    // A document's paragraphs outside its tables, a record each, its
    // fields at its tabs, numbered from 1; a blank one between parts.
    std::vector<Riga> righe;
};

// A file's sheets read, or why none was.
using LibroLetto = Risultato<Libro, ProblemaDelLibro>;

#endif

#ifndef AVVIATORE_ESTRAZIONE_IDENTITA_H
#define AVVIATORE_ESTRAZIONE_IDENTITA_H

#include "tipi.h"

#include <string>

// What a class's round is kept by: the class itself, not the path it was
// opened by. The file moved to another folder, opened from another drive
// letter, named in other letters' case, or downloaded again as "3B (1).csv",
// is the same class; a sheet of a workbook is a class of its own.
struct IdentitaDellaClasse {
    // The file's name without its folder, in lower case, a copy's number
    // left out: "3b.csv".
    std::wstring nome;
    // The sheet the class is on, where the file has sheets.
    std::wstring foglio;
};

IdentitaDellaClasse identitaDi(const std::wstring& file, const std::wstring& foglio,
                               Sistema sistema);

// The name, without its ending, of the class's files in the state folder:
// a readable part of its name, bounded whatever the name's length, and a
// mark of the whole identity, so that two classes never share one.
std::wstring nomeNelloStato(const IdentitaDellaClasse& identita);

// FNV-1a, of 64 bits, in hexadecimal: a mark that a change of the text
// changes, not a secret.
std::string segno(std::string_view testo);

#endif

#ifndef AVVIATORE_ESTRAZIONE_IDENTITA_H
#define AVVIATORE_ESTRAZIONE_IDENTITA_H

#include "alunno.h"
#include "parte.h"
#include "tipi.h"

#include <string>
#include <string_view>
#include <vector>

// What a class's round is kept by: the class itself, not the path it was
// opened by. The file moved to another folder, opened from another drive
// letter, named in other letters' case, or downloaded again as "3B (1).csv",
// is the same class; each class of a file, on a sheet, a table or a block
// of its own, is a class of its own.
struct IdentitaDellaClasse {
    // The file's name without its folder, in lower case, a copy's number
    // left out: "3b.csv".
    std::wstring nome;
    // What tells the part of the file the class is in from the file's
    // others (parte.h).
    std::wstring parte;
};

IdentitaDellaClasse identitaDi(const std::wstring& file, const Parte& parte, Sistema sistema);

// The name, without its ending, of the class's files in the state folder:
// a readable part of its name, bounded whatever the name's length, and a
// mark of the whole identity, so that two classes never share one.
std::wstring nomeNelloStato(const IdentitaDellaClasse& identita);

// The name, without its ending, of the file a new round of a class is kept
// in: a readable part of its file's name, and a mark of its pupils, whose
// round it is (giro.h).
std::wstring nomeDelGiro(const IdentitaDellaClasse& identita, const std::vector<Alunno>& alunni);

// FNV-1a, of 64 bits, in hexadecimal: a mark that a change of the text
// changes, not a secret.
std::string segno(std::string_view testo);

#endif

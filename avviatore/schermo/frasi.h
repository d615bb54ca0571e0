#ifndef AVVIATORE_SCHERMO_FRASI_H
#define AVVIATORE_SCHERMO_FRASI_H

#include "tipi.h"

#include <string>
#include <vector>

// The pieces that the launcher's sentences (testi.h) share.
namespace testi::frasi {

// How many pupils the program reads, as the sentences say it.
extern const std::wstring MAX;

// The launcher, as its system names it.
std::wstring avviatore(Sistema sistema);

// How a file reaches the launcher: dropped on it, or named after it.
std::wstring comeDareIlFile(Sistema sistema);

// A file as the sentences about it begin: "Il file «3B.txt»", or, for
// standard input, the file given with <.
std::wstring ilFile(const std::wstring& nome);

// What mends a program that is missing or broken.
std::wstring rimedio(Sistema sistema);

// The files a class is read from, by the endings teachers know, in
// brackets: "(come .txt, .csv, ... o .html)".
std::wstring formati();

// A name of a file or a folder, as the screen shows it: a line end in it
// a visible mark, as the other controls are (visibile.h), never a line
// of its own.
std::wstring inUnaRiga(const std::wstring& nome);

// A pupil's name in a sentence, its words held together: no line breaks
// inside it.
std::wstring senzaACapo(const std::wstring& nome);

// Names one after the other: "Cognome", "Cognome e Nome", "A, B e C".
std::wstring uniti(const std::vector<std::wstring>& nomi);

// Names each in «», as the sentences quote them.
std::vector<std::wstring> citati(const std::vector<std::wstring>& nomi);

} // namespace testi::frasi

#endif

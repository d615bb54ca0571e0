#ifndef AVVIATORE_STORICO_H
#define AVVIATORE_STORICO_H

#include "elenco.h"
#include "piattaforma.h"

#include <string>
#include <vector>

// The record of a class's draws, which the teacher opens in Excel or
// LibreOffice: a CSV beside the class file, in a folder of its own that
// the menu never offers, a row a draw. UTF-8 with its mark and ';' between
// fields, as Excel opens it with Italian settings.

// The folder of the records beside the class file `file`, and the record
// of its class in it.
std::wstring cartellaDelloStorico(const std::wstring& file, Sistema sistema);
std::wstring fileDelloStorico(const std::wstring& file, Sistema sistema);

// What a new record begins with: the mark, and the columns' heading.
std::string inizioDelloStorico();

// The row of a draw made at `quando`: the date, the time, and each pupil
// drawn with their register number.
std::string rigaDelloStorico(const DataEOra& quando, const std::vector<Alunno>& estratti);

#endif

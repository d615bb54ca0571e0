#ifndef AVVIATORE_FORMATI_CSV_H
#define AVVIATORE_FORMATI_CSV_H

#include "tabelle.h"

#include <string>
#include <string_view>
#include <vector>

// The records of a list's text, whatever its name: a .txt is often a
// spreadsheet's CSV renamed. Lines end at CR LF, LF or CR. A line's fields
// are split by tabs, and by the separator a first line "sep=;" names, or
// else by whichever of ';' and ',' the text holds more often outside
// quotes; a field in '"' may hold the separator, '""' for a '"', and line
// ends, but a quote that never closes ends its field at its line. The
// character 0x1A, which DOS editors put at a text's end, ends it.
std::vector<Riga> righeDelTesto(std::wstring_view testo);

// The fields of one line typed at the console, split at its tabs alone.
std::vector<std::wstring> campiDellaRiga(std::wstring_view riga);

#endif

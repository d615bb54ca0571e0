#ifndef AVVIATORE_FORMATI_RTF_H
#define AVVIATORE_FORMATI_RTF_H

#include "tabelle.h"

#include <string_view>

// A document in RTF, as WordPad, Word and LibreOffice save .rtf: its tables,
// a row from \trowd to \row, a cell to each \cell, and its paragraphs
// outside them, a line each; the code page's bytes (\'e0), in Windows-1252
// or, where the document says \mac, Mac Roman, and Unicode's characters
// (\u224), the bytes given for them skipped; the text of its tables of
// fonts and styles, pictures, headers, footers, notes and fields'
// instructions left out.
LibroLetto documentoRtf(std::string_view rtf);

#endif

#ifndef AVVIATORE_FORMATI_DOCX_H
#define AVVIATORE_FORMATI_DOCX_H

#include "tabelle.h"

#include <string_view>

// A Word document (.docx), as Word, LibreOffice and python-docx save it:
// the tables of its body, nested ones as tables of their own, a cell that
// spans columns leaving the next ones empty; and its paragraphs outside
// them, a line each, a numbered list's among them. Deleted text and field
// codes are no part of it.
LibroLetto documentoDiWord(std::string_view byte);

#endif

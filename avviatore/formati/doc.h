#ifndef AVVIATORE_FORMATI_DOC_H
#define AVVIATORE_FORMATI_DOC_H

#include "tabelle.h"

#include <string_view>

// A Word 97-2003 document (.doc), as Word and LibreOffice save it: the text
// of its main document, from the pieces its piece table names, 8-bit or
// UTF-16; its tables, whose cells and rows its paragraphs' properties mark;
// its paragraphs outside them, a line each; a field's result, never its
// code. A document saved with a password is cifrato.
LibroLetto documentoDiWord97(std::string_view byte);

#endif

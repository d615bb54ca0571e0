#ifndef AVVIATORE_FORMATI_PDF_H
#define AVVIATORE_FORMATI_PDF_H

#include "tabelle.h"

#include <string_view>

// A PDF's text, as registers, office programs and printers to PDF make it:
// each page's glyphs in lines by their baselines, a line's cells by the
// gaps between them, a table's rows in its columns; a cell's text wrapped
// onto the line below, or onto the next page under its heading repeated,
// joined to its row; a blank record between pages. A PDF that asks for a
// password is cifrato; one whose pages hold no text, a scan, senzaTesto.
LibroLetto documentoPdf(std::string_view byte);

#endif

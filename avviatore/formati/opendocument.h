#ifndef AVVIATORE_FORMATI_OPENDOCUMENT_H
#define AVVIATORE_FORMATI_OPENDOCUMENT_H

#include "tabelle.h"

#include <string_view>

// An OpenDocument spreadsheet, as LibreOffice saves .ods, and the same saved
// as one XML file (.fods): its tables, repeated rows and cells as many
// times as they repeat (within a class list's bounds), covered cells as
// empty ones, cells of dates by their date.
LibroLetto fogliDiCalc(std::string_view byte);
LibroLetto fogliDiCalcPiatto(std::string_view xml);

// An OpenDocument text, as LibreOffice Writer saves .odt: its tables, as a
// spreadsheet's, and its paragraphs, headings and lists' items outside
// them, a line each.
LibroLetto documentoDiWriter(std::string_view byte);

#endif

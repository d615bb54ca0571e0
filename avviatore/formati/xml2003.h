#ifndef AVVIATORE_FORMATI_XML2003_H
#define AVVIATORE_FORMATI_XML2003_H

#include "tabelle.h"

#include <string_view>

// Excel 2003's XML spreadsheet (SpreadsheetML), as Excel and LibreOffice
// save it: its worksheets, in order, their rows and cells where ss:Index
// places them, a cell spanning columns as one, its data's text, rich text's
// marks aside, and dates as dates.
LibroLetto fogliDiXml2003(std::string_view xml);

#endif

#ifndef AVVIATORE_FORMATI_XLS_H
#define AVVIATORE_FORMATI_XLS_H

#include "tabelle.h"

#include <string_view>

// An Excel 97-2003 workbook (.xls), as Excel, LibreOffice and gnumeric save
// it: the records of the Workbook stream of its compound file (BIFF8, and
// Excel 95's BIFF5): its sheets in the workbook's order, their text cells,
// shared strings continued across records, numbers, the RK forms of them
// and the cached results of formulas, cells whose style shows a date read
// as dates. A workbook saved with a password is cifrato.
LibroLetto fogliDiXls(std::string_view byte);

#endif

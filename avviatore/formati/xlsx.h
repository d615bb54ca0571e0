#ifndef AVVIATORE_FORMATI_XLSX_H
#define AVVIATORE_FORMATI_XLSX_H

#include "tabelle.h"

#include <string_view>

// An Office Open XML workbook, as Excel and LibreOffice save .xlsx: its
// sheets, in the workbook's order, from the parts its relationships name;
// shared and inline strings, rich text without its phonetic guides, and
// cells whose style shows a date read as dates.
LibroLetto fogliDiExcel(std::string_view byte);

#endif

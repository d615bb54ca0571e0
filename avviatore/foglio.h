#ifndef AVVIATORE_FOGLIO_H
#define AVVIATORE_FOGLIO_H

#include "elenco.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The rows of a workbook's sheets, and of a web page's tables, as the class
// reader reads a CSV's lines: a field a cell. Text cells give their text;
// numbers their digits; cells styled as dates, and dates, a date written
// out, which no name is: a date's serial number never stands as a number.
// What is read is bounded: each part of a workbook up to a few MiB as it
// inflates, each sheet up to a few hundred rows and columns.

// No sheet of a class list has more rows than this.
constexpr std::size_t RIGHE_MASSIME_DI_UN_FOGLIO = 500;

struct Foglio {
    // The sheet's name, as the workbook names it; empty for a page's table.
    std::wstring nome;
    // The rows that hold something, each with the number the sheet gives it.
    std::vector<Riga> righe;
};

struct CartellaDiLavoro {
    enum class Problema {
        nessuno,
        danneggiata,  // no ZIP, no XML, a part that does not read
        cifrata,      // protected by a password
        troppoGrande, // a part inflates past what any class list holds
        senzaFogli,   // nothing in it is a sheet
        troppeRighe,  // a sheet of more rows than any class list
    };
    std::vector<Foglio> fogli;
    Problema problema = Problema::nessuno;
};

// An Office Open XML workbook, as Excel and LibreOffice save .xlsx.
CartellaDiLavoro fogliDiExcel(std::string_view byte);
// An OpenDocument spreadsheet, as LibreOffice saves .ods; and the same
// saved as one XML file (.fods).
CartellaDiLavoro fogliDiCalc(std::string_view byte);
CartellaDiLavoro fogliDiCalcPiatto(std::string_view xml);
// The tables of a web page, as online registers give them for Excel,
// nested ones as tables of their own, in the order they begin.
CartellaDiLavoro tabelleDellaPagina(std::wstring_view pagina);

#endif

#ifndef AVVIATORE_FORMATI_DATE_H
#define AVVIATORE_FORMATI_DATE_H

#include <cstddef>
#include <string>

// Dates as Excel stores them, which the screen must see as dates: a serial
// number in a cell whose style shows a date is no register number.

// The date of a day counted from 1 January 1970, as dd/mm/yyyy.
std::string dataDelGiorno(long long giorni);

// A date as Excel stores it, the days since its epoch: 1900, with its
// 29 February 1900 that never was, or 1904.
std::string dataDiExcel(const std::string& valore, bool dal1904);

// A number format that shows a date or a time: one of Excel's own, or one
// written with days, months, years, hours or seconds outside its quotes
// and brackets.
bool formatoDiData(std::size_t numero, const std::string& codice);

#endif

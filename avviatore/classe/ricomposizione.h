#ifndef AVVIATORE_CLASSE_RICOMPOSIZIONE_H
#define AVVIATORE_CLASSE_RICOMPOSIZIONE_H

#include "tabelle.h"

#include <optional>
#include <vector>

// A table copied from a PDF one cell a line: the heading's cells, then for
// each pupil a line of the register number alone and a line for each cell
// after it. Its records, a row of the table each, read back by that
// pattern: the records that are a number alone rise through the list, a
// cell or more after each, and the cells after most of them count the
// same. Each pupil's row is its number and that many cells; the heading,
// as many cells just above the first number, where they head a name
// column; any line else, a record of its own. Nothing, for records that
// are no such copy.
std::optional<std::vector<Riga>> ricomposte(const std::vector<Riga>& righe);

#endif

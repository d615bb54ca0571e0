#ifndef AVVIATORE_CLASSE_AFFIANCATI_H
#define AVVIATORE_CLASSE_AFFIANCATI_H

#include "tabelle.h"

#include <vector>

// A class laid out in blocks side by side, to print on one page: pupils
// 1-14 on the left, 15-28 on the right, each block its number, names and
// cells, in a sheet or in a Word table copied as text. Read as the class
// it is: the left block's records, then the right block's, each record
// the fields of its own block. A block begins at the field whose register
// numbers, on most of the numbered records, rise from where those of the
// field before it end, a name after each; the records of no such fields,
// a title above the blocks, stay as they are, on the left. Records of no
// blocks side by side come back as they are.
std::vector<Riga> blocchiInFila(std::vector<Riga> righe);

#endif

#ifndef AVVIATORE_SCHERMO_IMPAGINAZIONE_H
#define AVVIATORE_SCHERMO_IMPAGINAZIONE_H

#include <cstddef>
#include <string>
#include <vector>

// How text is laid out in the console's window.

// The text with its lines broken at blanks so that none is longer than
// `colonne` characters, as a console window would otherwise break them in
// the middle of a word. A word longer than a line is left where it is, for
// the window to break; line ends, indentation and trailing blanks stay as
// they are.
std::wstring aCapo(const std::wstring& testo, std::size_t colonne);

// The number that begins a line of a numbered list (the menu, a typed list,
// the drawn pupils): right-aligned to `cifre` digits after two blanks, and
// two blanks after it.
std::wstring numerato(std::size_t numero, std::size_t cifre);

// Lines laid out side by side in as many columns as fit in `colonne`
// characters, each as wide as its longest line, down each column first as
// a list is read; where that leaves the list long, more columns, and the
// lines too long for theirs shortened, ending with "…". One column where
// the window's width is not known (0). No line ends in blanks.
std::wstring inColonne(const std::vector<std::wstring>& voci, std::size_t colonne);

#endif

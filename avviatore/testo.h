#ifndef AVVIATORE_TESTO_H
#define AVVIATORE_TESTO_H

#include <cstddef>
#include <string>

// The text with its lines broken at blanks so that none is longer than
// `colonne` characters, as a console window would otherwise break them in
// the middle of a word. A word longer than a line is left where it is, for
// the window to break; line ends, indentation and trailing blanks stay as
// they are.
std::wstring aCapo(const std::wstring& testo, std::size_t colonne);

// The letter in lower case, for the ASCII letters that file endings and
// column headings are written in; any other character as it is.
inline wchar_t minuscola(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

#endif

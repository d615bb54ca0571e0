#ifndef AVVIATORE_TESTO_H
#define AVVIATORE_TESTO_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
// characters, down each column first as a list is read; one column where
// the window's width is not known (0). No line ends in blanks.
std::wstring inColonne(const std::vector<std::wstring>& voci, std::size_t colonne);

// How many digits `numero` has.
std::size_t cifre(std::size_t numero);

// Text of plain ASCII, such as the program's own words, as wide text.
std::wstring largo(std::string_view ascii);

// True when `a` comes before `b` in the order a file manager shows names
// in: runs of digits by their value (2B before 10C), then letters as a
// reader takes them, case and accents aside (éclair before Elena); only
// names alike in that are told apart by their accents, then by their case.
bool primaNellOrdineNaturale(std::wstring_view a, std::wstring_view b);

// Two names that differ at most in their case: "ROSSI Mario" is
// "Rossi Mario", "Forlì" is not "Forli".
bool stessoNome(std::wstring_view a, std::wstring_view b);

// The ASCII digits and letters, which numbers, file endings, column
// headings and drive letters are written in.
inline bool cifra(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

inline bool lettera(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// The letter in lower case, for those ASCII letters; any other character as
// it is.
inline wchar_t minuscola(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// The letter in lower case, for the capitals of Latin-1 too.
wchar_t minuscolaLatina(wchar_t c);

#endif

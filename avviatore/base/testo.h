#ifndef AVVIATORE_BASE_TESTO_H
#define AVVIATORE_BASE_TESTO_H

#include <cstddef>
#include <string>
#include <string_view>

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

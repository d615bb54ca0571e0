#ifndef AVVIATORE_BASE_NORMALE_H
#define AVVIATORE_BASE_NORMALE_H

#include <cstdint>
#include <string>
#include <string_view>

// Text in Unicode's canonical forms, as UAX #15 defines them: a name typed
// with its accents as letters of their own (NFD, as macOS saves names) and
// the same name with its accented letters whole (NFC, as Windows keeps
// them) are one name once in the same form.

// The text decomposed, each character into its base and its marks, the
// marks in their canonical order.
std::wstring inNfd(std::wstring_view testo);
// The text composed again, each base and its marks into the one character
// there is for them, where there is one.
std::wstring inNfc(std::wstring_view testo);

// The canonical combining class of a character: 0 for a base, the class
// by which marks are ordered for one that joins the character before it.
std::uint8_t classeCombinante(char32_t c);

// A character's canonical decomposition, one step of it: its base and the
// mark on it, or, for a character that decomposes into one, that one and
// 0. Nothing, for a character that does not decompose.
struct Scomposto {
    char32_t base = 0;
    char32_t segno = 0;
};
bool scomposto(char32_t c, Scomposto& parti);

#endif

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

#endif

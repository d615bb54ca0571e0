#ifndef AVVIATORE_SCHERMO_LETTERE_H
#define AVVIATORE_SCHERMO_LETTERE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text in block letters, for the whole class to read from the back of the
// room: each letter a drawing of block characters (█ ▀ ▄), six rows high, an
// accent in the first; capitals and small letters alike drawn as capitals,
// the digits, the accented letters of Italian and its neighbours' names
// (the cedilla and the sharp s among them), apostrophes, hyphens, dots and
// blanks. A character with no large form
// (Greek, Cyrillic) is shown as it is, on the letters' middle row.

inline constexpr std::size_t RIGHE_DELLE_LETTERE = 6;

// The rows of a character in block letters, a blank column after it; for
// one with no large form, the character itself on the middle row.
std::vector<std::wstring> inLettere(wchar_t c);

// The characters that have a large form, for the tests of the table.
std::vector<wchar_t> conUnaFormaGrande();

// `testo` in block letters, its lines centred in `colonne`, broken between
// words where a line would not fit, inside a word only where it alone does
// not: six rows a line. Nothing where not even one character fits.
std::optional<std::vector<std::wstring>> inGrande(std::wstring_view testo, std::size_t colonne);

#endif

#ifndef AVVIATORE_SCHERMO_LETTERE_H
#define AVVIATORE_SCHERMO_LETTERE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text in block letters, for the whole class to read from the back of the
// room: each letter a drawing of block characters (█ ▀ ▄), six rows high,
// the marks above it in the first; capitals and small letters alike drawn
// as capitals, the digits, every letter of Latin-1 and Latin Extended-A
// and any other Latin letter as its base letter with its marks (acute,
// grave, circumflex, caron, breve, ring, diaeresis, double acute, tilde,
// macron, dot, hook and horn above or beside it, cedilla, comma, ogonek and
// dot below it, two of them as Vietnamese writes), apostrophes, hyphens,
// dots and blanks. A character with no large form (Greek, Cyrillic) is
// shown as it is, on the letters' middle row: never a hole.

inline constexpr std::size_t RIGHE_DELLE_LETTERE = 6;

// The rows of a character in block letters, with the marks written after
// it, a blank column after it; for one with no large form, the character
// itself on the middle row.
std::vector<std::wstring> inLettere(std::wstring_view grafema);

// The characters that have a large form, for the tests of the table.
std::vector<wchar_t> conUnaFormaGrande();

// `testo` in block letters, after `prima` (a pupil's register number, or
// nothing): broken between words where a line would not fit in `colonne`,
// inside a word only where it alone does not, each line after the first as
// far in as the first's after `prima`, from the first column; six rows a
// line, and a blank one above a line whose marks would touch the line above.
// Nothing where not even one character fits.
std::optional<std::vector<std::wstring>> inGrande(std::wstring_view prima, std::wstring_view testo,
                                                  std::size_t colonne);

#endif

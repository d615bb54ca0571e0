#ifndef AVVIATORE_SCHERMO_VISIBILE_H
#define AVVIATORE_SCHERMO_VISIBILE_H

#include <string>
#include <string_view>

// The one way to the screen: what the launcher writes, whatever it quotes of
// a file, a name or the system, is text the console shows as it is, "\n"
// the only character that does anything. An invisible character
// (unicode.h: a control, a mark of the text's direction, one of no width,
// a byte order mark), a surrogate alone (a byte of a Linux name that is no
// UTF-8) and a noncharacter become U+FFFD, which shows, in their place; a
// tab becomes a blank.
std::wstring visibile(std::wstring_view testo);

// The mark that stands for what cannot be shown.
constexpr wchar_t SEGNO_INVISIBILE = 0xFFFD;

#endif

#ifndef AVVIATORE_BASE_UNICODE_H
#define AVVIATORE_BASE_UNICODE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text as files and systems encode it, decoded into wide text, and back.

// The byte order mark that begins text saved as UTF-8 by Windows' programs.
constexpr std::string_view MARCA_UTF8 = "\xEF\xBB\xBF";

// The text of a list file saved as Unicode: UTF-8, with or without its byte
// order mark, or UTF-16, little or big endian, with its mark or, as some
// programs save it, without it; the mark is no part of the text. Nothing
// for bytes that are neither, as a file saved in the ANSI code page is.
std::optional<std::wstring> testoUnicode(std::string_view byte);
// Bytes that testoUnicode takes for UTF-16, by their mark or their NUL bytes.
bool testoUtf16(std::string_view byte);

// The character whose UTF-8 sequence begins at `k` of `byte`, and how many
// bytes it takes; nothing where none begins there: a byte that is no lead,
// a continuation that is none, an overlong form, a surrogate, a code point
// past U+10FFFF or a sequence cut short. Every reader of UTF-8 decodes it
// with this.
struct CarattereUtf8 {
    char32_t carattere = 0;
    std::size_t lunghezza = 0;
};
std::optional<CarattereUtf8> carattereUtf8(std::string_view byte, std::size_t k);

// Text that ought to be UTF-8 but need not be, as a name of a Linux file:
// a byte that begins no valid sequence becomes U+DC80 to U+DCFF, which
// inUtf8Esatto turns back into that byte, so that the name reaches the
// system as it came.
std::wstring daUtf8Esatto(std::string_view byte);
std::string inUtf8Esatto(std::wstring_view testo);
// Appends the UTF-8 of the character `c`.
void aggiungiInUtf8(std::string& byte, char32_t c);

// The character at `testo[k]`, a pair of surrogates one character where
// wchar_t is UTF-16; `k` moved to its last unit.
char32_t codiceIn(std::wstring_view testo, std::size_t& k);

// The code points of wide text, UTF-16's pairs joined where wchar_t holds
// UTF-16; and back.
std::u32string codiciDi(std::wstring_view testo);
std::wstring testoDi(std::u32string_view codici);

// A letter of any script, and a mark that joins one (an accent, a vowel
// sign), as the Unicode Character Database's categories say.
bool letteraUnicode(char32_t c);
bool segnoUnicode(char32_t c);

// A control character: C0, DEL and C1, which drive a terminal rather than
// show on it.
bool controllo(char32_t c);

// A character that shows nothing of its own: a control, a mark that turns or
// isolates the direction of the text that follows, a character of no width
// (joiners, the word joiner, the soft hyphen), a byte order mark, a tag, a
// line or paragraph separator. Copied into a name from a web page or a
// word processor, it hides there.
bool invisibile(char32_t c);

// Text saved in Windows-1252, as Notepad's "ANSI" and Excel's CSV are on an
// Italian Windows. The five bytes it leaves undefined stand for the control
// characters of the same number, as Windows decodes them.
std::wstring daWindows1252(std::string_view byte);

// Text saved in Mac Roman, as Excel for Mac saves a "CSV Macintosh".
std::wstring daMacRoman(std::string_view byte);

#endif

#ifndef AVVIATORE_CODIFICA_H
#define AVVIATORE_CODIFICA_H

#include <optional>
#include <string>
#include <string_view>

// What a file dropped or chosen as a class list turns out to be, by its
// first bytes: the files teachers keep beside their lists, which are no
// text, and text.
enum class Formato {
    testo,
    zip, // .xlsx, .docx, .ods and every other Office Open or OpenDocument file
    ole, // .xls and .doc, as Office saved them before 2007
    pdf,
    binario, // NUL bytes, which no text holds but one saved as UTF-16
};
Formato formatoDi(std::string_view byte);

// The text of a list file saved as Unicode: UTF-8, with or without its byte
// order mark, or UTF-16, little or big endian, with its mark; the mark is no
// part of the text. Nothing for bytes that are neither, as a file saved in
// the ANSI code page is, which only Windows can decode.
std::optional<std::wstring> testoUnicode(std::string_view byte);

// Text that ought to be UTF-8 but need not be, as a name of a Linux file:
// a byte that begins no valid sequence becomes U+DC80 to U+DCFF, which
// inUtf8Esatto turns back into that byte, so that the name reaches the
// system as it came.
std::wstring daUtf8Esatto(std::string_view byte);
std::string inUtf8Esatto(std::wstring_view testo);

// Text saved in Windows-1252, as Notepad's "ANSI" and Excel's CSV are on an
// Italian Windows. The five bytes it leaves undefined stand for the control
// characters of the same number, as Windows decodes them.
std::wstring daWindows1252(std::string_view byte);

#endif

#ifndef AVVIATORE_CODIFICA_H
#define AVVIATORE_CODIFICA_H

#include <optional>
#include <string>
#include <string_view>

// What a file dropped or chosen as a class list turns out to be: text, or
// one of the files teachers keep beside their lists, each saved as a list in
// its own way.
enum class Formato {
    testo,
    excel,   // .xlsx, .xls, and the XML that Excel 2003 saved
    calc,    // LibreOffice's .ods
    word,    // a document: .docx, .doc, .odt, WordPad's .rtf
    ufficio, // an Office or LibreOffice file of a kind not told apart
    pdf,
    pagina,  // a web page, as a browser or an online register saves it
    binario, // anything else that is no text: NUL bytes where text has none
};

// The kind of file, by its first bytes, or by its name where those do not
// tell (`nome`, with its extension).
Formato formatoDi(std::string_view byte, std::wstring_view nome);

// The kind of file that a name's extension stands for; text for .txt, .csv
// and .tsv, nothing for an extension no list comes from.
std::optional<Formato> formatoDelNome(std::wstring_view nome);

// The text of a list file saved as Unicode: UTF-8, with or without its byte
// order mark, or UTF-16, little or big endian, with its mark or, as some
// programs save it, without it; the mark is no part of the text. Nothing
// for bytes that are neither, as a file saved in the ANSI code page is.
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

#ifndef AVVIATORE_CODIFICA_H
#define AVVIATORE_CODIFICA_H

#include <optional>
#include <string>
#include <string_view>

// What a file dropped or chosen as a class list turns out to be: text, a
// workbook or a web page, which hold a class, or one of the files teachers
// keep beside their lists, each saved as a list in its own way.
enum class Formato {
    testo,
    excel,        // .xlsx, as Excel and LibreOffice save it
    calc,         // LibreOffice's .ods
    calcPiatto,   // an OpenDocument spreadsheet saved as one XML file, .fods
    pagina,       // a web page, as a browser or an online register saves it
    excelVecchio, // Excel 97-2003's .xls, its .xlsb and the XML of Excel 2003
    protetto,     // an Office document protected by a password
    word,         // a document: .docx, .doc, .odt, WordPad's .rtf
    ufficio,      // an Office or LibreOffice file of a kind not told apart
    pdf,
    binario, // anything else that is no text: NUL bytes where text has none
    finto,   // named as a workbook, but no workbook and no text
};

// The kind of file, by its first bytes, or by its name where those do not
// tell (`nome`, with its extension).
Formato formatoDi(std::string_view byte, std::wstring_view nome);

// The kind of file that a name's extension stands for; text for .txt, .csv
// and .tsv, nothing for an extension no list comes from.
std::optional<Formato> formatoDelNome(std::wstring_view nome);

// A name of the files the launcher reads a class from: text, workbooks and
// the web pages that online registers export (.xls among them).
bool nomeDiClasse(std::wstring_view nome);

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
// Appends the UTF-8 of the character `c`.
void aggiungiInUtf8(std::string& byte, char32_t c);

// Text saved in Windows-1252, as Notepad's "ANSI" and Excel's CSV are on an
// Italian Windows. The five bytes it leaves undefined stand for the control
// characters of the same number, as Windows decodes them.
std::wstring daWindows1252(std::string_view byte);

#endif

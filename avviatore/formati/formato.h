#ifndef AVVIATORE_FORMATI_FORMATO_H
#define AVVIATORE_FORMATI_FORMATO_H

#include <initializer_list>
#include <optional>
#include <string_view>

// What a file dropped or chosen as a class list turns out to be: text, a
// workbook or a web page, which hold a class, or one of the files teachers
// keep beside their lists, each saved as a list in its own way.
enum class Formato {
    testo,
    xlsx,     // an Office Open XML workbook, as Excel and LibreOffice save .xlsx
    xlsb,     // Excel's binary workbook, .xlsb
    xls,      // Excel 97-2003's .xls
    xml2003,  // Excel 2003's XML spreadsheet
    ods,      // LibreOffice Calc's .ods
    fods,     // an OpenDocument spreadsheet saved as one XML file
    pagina,   // a web page, as a browser or an online register saves it
    docx,     // Word's .docx
    doc,      // Word 97-2003's .doc
    odt,      // LibreOffice Writer's .odt
    rtf,      // a document as WordPad and word processors save .rtf
    pdf,      // a PDF
    protetto, // an Office document protected by a password
    ufficio,  // an Office or LibreOffice file of a kind not told apart
    binario,  // anything else that is no text: NUL bytes where text has none
    finto,    // named as a workbook, but no workbook and no text
};

// The kind of file, by its structure: an archive by the parts its
// directory names, other files by their first bytes; by its name where
// those do not tell (`nome`, with its extension).
Formato formatoDi(std::string_view byte, std::wstring_view nome);

// The kind of file that a name's extension stands for; text for .txt, .csv
// and .tsv, nothing for an extension no list comes from.
std::optional<Formato> formatoDelNome(std::wstring_view nome);

// A kind of document, a page or a PDF, whose tables and paragraphs are its
// parts, as a workbook's sheets are.
bool documento(Formato formato);

// The endings of the files the launcher reads a class from, as the texts
// name them, the ones teachers know: text, workbooks, documents, PDF and
// the web pages that online registers export; their variants (.tsv,
// .xlsm, .fods, .htm...) are read too.
extern const std::initializer_list<std::wstring_view> ESTENSIONI_DI_CLASSE;

// A name of a file of a kind the launcher reads a class from.
bool nomeDiClasse(std::wstring_view nome);

#endif

#ifndef AVVIATORE_CLASSE_LETTURA_H
#define AVVIATORE_CLASSE_LETTURA_H

#include "candidate.h"
#include "elenco.h"
#include "formato.h"
#include "tabelle.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The reading of a class, from a file or typed at the keyboard, under one
// set of limits (limiti.h): what no class list comes near is something else.

// Text saved in the system's legacy encoding, as Notepad's "ANSI" is on
// Windows, decoded.
using DecodificaAnsi = std::function<std::wstring(std::string_view)>;

// Why a file's bytes hold no class to draw from.
struct ProblemaDiLettura {
    enum class Tipo {
        nonEUnElenco,  // a file of a kind that is no list: `formato`
        illeggibile,   // a workbook or a page whose sheets cannot be read: `libro`
        troppiAlunni,  // more pupils than any class: `quanti`
        rigaLunga,     // a name longer than any pupil's: at `riga`, `quanti` characters
        nonEUnaClasse, // names of something else: `natura`, as the launcher's record
    };
    Tipo tipo = Tipo::nonEUnElenco;
    Formato formato = Formato::binario;
    ProblemaDelLibro libro = ProblemaDelLibro::nessuno;
    std::size_t riga = 0;
    std::size_t quanti = 0;
    Natura natura = Natura::classe;
};

// A class file read: its classes, more than one where it holds more, for
// the teacher to choose, or the one part of it, with no pupils, where it
// holds none; or why it is no class list.
using Lettura = Risultato<std::vector<Candidata>, ProblemaDiLettura>;

// The classes in the bytes of the file `nome`: a text, a workbook, a web
// page (candidate.h). A text in no Unicode encoding is decoded by `ansi`;
// a text that holds control characters, which no text typed by a person
// does, is no text. Parts past those read, and parts that hold no class,
// never make the file refused: what is too large to be any class does.
Lettura letturaDelFile(const std::wstring& nome, std::string_view byte, const DecodificaAnsi& ansi);

// The text of a file's bytes: Unicode, or else the legacy encoding; the NUL
// bytes that pad its end, and what follows a DOS end of text, left out.
// Nothing for bytes that are no text.
std::optional<std::wstring> testoDelFile(std::string_view byte, const DecodificaAnsi& ansi);

// A line typed that ends the list: STOP, in any case.
bool fineDellElencoScritto(std::wstring_view riga);

// A pupil's name, read or typed, longer than any class's.
bool nomeTroppoLungo(const std::wstring& nome);

#endif

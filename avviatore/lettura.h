#ifndef AVVIATORE_LETTURA_H
#define AVVIATORE_LETTURA_H

#include "elenco.h"
#include "piattaforma.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The reading of a class, from a file or typed at the keyboard, under one
// set of limits: what no class list comes near is something else.

// A larger file is no class list.
constexpr std::size_t DIMENSIONE_MASSIMA = std::size_t{8} << 20;
// No class has more pupils than this, nor a pupil a longer name.
constexpr std::size_t ALUNNI_MASSIMI = 100;
constexpr std::size_t CARATTERI_MASSIMI = 100;

// A class list read: its pupils, the sheet of a workbook they are on, or
// why it is none, in the teacher's words.
struct Lettura {
    Elenco elenco;
    std::wstring foglio;
    std::optional<std::wstring> problema;
};

// The class in the file `nome`, as the system read it: a text, the first
// sheet of a workbook that holds a class, or the first table of a web page
// that does. A text in no Unicode encoding is decoded by `piattaforma` as
// the system's legacy encoding; a text that holds control characters,
// which no text typed by a person does, is no text.
Lettura letturaDelFile(Piattaforma& piattaforma, Sistema sistema, const std::wstring& nome,
                       const Contenuto& contenuto);

// The text of a file's bytes: Unicode, or else the system's legacy
// encoding; the NUL bytes that pad its end, and what follows a DOS end of
// text, left out. Nothing for bytes that are no text.
std::optional<std::wstring> testoDelFile(Piattaforma& piattaforma, std::string_view byte);

// A line typed that ends the list: STOP, in any case.
bool fineDellElencoScritto(std::wstring_view riga);

// A pupil's name, read or typed, longer than any class's.
bool nomeTroppoLungo(const std::wstring& nome);

#endif

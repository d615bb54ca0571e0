#ifndef AVVIATORE_CLASSE_PARTE_H
#define AVVIATORE_CLASSE_PARTE_H

#include <cstddef>
#include <string>

// Where in its file a class is.
struct Parte {
    enum class Tipo {
        tutto,   // the whole file: a text, or a page, of one class
        foglio,  // a sheet of a workbook
        tabella, // a table of a page of more than one class
        blocco,  // a text's lines between blank ones, in a text of more than one class
    };
    Tipo tipo = Tipo::tutto;
    // The sheet's name; the title above a table or a block, where it has one.
    std::wstring nome;
    // Its place among the file's sheets, tables or blocks, from 1.
    std::size_t ordine = 0;
};

// What keeps the round and the record of a class apart from another's of
// the same file: its sheet's name, its table's or its block's place.
std::wstring chiaveDellaParte(const Parte& parte);

#endif

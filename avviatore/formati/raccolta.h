#ifndef AVVIATORE_FORMATI_RACCOLTA_H
#define AVVIATORE_FORMATI_RACCOLTA_H

#include "tabelle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the readers of workbooks and web pages share: the rows of a sheet
// collected within the bounds of a class list's, and the numbers and names
// they read.

// The rows of a sheet as they are read, a cell at a time: no cell past the
// columns of a class list's sheet is kept, and no row past its rows.
class Raccolta {
  public:
    // The cell of column `colonna`, from 0, of the row being read.
    void cella(std::size_t colonna, std::wstring testo);
    // Ends the row, numbered `numero` by the sheet, `volte` times over.
    void finisciRiga(std::size_t numero, std::size_t volte = 1);
    // The sheet named `nome`, as far as it was kept.
    Foglio foglio(std::wstring nome);

  private:
    std::vector<std::wstring> campi_;
    std::vector<Riga> righe_;
    bool troncata_ = false;
};

// A document's paragraph outside its tables added to its records, split at
// its tabs, as far as a class list's bounds keep them.
void aggiungiParagrafo(Libro& libro, std::wstring testo);

// A sheet's name as the screen names it: a control character, which XML
// allows but no one types, becomes a blank.
std::wstring nomeDelFoglio(const std::string& testo);

// A whole number of the text (of an XML part or of a web page), of at
// most nine digits; nothing for any other.
template <typename Testo> std::optional<std::size_t> intero(const Testo& testo) {
    if (testo.empty() || testo.size() > 9) {
        return std::nullopt;
    }
    std::size_t valore = 0;
    for (const auto c : testo) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        valore = valore * 10 + static_cast<std::size_t>(c - '0');
    }
    return valore;
}

#endif

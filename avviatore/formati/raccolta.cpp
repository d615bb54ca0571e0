/*
 * Gathers the rows of a sheet or the paragraphs of a document, within fixed limits. For a sheet,
 * cells fill a pending row, ending the row stores it and empties it for the next, and the sheet is
 * taken at the end. Paragraphs go straight into the book.
 */
#include "raccolta.h"

#include "limiti.h"
#include "unicode.h"

#include <algorithm>

void Raccolta::cella(std::size_t colonna, std::wstring testo) {
    if (colonna >= limiti::COLONNE_DI_UN_FOGLIO || testo.empty()) {
        return;
    }
    if (campi_.size() <= colonna) {
        // Skipped columns become empty fields, so a field's index is its column.
        campi_.resize(colonna + 1);
    }
    campi_[colonna] = std::move(testo);
}

void Raccolta::finisciRiga(std::size_t numero, std::size_t volte) {
    // A row of blanks alone is not stored and takes no room, however often it repeats.
    const bool piena = std::any_of(campi_.begin(), campi_.end(), [](const std::wstring& campo) {
        return campo.find_first_not_of(L" \t\r\n\u00A0") != std::wstring::npos;
    });
    if (piena) {
        // As the teacher sees the row: its cells side by side.
        std::wstring testo;
        for (const std::wstring& campo : campi_) {
            if (!campo.empty()) {
                testo += (testo.empty() ? L"" : L" ") + campo;
            }
        }
        const std::size_t posto = limiti::RIGHE_DI_UN_FOGLIO - righe_.size();
        // With 3 places left, a row repeated 5 times is stored 3 times and marks the sheet as cut.
        troncata_ = troncata_ || volte > posto;
        for (std::size_t k = 0; k < std::min(volte, posto); ++k) {
            righe_.push_back({campi_, numero + k, testo});
        }
    }
    campi_.clear();
}

Foglio Raccolta::foglio(std::wstring nome) {
    // Moves the rows out, so it comes last.
    return {std::move(nome), std::move(righe_),
            troncata_ ? ProblemaDelLibro::troppeRighe : ProblemaDelLibro::nessuno};
}

void aggiungiParagrafo(Libro& libro, std::wstring testo) {
    if (libro.righe.size() >= limiti::PARAGRAFI_DI_UN_DOCUMENTO) {
        return;
    }
    Riga riga;
    riga.numero = libro.righe.size() + 1;
    for (std::size_t inizio = 0;;) {
        const std::size_t tab = testo.find(L'\t', inizio);
        // On the last field the length is larger than what remains, and substr stops at the end.
        riga.campi.push_back(testo.substr(inizio, tab - inizio));
        if (tab == std::wstring::npos) {
            break;
        }
        inizio = tab + 1;
    }
    riga.testo = std::move(testo);
    libro.righe.push_back(std::move(riga));
}

std::wstring nomeDelFoglio(const std::string& testo) {
    std::wstring nome = daUtf8Esatto(testo);
    std::replace_if(
        nome.begin(), nome.end(),
        [](wchar_t c) { return c < L' ' || (c >= L'\x7F' && c <= L'\x9F'); }, L' ');
    return nome;
}

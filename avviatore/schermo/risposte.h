#ifndef AVVIATORE_SCHERMO_RISPOSTE_H
#define AVVIATORE_SCHERMO_RISPOSTE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The register numbers a teacher types at a question about the class: "3 7
// 12-14", numbers and ranges, between blanks, commas or semicolons.
struct Risposta {
    // The numbers named, each once, in the order of `validi`.
    std::vector<std::size_t> numeri;
    // The first word that is neither a number nor a range of them.
    std::optional<std::wstring> nonNumero;
    // The first number named that is not one of `validi`.
    std::optional<std::size_t> fuori;
};

// The answer `riga`, about a class whose register numbers are `validi`.
Risposta numeriScritti(std::wstring_view riga, const std::vector<std::size_t>& validi);

// Numbers as the screen names them, runs made ranges: "1-5, 12, 14-18".
std::wstring intervalli(std::vector<std::size_t> numeri);

// The number typed at the menu, from 0 to `quante`; nothing when the line
// holds anything else.
std::optional<std::size_t> scelta(const std::wstring& riga, std::size_t quante);

#endif

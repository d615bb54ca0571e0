#ifndef AVVIATORE_BASE_UNICODE_DATI_H
#define AVVIATORE_BASE_UNICODE_DATI_H

#include <cstddef>
#include <cstdint>

// The tables of the Unicode Character Database the launcher reads names
// with, written by scripts/dati-unicode (unicode_dati.cpp), each sorted by
// its first field.

// A character's canonical decomposition, into one character or two, and
// whether composition leaves it out (a singleton, a script's exclusion).
struct Decomposizione {
    std::uint32_t carattere;
    std::uint32_t primo;
    std::uint32_t secondo; // 0 for a decomposition of one character
    bool escluso;
};
extern const Decomposizione DECOMPOSIZIONI[];
extern const std::size_t DECOMPOSIZIONI_QUANTE;

// The canonical combining class of a mark, where it is not 0.
struct ClasseCombinante {
    std::uint32_t carattere;
    std::uint8_t classe;
};
extern const ClasseCombinante CLASSI_COMBINANTI[];
extern const std::size_t CLASSI_COMBINANTI_QUANTE;

// The characters from `primo` to `ultimo` that are letters of any script
// (a general category L), or, where `segno`, marks (M) that join them.
struct IntervalloDiLettere {
    std::uint32_t primo;
    std::uint32_t ultimo;
    bool segno;
};
extern const IntervalloDiLettere INTERVALLI_DI_LETTERE[];
extern const std::size_t INTERVALLI_DI_LETTERE_QUANTI;

#endif

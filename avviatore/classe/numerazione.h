#ifndef AVVIATORE_CLASSE_NUMERAZIONE_H
#define AVVIATORE_CLASSE_NUMERAZIONE_H

#include "alunno.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The register numbers of a class list's pupils, as its records give them,
// never claimed falsely.

// Where the register numbers come from.
enum class Numerazione {
    posto,      // the pupils' places in the list: the list has none
    colonna,    // the heading's number column
    inizioRiga, // the number each line begins with ("1", "1.", "1)")
};

// A pupil whose line gives no register number of its own, or one another
// pupil has already: given the next number past the list's highest.
struct Rinumerato {
    std::wstring nome;
    std::size_t riga = 0;
    std::size_t numero = 0;
    // The number the line gave, which `di` holds already; nothing where the
    // line gave none.
    std::optional<std::size_t> ripetuto;
    std::wstring di;
};

// A pupil as a record gives it, before the register numbers are settled.
struct Candidato {
    Alunno alunno;
    // The register number the record gives, if it gives one.
    std::optional<std::size_t> numero;
    // The record gives a number's word where a number goes.
    bool numerato = false;
};

// Gives each pupil its register number: the one its record gives, where
// that is no other pupil's; else the next past the highest, said in
// the result. Nothing, where half the pupils or more would need one: the
// numbers are no register's.
std::optional<std::vector<Rinumerato>> numera(std::vector<Candidato>& candidati);

#endif

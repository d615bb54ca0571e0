#ifndef AVVIATORE_CLASSE_ALUNNO_H
#define AVVIATORE_CLASSE_ALUNNO_H

#include <cstddef>
#include <string>
#include <vector>

// A pupil of a class, as the screen shows them: their name, and nothing
// else of what the list holds, with their register number.
struct Alunno {
    std::wstring nome;
    // The register number shown beside the pupil: the list's own, from its
    // number column or the number its line begins with, or else the pupil's
    // place in the list.
    std::size_t numero = 0;
    // The line of the file the pupil is on, counted from 1.
    std::size_t riga = 0;
};

// The pupils' register numbers, in their order.
std::vector<std::size_t> numeriDi(const std::vector<Alunno>& alunni);

// Whether `alunno` is one of `alunni`, by register number.
bool alunnoTra(const std::vector<Alunno>& alunni, const Alunno& alunno);

// Those of `alunni` whose register numbers are, or are not, among `numeri`,
// in their order.
std::vector<Alunno> conINumeri(const std::vector<Alunno>& alunni,
                               const std::vector<std::size_t>& numeri);
std::vector<Alunno> senzaINumeri(const std::vector<Alunno>& alunni,
                                 const std::vector<std::size_t>& numeri);

// Those of `alunni` that are not among `altri`, in their order.
std::vector<Alunno> senza(const std::vector<Alunno>& alunni, const std::vector<Alunno>& altri);

#endif

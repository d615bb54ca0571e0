/*
 * Picks pupils out of a list by register number alone: a pupil's name and line play no part in any
 * comparison. Each function reads its arguments and returns a new vector of copies, so the lists
 * passed in stay unchanged. Every lookup is a linear search, and repeated numbers are kept, not
 * merged.
 */
#include "alunno.h"

#include <algorithm>
#include <iterator>

namespace {

bool numeroTra(const std::vector<std::size_t>& numeri, const Alunno& alunno) {
    return std::find(numeri.begin(), numeri.end(), alunno.numero) != numeri.end();
}

} // namespace

std::vector<std::size_t> numeriDi(const std::vector<Alunno>& alunni) {
    std::vector<std::size_t> numeri;
    std::transform(alunni.begin(), alunni.end(), std::back_inserter(numeri),
                   [](const Alunno& alunno) { return alunno.numero; });
    return numeri;
}

bool alunnoTra(const std::vector<Alunno>& alunni, const Alunno& alunno) {
    return std::any_of(alunni.begin(), alunni.end(),
                       [&](const Alunno& altro) { return altro.numero == alunno.numero; });
}

// A number that no pupil has adds nothing, and two pupils sharing a listed number are both taken.
std::vector<Alunno> conINumeri(const std::vector<Alunno>& alunni,
                               const std::vector<std::size_t>& numeri) {
    std::vector<Alunno> scelti;
    std::copy_if(alunni.begin(), alunni.end(), std::back_inserter(scelti),
                 [&](const Alunno& alunno) { return numeroTra(numeri, alunno); });
    return scelti;
}

// The exact complement of conINumeri: with numbers {2, 5}, pupils 1, 2, 3 leave 1 and 3, and with
// no numbers everyone stays.
std::vector<Alunno> senzaINumeri(const std::vector<Alunno>& alunni,
                                 const std::vector<std::size_t>& numeri) {
    std::vector<Alunno> restano;
    std::copy_if(alunni.begin(), alunni.end(), std::back_inserter(restano),
                 [&](const Alunno& alunno) { return !numeroTra(numeri, alunno); });
    return restano;
}

// Two lists numbered differently must not be mixed here, since a different pupil with the same
// number is removed too.
std::vector<Alunno> senza(const std::vector<Alunno>& alunni, const std::vector<Alunno>& altri) {
    std::vector<Alunno> restano;
    std::copy_if(alunni.begin(), alunni.end(), std::back_inserter(restano),
                 [&](const Alunno& alunno) { return !alunnoTra(altri, alunno); });
    return restano;
}

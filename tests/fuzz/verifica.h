#ifndef SORTEGGIO_TESTS_FUZZ_VERIFICA_H
#define SORTEGGIO_TESTS_FUZZ_VERIFICA_H

#include <cstddef>
#include <cstdlib>
#include <set>

// What a fuzzer checks of every input: where it does not hold, the run
// stops there, with the input that broke it.
inline void verifica(bool condizione) {
    if (!condizione) {
        std::abort();
    }
}

// Pupils as a class shows them: each named, with no character of a name
// that `estraneo` refuses, and with a register number of his own.
template <class Alunni, class Estraneo>
void verificaAlunni(const Alunni& alunni, Estraneo estraneo) {
    std::set<std::size_t> numeri;
    for (const auto& alunno : alunni) {
        verifica(!alunno.nome.empty());
        for (const wchar_t c : alunno.nome) {
            verifica(!estraneo(c));
        }
        verifica(alunno.numero > 0 && numeri.insert(alunno.numero).second);
    }
}

#endif

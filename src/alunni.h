#ifndef SORTEGGIO_ALUNNI_H
#define SORTEGGIO_ALUNNI_H

#include <cstdint>
#include <string>

// One pupil of the register. Lists are plain arrays owned by the caller and
// lent to the operations below as a pointer to the first slot and a count.
struct tipo_alunno {
    std::string cognome;
    // Left unset on creation: only leggiElencoAlunni numbers a slot, and
    // readers look only at the slots below the count it returned.
    std::int32_t num_registro;
};

// Prompts for and reads one surname per prompt into v[0], v[1], ... until the
// word "STOP", until max_ele surnames are accepted, or until input yields no
// more words. Returns how many surnames were accepted (0 to max_ele). A UTF-8
// byte order mark at the start of the input, as the first read finds it, is
// no part of the first surname. Input that begins with a UTF-16 byte order
// mark holds no words to read: the reading returns 0 after the first prompt,
// with std::cin failed but not at its end. When the reading stopped because
// standard input failed rather than ended, std::cin is bad or C's stdin has
// its error indicator set.
std::int32_t leggiElencoAlunni(tipo_alunno* v, std::int32_t max_ele);

// Makes `quanti` independent draws among v[0] .. v[max_ele - 1], printing each
// drawn surname on a line of its own. With no pupils it draws nothing.
void sorteggio(const tipo_alunno* v, std::int32_t max_ele, std::int32_t quanti);

// Prints "Cognome: <surname> - n. <register number>" for v[0] .. v[max_ele - 1].
void stampaElencoAlunni(const tipo_alunno* v, std::int32_t max_ele);

#endif

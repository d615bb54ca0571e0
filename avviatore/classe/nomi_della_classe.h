/*
 * Lets tests compare refusals and print them in words. Comparison and printer of ProblemaDiLettura
 * both go through its six fields, the printer handing each enum to its own overload, and the
 * string for a whole Lettura is built on that printer. The overloads stand in the global namespace
 * with the kinds they print, where argument-dependent lookup finds them.
 */
#ifndef AVVIATORE_CLASSE_NOMI_DELLA_CLASSE_H
#define AVVIATORE_CLASSE_NOMI_DELLA_CLASSE_H

// The names a failing test prints of this layer's kinds, as GoogleTest
// finds them beside each kind, rather than its bytes.
#include "elenco.h"
#include "lettura.h"
#include "nomi_dei_formati.h"
#include "parte.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

inline void PrintTo(Esclusa::Tipo tipo, std::ostream* os) {
    switch (tipo) {
        SORTEGGIO_NOME(Esclusa::Tipo, titolo);
        SORTEGGIO_NOME(Esclusa::Tipo, intestazione);
        SORTEGGIO_NOME(Esclusa::Tipo, servizio);
        SORTEGGIO_NOME(Esclusa::Tipo, ritirato);
        SORTEGGIO_NOME(Esclusa::Tipo, nonAlunno);
        SORTEGGIO_NOME(Esclusa::Tipo, aCapo);
    }
}

inline void PrintTo(Numerazione numerazione, std::ostream* os) {
    switch (numerazione) {
        SORTEGGIO_NOME(Numerazione, posto);
        SORTEGGIO_NOME(Numerazione, colonna);
        SORTEGGIO_NOME(Numerazione, inizioRiga);
    }
}

inline void PrintTo(Parte::Tipo tipo, std::ostream* os) {
    switch (tipo) {
        SORTEGGIO_NOME(Parte::Tipo, tutto);
        SORTEGGIO_NOME(Parte::Tipo, foglio);
        SORTEGGIO_NOME(Parte::Tipo, tabella);
        SORTEGGIO_NOME(Parte::Tipo, blocco);
    }
}

inline void PrintTo(ProblemaDiLettura::Tipo tipo, std::ostream* os) {
    switch (tipo) {
        SORTEGGIO_NOME(ProblemaDiLettura::Tipo, nonEUnElenco);
        SORTEGGIO_NOME(ProblemaDiLettura::Tipo, illeggibile);
        SORTEGGIO_NOME(ProblemaDiLettura::Tipo, troppiAlunni);
        SORTEGGIO_NOME(ProblemaDiLettura::Tipo, rigaLunga);
        SORTEGGIO_NOME(ProblemaDiLettura::Tipo, nonEUnaClasse);
    }
}

inline void PrintTo(Natura natura, std::ostream* os) {
    switch (natura) {
        SORTEGGIO_NOME(Natura, classe);
        SORTEGGIO_NOME(Natura, storico);
        SORTEGGIO_NOME(Natura, orario);
        SORTEGGIO_NOME(Natura, modulo);
        SORTEGGIO_NOME(Natura, prosa);
        SORTEGGIO_NOME(Natura, voti);
    }
}

inline void PrintTo(const ProblemaDiLettura& problema, std::ostream* os) {
    PrintTo(problema.tipo, os);
    *os << " of ";
    PrintTo(problema.formato, os);
    *os << ", ";
    PrintTo(problema.libro, os);
    *os << ", line " << problema.riga << ", " << problema.quanti << ", ";
    PrintTo(problema.natura, os);
}

// Every field counts, even those the kind leaves unused: one added to the struct must be added
// here, or refusals that differ only in it would pass as equal.
inline bool operator==(const ProblemaDiLettura& a, const ProblemaDiLettura& b) {
    return a.tipo == b.tipo && a.formato == b.formato && a.libro == b.libro && a.riga == b.riga &&
           a.quanti == b.quanti && a.natura == b.natura;
}

// Why a file was refused, or that it was not: a Lettura printed as its
// reason, where it has one.
inline std::string rifiutoDi(const Lettura& lettura) {
    // The reason is asked only of a reading that failed; a test that expects "read" then shows it
    // when it fails.
    return lettura ? "read" : ::testing::PrintToString(lettura.perche());
}

#endif

/*
 * Two PrintTo overloads stream an enumerator's qualified name, with the cases of both written by
 * one macro that prints and returns. problemaDi folds a result into a single enumerator, so a test
 * can compare success and failure alike and see either by name.
 */
#ifndef AVVIATORE_FORMATI_NOMI_DEI_FORMATI_H
#define AVVIATORE_FORMATI_NOMI_DEI_FORMATI_H

// The names a failing test prints of this layer's kinds, as GoogleTest
// finds them beside each kind, rather than its bytes.
#include "formato.h"
#include "tabelle.h"

#include <ostream>

// Both tokens are turned into strings, so the printed name follows the enumerator's spelling:
// (Formato, xls) writes Formato::xls. It expands to a case that returns, and it needs a stream
// pointer called os in scope.
#define SORTEGGIO_NOME(TIPO, VALORE)                                                               \
    case TIPO::VALORE:                                                                             \
        *os << #TIPO "::" #VALORE;                                                                 \
        return

// With no default, a value outside the cases prints nothing, and a compiler that warns about
// unhandled enumerators can point at a kind added without its name here.
inline void PrintTo(Formato formato, std::ostream* os) {
    switch (formato) {
        SORTEGGIO_NOME(Formato, testo);
        SORTEGGIO_NOME(Formato, xlsx);
        SORTEGGIO_NOME(Formato, xlsb);
        SORTEGGIO_NOME(Formato, xls);
        SORTEGGIO_NOME(Formato, xml2003);
        SORTEGGIO_NOME(Formato, ods);
        SORTEGGIO_NOME(Formato, fods);
        SORTEGGIO_NOME(Formato, pagina);
        SORTEGGIO_NOME(Formato, docx);
        SORTEGGIO_NOME(Formato, doc);
        SORTEGGIO_NOME(Formato, odt);
        SORTEGGIO_NOME(Formato, rtf);
        SORTEGGIO_NOME(Formato, pdf);
        SORTEGGIO_NOME(Formato, protetto);
        SORTEGGIO_NOME(Formato, ufficio);
        SORTEGGIO_NOME(Formato, binario);
        SORTEGGIO_NOME(Formato, finto);
    }
}

inline void PrintTo(ProblemaDelLibro problema, std::ostream* os) {
    switch (problema) {
        SORTEGGIO_NOME(ProblemaDelLibro, nessuno);
        SORTEGGIO_NOME(ProblemaDelLibro, danneggiato);
        SORTEGGIO_NOME(ProblemaDelLibro, assente);
        SORTEGGIO_NOME(ProblemaDelLibro, cifrato);
        SORTEGGIO_NOME(ProblemaDelLibro, troppoGrande);
        SORTEGGIO_NOME(ProblemaDelLibro, senzaFogli);
        SORTEGGIO_NOME(ProblemaDelLibro, senzaTesto);
        SORTEGGIO_NOME(ProblemaDelLibro, troppeRighe);
    }
}

// What reading came to: nessuno where it read.
template <class T> ProblemaDelLibro problemaDi(const Risultato<T, ProblemaDelLibro>& letto) {
    // The reason is asked for only where there is no value.
    return letto ? ProblemaDelLibro::nessuno : letto.perche();
}

#endif

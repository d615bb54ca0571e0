#ifndef AVVIATORE_FORMATI_PARTI_H
#define AVVIATORE_FORMATI_PARTI_H

#include "tabelle.h"
#include "zip.h"

#include <string>
#include <string_view>

// A part of a workbook's archive, read whole within a class list's bound,
// or why it could not be: `problema` is `nessuno` when it was read.
struct ParteDelLibro {
    std::string byte;
    ProblemaDelLibro problema = ProblemaDelLibro::nessuno;
};

// The part `nome`; where there is none, `seAssente` is the problem.
ParteDelLibro parteDelLibro(const ArchivioZip& archivio, std::string_view nome,
                            ProblemaDelLibro seAssente = ProblemaDelLibro::danneggiato);

#endif

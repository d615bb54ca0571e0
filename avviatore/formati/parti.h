#ifndef AVVIATORE_FORMATI_PARTI_H
#define AVVIATORE_FORMATI_PARTI_H

#include "tabelle.h"
#include "zip.h"

#include <string>
#include <string_view>

// The part `nome` of a workbook's archive, read whole within a class
// list's bound; where there is none, `seAssente` is why.
Risultato<std::string, ProblemaDelLibro>
parteDelLibro(const ArchivioZip& archivio, std::string_view nome,
              ProblemaDelLibro seAssente = ProblemaDelLibro::danneggiato);

#endif

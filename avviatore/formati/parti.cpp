#include "parti.h"

#include "limiti.h"

ParteDelLibro parteDelLibro(const ArchivioZip& archivio, std::string_view nome,
                            ProblemaDelLibro seAssente) {
    ArchivioZip::Parte parte = archivio.leggi(nome, limiti::FILE_MASSIMO);
    switch (parte.esito) {
    case ArchivioZip::Esito::letta:
        return {std::move(parte.byte), ProblemaDelLibro::nessuno};
    case ArchivioZip::Esito::assente:
        return {{}, seAssente};
    case ArchivioZip::Esito::troppoGrande:
        return {{}, ProblemaDelLibro::troppoGrande};
    case ArchivioZip::Esito::cifrata:
        return {{}, ProblemaDelLibro::cifrato};
    case ArchivioZip::Esito::danneggiata:
        break;
    }
    return {{}, ProblemaDelLibro::danneggiato};
}

#include "parti.h"

#include "limiti.h"

ParteDelLibro parteDelLibro(const ArchivioZip& archivio, std::string_view nome,
                            ProblemaDelLibro seAssente) {
    ArchivioZip::Parte parte = archivio.leggi(nome, limiti::FILE_MASSIMO);
    switch (parte.come) {
    case ArchivioZip::Come::letta:
        return {std::move(parte.byte), ProblemaDelLibro::nessuno};
    case ArchivioZip::Come::assente:
        return {{}, seAssente};
    case ArchivioZip::Come::troppoGrande:
        return {{}, ProblemaDelLibro::troppoGrande};
    case ArchivioZip::Come::cifrata:
        return {{}, ProblemaDelLibro::cifrato};
    case ArchivioZip::Come::danneggiata:
        break;
    }
    return {{}, ProblemaDelLibro::danneggiato};
}

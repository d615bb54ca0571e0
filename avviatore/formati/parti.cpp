/*
 * Reads one part of an archive, replacing the reason assente with the caller's own and passing
 * other failures through.
 */
#include "parti.h"

#include "limiti.h"

Risultato<std::string, ProblemaDelLibro>
parteDelLibro(const ArchivioZip& archivio, std::string_view nome, ProblemaDelLibro seAssente) {
    Risultato<std::string, ProblemaDelLibro> parte = archivio.leggi(nome, limiti::FILE_MASSIMO);
    if (!parte && parte.perche() == ProblemaDelLibro::assente) {
        return seAssente;
    }
    return parte;
}

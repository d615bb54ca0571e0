// Feeds arbitrary bytes to the ZIP reader as a workbook's archive, and
// reads every part it lists, as the launcher reads a workbook's.
#include "verifica.h"
#include "zip.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A part is read only up to this; far less than the launcher allows, so
// that a run tries many inputs.
constexpr std::size_t MASSIMO = 1 << 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string byte(reinterpret_cast<const char*>(dati), n);
    const Risultato<ArchivioZip, ProblemaDelLibro> archivio = ArchivioZip::apri(byte);
    if (!archivio) {
        verifica(archivio.perche() == ProblemaDelLibro::danneggiato);
        return 0;
    }
    for (const std::string& nome : archivio->nomi()) {
        const Risultato<std::string, ProblemaDelLibro> parte = archivio->leggi(nome, MASSIMO);
        // A part listed is never missing, and none read is past the bound.
        verifica(parte ? parte->size() <= MASSIMO : parte.perche() != ProblemaDelLibro::assente);
    }
    verifica(!archivio->leggi("\x01 no part has this name", MASSIMO) &&
             archivio->leggi("\x01 no part has this name", MASSIMO).perche() ==
                 ProblemaDelLibro::assente);
    return 0;
}

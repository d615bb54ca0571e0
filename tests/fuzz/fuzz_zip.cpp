// Feeds arbitrary bytes to the ZIP reader as a workbook's archive, and
// reads every part it lists, as the launcher reads a workbook's.
#include "zip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A part is read only up to this; far less than the launcher allows, so
// that a run tries many inputs.
constexpr std::size_t MASSIMO = 1 << 16;

void verifica(bool condizione) {
    if (!condizione) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string byte(reinterpret_cast<const char*>(dati), n);
    const std::optional<ArchivioZip> archivio = ArchivioZip::apri(byte);
    if (!archivio) {
        return 0;
    }
    for (const std::string& nome : archivio->nomi()) {
        const ArchivioZip::Parte parte = archivio->leggi(nome, MASSIMO);
        // A part listed is never missing, and only one read whole has bytes.
        verifica(parte.come != ArchivioZip::Come::assente);
        verifica(parte.byte.size() <= MASSIMO);
        verifica(parte.come == ArchivioZip::Come::letta || parte.byte.empty());
    }
    verifica(archivio->leggi("\x01 no part has this name", MASSIMO).come ==
             ArchivioZip::Come::assente);
    return 0;
}

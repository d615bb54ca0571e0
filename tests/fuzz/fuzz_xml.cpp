// Feeds arbitrary bytes to the XML reader as a workbook's part, and checks
// the events it gives against the document's own nesting.
#include "unicode.h"
#include "verifica.h"
#include "xml.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Text that reads as UTF-8 and back, byte for byte, with no character the
// reader was to refuse.
bool utf8(const std::string& testo) {
    const std::wstring largo = daUtf8Esatto(testo);
    return std::none_of(largo.begin(), largo.end(),
                        [](wchar_t c) { return c == L'\0' || (c >= 0xDC80 && c <= 0xDCFF); }) &&
           inUtf8Esatto(largo) == testo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string documento(reinterpret_cast<const char*>(dati), n);
    LettoreXml xml(documento);
    std::vector<std::string> aperti;
    // Every event takes at least one byte of the document but the last.
    for (std::size_t eventi = 0; eventi <= n + 1; ++eventi) {
        switch (xml.prossimo()) {
        case LettoreXml::Evento::inizio:
            verifica(!xml.nome().empty() && utf8(xml.nome()));
            aperti.push_back(xml.nome());
            verifica(xml.profondita() == aperti.size());
            break;
        case LettoreXml::Evento::fine:
            verifica(!aperti.empty() && aperti.back() == xml.nome());
            aperti.pop_back();
            break;
        case LettoreXml::Evento::testo:
            verifica(!aperti.empty() && xml.nome().empty() && utf8(xml.testo()));
            break;
        case LettoreXml::Evento::finito:
            verifica(aperti.empty());
            return 0;
        case LettoreXml::Evento::errore:
            // An error stays one.
            verifica(xml.prossimo() == LettoreXml::Evento::errore);
            return 0;
        }
    }
    std::abort();
}

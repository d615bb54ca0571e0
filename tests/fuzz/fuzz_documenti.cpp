// Feeds arbitrary bytes to the launcher's reading of a class file, whose
// kind its structure tells (a compound file, an archive, RTF, a PDF, XML,
// a text), and checks what the teacher is promised of every reader: the
// classes bounded, only names on the screen, each pupil with a register
// number of his own, a refusal with a reason.
#include "candidate.h"
#include "lettura.h"
#include "limiti.h"
#include "unicode.h"
#include "verifica.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Characters no shown name holds: digits, the marks of e-mails, dates and
// paths, and control characters.
bool estraneo(wchar_t c) {
    return (c >= L'0' && c <= L'9') || c == L'@' || c == L'/' || c == L'+' || c == L'<' ||
           c == L'>' || c == L';' || c < L' ' || (c >= 0x7F && c <= 0x9F);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string_view byte(reinterpret_cast<const char*>(dati), n);
    const Lettura lettura = letturaDelFile(
        L"classe", byte, [](std::string_view salvato) { return daWindows1252(salvato); });
    if (!lettura) {
        return 0;
    }
    verifica(!lettura->empty() &&
             lettura->size() <= 2 * limiti::FOGLI_DI_UN_LIBRO + limiti::PARAGRAFI_DI_UN_DOCUMENTO);
    for (const Candidata& classe : *lettura) {
        verifica(classe.elenco.alunni.size() <= limiti::ALUNNI_MASSIMI);
        verificaAlunni(classe.elenco.alunni, estraneo);
        for (const Alunno& alunno : classe.elenco.alunni) {
            verifica(alunno.nome.size() <= limiti::CARATTERI_DEL_NOME);
        }
    }
    return 0;
}

#include "vista.h"

#include "percorsi.h"

#include <string_view>

namespace {

constexpr std::string_view PICCOLI = "sorteggio: i nomi estratti, piccoli\n";
constexpr std::string_view GRANDI = "sorteggio: i nomi estratti, grandi\n";
// What the file holds is one of those lines.
constexpr std::size_t MASSIMO = 64;

// The file, in the state folder; why there is none, where there is none.
Esito<std::wstring> fileDellaVista(Disco& disco, Sistema sistema) {
    Esito<std::wstring> stato = disco.cartellaDelloStato();
    if (!stato) {
        return stato;
    }
    return unisciPerIlSistema(*stato, L"vista", sistema);
}

} // namespace

Vista::Vista(Disco& disco, Sistema sistema) : disco_(disco), file_(fileDellaVista(disco, sistema)) {
    if (file_) {
        const Esito<std::string> letto = disco_.leggiProprio(*file_, MASSIMO);
        grande_ = !letto || *letto != PICCOLI;
    }
}

std::optional<Guasto> Vista::scegli(bool grande) {
    grande_ = grande;
    if (!file_) {
        return file_.perche();
    }
    const Esito<Fatto> scritto = disco_.sostituisciFile(*file_, grande ? GRANDI : PICCOLI);
    return scritto ? std::nullopt : std::optional<Guasto>(scritto.perche());
}

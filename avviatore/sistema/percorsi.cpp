#include "percorsi.h"

#include "testo.h"

#include <algorithm>

namespace {

const wchar_t* separatori(Sistema sistema) {
    return sistema == Sistema::windows ? L"\\/" : L"/";
}

} // namespace

std::wstring percorsoEsteso(std::wstring completo) {
    if (completo.rfind(L"\\\\?\\", 0) == 0) {
        return completo;
    }
    // The extended form takes no other separator.
    std::replace(completo.begin(), completo.end(), L'/', L'\\');
    if (completo.size() >= 3 && lettera(completo[0]) && completo[1] == L':' &&
        completo[2] == L'\\') {
        return L"\\\\?\\" + completo;
    }
    if (completo.rfind(L"\\\\", 0) == 0 && completo.size() > 2 && completo[2] != L'.') {
        return L"\\\\?\\UNC\\" + completo.substr(2);
    }
    return completo;
}

std::wstring percorsoSemplice(const std::wstring& esteso) {
    if (esteso.rfind(L"\\\\?\\UNC\\", 0) == 0) {
        return L"\\\\" + esteso.substr(8);
    }
    if (esteso.rfind(L"\\\\?\\", 0) == 0) {
        return esteso.substr(4);
    }
    return esteso;
}

std::wstring percorsoDelSistema(const std::wstring& completo, Sistema sistema) {
    return sistema == Sistema::windows ? percorsoEsteso(completo) : completo;
}

std::wstring nomeDelFile(const std::wstring& percorso, Sistema sistema) {
    const std::size_t fine = percorso.find_last_of(separatori(sistema));
    return fine == std::wstring::npos ? percorso : percorso.substr(fine + 1);
}

std::wstring cartellaDi(const std::wstring& percorso, Sistema sistema) {
    const std::size_t fine = percorso.find_last_of(separatori(sistema));
    if (fine == std::wstring::npos) {
        return {};
    }
    // A file at the top of the tree is in the root, not in no folder.
    return percorso.substr(0, fine == 0 ? 1 : fine);
}

std::wstring unisci(const std::wstring& cartella, const std::wstring& nome, Sistema sistema) {
    const wchar_t separatore = sistema == Sistema::windows ? L'\\' : L'/';
    if (!cartella.empty() && cartella.back() == separatore) {
        return cartella + nome;
    }
    return cartella + separatore + nome;
}

std::wstring unisciPerIlSistema(const std::wstring& cartella, const std::wstring& nome,
                                Sistema sistema) {
    return percorsoDelSistema(unisci(cartella, nome, sistema), sistema);
}

#include "identita.h"

#include "percorsi.h"
#include "testo.h"
#include "unicode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// How many characters of the name the state's files show.
constexpr std::size_t CARATTERI_NEL_NOME = 40;

// The name less the number a browser or a file manager gives a copy before
// its ending: "3B (1).csv", "3B(2).csv" are "3B.csv".
std::wstring senzaCopia(std::wstring nome) {
    const std::size_t punto = std::min(nome.rfind(L'.'), nome.size());
    if (punto == 0 || nome[punto - 1] != L')') {
        return nome;
    }
    const std::size_t aperta = nome.rfind(L'(', punto - 1);
    if (aperta == std::wstring::npos || aperta + 2 >= punto ||
        !std::all_of(nome.begin() + static_cast<std::ptrdiff_t>(aperta + 1),
                     nome.begin() + static_cast<std::ptrdiff_t>(punto - 1), cifra)) {
        return nome;
    }
    const std::size_t inizio = aperta > 0 && nome[aperta - 1] == L' ' ? aperta - 1 : aperta;
    return inizio == 0 ? nome : nome.erase(inizio, punto - inizio);
}

// The readable part of a name of the state's files, and the mark after it.
std::wstring nomeNelloStatoCon(const IdentitaDellaClasse& identita, const std::string& marca) {
    std::wstring leggibile;
    for (const wchar_t c : identita.nome.substr(0, CARATTERI_NEL_NOME)) {
        const bool semplice = lettera(c) || cifra(c) || c == L'.' || c == L'-' || c == L'_';
        leggibile += semplice ? c : L'_';
    }
    return leggibile + L"." + std::wstring(marca.begin(), marca.end());
}

} // namespace

std::string segno(std::string_view testo) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : testo) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    char esadecimale[17];
    std::snprintf(esadecimale, sizeof esadecimale, "%016llx", static_cast<unsigned long long>(h));
    return esadecimale;
}

IdentitaDellaClasse identitaDi(const std::wstring& file, const Parte& parte, Sistema sistema) {
    std::wstring nome = senzaCopia(nomeDelFile(file, sistema));
    std::transform(nome.begin(), nome.end(), nome.begin(), minuscolaLatina);
    return {nome, chiaveDellaParte(parte)};
}

std::wstring nomeNelloStato(const IdentitaDellaClasse& identita) {
    return nomeNelloStatoCon(identita, segno(inUtf8Esatto(identita.nome + L'\n' + identita.parte)));
}

std::wstring nomeDelGiro(const IdentitaDellaClasse& identita, const std::vector<Alunno>& alunni) {
    // The names in one case and order, as a round matches them.
    std::vector<std::wstring> nomi;
    for (const Alunno& alunno : alunni) {
        std::wstring nome = alunno.nome;
        std::transform(nome.begin(), nome.end(), nome.begin(), minuscolaLatina);
        nomi.push_back(std::move(nome));
    }
    std::sort(nomi.begin(), nomi.end());
    std::wstring tutti;
    for (const std::wstring& nome : nomi) {
        tutti += nome + L'\n';
    }
    return nomeNelloStatoCon(identita, segno(inUtf8Esatto(tutti)));
}

#include "intestazione.h"

#include "parole.h"
#include "testo.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace {

// How many of a list's first records that are not blank may hold its
// heading: a register's export puts up to six titles above it.
constexpr std::size_t RIGHE_DELL_INTESTAZIONE = 10;
// How many of the records below a heading show whether its fields line up
// with theirs.
constexpr std::size_t RIGHE_ALLINEATE = 5;

// The words of a heading's field, in lower case, as a register writes
// them: at blanks, slashes and commas, without quotes and colons, and
// without the endings of the other gender ("Alunno/a", "Studente/ssa",
// "Allievo(a)").
std::vector<std::wstring> paroleDellIntestazione(std::wstring_view campo) {
    std::vector<std::wstring> risultato(1);
    for (const wchar_t c : campo) {
        if (c == L' ' || c == L'/' || c == L',' || c == L'(' || c == L')') {
            if (!risultato.back().empty()) {
                risultato.emplace_back();
            }
            continue;
        }
        if (c != L'"' && c != L':') {
            risultato.back() += minuscolaLatina(c);
        }
    }
    std::vector<std::wstring> parole;
    for (std::wstring& parola : risultato) {
        while (!parola.empty() && apostrofo(parola.front())) {
            parola.erase(0, 1);
        }
        while (!parola.empty() && apostrofo(parola.back())) {
            parola.pop_back();
        }
        const bool desinenza = !parole.empty() && unaDi(parola, L"a", L"e", L"i", L"o", L"ssa",
                                                        L"essa", L"esse", L"sse");
        if (!parola.empty() && !desinenza) {
            parole.push_back(std::move(parola));
        }
    }
    return parole;
}
enum class Colonna { nome, numero, altra };

// The words that head a register's number column ("N.", "Nr", "Numero di
// registro", "N° d'ordine", "N. ord."): the first, and those after it.
constexpr std::wstring_view NUMERO[] = {L"n",   L"n.",   L"n\u00B0", L"n\u00BA", L"nr", L"nr.",
                                        L"num", L"num.", L"numero",  L"n.ro",    L"#"};
constexpr std::wstring_view DOPO_IL_NUMERO[] = {L"di",       L"registro",      L"reg",    L"reg.",
                                                L"d'ordine", L"d\u2019ordine", L"ordine", L"ord",
                                                L"ord.",     L"progressivo",   L"prog."};
// The words of a name column's heading ("Cognome", "Cognome e nome",
// "Nominativo", "Alunna", "Nome dello studente", "Last name"), and those
// that join them.
constexpr std::wstring_view NOME[] = {
    L"cognome", L"cognomi", L"nome",     L"nomi",        L"nominativo", L"nominativi",
    L"alunno",  L"alunna",  L"alunni",   L"alunne",      L"allievo",    L"allieva",
    L"allievi", L"allieve", L"studente", L"studentessa", L"studenti",   L"studentesse",
    L"surname", L"name",    L"student"};
constexpr std::wstring_view TRA_I_NOMI[] = {L"e",     L"ed",    L"di",    L"del",
                                            L"dello", L"della", L"dell'", L"dell\u2019",
                                            L"first", L"last",  L"given", L"family"};

template <std::size_t N> bool tra(std::wstring_view parola, const std::wstring_view (&parole)[N]) {
    return std::find(std::begin(parole), std::end(parole), parola) != std::end(parole);
}

// Whether a field's first word, as paroleDellIntestazione reads it, may
// begin a column's heading: most fields of a list are names and dates,
// which this tells without reading them whole.
bool inizioDiIntestazione(std::wstring_view campo) {
    // As long as the longest word that heads, and no longer.
    constexpr std::size_t LUNGHEZZA = 12;
    std::array<wchar_t, LUNGHEZZA> scritta{};
    std::size_t n = 0;
    for (const wchar_t c : campo) {
        if (c == L' ' || c == L'/' || c == L',' || c == L'(' || c == L')') {
            if (n > 0) {
                break;
            }
        } else if (c != L'"' && c != L':' && !(n == 0 && apostrofo(c))) {
            if (n == LUNGHEZZA) {
                return false;
            }
            scritta[n++] = minuscolaLatina(c);
        }
    }
    while (n > 0 && apostrofo(scritta[n - 1])) {
        --n;
    }
    const std::wstring_view parola(scritta.data(), n);
    return tra(parola, NUMERO) || tra(parola, NOME) || tra(parola, TRA_I_NOMI);
}

// What a column's heading says it holds.
Colonna colonna(std::wstring_view campo) {
    if (!inizioDiIntestazione(campo)) {
        return Colonna::altra;
    }
    const std::vector<std::wstring> testo = paroleDellIntestazione(campo);
    if (testo.empty()) {
        return Colonna::altra;
    }
    if (tra(testo.front(), NUMERO) &&
        std::all_of(testo.begin() + 1, testo.end(),
                    [](const std::wstring& parola) { return tra(parola, DOPO_IL_NUMERO); })) {
        return Colonna::numero;
    }
    bool nome = false;
    for (const std::wstring& parola : testo) {
        if (tra(parola, NOME)) {
            nome = true;
        } else if (!tra(parola, TRA_I_NOMI)) {
            return Colonna::altra;
        }
    }
    return nome ? Colonna::nome : Colonna::altra;
}

// How many fields a record spans: up to its last one that is not blank.
std::size_t ampiezza(const Riga& riga) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < riga.campi.size(); ++k) {
        if (!vuoto(riga.campi[k])) {
            n = k + 1;
        }
    }
    return n;
}
std::size_t campiPieni(const Riga& riga) {
    return static_cast<std::size_t>(
        std::count_if(riga.campi.begin(), riga.campi.end(),
                      [](const std::wstring& campo) { return !vuoto(campo); }));
}

// A record above a heading that is a title, and no pupil: it holds fewer
// fields than the heading, a word that is no name ("3B", "2026/27"), or a
// word that only a title begins with.
bool titoloSopra(const Riga& riga, const Riga& intestazione) {
    if (campiPieni(riga) < campiPieni(intestazione)) {
        return true;
    }
    const std::vector<Parola> parole = paroleDeiCampi(riga.campi);
    return std::any_of(parole.begin(), parole.end(), [](const Parola& parola) {
        return !parolaDiNome(parola.testo) || parolaDiServizio(parola.testo);
    });
}

} // namespace

std::size_t colonneIntestate(const Riga& riga) {
    std::size_t quante = 0;
    bool nome = false;
    for (const std::wstring& campo : riga.campi) {
        const Colonna tipo = conCampoPulito(campo, colonna);
        quante += tipo != Colonna::altra ? 1 : 0;
        nome = nome || tipo == Colonna::nome;
    }
    return nome ? quante : 0;
}

std::optional<std::size_t> intestazioneTra(const std::vector<Riga>& righe) {
    std::optional<std::size_t> migliore;
    bool allineataMigliore = false;
    std::size_t quanteMigliore = 0;
    for (std::size_t k = 0; k < std::min(righe.size(), RIGHE_DELL_INTESTAZIONE); ++k) {
        const std::size_t quante = colonneIntestate(righe[k]);
        // A sentence that names the columns, as a guide does, heads none.
        if (quante == 0 || frase(paroleDeiCampi(righe[k].campi)) ||
            !std::all_of(righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(k),
                         [&](const Riga& sopra) { return titoloSopra(sopra, righe[k]); })) {
            continue;
        }
        const std::size_t fine = std::min(righe.size(), k + 1 + RIGHE_ALLINEATE);
        const bool allineata =
            k + 1 == righe.size() ||
            std::any_of(righe.begin() + static_cast<std::ptrdiff_t>(k + 1),
                        righe.begin() + static_cast<std::ptrdiff_t>(fine),
                        [&](const Riga& sotto) { return ampiezza(sotto) == ampiezza(righe[k]); });
        if (!migliore || (allineata && !allineataMigliore) ||
            (allineata == allineataMigliore && quante > quanteMigliore)) {
            migliore = k;
            allineataMigliore = allineata;
            quanteMigliore = quante;
        }
    }
    return migliore;
}

IntestazioneLetta intestazioneDi(const Riga& riga) {
    IntestazioneLetta letta;
    letta.intestazione.riga = pulito(riga.testo);
    for (std::size_t k = 0; k < riga.campi.size(); ++k) {
        const std::wstring campo = pulito(riga.campi[k]);
        const Colonna tipo = colonna(campo);
        if (tipo == Colonna::nome) {
            letta.colonneDeiNomi.push_back(k);
            letta.intestazione.nomi.push_back(campo);
        } else if (tipo == Colonna::numero && !letta.colonnaDelNumero) {
            letta.colonnaDelNumero = k;
            letta.nomeDelNumero = campo;
        } else if (!campo.empty()) {
            letta.intestazione.escluse.push_back(campo);
        }
    }
    return letta;
}

Riga intestazioneSuDueRighe(const Riga& sopra, const Riga& sotto) {
    Riga unita = sopra;
    unita.campi.resize(std::max(sopra.campi.size(), sotto.campi.size()));
    for (std::size_t k = 0; k < sotto.campi.size(); ++k) {
        if (!vuoto(sotto.campi[k])) {
            unita.campi[k] = sotto.campi[k];
        }
    }
    unita.testo = pulito(sopra.testo) + L" / " + pulito(sotto.testo);
    return unita;
}

bool intestazioneInUnaRiga(const std::vector<std::wstring>& parole) {
    const auto intesta = [](const std::wstring& parola) {
        return colonna(parola) != Colonna::altra;
    };
    return !parole.empty() && intesta(parole.front()) &&
           std::count_if(parole.begin(), parole.end(), intesta) >= 2;
}

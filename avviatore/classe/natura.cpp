#include "natura.h"

#include "parole.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <set>
#include <string_view>

namespace {

// Where as many of a part's records as one in this many are sentences, the
// part is prose around whatever names it holds.
constexpr std::size_t PROSA_UNA_SU = 4;
// A timetable's row of days names most of a school week.
constexpr std::size_t GIORNI_DI_UN_ORARIO = 3;

// The day of the week a word names, 1 for Monday to 6 for Saturday, in
// any case, with or without its accent; else 0.
std::size_t giorno(std::wstring_view parola) {
    // "Lunedì" to "Mercoledì": the days' words are only so long.
    if (parola.size() < 6 || parola.size() > 9) {
        return 0;
    }
    std::wstring minuscola = inMinuscolo(parola);
    if (minuscola.back() == L'ì' || minuscola.back() == L'í') {
        minuscola.back() = L'i';
    }
    const std::wstring_view giorni[] = {L"lunedi",  L"martedi", L"mercoledi",
                                        L"giovedi", L"venerdi", L"sabato"};
    const auto* const trovato = std::find(std::begin(giorni), std::end(giorni), minuscola);
    return trovato == std::end(giorni) ? 0 : static_cast<std::size_t>(trovato - giorni) + 1;
}

// How many days of the week a record's words name.
std::size_t giorniDi(const std::vector<Parola>& parole) {
    std::set<std::size_t> giorni;
    for (const Parola& parola : parole) {
        if (const std::size_t quale = giorno(parola.testo); quale != 0) {
            giorni.insert(quale);
        }
    }
    return giorni.size();
}

// The heading's columns a class list never has, by what their names begin
// with: when a form's answer was given, a mark.
bool colonnaDi(const Intestazione& intestazione, std::initializer_list<std::wstring_view> nomi) {
    return std::any_of(intestazione.escluse.begin(), intestazione.escluse.end(),
                       [nomi](const std::wstring& colonna) {
                           const std::wstring minuscola = inMinuscolo(colonna);
                           return std::any_of(nomi.begin(), nomi.end(), [&](std::wstring_view n) {
                               return minuscola.compare(0, n.size(), n) == 0 &&
                                      (minuscola.size() == n.size() || minuscola[n.size()] == L' ');
                           });
                       });
}

} // namespace

Natura naturaDelleRighe(const std::vector<std::vector<Parola>>& righe,
                        const Intestazione& intestazione, std::size_t& frasi) {
    frasi = 0;
    bool orario = false;
    for (const std::vector<Parola>& parole : righe) {
        orario = orario || giorniDi(parole) >= GIORNI_DI_UN_ORARIO;
        frasi += frase(parole) ? 1U : 0U;
    }
    if (orario) {
        return Natura::orario;
    }
    if (colonnaDi(intestazione, {L"informazioni cronologiche", L"timestamp", L"marca temporale"})) {
        return Natura::modulo;
    }
    if (colonnaDi(intestazione,
                  {L"voto", L"voti", L"valutazione", L"valutazioni", L"giudizio", L"media"})) {
        return Natura::voti;
    }
    if (intestazione.nomi.empty() && frasi > 0 && frasi * PROSA_UNA_SU >= righe.size()) {
        return Natura::prosa;
    }
    return Natura::classe;
}

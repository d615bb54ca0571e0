/*
 * Turns a spreadsheet's serial numbers into dd/mm/yyyy text, and tells from a cell's number format
 * whether it shows a date. `dataDiExcel` moves a serial from its own epoch to days from 1970, and
 * `dataDelGiorno` does the calendar's arithmetic. Nothing is shared between calls.
 */
#include "date.h"

#include "raccolta.h"

#include <cstdio>
#include <optional>
#include <string_view>

std::string dataDelGiorno(long long giorni) {
    // Howard Hinnant's civil_from_days.
    giorni += 719468;
    // Rounds down, where plain division would round towards zero and leave `doe` negative for days
    // before the era's start. Years run from March, so a leap day comes last: day 19723 gives yoe
    // 23, mp 10, and so 01/01/2024.
    const long long era = (giorni >= 0 ? giorni : giorni - 146096) / 146097;
    const long long doe = giorni - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long giorno = doy - (153 * mp + 2) / 5 + 1;
    const long long mese = mp < 10 ? mp + 3 : mp - 9;
    const long long anno = yoe + era * 400 + (mese <= 2 ? 1 : 0);
    // A day and a month of two digits, and a year of a spreadsheet's, which
    // goes to 9999.
    char testo[64];
    std::snprintf(testo, sizeof testo, "%02lld/%02lld/%04lld", giorno, mese, anno);
    return testo;
}

std::string dataDiExcel(const std::string& valore, bool dal1904) {
    const std::optional<std::size_t> giorni = intero(valore.substr(0, valore.find('.')));
    if (!giorni) {
        return valore;
    }
    const auto n = static_cast<long long>(*giorni);
    if (dal1904) {
        return dataDelGiorno(n - 24107);
    }
    if (n == 60) {
        return "29/02/1900";
    }
    // Serials past the false leap day are one too high: 59 gives 28/02/1900 and 61 gives
    // 01/03/1900.
    return dataDelGiorno(n < 60 ? n - 25568 : n - 25569);
}

bool formatoDiData(std::size_t numero, const std::string& codice) {
    if ((numero >= 14 && numero <= 22) || (numero >= 27 && numero <= 36) ||
        (numero >= 45 && numero <= 47) || (numero >= 50 && numero <= 58)) {
        return true;
    }
    bool virgolette = false;
    bool parentesi = false;
    for (std::size_t k = 0; k < codice.size(); ++k) {
        const char c = codice[k];
        if (c == '"') {
            virgolette = !virgolette;
        } else if (!virgolette && c == '[') {
            // Brackets hold colours and conditions, so the "d" of "[Red]0.00" makes no date.
            parentesi = true;
        } else if (!virgolette && c == ']') {
            parentesi = false;
        } else if (c == '\\') {
            ++k;
        } else if (!virgolette && !parentesi &&
                   std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

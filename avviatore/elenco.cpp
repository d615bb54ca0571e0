#include "elenco.h"

#include "regole.h"
#include "testo.h"

#include <algorithm>
#include <array>

namespace {

const std::wstring FINE_ELENCO = largo(regole::FINE_ELENCO);
constexpr wchar_t FINE_TESTO = 0x1A; // what DOS and old editors put at the end

bool spazio(wchar_t c) {
    // No-break blanks come with lists copied from a web page or a register.
    return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == 0xA0;
}

bool cifra(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// The field with blanks at either end dropped and each run inside made one.
std::wstring pulito(std::wstring_view campo) {
    std::wstring risultato;
    bool dopoSpazio = false;
    for (const wchar_t c : campo) {
        if (spazio(c) || c == L'\r' || c == L'\n') {
            dopoSpazio = !risultato.empty();
            continue;
        }
        if (dopoSpazio) {
            risultato += L' ';
            dopoSpazio = false;
        }
        risultato += c;
    }
    return risultato;
}

// A register's number column: digits, and perhaps a period after them.
bool numero(const std::wstring& campo) {
    const std::size_t quante =
        campo.size() - (!campo.empty() && campo.back() == L'.' ? std::size_t{1} : 0);
    return quante > 0 &&
           std::all_of(campo.begin(), campo.begin() + static_cast<std::ptrdiff_t>(quante), cifra);
}

// A column's heading: every word of it one that heads a class list's column.
bool intestazione(const std::wstring& campo) {
    static const std::array<std::wstring_view, 20> parole = {
        L"cognome", L"cognomi",  L"nome",        L"nomi",     L"alunno",      L"alunna", L"alunni",
        L"alunne",  L"studente", L"studentessa", L"studenti", L"studentesse", L"n",      L"n.",
        L"n\u00B0", L"nr",       L"nr.",         L"num.",     L"numero",      L"e"};
    std::size_t i = 0;
    std::wstring testo = campo;
    std::transform(testo.begin(), testo.end(), testo.begin(), minuscola);
    while (i < testo.size()) {
        const std::size_t fine = std::min(testo.find(L' ', i), testo.size());
        const std::wstring_view parola = std::wstring_view(testo).substr(i, fine - i);
        if (std::find(parole.begin(), parole.end(), parola) == parole.end()) {
            return false;
        }
        i = fine + 1;
    }
    return !testo.empty();
}

// One line of the list, or a record of a .csv that a quoted field carries
// over several lines: the text as it stands, and its fields.
struct Riga {
    std::wstring_view testo;
    std::vector<std::wstring> campi;
};

// Splits the text into lines at CR LF, LF or CR, and each line into fields
// at tabs and at `separatore` (none when it is NUL); with `virgolette`, a
// field in '"' may hold the separator, line ends and '""' for a '"'.
class Lettore {
  public:
    Lettore(std::wstring_view testo, bool virgolette, wchar_t separatore)
        : testo_(testo), virgolette_(virgolette), separatore_(separatore) {}

    bool finito() const {
        return i_ >= testo_.size();
    }

    Riga prossima() {
        Riga riga;
        const std::size_t inizio = i_;
        std::wstring campo;
        bool traVirgolette = false;
        while (i_ < testo_.size()) {
            const wchar_t c = testo_[i_++];
            if (traVirgolette) {
                if (c == L'"' && i_ < testo_.size() && testo_[i_] == L'"') {
                    campo += L'"';
                    ++i_;
                } else if (c == L'"') {
                    traVirgolette = false;
                } else {
                    campo += c;
                }
            } else if (c == L'\r' || c == L'\n') {
                riga.testo = testo_.substr(inizio, i_ - 1 - inizio);
                if (c == L'\r' && i_ < testo_.size() && testo_[i_] == L'\n') {
                    ++i_;
                }
                riga.campi.push_back(std::move(campo));
                return riga;
            } else if (c == L'\t' || (separatore_ != L'\0' && c == separatore_)) {
                riga.campi.push_back(std::move(campo));
                campo.clear();
            } else if (c == L'"' && virgolette_ && pulito(campo).empty()) {
                traVirgolette = true;
            } else {
                campo += c;
            }
        }
        riga.testo = testo_.substr(inizio);
        riga.campi.push_back(std::move(campo));
        return riga;
    }

  private:
    std::wstring_view testo_;
    bool virgolette_;
    wchar_t separatore_;
    std::size_t i_ = 0;
};

// The separator of a .csv: the one of ';' and ',' that it holds more often
// outside quotes; Excel writes ';' with Italian settings, ',' with others.
wchar_t separatoreDi(std::wstring_view testo) {
    std::size_t puntiEVirgola = 0;
    std::size_t virgole = 0;
    bool traVirgolette = false;
    for (const wchar_t c : testo) {
        if (c == L'"') {
            traVirgolette = !traVirgolette;
        } else if (!traVirgolette && c == L';') {
            ++puntiEVirgola;
        } else if (!traVirgolette && c == L',') {
            ++virgole;
        }
    }
    if (puntiEVirgola == 0 && virgole == 0) {
        return L'\0';
    }
    return puntiEVirgola >= virgole ? L';' : L',';
}

// The pupil of a line's fields, and whether they head the columns.
std::wstring alunnoDi(const std::vector<std::wstring>& campi, bool& soloIntestazioni) {
    std::wstring alunno;
    soloIntestazioni = true;
    bool qualcosa = false;
    for (const std::wstring& grezzo : campi) {
        const std::wstring campo = pulito(grezzo);
        if (campo.empty()) {
            continue;
        }
        qualcosa = true;
        soloIntestazioni = soloIntestazioni && intestazione(campo);
        if (numero(campo)) {
            continue;
        }
        alunno += (alunno.empty() ? L"" : L" ") + campo;
    }
    soloIntestazioni = soloIntestazioni && qualcosa;
    return alunno;
}

} // namespace

Elenco elencoDi(std::wstring_view testo, bool csv) {
    testo = testo.substr(0, testo.find(FINE_TESTO));
    Lettore lettore(testo, csv, csv ? separatoreDi(testo) : L'\0');
    Elenco elenco;
    bool prima = true;
    while (!lettore.finito()) {
        const Riga riga = lettore.prossima();
        bool soloIntestazioni = false;
        const std::wstring alunno = alunnoDi(riga.campi, soloIntestazioni);
        if (prima && soloIntestazioni) {
            elenco.intestazione = pulito(riga.testo);
            prima = false;
            continue;
        }
        if (alunno.empty()) {
            prima = prima && pulito(riga.testo).empty();
            continue;
        }
        prima = false;
        if (alunno == FINE_ELENCO) {
            break;
        }
        elenco.alunni.push_back(alunno);
    }
    return elenco;
}

std::wstring alunnoDellaRiga(std::wstring_view riga) {
    Lettore lettore(riga.substr(0, riga.find_first_of(L"\r\n")), false, L'\0');
    bool soloIntestazioni = false;
    return alunnoDi(lettore.prossima().campi, soloIntestazioni);
}

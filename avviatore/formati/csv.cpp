#include "csv.h"

#include <algorithm>

namespace {

constexpr wchar_t FINE_TESTO = 0x1A; // what DOS and old editors put at the end

// Nothing but blanks, which a quoted field may follow.
bool soloSpazi(std::wstring_view campo) {
    return campo.find_first_not_of(L" \t\v\f\u00A0\r\n") == std::wstring_view::npos;
}

// Splits the text into records at CR LF, LF or CR, and each into fields at
// tabs and at `separatore` (none when it is NUL); with `virgolette`, a field
// in '"' may hold the separator, '""' for a '"', and line ends up to the
// quote that closes it; a quote that never closes ends its field at its
// line.
class LettoreCsv {
  public:
    LettoreCsv(std::wstring_view testo, bool virgolette, wchar_t separatore)
        : testo_(testo), virgolette_(virgolette), separatore_(separatore) {}

    bool finito() const {
        return i_ >= testo_.size();
    }

    Riga prossima() {
        const std::size_t inizio = i_;
        const std::size_t riga = riga_;
        Riga letta = leggi(false);
        if (aperte_) {
            // The quote never closed: read the record again, with every
            // line end ending it.
            i_ = inizio;
            riga_ = riga;
            letta = leggi(true);
        }
        return letta;
    }

  private:
    Riga leggi(bool suUnaRiga) {
        Riga riga;
        riga.numero = riga_ + 1;
        const std::size_t inizio = i_;
        std::wstring campo;
        bool traVirgolette = false;
        aperte_ = false;
        while (i_ < testo_.size()) {
            const wchar_t c = testo_[i_++];
            const bool fineRiga = c == L'\r' || c == L'\n';
            if (fineRiga && c == L'\r' && i_ < testo_.size() && testo_[i_] == L'\n') {
                ++i_;
            }
            if (fineRiga) {
                ++riga_;
            }
            if (traVirgolette && !(fineRiga && suUnaRiga)) {
                if (c == L'"' && i_ < testo_.size() && testo_[i_] == L'"') {
                    campo += L'"';
                    ++i_;
                } else if (c == L'"') {
                    traVirgolette = false;
                } else {
                    campo += c;
                }
            } else if (fineRiga) {
                riga.testo = testo_.substr(inizio, i_ - inizio);
                riga.campi.push_back(std::move(campo));
                return riga;
            } else if (c == L'\t' || (separatore_ != L'\0' && c == separatore_)) {
                riga.campi.push_back(std::move(campo));
                campo.clear();
            } else if (c == L'"' && virgolette_ && soloSpazi(campo)) {
                traVirgolette = true;
            } else {
                campo += c;
            }
        }
        aperte_ = traVirgolette;
        riga.testo = testo_.substr(inizio);
        riga.campi.push_back(std::move(campo));
        return riga;
    }

    std::wstring_view testo_;
    bool virgolette_;
    wchar_t separatore_;
    std::size_t i_ = 0;
    std::size_t riga_ = 0;
    // The last record read ended inside quotes.
    bool aperte_ = false;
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

} // namespace

std::vector<Riga> righeDelTesto(std::wstring_view testo) {
    testo = testo.substr(0, testo.find(FINE_TESTO));
    // Excel's own note of the separator, on a line of its own.
    const std::size_t fine = testo.find_first_of(L"\r\n");
    const std::wstring_view prima = testo.substr(0, fine);
    const bool nota = prima.size() == 5 && prima.substr(0, 4) == L"sep=";
    const wchar_t separatore = nota ? prima[4] : separatoreDi(testo);
    if (nota) {
        testo.remove_prefix(std::min(testo.find_first_not_of(L"\r\n", fine), testo.size()));
    }
    LettoreCsv lettore(testo, true, separatore);
    std::vector<Riga> righe;
    while (!lettore.finito()) {
        righe.push_back(lettore.prossima());
    }
    return righe;
}

std::vector<std::wstring> campiDellaRiga(std::wstring_view riga) {
    return LettoreCsv(riga.substr(0, riga.find_first_of(L"\r\n")), false, L'\0').prossima().campi;
}

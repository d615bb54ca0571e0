#include "elenco.h"

#include "regole.h"
#include "testo.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

const std::wstring FINE_ELENCO = largo(regole::FINE_ELENCO);
constexpr wchar_t FINE_TESTO = 0x1A; // what DOS and old editors put at the end
// How many of a list's first lines that are not blank may hold its heading.
constexpr std::size_t RIGHE_DELL_INTESTAZIONE = 5;

bool spazio(wchar_t c) {
    // No-break blanks come with lists copied from a web page or a register.
    return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == 0xA0;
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
bool numero(std::wstring_view campo) {
    if (!campo.empty() && campo.back() == L'.') {
        campo.remove_suffix(1);
    }
    return !campo.empty() && std::all_of(campo.begin(), campo.end(), cifra);
}

// The value of a number field; nothing past what a class could number.
std::optional<std::size_t> valore(std::wstring_view campo) {
    if (!numero(campo)) {
        return std::nullopt;
    }
    std::size_t n = 0;
    for (const wchar_t c : campo) {
        if (!cifra(c)) {
            break;
        }
        n = n * 10 + static_cast<std::size_t>(c - L'0');
        if (n > std::numeric_limits<unsigned>::max()) {
            return std::nullopt;
        }
    }
    return n;
}

// How many digits begin `testo` at `da`, at most `massime`.
std::size_t cifreDa(std::wstring_view testo, std::size_t da, std::size_t massime) {
    std::size_t n = 0;
    while (da + n < testo.size() && n < massime && cifra(testo[da + n])) {
        ++n;
    }
    return n;
}

// A date as a register or a spreadsheet writes it: 14/05/2013, 14-5-13,
// 14.05.2013 or 2013-05-14, perhaps with a time after it.
bool unaData(std::wstring_view campo) {
    campo = campo.substr(0, campo.find(L' '));
    const auto parti = [&](std::size_t prima, std::size_t minimeUltima, std::size_t ultima) {
        std::size_t i = 0;
        const std::size_t a = cifreDa(campo, i, prima);
        if (a == 0 || a > prima || i + a >= campo.size()) {
            return false;
        }
        i += a;
        const wchar_t separatore = campo[i];
        if (separatore != L'/' && separatore != L'-' && separatore != L'.') {
            return false;
        }
        const std::size_t b = cifreDa(campo, ++i, 2);
        if (b == 0 || i + b >= campo.size() || campo[i + b] != separatore) {
            return false;
        }
        i += b + 1;
        const std::size_t c = cifreDa(campo, i, ultima);
        return c >= minimeUltima && i + c == campo.size();
    };
    return parti(2, 2, 4) || (cifreDa(campo, 0, 4) == 4 && parti(4, 1, 2));
}

// An Italian tax code: RSSMRA12E12H501X, the digits perhaps replaced by the
// letters that stand for them where two codes would coincide.
bool codiceFiscale(std::wstring_view campo) {
    constexpr std::wstring_view modello = L"LLLLLLNNMNNLNNNL";
    // In lower case, as the code is compared.
    constexpr std::wstring_view alPostoDelleCifre = L"lmnpqrstuv";
    constexpr std::wstring_view mesi = L"abcdehlmprst";
    if (campo.size() != modello.size()) {
        return false;
    }
    for (std::size_t k = 0; k < modello.size(); ++k) {
        const wchar_t c = minuscola(campo[k]);
        const bool va = modello[k] == L'L' ? lettera(c)
                        : modello[k] == L'M'
                            ? mesi.find(c) != std::wstring_view::npos
                            : cifra(c) || alPostoDelleCifre.find(c) != std::wstring_view::npos;
        if (!va) {
            return false;
        }
    }
    return true;
}

// The words of a heading's field, in lower case, at blanks and slashes,
// without the quotes around it.
std::vector<std::wstring> parole(std::wstring_view campo) {
    while (!campo.empty() && (campo.front() == L'"' || campo.front() == L'\'')) {
        campo.remove_prefix(1);
    }
    while (!campo.empty() && (campo.back() == L'"' || campo.back() == L'\'')) {
        campo.remove_suffix(1);
    }
    std::vector<std::wstring> risultato(1);
    for (const wchar_t c : campo) {
        if (c == L' ' || c == L'/') {
            if (!risultato.back().empty()) {
                risultato.emplace_back();
            }
            continue;
        }
        risultato.back() += minuscola(c);
    }
    if (risultato.back().empty()) {
        risultato.pop_back();
    }
    return risultato;
}

bool unaDi(const std::wstring& parola, std::initializer_list<std::wstring_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), parola) != elenco.end();
}

enum class Colonna { nome, numero, altra };

// What a column's heading says it holds.
Colonna colonna(std::wstring_view campo) {
    const std::vector<std::wstring> testo = parole(campo);
    if (testo.empty()) {
        return Colonna::altra;
    }
    // "N.", "Nr", "Numero di registro", "N° d'ordine".
    if (unaDi(testo.front(), {L"n", L"n.", L"n\u00B0", L"n\u00BA", L"nr", L"nr.", L"num", L"num.",
                              L"numero", L"n.ro"}) &&
        std::all_of(testo.begin() + 1, testo.end(), [](const std::wstring& parola) {
            return unaDi(parola, {L"di", L"registro", L"reg", L"reg.", L"d'ordine", L"ordine",
                                  L"progressivo"});
        })) {
        return Colonna::numero;
    }
    // "Cognome", "Cognome e nome", "Nominativo", "Alunna", "Studenti".
    bool nome = false;
    for (const std::wstring& parola : testo) {
        if (unaDi(parola, {L"cognome", L"cognomi", L"nome", L"nomi", L"nominativo", L"nominativi",
                           L"alunno", L"alunna", L"alunni", L"alunne", L"studente", L"studentessa",
                           L"studenti", L"studentesse"})) {
            nome = true;
        } else if (!unaDi(parola, {L"e", L"ed"})) {
            return Colonna::altra;
        }
    }
    return nome ? Colonna::nome : Colonna::altra;
}

// One line of the list, or a record of a .csv that a quoted field carries
// over several lines: the text as it stands, its fields, and the line it
// begins on.
struct Riga {
    std::wstring_view testo;
    std::vector<std::wstring> campi;
    std::size_t numero = 0;
};

// Splits the text into records at CR LF, LF or CR, and each into fields at
// tabs and at `separatore` (none when it is NUL); with `virgolette`, a field
// in '"' may hold the separator, '""' for a '"', and line ends up to the
// quote that closes it; a quote that never closes ends its field at its
// line.
class Lettore {
  public:
    Lettore(std::wstring_view testo, bool virgolette, wchar_t separatore)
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
            } else if (c == L'"' && virgolette_ && pulito(campo).empty()) {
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

// The fields of a line, made clean, joined by a blank; empty ones left out.
std::wstring uniti(const std::vector<std::wstring>& campi) {
    std::wstring testo;
    for (const std::wstring& grezzo : campi) {
        const std::wstring campo = pulito(grezzo);
        if (!campo.empty()) {
            testo += (testo.empty() ? L"" : L" ") + campo;
        }
    }
    return testo;
}

// A pupil of a line with no heading: its fields but those that are no name.
std::wstring senzaIntestazione(const std::vector<std::wstring>& campi, bool& dateOCodici) {
    std::wstring alunno;
    for (const std::wstring& grezzo : campi) {
        const std::wstring campo = pulito(grezzo);
        if (campo.empty() || numero(campo)) {
            continue;
        }
        if (unaData(campo) || codiceFiscale(campo)) {
            dateOCodici = true;
            continue;
        }
        alunno += (alunno.empty() ? L"" : L" ") + campo;
    }
    return alunno;
}

// How a line heads the columns: how many of its fields are headings, and
// whether one of them names the pupils.
std::size_t intestazioni(const Riga& riga) {
    std::size_t quante = 0;
    bool nome = false;
    for (const std::wstring& campo : riga.campi) {
        const Colonna tipo = colonna(pulito(campo));
        quante += tipo != Colonna::altra ? 1 : 0;
        nome = nome || tipo == Colonna::nome;
    }
    return nome ? quante : 0;
}

} // namespace

Elenco elencoDi(std::wstring_view testo, bool csv) {
    testo = testo.substr(0, testo.find(FINE_TESTO));
    Lettore lettore(testo, csv, csv ? separatoreDi(testo) : L'\0');
    std::vector<Riga> righe;
    while (!lettore.finito()) {
        Riga riga = lettore.prossima();
        const std::wstring testoDellaRiga = uniti(riga.campi);
        if (testoDellaRiga == FINE_ELENCO) {
            break;
        }
        if (!testoDellaRiga.empty()) {
            righe.push_back(std::move(riga));
        }
    }

    // The heading: among the first lines, the one that heads the most
    // columns, a pupil's name among them; the first, where two do as many.
    std::size_t inizio = 0;
    std::optional<std::size_t> testa;
    std::size_t migliore = 0;
    for (std::size_t k = 0; k < std::min(righe.size(), RIGHE_DELL_INTESTAZIONE); ++k) {
        if (const std::size_t quante = intestazioni(righe[k]); quante > migliore) {
            migliore = quante;
            testa = k;
        }
    }
    Elenco elenco;
    std::vector<std::size_t> colonneNomi;
    std::optional<std::size_t> colonnaNumero;
    if (testa) {
        for (std::size_t k = 0; k < *testa; ++k) {
            elenco.titoli.push_back(uniti(righe[k].campi));
        }
        const Riga& riga = righe[*testa];
        elenco.intestazione.riga = pulito(riga.testo);
        for (std::size_t k = 0; k < riga.campi.size(); ++k) {
            const std::wstring campo = pulito(riga.campi[k]);
            switch (colonna(campo)) {
            case Colonna::nome:
                colonneNomi.push_back(k);
                elenco.intestazione.nomi.push_back(campo);
                break;
            case Colonna::numero:
                if (!colonnaNumero) {
                    colonnaNumero = k;
                    elenco.intestazione.numero = campo;
                    break;
                }
                [[fallthrough]];
            case Colonna::altra:
                if (!campo.empty()) {
                    elenco.intestazione.escluse.push_back(campo);
                }
                break;
            }
        }
        inizio = *testa + 1;
    }

    // The register numbers of the number column, while each pupil has one
    // of its own.
    std::vector<std::size_t> numeri;
    bool numerati = colonnaNumero.has_value();
    for (std::size_t k = inizio; k < righe.size(); ++k) {
        const std::vector<std::wstring>& campi = righe[k].campi;
        std::wstring nome;
        if (testa) {
            std::vector<std::wstring> scelti;
            for (const std::size_t colonna : colonneNomi) {
                if (colonna < campi.size()) {
                    scelti.push_back(campi[colonna]);
                }
            }
            nome = uniti(scelti);
        } else {
            nome = senzaIntestazione(campi, elenco.dateOCodici);
        }
        if (nome.empty()) {
            continue;
        }
        if (colonnaNumero) {
            const std::optional<std::size_t> n = *colonnaNumero < campi.size()
                                                     ? valore(pulito(campi[*colonnaNumero]))
                                                     : std::nullopt;
            numerati = numerati && n && *n > 0 &&
                       std::find(numeri.begin(), numeri.end(), *n) == numeri.end();
            numeri.push_back(n.value_or(0));
        }
        elenco.alunni.push_back({nome, elenco.alunni.size() + 1, righe[k].numero});
    }
    if (numerati) {
        for (std::size_t k = 0; k < elenco.alunni.size(); ++k) {
            elenco.alunni[k].numero = numeri[k];
        }
    }
    return elenco;
}

std::size_t cifreDeiNumeri(const std::vector<Alunno>& alunni) {
    std::size_t massimo = 0;
    for (const Alunno& alunno : alunni) {
        massimo = std::max(massimo, alunno.numero);
    }
    return cifre(massimo);
}

std::wstring alunnoDellaRiga(std::wstring_view riga) {
    Lettore lettore(riga.substr(0, riga.find_first_of(L"\r\n")), false, L'\0');
    bool dateOCodici = false;
    return senzaIntestazione(lettore.prossima().campi, dateOCodici);
}

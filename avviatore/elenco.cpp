#include "elenco.h"

#include "regole.h"
#include "testo.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>

namespace {

const std::wstring FINE_ELENCO = largo(regole::FINE_ELENCO);
constexpr wchar_t FINE_TESTO = 0x1A; // what DOS and old editors put at the end
// How many of a list's first records that are not blank may hold its
// heading: a register's export puts up to six titles above it.
constexpr std::size_t RIGHE_DELL_INTESTAZIONE = 10;
// How many of the records below a heading show whether its fields line up
// with theirs.
constexpr std::size_t RIGHE_ALLINEATE = 5;
// No register numbers a pupil past this; a longer number is something else.
constexpr std::size_t NUMERO_MASSIMO = 9999;
// Without a heading, a pupil is a surname and a name: a third field that
// reads as a name is a city, a street, a parent.
constexpr std::size_t CAMPI_DEL_NOME = 2;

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

// The words of a clean field, at its blanks and at the semicolons of a
// spreadsheet's line saved as .txt, without the quotes around them.
std::vector<std::wstring> paroleDi(const std::wstring& campo) {
    std::vector<std::wstring> parole;
    std::size_t inizio = 0;
    while (inizio < campo.size()) {
        const std::size_t fine = std::min(campo.find_first_of(L" ;", inizio), campo.size());
        std::wstring_view parola = std::wstring_view(campo).substr(inizio, fine - inizio);
        while (!parola.empty() && parola.front() == L'"') {
            parola.remove_prefix(1);
        }
        while (!parola.empty() && parola.back() == L'"') {
            parola.remove_suffix(1);
        }
        if (!parola.empty()) {
            parole.emplace_back(parola);
        }
        inizio = fine + 1;
    }
    return parole;
}

std::wstring inMinuscolo(std::wstring_view parola) {
    std::wstring testo(parola);
    std::transform(testo.begin(), testo.end(), testo.begin(), minuscolaLatina);
    return testo;
}

bool unaDi(std::wstring_view parola, std::initializer_list<std::wstring_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), parola) != elenco.end();
}

// A letter of a name: Latin ones, with their accents (composed, or as
// combining marks after the letter), Greek and Cyrillic.
bool letteraDiNome(wchar_t c) {
    return lettera(c) || (c >= L'\u00C0' && c <= L'\u024F' && c != L'\u00D7' && c != L'\u00F7') ||
           (c >= L'\u0300' && c <= L'\u036F') ||
           (c >= L'\u0370' && c <= L'\u03FF' && c != L'\u037E') ||
           (c >= L'\u0400' && c <= L'\u04FF') || (c >= L'\u1E00' && c <= L'\u1EFF');
}

bool apostrofo(wchar_t c) {
    // ', ’, ‘, ʼ, ` and ´, as keyboards and word processors write it.
    return c == L'\'' || c == 0x2019 || c == 0x2018 || c == 0x2BC || c == L'`' || c == 0xB4;
}

bool trattino(wchar_t c) {
    return c == L'-' || c == 0x2010 || c == 0x2011;
}

// An Italian tax code: RSSMRA12E12H501X, the digits perhaps replaced by the
// letters that stand for them where two codes would coincide.
bool codiceFiscale(std::wstring_view parola) {
    constexpr std::wstring_view modello = L"LLLLLLNNMNNLNNNL";
    // In lower case, as the code is compared.
    constexpr std::wstring_view alPostoDelleCifre = L"lmnpqrstuv";
    constexpr std::wstring_view mesi = L"abcdehlmprst";
    if (parola.size() != modello.size()) {
        return false;
    }
    for (std::size_t k = 0; k < modello.size(); ++k) {
        const wchar_t c = minuscola(parola[k]);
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

// A word of a name: letters, and apostrophes, hyphens, quotes and commas
// between them, and the dots of initials and abbreviations ("G.B.",
// "Sig."). No tax code, though it be all letters.
bool parolaDiNome(std::wstring_view parola) {
    bool lettere = false;
    for (std::size_t k = 0; k < parola.size(); ++k) {
        const wchar_t c = parola[k];
        if (letteraDiNome(c)) {
            lettere = true;
        } else if (c == L'.') {
            // After a letter, and before nothing, a capital or a hyphen:
            // "scuola.it" is no name.
            const bool dopo = k > 0 && letteraDiNome(parola[k - 1]);
            const bool prima =
                k + 1 == parola.size() || parola[k + 1] == L'-' || parola[k + 1] == L',' ||
                (letteraDiNome(parola[k + 1]) && minuscolaLatina(parola[k + 1]) != parola[k + 1]);
            if (!dopo || !prima) {
                return false;
            }
        } else if (!apostrofo(c) && !trattino(c) && c != L'"' && c != L',') {
            return false;
        }
    }
    // "n.", "c.": an abbreviation of a word, where an initial is a capital.
    const bool abbreviazione =
        parola.size() == 2 && parola[1] == L'.' && minuscolaLatina(parola[0]) == parola[0];
    return lettere && !abbreviazione && !codiceFiscale(parola);
}

// A word that ends a name that has begun: a sex mark ("M", "F"), or what
// begins a birth's date and place.
bool fineDelNome(std::wstring_view parola) {
    const std::wstring minuscole = inMinuscolo(parola);
    return unaDi(minuscole, {L"m", L"f", L"nato", L"nata", L"nati", L"nate"});
}

// A word a line that is about the list, and no pupil, begins with: a
// title above the class, a total or a footer below it.
bool parolaDiServizio(std::wstring_view parola) {
    std::wstring minuscole = inMinuscolo(parola);
    while (!minuscole.empty() && (minuscole.back() == L':' || minuscole.back() == L',')) {
        minuscole.pop_back();
    }
    return unaDi(minuscole,
                 {L"elenco",   L"classe",    L"sezione",  L"sez.",   L"anno",      L"a.s.",
                  L"istituto", L"scuola",    L"liceo",    L"plesso", L"registro",  L"docente",
                  L"prof.",    L"prof.ssa",  L"totale",   L"totali", L"tot.",      L"stampato",
                  L"stampata", L"pagina",    L"pag.",     L"firma",  L"dirigente", L"generato",
                  L"generata", L"esportato", L"esportata"});
}

// A number as a register writes it: "12", "12." or "12)".
bool formaDiNumero(std::wstring_view parola) {
    if (!parola.empty() && (parola.back() == L'.' || parola.back() == L')')) {
        parola.remove_suffix(1);
    }
    return !parola.empty() && std::all_of(parola.begin(), parola.end(), cifra);
}

// The register number a word gives; nothing for anything else, or for a
// number no register gives.
std::optional<std::size_t> numeroDiRegistro(std::wstring_view parola) {
    if (!formaDiNumero(parola)) {
        return std::nullopt;
    }
    std::size_t n = 0;
    for (const wchar_t c : parola) {
        if (!cifra(c)) {
            break;
        }
        n = n * 10 + static_cast<std::size_t>(c - L'0');
        if (n > NUMERO_MASSIMO) {
            return std::nullopt;
        }
    }
    return n == 0 ? std::nullopt : std::optional<std::size_t>(n);
}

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
        const bool desinenza = !parole.empty() && unaDi(parola, {L"a", L"e", L"i", L"o", L"ssa",
                                                                 L"essa", L"esse", L"sse"});
        if (!parola.empty() && !desinenza) {
            parole.push_back(std::move(parola));
        }
    }
    return parole;
}

enum class Colonna { nome, numero, altra };

// What a column's heading says it holds.
Colonna colonna(std::wstring_view campo) {
    const std::vector<std::wstring> testo = paroleDellIntestazione(campo);
    if (testo.empty()) {
        return Colonna::altra;
    }
    // "N.", "Nr", "Numero di registro", "N° d'ordine", "N. ord.".
    if (unaDi(testo.front(), {L"n", L"n.", L"n\u00B0", L"n\u00BA", L"nr", L"nr.", L"num", L"num.",
                              L"numero", L"n.ro", L"#"}) &&
        std::all_of(testo.begin() + 1, testo.end(), [](const std::wstring& parola) {
            return unaDi(parola, {L"di", L"registro", L"reg", L"reg.", L"d'ordine", L"d’ordine",
                                  L"ordine", L"ord", L"ord.", L"progressivo", L"prog."});
        })) {
        return Colonna::numero;
    }
    // "Cognome", "Cognome e nome", "Nominativo", "Alunna", "Nome dello
    // studente", "Last name".
    bool nome = false;
    for (const std::wstring& parola : testo) {
        if (unaDi(parola, {L"cognome",     L"cognomi",  L"nome",        L"nomi",    L"nominativo",
                           L"nominativi",  L"alunno",   L"alunna",      L"alunni",  L"alunne",
                           L"allievo",     L"allieva",  L"allievi",     L"allieve", L"studente",
                           L"studentessa", L"studenti", L"studentesse", L"surname", L"name",
                           L"student"})) {
            nome = true;
        } else if (!unaDi(parola, {L"e", L"ed", L"di", L"del", L"dello", L"della", L"dell'",
                                   L"dell’", L"first", L"last", L"given", L"family"})) {
            return Colonna::altra;
        }
    }
    return nome ? Colonna::nome : Colonna::altra;
}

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

// The fields of a record, made clean, joined by a blank; empty ones left out.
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

// A word of a record, with the field it is in.
struct Parola {
    std::wstring testo;
    std::size_t campo = 0;
};

std::vector<Parola> paroleDeiCampi(const std::vector<std::wstring>& campi) {
    std::vector<Parola> parole;
    for (std::size_t k = 0; k < campi.size(); ++k) {
        const std::vector<std::wstring> diQuesto = paroleDi(pulito(campi[k]));
        std::transform(diQuesto.begin(), diQuesto.end(), std::back_inserter(parole),
                       [k](const std::wstring& parola) {
                           return Parola{parola, k};
                       });
    }
    return parole;
}

// The name that words hold: those that are no name before it skipped, then
// the name's words, from at most `campiMassimi` fields, up to the first
// that is none.
struct Nome {
    std::wstring testo;
    // Words were left out, before or after it.
    bool tagliato = false;
};

Nome nomeDi(const std::vector<Parola>& parole, std::size_t campiMassimi) {
    Nome nome;
    std::size_t campi = 0;
    std::size_t campo = 0;
    for (std::size_t k = 0; k < parole.size(); ++k) {
        const Parola& parola = parole[k];
        const bool iniziato = !nome.testo.empty();
        const bool nuovoCampo = campi == 0 || parola.campo != campo;
        const bool fine = iniziato && ((nuovoCampo && campi == campiMassimi) ||
                                       fineDelNome(parola.testo) || !parolaDiNome(parola.testo));
        if (fine) {
            nome.tagliato = true;
            break;
        }
        if (!parolaDiNome(parola.testo)) {
            nome.tagliato = true;
            continue;
        }
        if (nuovoCampo) {
            ++campi;
            campo = parola.campo;
        }
        nome.testo += (iniziato ? L" " : L"") + parola.testo;
    }
    return nome;
}

// How many fields a record spans: up to its last one that is not blank.
std::size_t ampiezza(const Riga& riga) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < riga.campi.size(); ++k) {
        if (!pulito(riga.campi[k]).empty()) {
            n = k + 1;
        }
    }
    return n;
}

std::size_t campiPieni(const Riga& riga) {
    return static_cast<std::size_t>(
        std::count_if(riga.campi.begin(), riga.campi.end(),
                      [](const std::wstring& campo) { return !pulito(campo).empty(); }));
}

// How a record heads the columns: how many of its fields are headings, if
// one of them names the pupils; else 0.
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

// The heading among the first records: of those that head a name column,
// with only titles above them, the one whose fields line up with those of
// the records below it; then the one that heads the most columns; then
// the first.
std::optional<std::size_t> intestazioneTra(const std::vector<Riga>& righe) {
    std::optional<std::size_t> migliore;
    bool allineataMigliore = false;
    std::size_t quanteMigliore = 0;
    for (std::size_t k = 0; k < std::min(righe.size(), RIGHE_DELL_INTESTAZIONE); ++k) {
        const std::size_t quante = intestazioni(righe[k]);
        if (quante == 0 ||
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

// A pupil as a record gives it, before the register numbers are settled.
struct Letto {
    Alunno alunno;
    // The register number the record gives, if it gives one.
    std::optional<std::size_t> numero;
    // The record gives a number's word where a number goes.
    bool numerato = false;
};

// Gives each pupil its register number: the one its record gives, where
// that is no other pupil's; else the next past the highest, said in
// `rinumerati`. Nothing, where half the pupils or more would need one: the
// numbers are no register's.
std::optional<std::vector<Rinumerato>> numera(std::vector<Letto>& letti) {
    std::size_t massimo = 0;
    for (const Letto& letto : letti) {
        massimo = std::max(massimo, letto.numero.value_or(0));
    }
    std::vector<Rinumerato> rinumerati;
    std::map<std::size_t, const Alunno*> dati;
    for (Letto& letto : letti) {
        Alunno& alunno = letto.alunno;
        const auto gia = letto.numero ? dati.find(*letto.numero) : dati.end();
        if (letto.numero && gia == dati.end()) {
            alunno.numero = *letto.numero;
            dati[alunno.numero] = &alunno;
            continue;
        }
        alunno.numero = ++massimo;
        Rinumerato rinumerato{alunno.nome, alunno.riga, alunno.numero, std::nullopt, {}};
        if (gia != dati.end()) {
            rinumerato.ripetuto = gia->first;
            rinumerato.di = gia->second->nome;
        }
        rinumerati.push_back(std::move(rinumerato));
    }
    if (rinumerati.size() * 2 >= letti.size()) {
        return std::nullopt;
    }
    return rinumerati;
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
    Lettore lettore(testo, true, separatore);
    std::vector<Riga> righe;
    while (!lettore.finito()) {
        righe.push_back(lettore.prossima());
    }
    return righe;
}

Elenco elencoDelleRighe(const std::vector<Riga>& righeDelFile) {
    std::vector<Riga> righe;
    for (const Riga& riga : righeDelFile) {
        const std::wstring testo = uniti(riga.campi);
        if (testo == FINE_ELENCO) {
            break;
        }
        if (!testo.empty()) {
            righe.push_back(riga);
        }
    }

    Elenco elenco;
    const std::optional<std::size_t> testa = intestazioneTra(righe);
    std::vector<std::size_t> colonneNomi;
    std::optional<std::size_t> colonnaNumero;
    std::size_t inizio = 0;
    if (testa) {
        for (std::size_t k = 0; k < *testa; ++k) {
            elenco.titoli.push_back(uniti(righe[k].campi));
        }
        const Riga& riga = righe[*testa];
        elenco.intestazione.riga = pulito(riga.testo);
        for (std::size_t k = 0; k < riga.campi.size(); ++k) {
            const std::wstring campo = pulito(riga.campi[k]);
            const Colonna tipo = colonna(campo);
            if (tipo == Colonna::nome) {
                colonneNomi.push_back(k);
                elenco.intestazione.nomi.push_back(campo);
            } else if (tipo == Colonna::numero && !colonnaNumero) {
                colonnaNumero = k;
            } else if (!campo.empty()) {
                elenco.intestazione.escluse.push_back(campo);
            }
        }
        inizio = *testa + 1;
    }

    std::vector<Letto> letti;
    for (std::size_t k = inizio; k < righe.size(); ++k) {
        const std::vector<std::wstring>& campi = righe[k].campi;
        std::vector<Parola> parole = paroleDeiCampi(campi);
        if (!parole.empty() && parolaDiServizio(parole.front().testo)) {
            elenco.piedi.push_back(uniti(campi));
            continue;
        }
        Letto letto;
        Nome nome;
        if (testa) {
            for (const std::size_t colonna : colonneNomi) {
                const Nome parte = nomeDi(colonna < campi.size() ? paroleDeiCampi({campi[colonna]})
                                                                 : std::vector<Parola>{},
                                          1);
                nome.testo +=
                    (nome.testo.empty() || parte.testo.empty() ? L"" : L" ") + parte.testo;
                nome.tagliato = nome.tagliato || parte.tagliato;
            }
            if (colonnaNumero && *colonnaNumero < campi.size()) {
                const std::wstring campo = pulito(campi[*colonnaNumero]);
                letto.numero = numeroDiRegistro(campo);
                letto.numerato = formaDiNumero(campo);
            }
        } else {
            if (!parole.empty() && formaDiNumero(parole.front().testo)) {
                letto.numero = numeroDiRegistro(parole.front().testo);
                letto.numerato = true;
                parole.erase(parole.begin());
            }
            nome = nomeDi(parole, CAMPI_DEL_NOME);
        }
        if (nome.testo.empty()) {
            continue;
        }
        elenco.tagliati = elenco.tagliati || nome.tagliato;
        letto.alunno = {nome.testo, letti.size() + 1, righe[k].numero};
        letti.push_back(std::move(letto));
    }

    // The numbers of the number column, or those the lines begin with,
    // where they are a register's.
    const bool numerati =
        std::any_of(letti.begin(), letti.end(), [](const Letto& letto) { return letto.numerato; });
    std::optional<std::vector<Rinumerato>> rinumerati;
    if (numerati) {
        rinumerati = numera(letti);
    }
    if (rinumerati) {
        elenco.numerazione = testa ? Numerazione::colonna : Numerazione::inizioRiga;
        elenco.rinumerati = std::move(*rinumerati);
    } else {
        // By their places, whatever numbering was tried.
        for (std::size_t k = 0; k < letti.size(); ++k) {
            letti[k].alunno.numero = k + 1;
        }
        elenco.tagliati = elenco.tagliati || (numerati && !testa);
    }
    if (colonnaNumero) {
        const std::wstring campo = pulito(righe[*testa].campi[*colonnaNumero]);
        if (elenco.numerazione == Numerazione::colonna) {
            elenco.intestazione.numero = campo;
        } else {
            // A number column that holds no register's numbers is left out,
            // as any other.
            elenco.intestazione.escluse.insert(elenco.intestazione.escluse.begin(), campo);
        }
    }
    for (Letto& letto : letti) {
        elenco.alunni.push_back(std::move(letto.alunno));
    }
    return elenco;
}

Elenco elencoDi(std::wstring_view testo) {
    return elencoDelleRighe(righeDelTesto(testo));
}

std::size_t cifreDeiNumeri(const std::vector<Alunno>& alunni) {
    std::size_t massimo = 0;
    for (const Alunno& alunno : alunni) {
        massimo = std::max(massimo, alunno.numero);
    }
    return cifre(massimo);
}

std::vector<std::vector<Alunno>> omonimi(const std::vector<Alunno>& alunni) {
    std::vector<std::vector<Alunno>> gruppi;
    std::vector<bool> contati(alunni.size(), false);
    for (std::size_t k = 0; k < alunni.size(); ++k) {
        if (contati[k]) {
            continue;
        }
        std::vector<Alunno> gruppo = {alunni[k]};
        for (std::size_t j = k + 1; j < alunni.size(); ++j) {
            if (stessoNome(alunni[k].nome, alunni[j].nome)) {
                contati[j] = true;
                gruppo.push_back(alunni[j]);
            }
        }
        if (gruppo.size() > 1) {
            gruppi.push_back(std::move(gruppo));
        }
    }
    return gruppi;
}

std::wstring alunnoDellaRiga(std::wstring_view riga) {
    Lettore lettore(riga.substr(0, riga.find_first_of(L"\r\n")), false, L'\0');
    std::vector<Parola> parole = paroleDeiCampi(lettore.prossima().campi);
    // The list typed is numbered as it is typed.
    if (!parole.empty() && formaDiNumero(parole.front().testo)) {
        parole.erase(parole.begin());
    }
    return nomeDi(parole, CAMPI_DEL_NOME).testo;
}

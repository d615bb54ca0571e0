#include "parole.h"

#include "limiti.h"
#include "normale.h"
#include "testo.h"
#include "unicode.h"

#include <algorithm>
#include <iterator>

namespace {

// A paragraph has more words than any pupil's line.
constexpr std::size_t PAROLE_DI_UNA_FRASE = 8;

bool spazio(wchar_t c) {
    // No-break blanks come with lists copied from a web page or a register.
    return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == 0xA0;
}

// The words of a clean field, at its blanks and at the semicolons of a
// spreadsheet's line saved as .txt, without the quotes around them, each
// with the field `indice` it is in.
void paroleDi(std::wstring_view campo, std::size_t indice, std::vector<Parola>& parole) {
    std::size_t inizio = 0;
    while (inizio < campo.size()) {
        const std::size_t fine = std::min(campo.find_first_of(L" ;", inizio), campo.size());
        std::wstring_view parola = campo.substr(inizio, fine - inizio);
        while (!parola.empty() && parola.front() == L'"') {
            parola.remove_prefix(1);
        }
        while (!parola.empty() && parola.back() == L'"') {
            parola.remove_suffix(1);
        }
        if (!parola.empty()) {
            parole.push_back({std::wstring(parola), indice});
        }
        inizio = fine + 1;
    }
}
// A letter of a name, of any script, or a mark that joins one (an accent,
// a vowel sign). Where wchar_t is UTF-16, half of a pair of surrogates
// stands for a letter beyond its plane, as Chinese names may hold.
bool letteraDiNome(wchar_t c) {
    // Most names' letters, without the tables.
    if (c < 0x100) {
        return lettera(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0xAA || c == 0xB5 ||
               c == 0xBA;
    }
    const auto codice = static_cast<char32_t>(c);
    if constexpr (sizeof(wchar_t) == 2) {
        if (codice >= 0xD800 && codice <= 0xDFFF) {
            return true;
        }
    }
    return letteraUnicode(codice) || segnoUnicode(codice);
}

// The joiners that some scripts write inside a word (Persian, Malayalam):
// part of a name's word, where a letter stands on either side.
bool giuntura(wchar_t c) {
    return c == 0x200C || c == 0x200D;
}

// A word of symbols alone, as an emoji: no letter, no digit, nothing a
// register writes.
bool soloSimboli(std::wstring_view parola) {
    return !parola.empty() && std::all_of(parola.begin(), parola.end(), [](wchar_t c) {
        const auto codice = static_cast<char32_t>(c);
        return codice >= 0x2190 && !letteraUnicode(codice) && !segnoUnicode(codice);
    });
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

// A word that ends a name that has begun: a sex mark ("M", "F"), or what
// begins a birth's date and place.
bool fineDelNome(std::wstring_view parola) {
    if (parola.size() > 4) {
        return false;
    }
    const std::wstring minuscole = inMinuscolo(parola);
    return unaDi(minuscole, L"m", L"f", L"nato", L"nata", L"nati", L"nate");
}

} // namespace

bool giaPulito(std::wstring_view campo) {
    for (std::size_t k = 0; k < campo.size(); ++k) {
        const wchar_t c = campo[k];
        if (c == L' ') {
            if (k == 0 || k + 1 == campo.size() || campo[k + 1] == L' ') {
                return false;
            }
        } else if (!((c > L' ' && c < 0x7F) || (c > 0xA0 && c < 0x300 && c != 0xAD))) {
            return false;
        }
    }
    return true;
}

std::wstring pulito(std::wstring_view campo) {
    if (giaPulito(campo)) {
        return std::wstring(campo);
    }
    std::wstring risultato;
    bool dopoSpazio = false;
    for (std::size_t k = 0; k < campo.size(); ++k) {
        const wchar_t c = campo[k];
        if (spazio(c) || c == L'\r' || c == L'\n') {
            dopoSpazio = !risultato.empty();
            continue;
        }
        // What shows nothing, copied into a name, keeps it whole; but the
        // joiners a word of some scripts holds between its letters.
        const bool traLettere = giuntura(c) && !risultato.empty() && !dopoSpazio &&
                                letteraDiNome(risultato.back()) && k + 1 < campo.size() &&
                                letteraDiNome(campo[k + 1]);
        if (invisibile(static_cast<char32_t>(c)) && !traLettere) {
            continue;
        }
        if (dopoSpazio) {
            risultato += L' ';
            dopoSpazio = false;
        }
        risultato += c;
    }
    // A name's letters as one form has them: an accent typed as a mark of
    // its own, as macOS saves it, is the same letter.
    return inNfc(risultato);
}

bool vuoto(std::wstring_view campo) {
    return conCampoPulito(campo, [](std::wstring_view pulita) { return pulita.empty(); });
}

std::wstring uniti(const std::vector<std::wstring>& campi) {
    std::wstring testo;
    for (const std::wstring& grezzo : campi) {
        conCampoPulito(grezzo, [&testo](std::wstring_view campo) {
            if (!campo.empty()) {
                testo.append(testo.empty() ? L"" : L" ").append(campo);
            }
        });
    }
    return testo;
}

std::wstring inMinuscolo(std::wstring_view parola) {
    std::wstring testo(parola);
    std::transform(testo.begin(), testo.end(), testo.begin(), minuscolaLatina);
    return testo;
}

bool apostrofo(wchar_t c) {
    // ', ’, ‘, ʼ, ` and ´, as keyboards and word processors write it.
    return c == L'\'' || c == 0x2019 || c == 0x2018 || c == 0x2BC || c == L'`' || c == 0xB4;
}

std::vector<Parola> paroleDeiCampi(const std::vector<std::wstring>& campi) {
    std::vector<Parola> parole;
    for (std::size_t k = 0; k < campi.size(); ++k) {
        conCampoPulito(campi[k], [&](std::wstring_view campo) { paroleDi(campo, k, parole); });
    }
    return parole;
}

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
        } else if (!apostrofo(c) && !trattino(c) && c != L'"' && c != L',' && !giuntura(c)) {
            return false;
        }
    }
    // "n.", "c.": an abbreviation of a word, where an initial is a capital.
    const bool abbreviazione =
        parola.size() == 2 && parola[1] == L'.' && minuscolaLatina(parola[0]) == parola[0];
    return lettere && !abbreviazione && !codiceFiscale(parola);
}

bool parolaDiPagina(std::wstring_view minuscola) {
    return unaDi(minuscola, L"pagina", L"pag.", L"stampato", L"stampata", L"generato", L"generata",
                 L"esportato", L"esportata");
}

bool parolaDiServizio(std::wstring_view parola) {
    std::wstring minuscole = inMinuscolo(parola);
    while (!minuscole.empty() && (minuscole.back() == L':' || minuscole.back() == L',')) {
        minuscole.pop_back();
    }
    return parolaDiPagina(minuscole) ||
           unaDi(minuscole,
                 // Titles: the school, the class, the year, the list.
                 L"elenco", L"classe", L"sezione", L"sez.", L"anno", L"a.s.", L"istituto",
                 L"scuola", L"liceo", L"plesso", L"registro", L"i.c.", L"i.i.s.", L"i.s.", L"i.t.",
                 L"itis", L"ipsia", L"comprensivo", L"circolo", L"convitto",
                 // The head's address: no pupil's surname is "Via".
                 L"via", L"tel.", L"telefono", L"fax", L"e-mail", L"email", L"pec",
                 // Who signs it.
                 L"docente", L"docenti", L"insegnante", L"insegnanti", L"maestra", L"maestre",
                 L"maestro", L"maestri", L"prof.", L"prof.ssa", L"dott.", L"dott.ssa", L"dirigente",
                 L"coordinatore", L"coordinatrice", L"firma", L"firmato",
                 // Totals and averages.
                 L"totale", L"totali", L"tot.", L"media");
}

bool rigaDiServizio(const std::vector<Parola>& parole) {
    if (parole.empty()) {
        return false;
    }
    // The pupils named as a whole, with what they are of: "Alunni 1A",
    // "Alunni della 3B"; alone, the word may be a heading, or a surname.
    if (parole.size() > 1 &&
        unaDi(inMinuscolo(parole[0].testo), L"alunni", L"alunne", L"studenti", L"studentesse",
              L"allievi", L"allieve", L"iscritti", L"iscritte")) {
        return true;
    }
    // "Il Dirigente Scolastico", "La coordinatrice".
    const bool articolo = unaDi(inMinuscolo(parole[0].testo), L"il", L"la", L"lo", L"i", L"le");
    return parolaDiServizio(parole[0].testo) ||
           (articolo && parole.size() > 1 && parolaDiServizio(parole[1].testo));
}

bool marcaDiRitirato(const std::vector<Parola>& parole) {
    for (std::size_t k = 0; k < parole.size(); ++k) {
        std::wstring parola = inMinuscolo(parole[k].testo);
        parola.erase(std::remove_if(parola.begin(), parola.end(),
                                    [](wchar_t c) { return c == L'(' || c == L')' || c == L','; }),
                     parola.end());
        const bool ritirato = unaDi(parola, L"ritirato", L"ritirata", L"ritirati", L"ritirate",
                                    L"rit.", L"ritirato/a");
        // "Trasferito in altra scuola", not "trasferito da ...", who came.
        const bool trasferito = unaDi(parola, L"trasferito", L"trasferita", L"trasferiti",
                                      L"trasferite", L"trasf.", L"trasferito/a") &&
                                (k + 1 == parole.size() ||
                                 !unaDi(inMinuscolo(parole[k + 1].testo), L"da", L"dal", L"dalla",
                                        L"dallo", L"dall'", L"dall’", L"dai", L"dalle"));
        if (ritirato || trasferito) {
            return true;
        }
    }
    return false;
}

bool datoDiUnAlunno(std::wstring_view parola) {
    std::size_t cifreDiFila = 0;
    std::size_t massimo = 0;
    std::size_t separatori = 0;
    for (const wchar_t c : parola) {
        if (c == L'@') {
            return true;
        }
        cifreDiFila = cifra(c) ? cifreDiFila + 1 : 0;
        massimo = std::max(massimo, cifreDiFila);
        separatori += c == L'/' || c == L'-' || c == L'.' ? 1 : 0;
    }
    // A date (12/05/2013, 2013-05-12), a telephone number, a tax code.
    const bool data = separatori == 2 && massimo >= 2 && massimo <= 4 &&
                      std::all_of(parola.begin(), parola.end(), [](wchar_t c) {
                          return cifra(c) || c == L'/' || c == L'-' || c == L'.';
                      });
    return data || massimo >= 6 || codiceFiscale(parola);
}

bool formaDiNumero(std::wstring_view parola) {
    if (!parola.empty() && (parola.back() == L'.' || parola.back() == L')')) {
        parola.remove_suffix(1);
    }
    return !parola.empty() && std::all_of(parola.begin(), parola.end(), cifra);
}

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
        if (n > limiti::NUMERO_DI_REGISTRO) {
            return std::nullopt;
        }
    }
    return n == 0 ? std::nullopt : std::optional<std::size_t>(n);
}

Nome nomeDi(const std::vector<Parola>& parole, std::size_t campiMassimi) {
    Nome nome;
    std::size_t campi = 0;
    std::size_t campo = 0;
    for (std::size_t k = 0; k < parole.size(); ++k) {
        const Parola& parola = parole[k];
        const bool iniziato = !nome.testo.empty();
        const bool nuovoCampo = campi == 0 || parola.campo != campo;
        // An emoji among a name's words is none of them, and ends nothing.
        if (soloSimboli(parola.testo)) {
            nome.tagliato = true;
            continue;
        }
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
        if (iniziato) {
            nome.testo += L' ';
        }
        nome.testo += parola.testo;
    }
    return nome;
}

bool frase(const std::vector<Parola>& parole) {
    // A sentence's words are mostly in small letters, a row of a pupil's
    // data, however long, mostly not: names, dates, codes.
    if (parole.size() <= PAROLE_DI_UNA_FRASE) {
        return false;
    }
    const auto minuscole =
        static_cast<std::size_t>(std::count_if(parole.begin(), parole.end(), [](const Parola& p) {
            return p.testo.front() >= L'a' && p.testo.front() <= L'z';
        }));
    return minuscole * 2 >= parole.size();
}

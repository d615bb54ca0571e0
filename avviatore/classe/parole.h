#ifndef AVVIATORE_CLASSE_PAROLE_H
#define AVVIATORE_CLASSE_PAROLE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of a class list's records, and which of them make a name. A
// word of a name is made of letters, apostrophes, hyphens and the dots of
// initials ("De Luca Giulia", "D'Amico M."). A word with a digit, '@', '/'
// or '+' in it, a date, a tax code, an e-mail, a telephone number, is none.

// The field with blanks at either end dropped and each run inside made one,
// and what shows nothing (unicode.h) left out.
std::wstring pulito(std::wstring_view campo);

// A field that pulito leaves as it is, as most of a list's are: printable
// characters below the combining marks, blanks single and inside.
bool giaPulito(std::wstring_view campo);

// What `usa` gives of the field made clean: of the field itself, with no
// copy, where it is already.
template <typename Uso> auto conCampoPulito(std::wstring_view campo, Uso usa) {
    if (giaPulito(campo)) {
        return usa(campo);
    }
    const std::wstring fatto = pulito(campo);
    return usa(std::wstring_view(fatto));
}

// A field that is empty once clean: blanks, or what shows nothing.
bool vuoto(std::wstring_view campo);

// The fields of a record, made clean, joined by a blank; empty ones left out.
std::wstring uniti(const std::vector<std::wstring>& campi);

// The word in lower case, for the capitals of Latin-1 too.
std::wstring inMinuscolo(std::wstring_view parola);

// Whether the word is one of `parole`, each compared by its length as
// written.
template <std::size_t... N> bool unaDi(std::wstring_view parola, const wchar_t (&... parole)[N]) {
    return ((parola == std::wstring_view(parole, N - 1)) || ...);
}

// ', ’, ‘, ʼ, ` and ´, as keyboards and word processors write an apostrophe.
bool apostrofo(wchar_t c);

// A word of a record, with the field it is in.
struct Parola {
    std::wstring testo;
    std::size_t campo = 0;
};

// The words of a record's fields, at their blanks and at the semicolons of
// a spreadsheet's line saved as .txt, without the quotes around them.
std::vector<Parola> paroleDeiCampi(const std::vector<std::wstring>& campi);

// A word of a name: letters, and apostrophes, hyphens, quotes and commas
// between them, and the dots of initials and abbreviations ("G.B.",
// "Sig."). No tax code, though it be all letters.
bool parolaDiNome(std::wstring_view parola);

// A word, in small letters, that begins what each page of a printed list
// repeats: its number, when and by what it was printed or exported.
bool parolaDiPagina(std::wstring_view minuscola);

// A word a line that is about the list, and no pupil, begins with: a
// title above the class, the school's address, a total, an average or a
// footer below it, who signs it.
bool parolaDiServizio(std::wstring_view parola);

// The words of a line about the list: they begin with such a word, or with
// an article and such a word ("Il Dirigente Scolastico").
bool rigaDiServizio(const std::vector<Parola>& parole);

// The words of a pupil marked as no longer in the class: withdrawn
// ("ritirato il 10/11/2026", "(rit.)") or moved to another school
// ("trasferita"), not one who came from another ("trasferito da").
bool marcaDiRitirato(const std::vector<Parola>& parole);

// A word that is a pupil's data, which the screen never quotes: a date, an
// e-mail, a telephone number, a tax code.
bool datoDiUnAlunno(std::wstring_view parola);

// A number as a register writes it: "12", "12." or "12)".
bool formaDiNumero(std::wstring_view parola);

// The register number a word gives; nothing for anything else, or for a
// number no register gives.
std::optional<std::size_t> numeroDiRegistro(std::wstring_view parola);

// The name that words hold: those that are no name before it skipped, then
// the name's words, from at most `campiMassimi` fields, up to the first
// that is none, or a sex mark or the beginning of a birth's date and place.
struct Nome {
    std::wstring testo;
    // Words were left out, before or after it.
    bool tagliato = false;
};
Nome nomeDi(const std::vector<Parola>& parole, std::size_t campiMassimi);

// The words of a sentence or more: many, most in small letters, as a line
// of a letter holds, where a class's line holds a name and a row of a
// pupil's data names, dates and codes.
bool frase(const std::vector<Parola>& parole);

#endif

#include "alunni.h"

#include "regole.h"

#include <cstdlib>
#include <iostream>
#include <locale>
#include <string>

namespace {

// Notepad, Excel and register exports begin a UTF-8 file with these bytes.
const std::string MARCA_UTF8 = "\xEF\xBB\xBF";
// Notepad's "Unicode" and PowerShell 5's ">" begin a UTF-16 file with one of
// these: every other byte of such a file is NUL, so its words are no surnames.
const std::string MARCHE_UTF16[] = {"\xFF\xFE", "\xFE\xFF"};

bool spazio(std::istream& ingresso, int c) {
    using tratti = std::istream::traits_type;
    return std::use_facet<std::ctype<char>>(ingresso.getloc())
        .is(std::ctype_base::space, tratti::to_char_type(c));
}

bool iniziaCon(const std::string& marca, const std::string& inizio) {
    return marca.compare(0, inizio.size(), inizio) == 0;
}

// True while `inizio` may still grow into a byte order mark.
bool parteDiMarca(const std::string& inizio) {
    return iniziaCon(MARCA_UTF8, inizio) || iniziaCon(MARCHE_UTF16[0], inizio) ||
           iniziaCon(MARCHE_UTF16[1], inizio);
}

// Reads the first word of the list, leaving out a UTF-8 byte order mark that
// begins the input: it belongs to the file, not to a surname. Input that
// begins with a UTF-16 mark yields no word and leaves the stream failed. The
// bytes are taken one at a time, since the input cannot be put back by more
// than one.
bool leggiPrimaParola(std::istream& ingresso, std::string& parola) {
    using tratti = std::istream::traits_type;
    std::string inizio;
    while (inizio != MARCA_UTF8) {
        const int c = ingresso.peek();
        if (c == tratti::eof() || !parteDiMarca(inizio + tratti::to_char_type(c))) {
            break;
        }
        inizio += tratti::to_char_type(ingresso.get());
        if (inizio == MARCHE_UTF16[0] || inizio == MARCHE_UTF16[1]) {
            ingresso.setstate(std::ios::failbit);
            return false;
        }
    }
    if (inizio.empty() || inizio == MARCA_UTF8) {
        return static_cast<bool>(ingresso >> parola);
    }
    // Part of a mark: bytes of the first word like any others.
    parola = inizio;
    const int dopo = ingresso.peek();
    if (dopo == tratti::eof() || spazio(ingresso, dopo)) {
        return true;
    }
    std::string resto;
    ingresso >> resto;
    parola += resto;
    return true;
}

} // namespace

std::int32_t leggiElencoAlunni(tipo_alunno* v, std::int32_t max_ele) {
    std::int32_t i = 0;
    for (; i < max_ele; ++i) {
        // The prompt has no line end; reading std::cin flushes it, since the
        // stream is tied to std::cout.
        std::cout << regole::PROMPT;
        // A read that yields no word (end of input, or a broken stream) ends
        // the list: counting it would hand empty surnames to the draw.
        const bool letta = i == 0 ? leggiPrimaParola(std::cin, v[i].cognome)
                                  : static_cast<bool>(std::cin >> v[i].cognome);
        if (!letta || v[i].cognome == regole::FINE_ELENCO) {
            return i;
        }
        v[i].num_registro = i + 1;
    }
    // The count of surnames accepted: max_ele for a full list, never below 0.
    return i;
}

void sorteggio(const tipo_alunno* v, std::int32_t max_ele, std::int32_t quanti) {
    // With no pupils there is nothing to choose from, and the remainder
    // below would divide by zero.
    if (max_ele <= 0) {
        return;
    }
    for (std::int32_t i = 0; i < quanti; ++i) {
        const std::int32_t scelto = std::rand() % max_ele;
        std::cout << v[scelto].cognome << std::endl;
    }
}

void stampaElencoAlunni(const tipo_alunno* v, std::int32_t max_ele) {
    for (std::int32_t i = 0; i < max_ele; ++i) {
        std::cout << "Cognome: " << v[i].cognome << " - "
                  << "n. " << v[i].num_registro << std::endl;
    }
}

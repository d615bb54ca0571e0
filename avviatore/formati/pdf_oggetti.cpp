/*
 * Turns the bytes of a PDF into objects and operators, one at a time, by recursive descent. A
 * caller asks for the next element; its first character sends it either to the object reader,
 * which calls itself for what arrays and dictionaries hold, or to the keyword reader. The methods
 * share one position in the bytes, and each goes on from where the last one stopped. A failure
 * inside an object comes back as nullopt through the levels above it and ends as one error
 * element, after which reading can go on.
 */
#include "pdf_oggetti.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How deep arrays and dictionaries nest: a document's go a few deep.
constexpr std::size_t ANNIDAMENTO_MASSIMO = 64;
// The elements of one array or dictionary: a content's arrays of glyphs
// run to hundreds.
constexpr std::size_t ELEMENTI_MASSIMI = 1U << 16;

// The digit's value from 0 to 15, or -1 for any other character, so that callers can test for a
// digit and read it with one function.
int cifraEsadecimale(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The NUL byte counts as a blank too, so the bytes must be held with their length and not as a C
// string.
bool spazioPdf(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

// Blanks are among the delimiters, so one test ends a name or a keyword: "/Type/Font" is two names
// with nothing between them.
bool delimitatorePdf(char c) {
    return spazioPdf(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' ||
           c == '{' || c == '}' || c == '/' || c == '%';
}

// Keys and values stand at the same index of two vectors. With a key written twice the first one
// wins. The pointer leads into this object and holds only as long as its elements stay where they
// are.
const OggettoPdf* OggettoPdf::valore(std::string_view chiave) const {
    if (tipo != Tipo::dizionario) {
        return nullptr;
    }
    for (std::size_t k = 0; k < chiavi.size(); ++k) {
        if (chiavi[k] == chiave) {
            return &elementi[k];
        }
    }
    return nullptr;
}

// Up to 1e15 a double still holds whole numbers exactly and the cast to 64 bits is defined;
// infinities and NaN are refused before it. A reference gives nothing here, though its object
// number is in the same field.
std::optional<std::int64_t> OggettoPdf::intero() const {
    if (tipo != Tipo::numero || !std::isfinite(numero) || std::fabs(numero) > 1e15) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(numero);
}

void LettorePdf::saltaSpazi() {
    while (k_ < dati_.size()) {
        if (spazioPdf(dati_[k_])) {
            ++k_;
        } else if (dati_[k_] == '%') {
            // Stops at the line end without taking it: the next turn of the outer loop skips it as
            // a blank.
            while (k_ < dati_.size() && dati_[k_] != '\r' && dati_[k_] != '\n') {
                ++k_;
            }
        } else {
            return;
        }
    }
}

// At the end of the bytes the element keeps its default type, which is the end, so calling again
// there gives the end again.
ElementoPdf LettorePdf::prossimo(bool riferimenti) {
    saltaSpazi();
    ElementoPdf elemento;
    if (k_ >= dati_.size()) {
        return elemento;
    }
    const char c = dati_[k_];
    const bool apre = c == '(' || c == '<' || c == '[' || c == '/' || c == '+' || c == '-' ||
                      c == '.' || cifra(c);
    // Only these characters can begin an object other than true, false and null. Operators such as
    // T*, ' and " begin with none of them and fall through to the keyword reader.
    if (apre) {
        const std::size_t inizio = k_;
        std::optional<OggettoPdf> letto = oggetto(0, riferimenti);
        if (!letto) {
            // Past what began no object, so that a reader always goes on.
            k_ = std::max(k_, inizio + 1);
            elemento.tipo = ElementoPdf::Tipo::errore;
            return elemento;
        }
        elemento.tipo = ElementoPdf::Tipo::oggetto;
        elemento.oggetto = std::move(*letto);
        return elemento;
    }
    // A keyword: true, false and null are objects; any other, an operator.
    std::string parola;
    // Stops at 64 characters, so a long run of bytes that are no text comes out in pieces rather
    // than as one huge word.
    while (k_ < dati_.size() && !delimitatorePdf(dati_[k_]) && parola.size() < 64) {
        parola += dati_[k_++];
    }
    if (parola.empty()) {
        // A delimiter that begins nothing, as a stray ')' or ']'.
        ++k_;
        elemento.tipo = ElementoPdf::Tipo::errore;
        return elemento;
    }
    if (parola == "true" || parola == "false") {
        elemento.tipo = ElementoPdf::Tipo::oggetto;
        elemento.oggetto.tipo = OggettoPdf::Tipo::booleano;
        elemento.oggetto.numero = parola == "true" ? 1 : 0;
        return elemento;
    }
    // The object is already null by default; only the element's type needs setting.
    if (parola == "null") {
        elemento.tipo = ElementoPdf::Tipo::oggetto;
        return elemento;
    }
    elemento.tipo = ElementoPdf::Tipo::operatore;
    elemento.parola = std::move(parola);
    return elemento;
}

// Reads one object at the position, or gives nullopt. It knows no keywords: true, false and null
// fail here as numbers without digits, and the callers read them. The outermost object has depth
// 0, and the bound on depth keeps hostile or broken nesting from using up the stack.
std::optional<OggettoPdf> LettorePdf::oggetto(std::size_t profondita, bool riferimenti) {
    saltaSpazi();
    if (k_ >= dati_.size() || profondita > ANNIDAMENTO_MASSIMO) {
        return std::nullopt;
    }
    OggettoPdf letto;
    const char c = dati_[k_];
    if (c == '(') {
        std::optional<std::string> testo = stringaLetterale();
        if (!testo) {
            return std::nullopt;
        }
        letto.tipo = OggettoPdf::Tipo::stringa;
        letto.testo = std::move(*testo);
        return letto;
    }
    // A single '<' opens a hexadecimal string, two open a dictionary, so the second character
    // decides before anything is consumed.
    if (c == '<' && dati_.substr(k_, 2) != "<<") {
        std::optional<std::string> testo = stringaEsadecimale();
        if (!testo) {
            return std::nullopt;
        }
        letto.tipo = OggettoPdf::Tipo::stringa;
        letto.testo = std::move(*testo);
        return letto;
    }
    if (c == '/') {
        letto.tipo = OggettoPdf::Tipo::nome;
        letto.testo = nomeLetto();
        return letto;
    }
    if (c == '[' || c == '<') {
        const bool dizionario = c == '<';
        k_ += dizionario ? 2 : 1;
        letto.tipo = dizionario ? OggettoPdf::Tipo::dizionario : OggettoPdf::Tipo::array;
        for (;;) {
            saltaSpazi();
            // Bytes that end before the closing bracket give no object at all, not a partial one.
            if (k_ >= dati_.size() || letto.elementi.size() >= ELEMENTI_MASSIMI) {
                return std::nullopt;
            }
            if (!dizionario && dati_[k_] == ']') {
                ++k_;
                return letto;
            }
            if (dizionario && dati_.substr(k_, 2) == ">>") {
                k_ += 2;
                return letto;
            }
            if (dizionario) {
                if (dati_[k_] != '/') {
                    return std::nullopt;
                }
                // The key goes in before its value is read. Each way on from here adds one value
                // or gives up the whole dictionary, which keeps the two vectors the same length.
                letto.chiavi.push_back(nomeLetto());
                saltaSpazi();
                // A key with no value before the end: null.
                if (dati_.substr(k_, 2) == ">>") {
                    letto.elementi.emplace_back();
                    continue;
                }
            }
            std::optional<OggettoPdf> elemento = oggetto(profondita + 1, riferimenti);
            if (!elemento) {
                // A keyword in an array: true, false, null, or what no
                // object is.
                const std::size_t inizio = k_;
                std::string parola;
                while (k_ < dati_.size() && !delimitatorePdf(dati_[k_]) && parola.size() < 8) {
                    parola += dati_[k_++];
                }
                if (parola == "true" || parola == "false") {
                    elemento.emplace();
                    elemento->tipo = OggettoPdf::Tipo::booleano;
                    elemento->numero = parola == "true" ? 1 : 0;
                } else if (parola == "null") {
                    elemento.emplace();
                } else {
                    // Back to the start of the unknown word, so that the caller can read it again
                    // as an operator once the unfinished array is given up.
                    k_ = inizio;
                    return std::nullopt;
                }
            }
            letto.elementi.push_back(std::move(*elemento));
        }
    }
    return numeroORiferimento(riferimenti);
}

// Takes the run of digits, dots and signs first, then works out its value by hand, which does not
// depend on the locale. "-12.5" gives 12, then 5 times 0.1, then the sign. A run such as "12-3" is
// consumed whole and counts as 12.
std::optional<OggettoPdf> LettorePdf::numeroORiferimento(bool riferimenti) {
    const std::size_t inizio = k_;
    std::string numero;
    while (k_ < dati_.size() &&
           (cifra(dati_[k_]) || dati_[k_] == '.' || dati_[k_] == '-' || dati_[k_] == '+') &&
           numero.size() < 32) {
        numero += dati_[k_++];
    }
    double valore = 0;
    double frazione = 0;
    bool punto = false;
    bool cifre = false;
    for (std::size_t i = 0; i < numero.size(); ++i) {
        const char c = numero[i];
        if (cifra(c)) {
            cifre = true;
            if (punto) {
                frazione /= 10;
                valore += (c - '0') * frazione;
            } else {
                valore = valore * 10 + (c - '0');
            }
        } else if (c == '.' && !punto) {
            punto = true;
            frazione = 1;
        } else if ((c != '-' && c != '+') || i > 0) {
            // A sign inside a number, as some writers leave: the rest is
            // no part of it.
            break;
        }
    }
    // A lone sign or dot is no number. The position goes back, as the array reader relies on
    // finding the word untouched.
    if (!cifre) {
        k_ = inizio;
        return std::nullopt;
    }
    OggettoPdf letto;
    letto.tipo = OggettoPdf::Tipo::numero;
    letto.numero = !numero.empty() && numero[0] == '-' ? -valore : valore;
    // "12 0 R": two whole numbers and R make a reference.
    if (riferimenti && !punto && letto.numero >= 0) {
        // From here the reading is a guess: in "12 0 obj" or "[12 0 5]" no R follows, and the
        // position returns to just after the 12.
        const std::size_t dopo = k_;
        saltaSpazi();
        std::string generazione;
        while (k_ < dati_.size() && cifra(dati_[k_]) && generazione.size() < 6) {
            generazione += dati_[k_++];
        }
        saltaSpazi();
        // R must stand alone: in "1 0 RG" it begins a longer word, and the 1 is then a plain
        // number.
        if (!generazione.empty() && k_ < dati_.size() && dati_[k_] == 'R' &&
            (k_ + 1 == dati_.size() || delimitatorePdf(dati_[k_ + 1]))) {
            ++k_;
            letto.tipo = OggettoPdf::Tipo::riferimento;
            // At most six digits were taken, so the conversion can neither throw nor overflow the
            // 32 bits.
            letto.generazione = static_cast<std::uint32_t>(std::stoul(generazione));
            // Capped so that the object number fits 32 bits however many digits were written.
            letto.numero =
                std::min(letto.numero, double{std::numeric_limits<std::uint32_t>::max()});
            return letto;
        }
        k_ = dopo;
    }
    return letto;
}

// Starts on the opening parenthesis. Balanced parentheses inside belong to the text and are
// counted: "(a(b)c)" gives "a(b)c". Escaped ones are added without being counted. A string that is
// never closed gives nullopt, with the position at the end of the bytes.
std::optional<std::string> LettorePdf::stringaLetterale() {
    ++k_;
    std::string testo;
    int parentesi = 1;
    while (k_ < dati_.size()) {
        const char c = dati_[k_++];
        if (c == '(') {
            ++parentesi;
        } else if (c == ')' && --parentesi == 0) {
            return testo;
        }
        if (c != '\\') {
            // A line end in a string is one line feed.
            if (c == '\r') {
                testo += '\n';
                if (k_ < dati_.size() && dati_[k_] == '\n') {
                    ++k_;
                }
            } else {
                testo += c;
            }
            continue;
        }
        if (k_ >= dati_.size()) {
            break;
        }
        const char d = dati_[k_++];
        const std::string_view scritti = "nrtbf";
        const std::string_view valgono = "\n\r\t\b\f";
        // The two lists go in step: the letter's place in the first is its character's place in
        // the second.
        if (const std::size_t quale = scritti.find(d); quale != std::string_view::npos) {
            testo += valgono[quale];
        } else if (d >= '0' && d <= '7') {
            // Up to three octal digits.
            int valore = d - '0';
            // The first digit is already taken, so the count starts at 1: \101 goes 1, 8, 65, the
            // letter A.
            for (int cifre = 1;
                 cifre < 3 && k_ < dati_.size() && dati_[k_] >= '0' && dati_[k_] <= '7'; ++cifre) {
                valore = valore * 8 + (dati_[k_++] - '0');
            }
            // Three octal digits reach 511, so only the low eight bits are kept.
            testo += static_cast<char>(valore & 0xFF);
        } else if (d == '\r' || d == '\n') {
            // A line end escaped is none.
            if (d == '\r' && k_ < dati_.size() && dati_[k_] == '\n') {
                ++k_;
            }
        } else {
            // Covers \\, \( and \), and drops the backslash before any character that needs none.
            testo += d;
        }
    }
    return std::nullopt;
}

// Pairs digits into bytes, with the first of a pair waiting in `mezzo`, which is -1 when none
// waits. Blanks may fall anywhere, even inside a pair: "<48 5>" gives the bytes 0x48 and 0x50.
std::optional<std::string> LettorePdf::stringaEsadecimale() {
    ++k_;
    std::string testo;
    int mezzo = -1;
    while (k_ < dati_.size()) {
        const char c = dati_[k_++];
        if (c == '>') {
            // An odd last digit stands as if followed by 0.
            if (mezzo >= 0) {
                testo += static_cast<char>(mezzo << 4);
            }
            return testo;
        }
        const int cifra = cifraEsadecimale(c);
        if (cifra < 0) {
            if (spazioPdf(c)) {
                continue;
            }
            return std::nullopt;
        }
        if (mezzo < 0) {
            mezzo = cifra;
        } else {
            testo += static_cast<char>((mezzo << 4) | cifra);
            mezzo = -1;
        }
    }
    return std::nullopt;
}

// Starts on the slash, which is not part of the name; a slash alone gives an empty name.
std::string LettorePdf::nomeLetto() {
    ++k_;
    std::string nome;
    while (k_ < dati_.size() && !delimitatorePdf(dati_[k_]) && nome.size() < 128) {
        const char c = dati_[k_++];
        // #41 stands for the character of that code.
        if (c == '#' && k_ + 1 < dati_.size() && cifraEsadecimale(dati_[k_]) >= 0 &&
            cifraEsadecimale(dati_[k_ + 1]) >= 0) {
            // "/A#42" gives "AB". A # without two hexadecimal digits after it stays as it is.
            nome += static_cast<char>(cifraEsadecimale(dati_[k_]) * 16 +
                                      cifraEsadecimale(dati_[k_ + 1]));
            k_ += 2;
        } else {
            nome += c;
        }
    }
    return nome;
}

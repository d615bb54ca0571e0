#ifndef AVVIATORE_FORMATI_PDF_OGGETTI_H
#define AVVIATORE_FORMATI_PDF_OGGETTI_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The objects of a PDF, as its syntax writes them (ISO 32000-1, 7.3), and
// the reader of them: from a file's body, an object stream or a page's
// content, where operators come between them. Every object is bounded: no
// deeper than any document nests them, no string past the bytes there are.

struct OggettoPdf {
    enum class Tipo { nullo, booleano, numero, stringa, nome, array, dizionario, riferimento };
    Tipo tipo = Tipo::nullo;
    // A number's value; a boolean's, 0 or 1; a reference's object number.
    double numero = 0;
    std::uint32_t generazione = 0;
    // A string's bytes, a name's characters.
    std::string testo;
    // An array's elements; a dictionary's values, their keys in `chiavi`.
    std::vector<OggettoPdf> elementi;
    std::vector<std::string> chiavi;

    // The value of a dictionary's key; nothing where there is none.
    const OggettoPdf* valore(std::string_view chiave) const;
    bool e(Tipo quale) const {
        return tipo == quale;
    }
    // A name or a string's text that is `parola`.
    bool nome(std::string_view parola) const {
        return tipo == Tipo::nome && testo == parola;
    }
    // The number as a whole one, where it is one in range.
    std::optional<std::int64_t> intero() const;
};

// What the reader meets in turn: an object, or, in a content stream, an
// operator; or the end, or bytes that are neither.
struct ElementoPdf {
    enum class Tipo { oggetto, operatore, fine, errore };
    Tipo tipo = Tipo::fine;
    OggettoPdf oggetto;
    // An operator's keyword; also "obj", "endobj", "stream", "R" and the
    // like where they stand alone.
    std::string parola;
};

class LettorePdf {
  public:
    explicit LettorePdf(std::string_view dati, std::size_t da = 0) : dati_(dati), k_(da) {}

    // The next object or operator, always past the last: an error is past
    // the byte it began at. References ("12 0 R") are read as one
    // object where `riferimenti` allows them, as they are in a file's body
    // and never in a content stream.
    ElementoPdf prossimo(bool riferimenti = true);
    // Where the reader is, in the bytes it was given.
    std::size_t posizione() const {
        return k_;
    }
    void vaiA(std::size_t k) {
        k_ = k;
    }
    // Skips blanks and comments.
    void saltaSpazi();

  private:
    std::optional<OggettoPdf> oggetto(std::size_t profondita, bool riferimenti);
    std::optional<OggettoPdf> numeroORiferimento(bool riferimenti);
    std::optional<std::string> stringaLetterale();
    std::optional<std::string> stringaEsadecimale();
    std::string nomeLetto();

    std::string_view dati_;
    std::size_t k_;
};

// The characters that are blanks, and those that end a name or a keyword.
bool spazioPdf(char c);
bool delimitatorePdf(char c);

#endif

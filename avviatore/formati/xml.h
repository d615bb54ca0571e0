#ifndef AVVIATORE_XML_H
#define AVVIATORE_XML_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A pull reader of the part of XML that workbooks are written in: elements
// and their attributes, text, the five entities and character references,
// CDATA; declarations, comments and processing instructions skipped. A
// document type is skipped too, and the entities it could declare are not
// known: a reference to one is an error, so that no document grows past
// what it holds. Names are given by their local part, the namespace's
// prefix left out ("table:table-cell" is "table-cell"). Text is UTF-8, as
// the document must be, of the characters XML allows.
class LettoreXml {
  public:
    enum class Evento {
        inizio, // an element begins: nome(), attributo()
        fine,   // the element ends (right after its beginning, for <a/>)
        testo,  // text, or CDATA: testo()
        finito, // the document has ended, every element closed
        errore, // the document is no well-formed XML, or is deeper than any
                // workbook's
    };

    explicit LettoreXml(std::string_view documento) : resto_(documento) {}

    Evento prossimo();

    // The element's name, at its beginning and its end; empty at text.
    const std::string& nome() const {
        return nome_;
    }
    // The value of the attribute of this local name, entities decoded.
    std::optional<std::string> attributo(std::string_view nome) const;
    const std::string& testo() const {
        return testo_;
    }
    // How deep the element just begun, or the text read, lies: 1 for the root.
    std::size_t profondita() const {
        return aperti_.size();
    }

  private:
    Evento sbaglia() {
        errore_ = true;
        return Evento::errore;
    }
    Evento etichetta();

    std::string_view resto_;
    std::vector<std::string> aperti_;
    std::string nome_;
    std::vector<std::pair<std::string, std::string>> attributi_;
    std::string testo_;
    // An element written <a/> ends at the next call.
    bool vuoto_ = false;
    bool radice_ = false;
    bool errore_ = false;
    bool letto_ = false;
};

// Text with its references to the five entities and to characters decoded
// into UTF-8; nothing where a reference is none of those.
std::optional<std::string> decodificaRiferimenti(std::string_view testo);

#endif

/*
 * Reads XML as a stream of events, one for each call of prossimo, by consuming `resto_` from the
 * front. Tags are handed to etichetta, which keeps the open elements on the stack `aperti_`;
 * references in texts and attribute values go through decodificaRiferimenti. Names are given
 * without their namespace prefix, but matched with it when an element closes. The input is checked
 * whole at the first call, and an element closed in its own tag still gives both a start and an
 * end.
 */
#include "xml.h"

#include "limiti.h"
#include "riferimenti.h"
#include "unicode.h"

#include <algorithm>

namespace {

bool spazio(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// "r:id" gives "id", and a name without a colon is unchanged. A name that ends in a colon gives an
// empty one, which etichetta refuses.
std::string_view locale(std::string_view nome) {
    const std::size_t due = nome.rfind(':');
    return due == std::string_view::npos ? nome : nome.substr(due + 1);
}

// A character that XML allows, as a reference may name it.
bool carattereXml(unsigned long c) {
    // The gaps leave out most control characters, the surrogates D800 to DFFF, and FFFE and FFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Whether the document is UTF-8 of the characters XML allows.
bool documentoUtf8(std::string_view documento) {
    for (std::size_t k = 0; k < documento.size();) {
        const std::optional<CarattereUtf8> c = carattereUtf8(documento, k);
        if (!c || !carattereXml(c->carattere)) {
            return false;
        }
        k += c->lunghezza;
    }
    return true;
}

// The character a reference "#65" or "#x41" names, if XML allows it.
std::optional<unsigned long> carattere(std::string_view riferimento) {
    const std::optional<char32_t> c = carattereDelRiferimento(riferimento, false);
    return c && carattereXml(*c) ? std::optional<unsigned long>(*c) : std::nullopt;
}

} // namespace

// Works in a single pass and does not look again at what it has written, so "&amp;lt;" gives the
// text "&lt;" and not "<". Names other than XML's five are refused, so entities that a document
// type declares are not expanded.
std::optional<std::string> decodificaRiferimenti(std::string_view testo) {
    std::string risultato;
    risultato.reserve(testo.size());
    while (!testo.empty()) {
        const std::size_t e = testo.find('&');
        // With no "&" left, `e` is npos and this takes all the rest.
        risultato.append(testo.substr(0, e));
        if (e == std::string_view::npos) {
            break;
        }
        testo.remove_prefix(e + 1);
        const std::size_t fine = testo.find(';');
        // A reference's name may have 12 characters at most, enough for "#x10FFFF"; an ampersand
        // whose semicolon is farther off is an error.
        if (fine == std::string_view::npos || fine > 12) {
            return std::nullopt;
        }
        const std::string_view nome = testo.substr(0, fine);
        testo.remove_prefix(fine + 1);
        if (nome == "lt") {
            risultato += '<';
        } else if (nome == "gt") {
            risultato += '>';
        } else if (nome == "amp") {
            risultato += '&';
        } else if (nome == "quot") {
            risultato += '"';
        } else if (nome == "apos") {
            risultato += '\'';
        } else if (!nome.empty() && nome.front() == '#') {
            const std::optional<unsigned long> c = carattere(nome);
            if (!c) {
                return std::nullopt;
            }
            aggiungiInUtf8(risultato, static_cast<char32_t>(*c));
        } else {
            return std::nullopt;
        }
    }
    return risultato;
}

// Looks by local name among the attributes of the last start tag; where two share a local name,
// the first written wins. An attribute that is present but empty gives an empty string, not
// nothing.
std::optional<std::string> LettoreXml::attributo(std::string_view nome) const {
    const auto trovato =
        std::find_if(attributi_.begin(), attributi_.end(),
                     [&](const std::pair<std::string, std::string>& a) { return a.first == nome; });
    if (trovato == attributi_.end()) {
        return std::nullopt;
    }
    return trovato->second;
}

LettoreXml::Evento LettoreXml::prossimo() {
    // An error is final: later calls give it again and do not resume halfway through the document.
    if (errore_) {
        return Evento::errore;
    }
    if (!letto_) {
        // Checked once, whole, so that every name and text given is UTF-8;
        // a byte order mark is no part of the document.
        letto_ = true;
        if (resto_.substr(0, 3) == "\xEF\xBB\xBF") {
            resto_.remove_prefix(3);
        }
        if (!documentoUtf8(resto_)) {
            return sbaglia();
        }
    }
    // The last start tag closed itself. Its end is given now, with `nome_` still holding its name,
    // so callers see <v/> just as they see <v></v>.
    if (vuoto_) {
        vuoto_ = false;
        aperti_.pop_back();
        return Evento::fine;
    }
    for (;;) {
        if (resto_.empty()) {
            // The end is good only once a root has been seen and closed; an empty document or one
            // cut short is an error.
            return radice_ && aperti_.empty() ? Evento::finito : sbaglia();
        }
        if (resto_.front() != '<') {
            const std::size_t fine = std::min(resto_.find('<'), resto_.size());
            const std::string_view grezzo = resto_.substr(0, fine);
            resto_.remove_prefix(fine);
            if (aperti_.empty()) {
                // Only blanks stand outside the root.
                if (!std::all_of(grezzo.begin(), grezzo.end(), spazio)) {
                    return sbaglia();
                }
                continue;
            }
            std::optional<std::string> decodificato = decodificaRiferimenti(grezzo);
            if (!decodificato) {
                return sbaglia();
            }
            testo_ = std::move(*decodificato);
            // Clearing the name keeps text from passing for an event of the element before it,
            // since callers compare nome() at each event.
            nome_.clear();
            return Evento::testo;
        }
        const auto salta = [&](std::string_view apertura, std::string_view chiusura) {
            // The search starts past the opening, so that its own characters cannot serve as the
            // closing: "<!-->" does not end there.
            const std::size_t fine = resto_.find(chiusura, apertura.size());
            if (fine == std::string_view::npos) {
                return false;
            }
            resto_.remove_prefix(fine + chiusura.size());
            return true;
        };
        if (resto_.substr(0, 2) == "<?") {
            if (!salta("<?", "?>")) {
                return sbaglia();
            }
        } else if (resto_.substr(0, 4) == "<!--") {
            if (!salta("<!--", "-->")) {
                return sbaglia();
            }
        } else if (resto_.substr(0, 9) == "<![CDATA[") {
            // This and the comment test must come before the plain "<!" one, which would take them
            // for a document type. The content is given as it stands, without decoding references,
            // and must be inside an element.
            const std::size_t fine = resto_.find("]]>", 9);
            if (fine == std::string_view::npos || aperti_.empty()) {
                return sbaglia();
            }
            testo_ = std::string(resto_.substr(9, fine - 9));
            nome_.clear();
            resto_.remove_prefix(fine + 3);
            return Evento::testo;
        } else if (resto_.substr(0, 2) == "<!") {
            // A document type, before the root: skipped to its end, past
            // the declarations in brackets it may hold.
            if (radice_) {
                return sbaglia();
            }
            std::size_t k = 2;
            int parentesi = 0;
            // A ">" inside the brackets closes a declaration, not the document type: in "<!DOCTYPE
            // a [<!ELEMENT a ANY>]>" the first is passed with the count at 1, and the last ends it
            // at 0.
            while (k < resto_.size() && (resto_[k] != '>' || parentesi > 0)) {
                parentesi += resto_[k] == '[' ? 1 : resto_[k] == ']' ? -1 : 0;
                ++k;
            }
            if (k == resto_.size()) {
                return sbaglia();
            }
            resto_.remove_prefix(k + 1);
        } else {
            return etichetta();
        }
    }
}

// Reads the tag at the front of `resto_`, with `k` as the offset into it. The front is moved on a
// good tag once its end is found, so views such as `qualificato` are cut from the text before it
// moves.
LettoreXml::Evento LettoreXml::etichetta() {
    const bool chiusura = resto_.size() > 1 && resto_[1] == '/';
    std::size_t k = chiusura ? 2 : 1;
    const std::size_t inizio = k;
    while (k < resto_.size() && !spazio(resto_[k]) && resto_[k] != '/' && resto_[k] != '>') {
        ++k;
    }
    const std::string_view qualificato = resto_.substr(inizio, k - inizio);
    if (locale(qualificato).empty()) {
        return sbaglia();
    }
    const auto saltaSpazi = [&] {
        while (k < resto_.size() && spazio(resto_[k])) {
            ++k;
        }
    };
    if (chiusura) {
        saltaSpazi();
        // The closing name must equal the innermost open one, prefix included, so crossed elements
        // are refused.
        if (k >= resto_.size() || resto_[k] != '>' || aperti_.empty() ||
            aperti_.back() != qualificato) {
            return sbaglia();
        }
        nome_ = std::string(locale(qualificato));
        aperti_.pop_back();
        resto_.remove_prefix(k + 1);
        return Evento::fine;
    }
    // Refuses a second root, and an element that would nest deeper than the limit.
    if ((radice_ && aperti_.empty()) || aperti_.size() >= limiti::PROFONDITA_XML) {
        return sbaglia();
    }
    attributi_.clear();
    for (;;) {
        saltaSpazi();
        if (k >= resto_.size()) {
            return sbaglia();
        }
        // A "/" not followed by ">" is not an end: it falls through to the attribute's name, which
        // comes out empty and is refused.
        if (resto_[k] == '>' || resto_.substr(k, 2) == "/>") {
            vuoto_ = resto_[k] == '/';
            resto_.remove_prefix(k + (vuoto_ ? 2 : 1));
            break;
        }
        const std::size_t primo = k;
        while (k < resto_.size() && !spazio(resto_[k]) && resto_[k] != '=' && resto_[k] != '>' &&
               resto_[k] != '/') {
            ++k;
        }
        const std::string_view chiave = resto_.substr(primo, k - primo);
        saltaSpazi();
        if (locale(chiave).empty() || k >= resto_.size() || resto_[k] != '=') {
            return sbaglia();
        }
        ++k;
        saltaSpazi();
        if (k >= resto_.size() || (resto_[k] != '"' && resto_[k] != '\'')) {
            return sbaglia();
        }
        // The value runs to the same kind of quote that opened it, so it may hold the other kind,
        // or a ">".
        const std::size_t fine = resto_.find(resto_[k], k + 1);
        if (fine == std::string_view::npos) {
            return sbaglia();
        }
        const std::optional<std::string> valore =
            decodificaRiferimenti(resto_.substr(k + 1, fine - k - 1));
        if (!valore) {
            return sbaglia();
        }
        attributi_.emplace_back(std::string(locale(chiave)), *valore);
        k = fine + 1;
    }
    radice_ = true;
    // Pushed for a self-closing tag as well: the next call of prossimo pops it when it gives the
    // end.
    aperti_.emplace_back(qualificato);
    nome_ = std::string(locale(qualificato));
    return Evento::inizio;
}

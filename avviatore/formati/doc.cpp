#include "doc.h"

#include "byte.h"
#include "composto.h"
#include "limiti.h"
#include "raccolta.h"
#include "unicode.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Where the File Information Block keeps what is read of it.
constexpr std::size_t SEGNI = 0x0A;
constexpr std::uint16_t CIFRATO = 0x0100;
constexpr std::uint16_t TABELLA_1 = 0x0200;
constexpr std::size_t CARATTERI_DEL_TESTO = 0x4C; // ccpText
constexpr std::size_t PEZZI = 0x01A2;             // fcClx, lcbClx
constexpr std::size_t PARAGRAFI = 0x0102;         // fcPlcfBtePapx, lcbPlcfBtePapx
constexpr std::uint16_t FIRMA = 0xA5EC;
// A compressed piece's text is of 8-bit characters, at half its offset.
constexpr std::uint32_t COMPRESSO = 0x40000000;
constexpr std::size_t PAGINA = 512;

// A piece of the text: its characters from `da` to `a`, at `fc` in the
// document's stream.
struct Pezzo {
    std::uint32_t da = 0;
    std::uint32_t a = 0;
    std::size_t fc = 0;
    bool compresso = false;
};

// The pieces the document's text is made of, from its piece table, which
// the table stream keeps after the formatting that may precede it.
std::optional<std::vector<Pezzo>> pezziDi(std::string_view tabella, std::size_t inizio,
                                          std::size_t lunghezza) {
    if (inizio > tabella.size() || tabella.size() - inizio < lunghezza) {
        return std::nullopt;
    }
    std::string_view clx = tabella.substr(inizio, lunghezza);
    while (!clx.empty() && clx[0] == 0x01) {
        const std::size_t salto = 3 + due(clx, 1);
        if (salto > clx.size()) {
            return std::nullopt;
        }
        clx.remove_prefix(salto);
    }
    if (clx.size() < 5 || clx[0] != 0x02 || quattro(clx, 1) > clx.size() - 5) {
        return std::nullopt;
    }
    const std::string_view plc = clx.substr(5, quattro(clx, 1));
    if (plc.size() < 16 || (plc.size() - 4) % 12 != 0) {
        return std::nullopt;
    }
    const std::size_t n = (plc.size() - 4) / 12;
    std::vector<Pezzo> pezzi;
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t fc = quattro(plc, 4 * (n + 1) + 8 * k + 2);
        const bool compresso = (fc & COMPRESSO) != 0;
        const Pezzo pezzo{quattro(plc, 4 * k), quattro(plc, 4 * (k + 1)),
                          compresso ? (fc & ~COMPRESSO) / 2 : fc, compresso};
        if (pezzo.a < pezzo.da) {
            return std::nullopt;
        }
        pezzi.push_back(pezzo);
    }
    return pezzi;
}

// The size of a property's operand (a sprm's), at `k` of `grpprl`, where
// its code is `codice`; nothing where it runs past them.
std::optional<std::size_t> operando(std::string_view grpprl, std::size_t k, std::uint16_t codice) {
    switch (codice >> 13) {
    case 0:
    case 1:
        return 1;
    case 2:
    case 4:
    case 5:
        return 2;
    case 3:
        return 4;
    case 7:
        return 3;
    default:
        break;
    }
    // A table's definition says its size in two bytes, and one more.
    if (codice == 0xD608) {
        const std::optional<std::uint64_t> cb = numeroInByte(grpprl, k, 2);
        return cb ? std::optional<std::size_t>(1 + *cb) : std::nullopt;
    }
    const std::optional<std::uint64_t> cb = numeroInByte(grpprl, k, 1);
    return cb ? std::optional<std::size_t>(1 + *cb) : std::nullopt;
}

// What a paragraph's properties say of where it is: in a table, and the
// mark that ends a row of one.
struct Paragrafo {
    bool inTabella = false;
    bool fineDellaRiga = false;
};

Paragrafo paragrafoDi(std::string_view grpprl) {
    Paragrafo paragrafo;
    // After the paragraph's style, its properties, a code each.
    for (std::size_t k = 2; k + 2 <= grpprl.size();) {
        const std::uint16_t codice = due(grpprl, k);
        const std::optional<std::size_t> lunghezza = operando(grpprl, k + 2, codice);
        if (!lunghezza || grpprl.size() - k - 2 < *lunghezza) {
            break;
        }
        const bool vero = grpprl[k + 2] != 0;
        if (codice == 0x2416 || codice == 0x6649) {
            paragrafo.inTabella = paragrafo.inTabella || vero;
        } else if (codice == 0x2417 || codice == 0x244C) {
            paragrafo.fineDellaRiga = paragrafo.fineDellaRiga || vero;
        }
        k += 2 + *lunghezza;
    }
    return paragrafo;
}

// The paragraphs' properties, by where their marks are in the document's
// stream: each page of them (FKP) holds those of a run of offsets.
class Proprieta {
  public:
    Proprieta(std::string_view documento, std::string_view tabella, std::size_t inizio,
              std::size_t lunghezza)
        : documento_(documento) {
        if (inizio > tabella.size() || tabella.size() - inizio < lunghezza || lunghezza < 4 ||
            (lunghezza - 4) % 8 != 0) {
            return;
        }
        const std::string_view plc = tabella.substr(inizio, lunghezza);
        const std::size_t n = (lunghezza - 4) / 8;
        for (std::size_t k = 0; k < n; ++k) {
            pagine_.push_back(quattro(plc, 4 * (n + 1) + 4 * k) & 0x3FFFFF);
        }
    }

    // The properties of the paragraph whose mark is at `fc`.
    Paragrafo di(std::size_t fc) const {
        for (const std::uint32_t numero : pagine_) {
            const std::size_t inizio = std::size_t{numero} * PAGINA;
            if (inizio > documento_.size() || documento_.size() - inizio < PAGINA) {
                continue;
            }
            const std::string_view pagina = documento_.substr(inizio, PAGINA);
            const std::size_t corse = static_cast<unsigned char>(pagina[PAGINA - 1]);
            if (4 * (corse + 1) + 13 * corse > PAGINA - 1 || corse == 0 ||
                fc < quattro(pagina, 0) || fc >= quattro(pagina, 4 * corse)) {
                continue;
            }
            for (std::size_t k = 0; k < corse; ++k) {
                if (fc < quattro(pagina, 4 * k) || fc >= quattro(pagina, 4 * (k + 1))) {
                    continue;
                }
                const std::size_t posto =
                    2 * std::size_t{static_cast<unsigned char>(pagina[4 * (corse + 1) + 13 * k])};
                if (posto == 0 || posto + 2 > PAGINA) {
                    return {};
                }
                // Its size in words, less one byte, or, where 0, in the
                // next byte, in words.
                const std::size_t cb = static_cast<unsigned char>(pagina[posto]);
                const std::size_t lunghezza =
                    cb != 0 ? 2 * cb - 1
                            : 2 * std::size_t{static_cast<unsigned char>(pagina[posto + 1])};
                const std::size_t dati = posto + (cb != 0 ? 1 : 2);
                return paragrafoDi(pagina.substr(dati, std::min(lunghezza, PAGINA - dati)));
            }
        }
        return {};
    }

  private:
    std::string_view documento_;
    std::vector<std::uint32_t> pagine_;
};

// The document's text, read into its tables and paragraphs: a paragraph's
// characters wait for its mark, whose properties say whether it is in a
// table's cell, or ends a row of one.
class Testo {
  public:
    // A character before a paragraph's mark.
    void carattere(wchar_t c) {
        // A field's code, up to its separator, is hidden; its result shown.
        if (c == 0x13) {
            campi_.push_back(true);
        } else if (c == 0x14 && !campi_.empty()) {
            campi_.back() = false;
        } else if (c == 0x15 && !campi_.empty()) {
            campi_.pop_back();
        } else if (std::any_of(campi_.begin(), campi_.end(), [](bool codice) { return codice; })) {
            return;
        } else if (c == 0x0B || c == 0x0C) {
            aggiungi(L'\n');
        } else if (c == 0x1E) {
            aggiungi(L'-');
        } else if (c >= 0x20 || c == 0x09) {
            aggiungi(c);
        }
    }

    // A paragraph's mark: the end of a paragraph (0x0D) or of a cell or a
    // row (0x07). Where its properties say nothing, a mark of a cell right
    // after one ends the row.
    void marca(wchar_t c, const Paragrafo& paragrafo, bool dopoUnaCella) {
        const bool fineDellaRiga =
            c == 0x07 && (paragrafo.fineDellaRiga || (!paragrafo.inTabella && dopoUnaCella));
        if (fineDellaRiga) {
            if (tabella_) {
                tabella_->finisciRiga(++righe_);
            }
            colonna_ = 0;
        } else if (c == 0x07 || paragrafo.inTabella) {
            if (!tabella_) {
                tabella_.emplace();
            }
            std::replace_if(
                corrente_.begin(), corrente_.end(),
                [](wchar_t d) { return d == L'\t' || d == L'\n'; }, L' ');
            cella_ += corrente_;
            if (c == 0x07) {
                tabella_->cella(colonna_++, std::move(cella_));
                cella_.clear();
            } else {
                cella_ += L' ';
            }
        } else {
            fineDellaTabella();
            // A line broken in it begins a record of its own.
            for (std::size_t inizio = 0;;) {
                const std::size_t fine = corrente_.find(L'\n', inizio);
                aggiungiParagrafo(libro_, corrente_.substr(inizio, fine - inizio));
                if (fine == std::wstring::npos) {
                    break;
                }
                inizio = fine + 1;
            }
        }
        corrente_.clear();
    }

    Libro prendi() {
        fineDellaTabella();
        return std::move(libro_);
    }

  private:
    void aggiungi(wchar_t c) {
        if (corrente_.size() < limiti::FILE_MASSIMO) {
            corrente_ += c;
        }
    }
    void fineDellaTabella() {
        if (tabella_ && libro_.fogli.size() < limiti::FOGLI_DI_UN_LIBRO) {
            libro_.fogli.push_back(tabella_->foglio(L""));
        }
        tabella_.reset();
        cella_.clear();
        righe_ = 0;
        colonna_ = 0;
    }

    Libro libro_;
    std::optional<Raccolta> tabella_;
    std::wstring corrente_;
    std::wstring cella_;
    std::size_t colonna_ = 0;
    std::size_t righe_ = 0;
    // For each field begun, whether its code is being read.
    std::vector<bool> campi_;
};

} // namespace

LibroLetto documentoDiWord97(std::string_view byte) {
    const Risultato<FileComposto, ProblemaDelLibro> composto = FileComposto::apri(byte);
    if (!composto) {
        return composto.perche();
    }
    const Risultato<std::string, ProblemaDelLibro> documento =
        composto->leggi(L"WordDocument", limiti::FILE_MASSIMO);
    if (!documento) {
        return documento.perche() == ProblemaDelLibro::assente ? ProblemaDelLibro::senzaFogli
                                                               : documento.perche();
    }
    const std::string_view fib = *documento;
    if (fib.size() < PEZZI + 8 || due(fib, 0) != FIRMA) {
        return ProblemaDelLibro::danneggiato;
    }
    const std::uint16_t segni = due(fib, SEGNI);
    if ((segni & CIFRATO) != 0) {
        return ProblemaDelLibro::cifrato;
    }
    const Risultato<std::string, ProblemaDelLibro> tabella =
        composto->leggi((segni & TABELLA_1) != 0 ? L"1Table" : L"0Table", limiti::FILE_MASSIMO);
    if (!tabella) {
        return tabella.perche() == ProblemaDelLibro::assente ? ProblemaDelLibro::danneggiato
                                                             : tabella.perche();
    }
    const std::optional<std::vector<Pezzo>> pezzi =
        pezziDi(*tabella, quattro(fib, PEZZI), quattro(fib, PEZZI + 4));
    if (!pezzi) {
        return ProblemaDelLibro::danneggiato;
    }
    const Proprieta proprieta(fib, *tabella, quattro(fib, PARAGRAFI), quattro(fib, PARAGRAFI + 4));
    // The main document's text, before its notes, headers and the rest.
    const std::uint32_t fine =
        std::min<std::uint32_t>(quattro(fib, CARATTERI_DEL_TESTO), limiti::FILE_MASSIMO);
    Testo testo;
    wchar_t prima = 0;
    for (const Pezzo& pezzo : *pezzi) {
        for (std::uint32_t cp = pezzo.da; cp < std::min(pezzo.a, fine); ++cp) {
            const std::size_t larghezza = pezzo.compresso ? 1 : 2;
            const std::size_t dove = pezzo.fc + static_cast<std::size_t>(cp - pezzo.da) * larghezza;
            const std::optional<std::uint64_t> unita = numeroInByte(fib, dove, larghezza);
            if (!unita) {
                return ProblemaDelLibro::danneggiato;
            }
            const wchar_t c = pezzo.compresso
                                  ? daWindows1252(std::string(1, static_cast<char>(*unita))).front()
                                  : static_cast<wchar_t>(*unita);
            if (c == 0x0D || c == 0x07) {
                testo.marca(c, proprieta.di(dove), c == 0x07 && prima == 0x07);
            } else {
                testo.carattere(c);
            }
            prima = c;
        }
    }
    return testo.prendi();
}

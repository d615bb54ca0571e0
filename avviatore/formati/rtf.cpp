/*
 * Turns the bytes of an RTF document into tables and paragraph records in one pass, with no tree
 * built. The entry function checks size and signature, then a single-use reader walks the bytes,
 * keeping a stack of group states. Visible characters all go through one method that picks the
 * open cell or the open paragraph, and control words end those pieces and store them. Whether a
 * table is open and whether the current paragraph lies in it are held apart, so a table outlives
 * the gap between two of its rows.
 */
#include "rtf.h"

#include "limiti.h"
#include "raccolta.h"
#include "unicode.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// How deep groups nest: a document's go a few dozen deep.
constexpr std::size_t GRUPPI_MASSIMI = 512;

// The destinations whose text is no part of the document's: its tables of
// fonts, colours and styles, its information, pictures, objects, headers
// and footers, notes, a field's instructions, and those that a reader
// that does not know them must skip (\*).
bool destinazioneNascosta(std::string_view parola) {
    // Matched exactly, case included. A destination that is neither here nor marked \* is read as
    // the document's text, so a new one to hide must be added.
    static const std::string_view nascoste[] = {"fonttbl",
                                                "colortbl",
                                                "stylesheet",
                                                "info",
                                                "pict",
                                                "object",
                                                "header",
                                                "headerl",
                                                "headerr",
                                                "headerf",
                                                "footer",
                                                "footerl",
                                                "footerr",
                                                "footerf",
                                                "footnote",
                                                "annotation",
                                                "fldinst",
                                                "themedata",
                                                "colorschememapping",
                                                "datastore",
                                                "latentstyles",
                                                "listtable",
                                                "listoverridetable",
                                                "rsidtbl",
                                                "generator",
                                                "xmlnstbl",
                                                "mmathPr",
                                                "pgdsctbl",
                                                "bkmkstart",
                                                "bkmkend",
                                                "listtext",
                                                "pntext",
                                                "pntxta",
                                                "pntxtb",
                                                "shpinst",
                                                "nonshppict",
                                                "atnid",
                                                "atnauthor"};
    return std::find(std::begin(nascoste), std::end(nascoste), parola) != std::end(nascoste);
}

// What each group keeps of the state it began in.
struct Stato {
    bool nascosto = false;
    // How many characters stand for one given as \uN, for readers that
    // do not know it.
    int sostituti = 1;
};

// Holds the position and the half-built document, so one object reads one text, once. While a
// table is open paragrafo_ is empty: the paragraph is flushed before the table begins, and text
// then goes to cella_ until it ends.
class LettoreRtf {
  public:
    explicit LettoreRtf(std::string_view rtf) : rtf_(rtf) {}

    LibroLetto leggi() {
        // The bottom state belongs to no brace and is never popped, so back() always has an
        // element.
        std::vector<Stato> gruppi = {Stato{}};
        // The characters still to skip after a \uN.
        int daSaltare = 0;
        while (k_ < rtf_.size()) {
            const char c = rtf_[k_++];
            if (c == '{') {
                // The bottom state counts too: 511 groups may be open at once, and one more
                // refuses the document.
                if (gruppi.size() == GRUPPI_MASSIMI) {
                    return ProblemaDelLibro::danneggiato;
                }
                // A copy, so a group inside a hidden one is hidden as well, and whatever it
                // changes is undone when it closes.
                gruppi.push_back(gruppi.back());
                asterisco_ = false;
                continue;
            }
            if (c == '}') {
                if (gruppi.size() == 1) {
                    break;
                }
                gruppi.pop_back();
                continue;
            }
            Stato& stato = gruppi.back();
            if (c == '\r' || c == '\n') {
                continue;
            }
            if (c != '\\') {
                if (daSaltare > 0) {
                    --daSaltare;
                } else if (!stato.nascosto) {
                    testo(daWindows1252(std::string(1, c)));
                }
                continue;
            }
            if (k_ >= rtf_.size()) {
                break;
            }
            const char dopo = rtf_[k_];
            if (!lettera(dopo)) {
                ++k_;
                simbolo(dopo, stato, daSaltare);
                continue;
            }
            const std::string parola = paroleDiControllo();
            const std::optional<long> valore = parametro();
            // Binary data, of the length it says, whatever bytes it holds.
            if (parola == "bin") {
                // Comes before the test for hidden text because pictures hold such data: a brace
                // among its bytes would otherwise open or close a group. A missing or negative
                // length counts as 0, and one past the end stops at the end.
                k_ += std::min<std::size_t>(
                    static_cast<std::size_t>(std::max(0L, valore.value_or(0))), rtf_.size() - k_);
                continue;
            }
            // A destination of its own: hidden where it is one of those, or
            // one marked \* that is not one of those read.
            if (destinazioneNascosta(parola) || (asterisco_ && parola != "fldrslt")) {
                stato.nascosto = true;
            }
            asterisco_ = false;
            // Past this point words act on visible text only; the hiding lasts until the group's
            // state is popped.
            if (stato.nascosto) {
                continue;
            }
            if (parola == "u" && valore) {
                const long unita = *valore < 0 ? *valore + 65536 : *valore;
                testo(std::wstring(1, static_cast<wchar_t>(unita)));
                daSaltare = stato.sostituti;
            } else if (parola == "uc" && valore) {
                stato.sostituti = static_cast<int>(std::clamp<long>(*valore, 0, 8));
            } else if (parola == "mac") {
                mac_ = true;
            } else {
                controllo(parola);
            }
        }
        // The text may end with a table still open, or with a last paragraph that no \par closes;
        // both are stored here.
        fineDellaTabella();
        if (!paragrafo_.empty()) {
            finePar();
        }
        return std::move(libro_);
    }

  private:
    static bool lettera(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    std::string paroleDiControllo() {
        std::string parola;
        while (k_ < rtf_.size() && lettera(rtf_[k_]) && parola.size() < 32) {
            parola += rtf_[k_++];
        }
        return parola;
    }
    // A control word's number, and the blank that may end it.
    std::optional<long> parametro() {
        // Looks ahead with `i` and moves k_ only once a digit is found, so the hyphen of "\tab-x"
        // stays in the text. One blank at most is taken as the word's end; a second is text.
        std::optional<long> valore;
        const bool negativo = k_ < rtf_.size() && rtf_[k_] == '-';
        std::size_t i = k_ + (negativo ? 1 : 0);
        long n = 0;
        std::size_t cifre = 0;
        while (i < rtf_.size() && rtf_[i] >= '0' && rtf_[i] <= '9' && cifre < 10) {
            n = n * 10 + (rtf_[i++] - '0');
            ++cifre;
        }
        if (cifre > 0) {
            valore = negativo ? -n : n;
            k_ = i;
        }
        if (k_ < rtf_.size() && rtf_[k_] == ' ') {
            ++k_;
        }
        return valore;
    }

    // A symbol after a backslash: an escaped character, a byte of the code
    // page in hexadecimal, a mark of a destination, a blank that does not
    // break.
    void simbolo(char c, Stato& stato, int& daSaltare) {
        if (c == '*') {
            asterisco_ = true;
            return;
        }
        if (c == '\'') {
            // Both digits are consumed before anything is decided, so that a skipped or hidden
            // byte does not leave them behind as text. A pair cut short by the end, or not
            // hexadecimal, gives nothing.
            const std::string esadecimale(rtf_.substr(k_, 2));
            k_ = std::min(k_ + 2, rtf_.size());
            if (daSaltare > 0) {
                --daSaltare;
                return;
            }
            const std::optional<unsigned> byte = valoreEsadecimale(esadecimale);
            if (byte && !stato.nascosto) {
                const std::string uno(1, static_cast<char>(*byte));
                // The same byte differs by code page: 0x88 is "à" in Mac Roman and a circumflex
                // accent in Windows-1252.
                testo(mac_ ? daMacRoman(uno) : daWindows1252(uno));
            }
            return;
        }
        if (stato.nascosto) {
            return;
        }
        if (daSaltare > 0) {
            --daSaltare;
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            testo(std::wstring(1, static_cast<wchar_t>(c)));
        } else if (c == '~') {
            testo(L"\u00A0");
        } else if (c == '_') {
            testo(L"-");
        } else if (c == '\n' || c == '\r') {
            // A backslash before a line break is another way to write \par.
            controllo("par");
        }
    }

    // Exactly two digits, of either case: "e0" is 14 * 16 + 0 = 224.
    static std::optional<unsigned> valoreEsadecimale(const std::string& cifre) {
        if (cifre.size() != 2) {
            return std::nullopt;
        }
        unsigned valore = 0;
        for (const char c : cifre) {
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) {
                return std::nullopt;
            }
            valore = valore * 16 + static_cast<unsigned>(d);
        }
        return valore;
    }

    // What a control word does to the document's text and tables.
    void controllo(const std::string& parola) {
        if (parola == "par" || parola == "sect" || parola == "page" || parola == "line") {
            // A cell is one field of a row, so a break inside it becomes a blank: "Anna\par Maria"
            // reads "Anna Maria".
            if (inTabella()) {
                cella_ += L' ';
            } else {
                finePar();
            }
        } else if (parola == "tab") {
            // Paragraphs are split into fields at their tabs, cells are not.
            testo(inTabella() ? L" " : L"\t");
        } else if (parola == "pard") {
            // Leaves the table open, since \pard also comes between rows and an \intbl may follow;
            // the text or paragraph end that comes next decides.
            nellaTabella_ = false;
        } else if (parola == "intbl" || parola == "trowd") {
            if (!tabella_) {
                // Stores the text before the table first, even without its own \par, so that it
                // does not mix with the cells.
                finePar();
                tabella_.emplace();
                colonna_ = 0;
            }
            nellaTabella_ = true;
        } else if (parola == "cell" || parola == "nestcell") {
            if (tabella_) {
                // The column advances for an empty cell too, which keeps later cells under their
                // own columns.
                tabella_->cella(colonna_++, std::move(cella_));
                cella_.clear();
            }
        } else if (parola == "row" || parola == "nestrow") {
            if (tabella_) {
                // Incremented first, so rows are numbered from 1 in each table.
                tabella_->finisciRiga(++righe_);
                colonna_ = 0;
            }
        } else if (parola == "emdash") {
            testo(L"\u2014");
        } else if (parola == "endash") {
            testo(L"\u2013");
        } else if (parola == "lquote" || parola == "rquote") {
            testo(L"'");
        }
    }

    bool inTabella() const {
        return tabella_ && nellaTabella_;
    }

    void testo(const std::wstring& caratteri) {
        // Text of a paragraph that is in no table ends the table above it;
        // blanks between its rows do not.
        const bool vuoto = caratteri.find_first_not_of(L" \t\u00A0") == std::wstring::npos;
        if (tabella_ && !nellaTabella_ && !vuoto) {
            fineDellaTabella();
        }
        // Only blanks between rows get here: kept, they would lead the next row's first cell.
        if (tabella_ && !nellaTabella_) {
            return;
        }
        std::wstring& dove = tabella_ ? cella_ : paragrafo_;
        if (dove.size() < limiti::FILE_MASSIMO) {
            dove += caratteri;
        }
    }

    void finePar() {
        if (tabella_ && !nellaTabella_) {
            fineDellaTabella();
        }
        // Blank paragraphs ahead of the first record are dropped, later ones passed on: two
        // blanks, "A", a blank and "B" give "A", a blank, "B".
        if (!paragrafo_.empty() || !libro_.righe.empty()) {
            aggiungiParagrafo(libro_, std::move(paragrafo_));
        }
        paragrafo_.clear();
    }

    // Does nothing with no table open, so callers need not check. Past the limit of sheets the
    // table is dropped, but the state is still reset and reading goes on. Text that no \cell ended
    // is lost with it.
    void fineDellaTabella() {
        if (!tabella_) {
            return;
        }
        if (libro_.fogli.size() < limiti::FOGLI_DI_UN_LIBRO) {
            libro_.fogli.push_back(tabella_->foglio(L""));
        }
        tabella_.reset();
        cella_.clear();
        righe_ = 0;
    }

    // A view, not a copy: the bytes must outlive the reader.
    std::string_view rtf_;
    // The next byte to read.
    std::size_t k_ = 0;
    bool asterisco_ = false;
    bool mac_ = false;
    Libro libro_;
    std::wstring paragrafo_;
    std::optional<Raccolta> tabella_;
    bool nellaTabella_ = false;
    std::wstring cella_;
    std::size_t colonna_ = 0;
    std::size_t righe_ = 0;
};

} // namespace

// The signature must stand at the very first byte: empty text, or a blank ahead of the brace, is
// refused as damaged. The size is tested first, so nothing is parsed of a file over the limit.
LibroLetto documentoRtf(std::string_view rtf) {
    if (rtf.size() > limiti::FILE_MASSIMO) {
        return ProblemaDelLibro::troppoGrande;
    }
    if (rtf.substr(0, 5) != "{\\rtf") {
        return ProblemaDelLibro::danneggiato;
    }
    return LettoreRtf(rtf).leggi();
}

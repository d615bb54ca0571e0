/*
 * Runs the operators of a page's content and notes where each glyph falls. Operands pile up until
 * an operator comes, which uses them and clears them. Text operators move two matrices, the
 * current one and the one of the line's start, while the showing operators turn bytes into glyphs
 * through the font and place them. A form that is drawn runs the same loop again one level deeper,
 * with its own state, and its glyphs go into the same list.
 */
#include "pdf_testo.h"

#include "pdf_font.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>

namespace {

// The glyphs of one page, and the forms drawn in one another, that are
// kept: a page of a class list shows a few thousand.
constexpr std::size_t GLIFI_MASSIMI = 100000;
// The page runs at depth 0 and forms down to depth 4, which also stops a form that draws itself.
constexpr std::size_t FORME_ANNIDATE = 4;
constexpr std::size_t STATI_SALVATI = 64;
// Operands past this are dropped. Operators want an exact count, so a run of stray objects matches
// none of those that take operands.
constexpr std::size_t OPERANDI_MASSIMI = 64;

// An affine transformation, [a b c d e f] as a PDF writes one.
struct Matrice {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double e = 0;
    double f = 0;
};

// The transformation `m`, then `n`.
Matrice per(const Matrice& m, const Matrice& n) {
    // Points are row vectors, so the order matters. Doubling and then moving by 10 takes x = 3 to
    // 16; moving first and then doubling takes it to 26.
    return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d,       m.c * n.a + m.d * n.c,
            m.c * n.b + m.d * n.d, m.e * n.a + m.f * n.c + n.e, m.e * n.b + m.f * n.d + n.f};
}

Matrice spostamento(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

// What a page's graphics state holds of its text.
struct Stato {
    // q copies this whole and Q puts it back. The text matrices are not here, as they belong to a
    // text object and not to the graphics state.
    Matrice ctm;
    std::shared_ptr<const FontPdf> font;
    double dimensione = 0;
    double caratteri = 0; // Tc
    double parole = 0;    // Tw
    double scala = 1;     // Tz, as a fraction
    double interlinea = 0;
    double salita = 0;
};

// Serves one page: the glyph list and the fonts already read are shared by the page's content and
// the forms it draws.
class Interprete {
  public:
    Interprete(DocumentoPdf& documento, std::vector<GlifoSullaPagina>& glifi)
        : documento_(documento), glifi_(glifi) {}

    // The reader looks into `contenuto` without owning it, so the string must outlive the call.
    // Only `ctm` comes from the caller; font, size and spacing start at their defaults.
    void esegui(const std::string& contenuto, const OggettoPdf& risorse, const Matrice& ctm,
                std::size_t profondita) {
        LettorePdf lettore(contenuto);
        Stato stato;
        stato.ctm = ctm;
        std::vector<Stato> salvati;
        std::vector<OggettoPdf> operandi;
        Matrice tm;
        Matrice tlm;
        // A missing operand counts as 0, and so does one that is not a number, as its field is 0
        // by default.
        const auto numero = [&operandi](std::size_t k) {
            return k < operandi.size() ? operandi[k].numero : 0.0;
        };
        // References are off: in a content stream numbers stand in a row, and two of them before
        // an R are still operands.
        for (ElementoPdf e = lettore.prossimo(false); e.tipo != ElementoPdf::Tipo::fine;
             e = lettore.prossimo(false)) {
            if (e.tipo == ElementoPdf::Tipo::errore) {
                // Operands from before an error can't be told from wrong ones, so the next
                // operator must not use them.
                operandi.clear();
                continue;
            }
            if (e.tipo == ElementoPdf::Tipo::oggetto) {
                if (operandi.size() < OPERANDI_MASSIMI) {
                    operandi.push_back(std::move(e.oggetto));
                }
                continue;
            }
            const std::string& op = e.parola;
            if (op == "q" && salvati.size() < STATI_SALVATI) {
                salvati.push_back(stato);
            } else if (op == "Q" && !salvati.empty()) {
                stato = salvati.back();
                salvati.pop_back();
            } else if (op == "cm" && operandi.size() == 6) {
                // The new matrix applies first and the old one after it, so nested changes build
                // up from the inside.
                stato.ctm = per({numero(0), numero(1), numero(2), numero(3), numero(4), numero(5)},
                                stato.ctm);
            } else if (op == "BT") {
                tm = tlm = Matrice{};
            } else if (op == "Tf" && operandi.size() == 2) {
                stato.font = font(risorse, operandi[0].testo);
                stato.dimensione = numero(1);
            } else if (op == "Tc" && operandi.size() == 1) {
                stato.caratteri = numero(0);
            } else if (op == "Tw" && operandi.size() == 1) {
                stato.parole = numero(0);
            } else if (op == "Tz" && operandi.size() == 1) {
                stato.scala = numero(0) / 100;
            } else if (op == "TL" && operandi.size() == 1) {
                stato.interlinea = numero(0);
            } else if (op == "Ts" && operandi.size() == 1) {
                stato.salita = numero(0);
            } else if ((op == "Td" || op == "TD") && operandi.size() == 2) {
                if (op == "TD") {
                    // "0 -14 TD" moves down 14 and makes 14 the leading, so that a later T* moves
                    // down by as much.
                    stato.interlinea = -numero(1);
                }
                // Counted from the start of the line and not from the end of the text shown, which
                // only `tm` follows.
                tm = tlm = per(spostamento(numero(0), numero(1)), tlm);
            } else if (op == "Tm" && operandi.size() == 6) {
                tm = tlm = {numero(0), numero(1), numero(2), numero(3), numero(4), numero(5)};
            } else if (op == "T*") {
                tm = tlm = per(spostamento(0, -stato.interlinea), tlm);
            } else if ((op == "Tj" || op == "'") && operandi.size() == 1) {
                if (op == "'") {
                    tm = tlm = per(spostamento(0, -stato.interlinea), tlm);
                }
                mostra(operandi[0].testo, stato, tm);
            } else if (op == "\"" && operandi.size() == 3) {
                stato.parole = numero(0);
                stato.caratteri = numero(1);
                tm = tlm = per(spostamento(0, -stato.interlinea), tlm);
                mostra(operandi[2].testo, stato, tm);
            } else if (op == "TJ" && operandi.size() == 1) {
                for (const OggettoPdf& parte : operandi[0].elementi) {
                    if (parte.e(OggettoPdf::Tipo::stringa)) {
                        mostra(parte.testo, stato, tm);
                    } else if (parte.e(OggettoPdf::Tipo::numero)) {
                        // Thousandths of the font's size, taken away: 120 at size 10 moves back
                        // 1.2 and a negative number moves on. Only `tm` moves, so the line's start
                        // stays.
                        const double tx = -parte.numero / 1000 * stato.dimensione * stato.scala;
                        tm = per(spostamento(tx, 0), tm);
                    }
                }
            } else if (op == "Do" && operandi.size() == 1 && profondita < FORME_ANNIDATE) {
                forma(risorse, operandi[0].testo, stato.ctm, profondita);
            } else if (op == "BI") {
                saltaImmagine(lettore, contenuto);
            }
            // Operators not handled here clear their operands too, or these would count towards
            // the next one.
            operandi.clear();
        }
    }

  private:
    // Finds the font by its name in the resources, or gives null, and then text shows nothing
    // until another Tf.
    std::shared_ptr<const FontPdf> font(const OggettoPdf& risorse, const std::string& nome) {
        const OggettoPdf& fonts = documento_.valore(risorse, "Font");
        const OggettoPdf* dizionario = documento_.risolto(fonts).valore(nome);
        if (dizionario == nullptr) {
            return nullptr;
        }
        // A font is read once, however many pages and forms use it.
        const OggettoPdf* chiave = &documento_.risolto(*dizionario);
        // The key is the address of the resolved dictionary, so two names for one object share a
        // font. This counts on the document keeping that object in place.
        auto& letto = fonts_[chiave];
        if (!letto) {
            letto = std::make_shared<const FontPdf>(documento_, *dizionario);
        }
        return letto;
    }

    // Shows a string and leaves `tm` after its last glyph, where the next string begins. With no
    // font there are no widths, so nothing is shown and nothing moves.
    void mostra(const std::string& byte, const Stato& stato, Matrice& tm) {
        if (!stato.font) {
            return;
        }
        for (const GlifoPdf& glifo : stato.font->glifi(byte)) {
            // Font size, scaling and rise first, then the text matrix, then the page's. It is
            // worked out anew for each glyph because `tm` has moved.
            const Matrice trm = per(
                per({stato.dimensione * stato.scala, 0, 0, stato.dimensione, 0, stato.salita}, tm),
                stato.ctm);
            // Spacing adds to the step but not to the glyph's own width. A width of 0.5 at size 12
            // with Tc 1 covers 6 and moves on 7, which leaves a gap of 1.
            const double avanza = (glifo.larghezza * stato.dimensione + stato.caratteri +
                                   (glifo.spazio ? stato.parole : 0)) *
                                  stato.scala;
            // Horizontal text, as a class list's is: rotated text is left out.
            const double orizzontale = std::hypot(trm.a, trm.b);
            // The baseline may slope by less than one part in a hundred. The test on `c` also
            // leaves out slanted text and glyphs of no height.
            if (orizzontale > 0 && std::fabs(trm.b) < 0.01 * orizzontale &&
                std::fabs(trm.c) < 0.01 * std::fabs(trm.d) && glifi_.size() < GLIFI_MASSIMI) {
                const double larghezza = glifo.larghezza * trm.a;
                glifi_.push_back({trm.e, trm.e + larghezza, trm.f, std::fabs(trm.d), glifo.testo});
            }
            // Done for glyphs left out as well, so that those after them still fall in their
            // place.
            tm = per(spostamento(avanza, 0), tm);
        }
    }

    // Runs a form's content as part of the page. A name that is missing, an object that is not a
    // form, or a stream that can't be had draws nothing.
    void forma(const OggettoPdf& risorse, const std::string& nome, const Matrice& ctm,
               std::size_t profondita) {
        const OggettoPdf& oggetti = documento_.valore(risorse, "XObject");
        const OggettoPdf* riferimento = documento_.risolto(oggetti).valore(nome);
        if (riferimento == nullptr) {
            return;
        }
        const OggettoPdf& dizionario = documento_.risolto(*riferimento);
        if (!documento_.valore(dizionario, "Subtype").nome("Form")) {
            return;
        }
        const std::optional<std::string> contenuto = documento_.flusso(*riferimento);
        if (!contenuto) {
            return;
        }
        Matrice matrice;
        const OggettoPdf& m = documento_.valore(dizionario, "Matrix");
        // Without six elements the matrix stays the identity.
        if (m.elementi.size() == 6) {
            matrice = {m.elementi[0].numero, m.elementi[1].numero, m.elementi[2].numero,
                       m.elementi[3].numero, m.elementi[4].numero, m.elementi[5].numero};
        }
        const OggettoPdf& proprie = documento_.valore(dizionario, "Resources");
        // A form without resources of its own looks its names up in those of the content that
        // draws it. Its own matrix applies before the current one.
        esegui(*contenuto, proprie.e(OggettoPdf::Tipo::dizionario) ? proprie : risorse,
               per(matrice, ctm), profondita + 1);
    }

    // An image in the content: its dictionary up to ID, then its bytes up
    // to an EI between blanks.
    static void saltaImmagine(LettorePdf& lettore, const std::string& contenuto) {
        for (ElementoPdf e = lettore.prossimo(false); e.tipo != ElementoPdf::Tipo::fine;
             e = lettore.prossimo(false)) {
            if (e.tipo == ElementoPdf::Tipo::operatore && e.parola == "ID") {
                break;
            }
        }
        // Image bytes are raw and would read as random operators, so the search is over the bytes
        // themselves. Positions match because the reader was made on this same string.
        for (std::size_t k = lettore.posizione(); k + 2 <= contenuto.size(); ++k) {
            if (contenuto.compare(k, 2, "EI") == 0 && k > 0 && spazioPdf(contenuto[k - 1]) &&
                (k + 2 == contenuto.size() || spazioPdf(contenuto[k + 2]))) {
                lettore.vaiA(k + 2);
                return;
            }
        }
        // With no EI found, the rest is taken as image and the main loop ends.
        lettore.vaiA(contenuto.size());
    }

    DocumentoPdf& documento_;
    std::vector<GlifoSullaPagina>& glifi_;
    std::map<const OggettoPdf*, std::shared_ptr<const FontPdf>> fonts_;
};

} // namespace

// A new interpreter for each call, so its fonts last for one page.
std::vector<GlifoSullaPagina> glifiDellaPagina(DocumentoPdf& documento, const PaginaPdf& pagina) {
    std::vector<GlifoSullaPagina> glifi;
    Interprete(documento, glifi).esegui(pagina.contenuto, pagina.risorse, Matrice{}, 0);
    return glifi;
}

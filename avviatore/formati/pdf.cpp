#include "pdf.h"

#include "limiti.h"
#include "pdf_documento.h"
#include "pdf_testo.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

// How far apart, in a font's height, glyphs are when a blank stands between
// them, and when they are in cells of their own; how far lines may stand
// from one another's baseline and be one, and a cell's lines be one cell.
constexpr double SPAZIO = 0.12;
constexpr double CELLA = 0.8;
constexpr double STESSA_RIGA = 0.45;
constexpr double A_CAPO = 1.6;

// A cell of a line: its text, where it lies across the page.
struct Cella {
    double x0 = 0;
    double x1 = 0;
    std::wstring testo;
};

struct Linea {
    double y = 0;
    double altezza = 0;
    std::vector<Cella> celle;
};

bool vuoto(const std::wstring& testo) {
    return testo.find_first_not_of(L" \u00A0\t") == std::wstring::npos;
}

// The lines of a page, from the top, each's glyphs in cells, left to right.
std::vector<Linea> lineeDi(std::vector<GlifoSullaPagina> glifi) {
    std::stable_sort(glifi.begin(), glifi.end(),
                     [](const auto& a, const auto& b) { return a.y > b.y; });
    std::vector<Linea> linee;
    for (std::size_t k = 0; k < glifi.size();) {
        const double y = glifi[k].y;
        std::size_t fine = k;
        double altezza = 0;
        while (fine < glifi.size() &&
               std::fabs(glifi[fine].y - y) <= STESSA_RIGA * std::max(glifi[k].altezza, 1.0)) {
            altezza = std::max(altezza, glifi[fine].altezza);
            ++fine;
        }
        std::vector<GlifoSullaPagina> suoi(glifi.begin() + static_cast<std::ptrdiff_t>(k),
                                           glifi.begin() + static_cast<std::ptrdiff_t>(fine));
        k = fine;
        std::stable_sort(suoi.begin(), suoi.end(),
                         [](const auto& a, const auto& b) { return a.x0 < b.x0; });
        Linea linea{y, altezza, {}};
        std::optional<double> ultimo;
        bool spazio = false;
        for (const GlifoSullaPagina& glifo : suoi) {
            if (vuoto(glifo.testo)) {
                spazio = true;
                continue;
            }
            const double distanza = ultimo ? glifo.x0 - *ultimo : 0;
            if (!ultimo || distanza > CELLA * altezza) {
                linea.celle.push_back({glifo.x0, glifo.x1, {}});
            } else if (spazio || distanza > SPAZIO * altezza) {
                linea.celle.back().testo += L' ';
            }
            linea.celle.back().testo += glifo.testo;
            linea.celle.back().x1 = std::max(linea.celle.back().x1, glifo.x1);
            ultimo = glifo.x1;
            spazio = false;
        }
        if (!linea.celle.empty()) {
            linee.push_back(std::move(linea));
        }
    }
    return linee;
}

// Where a table's columns begin on a page: where the cells of its lines
// of more than one cell begin, as many of them do, a font's height from
// one another at most. A line of two cells that are no table's, as a
// footer's, begins no column of its own.
std::vector<double> colonneDi(const std::vector<Linea>& linee) {
    std::vector<std::pair<double, std::size_t>> inizi;
    std::size_t tabellari = 0;
    double altezza = 0;
    for (std::size_t k = 0; k < linee.size(); ++k) {
        if (linee[k].celle.size() >= 2) {
            ++tabellari;
            altezza = std::max(altezza, linee[k].altezza);
            std::transform(linee[k].celle.begin(), linee[k].celle.end(), std::back_inserter(inizi),
                           [k](const Cella& cella) { return std::pair(cella.x0, k); });
        }
    }
    std::sort(inizi.begin(), inizi.end());
    std::vector<double> colonne;
    for (std::size_t k = 0; k < inizi.size();) {
        std::size_t fine = k + 1;
        while (fine < inizi.size() && inizi[fine].first - inizi[fine - 1].first <= altezza) {
            ++fine;
        }
        std::vector<std::size_t> linea;
        for (std::size_t i = k; i < fine; ++i) {
            linea.push_back(inizi[i].second);
        }
        std::sort(linea.begin(), linea.end());
        const auto righe =
            static_cast<std::size_t>(std::unique(linea.begin(), linea.end()) - linea.begin());
        if (righe >= 2 && righe * 10 >= tabellari * 3) {
            colonne.push_back(inizi[k].first);
        }
        k = fine;
    }
    return colonne;
}

// The fields of a line, each in the column it begins in; nothing where a
// cell begins before the first or runs into the next, as a title does.
std::optional<std::vector<std::wstring>> allineata(const Linea& linea,
                                                   const std::vector<double>& colonne) {
    if (colonne.size() < 2) {
        return std::nullopt;
    }
    const double margine = linea.altezza;
    std::vector<std::wstring> campi;
    for (const Cella& cella : linea.celle) {
        std::optional<std::size_t> dove;
        for (std::size_t k = 0; k < colonne.size() && colonne[k] <= cella.x0 + margine; ++k) {
            dove = k;
        }
        if (!dove || (*dove + 1 < colonne.size() && cella.x1 > colonne[*dove + 1] + margine / 2)) {
            return std::nullopt;
        }
        if (campi.size() <= *dove) {
            campi.resize(*dove + 1);
        }
        campi[*dove] += (campi[*dove].empty() ? L"" : L" ") + cella.testo;
    }
    return campi;
}

// The records of a document's pages, their tables' rows in columns, a
// cell's line that goes on from the row above, on its page or at the top
// of the next, joined to it.
class Ricostruzione {
  public:
    void pagina(const std::vector<GlifoSullaPagina>& glifi) {
        const std::vector<Linea> linee = lineeDi(glifi);
        const std::vector<double> colonne = colonneDi(linee);
        if (!righe_.empty()) {
            aggiungi({}, L"");
        }
        // No row of the page's table is met yet; the last row's last line
        // on the page.
        bool inCima = true;
        // (No optional: GCC's -O3 takes one assigned in a loop for unset.)
        double sopra = 0;
        bool conSopra = false;
        for (const Linea& linea : linee) {
            const std::optional<std::vector<std::wstring>> campi = allineata(linea, colonne);
            const std::wstring testo = testoDi(linea);
            // The heading its pages repeat, above the line that goes on from
            // the page before.
            if (campi && inCima &&
                std::find(intestazioni_.begin(), intestazioni_.end(), testo) !=
                    intestazioni_.end()) {
                aggiungi(*campi, testo);
                continue;
            }
            const bool prosegue =
                campi && !campi->empty() && campi->front().empty() && ultima_ &&
                ((conSopra && sopra - linea.y < A_CAPO * linea.altezza) || (inCima && !conSopra));
            if (prosegue) {
                unisci(*campi, testo);
                sopra = linea.y;
                conSopra = true;
                continue;
            }
            if (!campi) {
                std::vector<std::wstring> celle(linea.celle.size());
                std::transform(linea.celle.begin(), linea.celle.end(), celle.begin(),
                               [](const Cella& cella) { return cella.testo; });
                aggiungi(std::move(celle), testo);
                conSopra = false;
                continue;
            }
            if (inCima && intestazioni_.size() < limiti::PAGINE_DI_UN_PDF) {
                intestazioni_.push_back(testo);
            }
            inCima = false;
            ultima_ = righe_.size();
            sopra = linea.y;
            conSopra = true;
            aggiungi(*campi, testo);
        }
    }

    std::vector<Riga> righe() {
        return std::move(righe_);
    }

  private:
    static std::wstring testoDi(const Linea& linea) {
        std::wstring testo;
        for (const Cella& cella : linea.celle) {
            testo += (testo.empty() ? L"" : L" ") + cella.testo;
        }
        return testo;
    }
    // A cell's line joined to the row it goes on from, each field to its own.
    void unisci(const std::vector<std::wstring>& campi, const std::wstring& testo) {
        Riga& riga = righe_[*ultima_];
        for (std::size_t k = 0; k < campi.size(); ++k) {
            if (riga.campi.size() <= k) {
                riga.campi.resize(k + 1);
            }
            if (!campi[k].empty()) {
                riga.campi[k] += (riga.campi[k].empty() ? L"" : L" ") + campi[k];
            }
        }
        riga.testo += L" " + testo;
    }
    void aggiungi(std::vector<std::wstring> campi, std::wstring testo) {
        if (righe_.size() >= limiti::PARAGRAFI_DI_UN_DOCUMENTO) {
            return;
        }
        righe_.push_back({std::move(campi), righe_.size() + 1, std::move(testo)});
    }

    std::vector<Riga> righe_;
    // The last row of a table, and the first rows of the pages' tables,
    // their headings, which a page that repeats them has at its top.
    std::optional<std::size_t> ultima_;
    std::vector<std::wstring> intestazioni_;
};

} // namespace

LibroLetto documentoPdf(std::string_view byte) {
    Risultato<std::unique_ptr<DocumentoPdf>, ProblemaDelLibro> documento = DocumentoPdf::apri(byte);
    if (!documento) {
        return documento.perche();
    }
    const std::vector<PaginaPdf> pagine = (*documento)->pagine();
    if (pagine.empty()) {
        return ProblemaDelLibro::danneggiato;
    }
    Ricostruzione ricostruzione;
    bool testo = false;
    for (const PaginaPdf& pagina : pagine) {
        const std::vector<GlifoSullaPagina> glifi = glifiDellaPagina(**documento, pagina);
        testo = testo || std::any_of(glifi.begin(), glifi.end(),
                                     [](const GlifoSullaPagina& g) { return !vuoto(g.testo); });
        ricostruzione.pagina(glifi);
    }
    // Pages with no text: a scan, whose letters are an image's.
    if (!testo) {
        return ProblemaDelLibro::senzaTesto;
    }
    Libro libro;
    libro.righe = ricostruzione.righe();
    return libro;
}

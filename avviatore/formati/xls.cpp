#include "xls.h"

#include "byte.h"
#include "composto.h"
#include "date.h"
#include "limiti.h"
#include "raccolta.h"
#include "unicode.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The records of a workbook's stream that are read.
enum Registrazione : std::uint16_t {
    BOF = 0x0809,
    FINE = 0x000A,
    PASSWORD = 0x002F, // FILEPASS: the stream is encrypted
    DATE_DAL_1904 = 0x0022,
    FORMATO = 0x041E,
    FORMATO_BIFF5 = 0x001E,
    STILE_DI_CELLA = 0x00E0, // XF
    FOGLIO = 0x0085,         // BOUNDSHEET
    STRINGHE = 0x00FC,       // SST
    SEGUITO = 0x003C,        // CONTINUE
    ETICHETTA_CONDIVISA = 0x00FD,
    ETICHETTA = 0x0204,
    ETICHETTA_RICCA = 0x00D6,
    NUMERO = 0x0203,
    RK = 0x027E,
    PIU_RK = 0x00BD,
    FORMULA = 0x0006,
    RISULTATO_STRINGA = 0x0207,
    VERO_O_ERRORE = 0x0205,
};

constexpr std::uint16_t BIFF8 = 0x0600;
constexpr std::uint16_t DEL_LIBRO = 0x0005;
constexpr std::uint16_t DI_LAVORO = 0x0010;

struct Registro {
    std::uint16_t tipo = 0;
    std::string_view dati;
};

// The records of a stream from `inizio`, in turn; nothing once they end or
// a record runs past the stream.
class Registri {
  public:
    Registri(std::string_view flusso, std::size_t inizio) : flusso_(flusso), k_(inizio) {}
    std::optional<Registro> prossimo() {
        if (flusso_.size() < k_ || flusso_.size() - k_ < 4) {
            return std::nullopt;
        }
        const std::size_t lunghezza = due(flusso_, k_ + 2);
        if (flusso_.size() - k_ - 4 < lunghezza) {
            return std::nullopt;
        }
        Registro registro{due(flusso_, k_), flusso_.substr(k_ + 4, lunghezza)};
        k_ += 4 + lunghezza;
        return registro;
    }
    // The type of the record that comes next; 0 at the end.
    std::uint16_t seguente() const {
        return due(flusso_, k_);
    }

  private:
    std::string_view flusso_;
    std::size_t k_;
};

// Bytes read across a record and those that continue it, as one: at the
// start of each continuing record, a string's characters begin again with
// a byte that says their width.
class Pezzi {
  public:
    explicit Pezzi(std::vector<std::string_view> pezzi) : pezzi_(std::move(pezzi)) {}

    std::optional<std::uint64_t> numero(std::size_t n) {
        std::uint64_t valore = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::optional<unsigned char> b = unByte();
            if (!b) {
                return std::nullopt;
            }
            valore |= std::uint64_t{*b} << (8 * i);
        }
        return valore;
    }
    bool salta(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!unByte()) {
                return false;
            }
        }
        return true;
    }
    // `quanti` characters, two bytes each where `larghi`, the width told
    // again where a record continues them.
    std::optional<std::wstring> caratteri(std::size_t quanti, bool larghi) {
        std::wstring testo;
        for (std::size_t i = 0; i < quanti; ++i) {
            if (k_ == pezzi_.at(p_).size() && p_ + 1 < pezzi_.size()) {
                ++p_;
                k_ = 0;
                const std::optional<unsigned char> larghezza = unByte();
                if (!larghezza) {
                    return std::nullopt;
                }
                larghi = (*larghezza & 1) != 0;
            }
            const std::optional<std::uint64_t> c = numero(larghi ? 2 : 1);
            if (!c) {
                return std::nullopt;
            }
            testo += static_cast<wchar_t>(*c);
        }
        return testo;
    }

  private:
    std::optional<unsigned char> unByte() {
        while (p_ < pezzi_.size() && k_ == pezzi_[p_].size()) {
            ++p_;
            k_ = 0;
        }
        if (p_ == pezzi_.size()) {
            return std::nullopt;
        }
        return static_cast<unsigned char>(pezzi_[p_][k_++]);
    }
    std::vector<std::string_view> pezzi_;
    std::size_t p_ = 0;
    std::size_t k_ = 0;
};

// A string as BIFF8 writes one, its count of characters `cifre` bytes long:
// the count, the flags, rich text's runs and the phonetic data's size, the
// characters, then the runs and the data, skipped.
std::optional<std::wstring> stringaBiff8(Pezzi& pezzi, std::size_t cifre) {
    const std::optional<std::uint64_t> quanti = pezzi.numero(cifre);
    const std::optional<std::uint64_t> segni = pezzi.numero(1);
    if (!quanti || !segni) {
        return std::nullopt;
    }
    const bool ricca = (*segni & 0x08) != 0;
    const bool fonetica = (*segni & 0x04) != 0;
    const std::optional<std::uint64_t> corse = ricca ? pezzi.numero(2) : std::uint64_t{0};
    const std::optional<std::uint64_t> estesa = fonetica ? pezzi.numero(4) : std::uint64_t{0};
    if (!corse || !estesa) {
        return std::nullopt;
    }
    std::optional<std::wstring> testo =
        pezzi.caratteri(static_cast<std::size_t>(*quanti), (*segni & 0x01) != 0);
    // Two bytes and four, as many as a size holds on any system.
    if (!testo || !pezzi.salta(4 * static_cast<std::size_t>(*corse)) ||
        !pezzi.salta(static_cast<std::size_t>(*estesa))) {
        return std::nullopt;
    }
    return testo;
}

// A string of a record, as the workbook's version writes it: BIFF8's, or
// BIFF5's of 8-bit characters in Windows-1252.
std::optional<std::wstring> stringa(std::string_view dati, std::size_t cifre, bool biff8) {
    if (biff8) {
        Pezzi pezzi({dati});
        return stringaBiff8(pezzi, cifre);
    }
    const std::optional<std::uint64_t> quanti = numeroInByte(dati, 0, cifre);
    if (!quanti || dati.size() - cifre < *quanti) {
        return std::nullopt;
    }
    return daWindows1252(dati.substr(cifre, static_cast<std::size_t>(*quanti)));
}

// A number as the screen reads it: a whole one without its decimals.
std::string scritto(double valore) {
    if (std::isfinite(valore) && valore == std::floor(valore) && std::fabs(valore) < 1e15) {
        return std::to_string(static_cast<long long>(valore));
    }
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.15g", valore);
    return testo;
}

double doppio(std::string_view dati, std::size_t k) {
    const std::uint64_t bit = numeroInByte(dati, k, 8).value_or(0);
    double valore = 0;
    static_assert(sizeof valore == sizeof bit);
    std::memcpy(&valore, &bit, sizeof valore);
    return valore;
}

// The number an RK holds: a double's highest 30 bits, or a whole number;
// either perhaps a hundredth of it.
double numeroRk(std::uint32_t rk) {
    double valore = 0;
    if ((rk & 0x02) != 0) {
        valore = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bit = std::uint64_t{rk & 0xFFFFFFFCU} << 32;
        std::memcpy(&valore, &bit, sizeof valore);
    }
    return (rk & 0x01) != 0 ? valore / 100 : valore;
}

// What the workbook's globals say of its cells and sheets.
struct Globali {
    bool biff8 = true;
    bool dal1904 = false;
    std::vector<std::wstring> stringhe;
    std::map<std::size_t, std::string> formati;
    // For each cell style, its number format.
    std::vector<std::size_t> formatiDegliStili;
    struct Foglio {
        std::wstring nome;
        std::size_t inizio = 0;
    };
    std::vector<Foglio> fogli;
};

// The shared strings, from the SST and the records that continue it.
std::optional<std::vector<std::wstring>> stringheCondivise(Registro sst, Registri& registri) {
    std::vector<std::string_view> pezzi = {sst.dati};
    while (registri.seguente() == SEGUITO) {
        pezzi.push_back(registri.prossimo()->dati);
    }
    Pezzi lettore(std::move(pezzi));
    const std::optional<std::uint64_t> totale = lettore.numero(4);
    const std::optional<std::uint64_t> diverse = lettore.numero(4);
    if (!totale || !diverse) {
        return std::nullopt;
    }
    std::vector<std::wstring> stringhe;
    // No more strings than its bytes could hold, whatever it says.
    for (std::uint64_t k = 0; k < *diverse && stringhe.size() < limiti::FILE_MASSIMO / 3; ++k) {
        std::optional<std::wstring> testo = stringaBiff8(lettore, 2);
        if (!testo) {
            return std::nullopt;
        }
        stringhe.push_back(std::move(*testo));
    }
    return stringhe;
}

Risultato<Globali, ProblemaDelLibro> globaliDi(std::string_view flusso) {
    Registri registri(flusso, 0);
    const std::optional<Registro> bof = registri.prossimo();
    if (!bof || bof->tipo != BOF || due(bof->dati, 2) != DEL_LIBRO) {
        return ProblemaDelLibro::danneggiato;
    }
    Globali globali;
    globali.biff8 = due(bof->dati, 0) == BIFF8;
    for (std::optional<Registro> r = registri.prossimo(); r && r->tipo != FINE;
         r = registri.prossimo()) {
        switch (r->tipo) {
        case DATE_DAL_1904:
            globali.dal1904 = due(r->dati, 0) == 1;
            break;
        case FORMATO:
        case FORMATO_BIFF5:
            if (const std::optional<std::wstring> codice =
                    stringa(r->dati.substr(std::min<std::size_t>(2, r->dati.size())),
                            globali.biff8 ? 2 : 1, globali.biff8)) {
                globali.formati[due(r->dati, 0)] = inUtf8Esatto(*codice);
            }
            break;
        case STILE_DI_CELLA:
            globali.formatiDegliStili.push_back(due(r->dati, 2));
            break;
        case FOGLIO:
            // A worksheet's: not a chart's, nor a macro sheet's.
            if (r->dati.size() > 6 && r->dati[5] == 0) {
                const std::optional<std::wstring> nome =
                    stringa(r->dati.substr(6), 1, globali.biff8);
                globali.fogli.push_back({nome.value_or(L""), quattro(r->dati, 0)});
            }
            break;
        case STRINGHE: {
            std::optional<std::vector<std::wstring>> stringhe = stringheCondivise(*r, registri);
            if (!stringhe) {
                return ProblemaDelLibro::danneggiato;
            }
            globali.stringhe = std::move(*stringhe);
            break;
        }
        case PASSWORD:
            return ProblemaDelLibro::cifrato;
        default:
            break;
        }
    }
    return globali;
}

// The cells of a sheet, by row and column, as far as a class list's bounds
// keep them.
class Celle {
  public:
    explicit Celle(const Globali& globali) : globali_(globali) {}

    void testo(std::size_t riga, std::size_t colonna, std::wstring testo) {
        if (colonna >= limiti::COLONNE_DI_UN_FOGLIO || testo.empty()) {
            return;
        }
        if (righe_.count(riga) == 0 && righe_.size() == limiti::RIGHE_DI_UN_FOGLIO) {
            troncato_ = true;
            return;
        }
        righe_[riga][colonna] = std::move(testo);
    }
    void numero(std::size_t riga, std::size_t colonna, std::size_t stile, double valore) {
        const std::size_t formato =
            stile < globali_.formatiDegliStili.size() ? globali_.formatiDegliStili[stile] : 0;
        const auto codice = globali_.formati.find(formato);
        const bool data =
            formatoDiData(formato, codice == globali_.formati.end() ? "" : codice->second);
        const std::string scritto_ =
            data && valore >= 0 && valore < 3e6
                ? dataDiExcel(std::to_string(static_cast<long long>(valore)), globali_.dal1904)
                : scritto(valore);
        testo(riga, colonna, daUtf8Esatto(scritto_));
    }
    Foglio foglio(std::wstring nome) const {
        Raccolta raccolta;
        for (const auto& [riga, celle] : righe_) {
            for (const auto& [colonna, contenuto] : celle) {
                raccolta.cella(colonna, contenuto);
            }
            raccolta.finisciRiga(riga + 1);
        }
        Foglio foglio = raccolta.foglio(std::move(nome));
        if (troncato_) {
            foglio.oltre = ProblemaDelLibro::troppeRighe;
        }
        return foglio;
    }

  private:
    const Globali& globali_;
    std::map<std::size_t, std::map<std::size_t, std::wstring>> righe_;
    bool troncato_ = false;
};

Foglio foglioDi(std::string_view flusso, const Globali& globali, const Globali::Foglio& dove) {
    Registri registri(flusso, dove.inizio);
    Celle celle(globali);
    const std::optional<Registro> bof = registri.prossimo();
    if (!bof || bof->tipo != BOF || due(bof->dati, 2) != DI_LAVORO) {
        return celle.foglio(dove.nome);
    }
    // The cell a formula's string result, in the record after it, is for.
    // (No optional: GCC's -O3 takes one assigned in a loop for unset.)
    std::pair<std::size_t, std::size_t> formula;
    bool inAttesa = false;
    for (std::optional<Registro> r = registri.prossimo(); r && r->tipo != FINE && r->tipo != BOF;
         r = registri.prossimo()) {
        const std::string_view d = r->dati;
        const std::size_t riga = due(d, 0);
        const std::size_t colonna = due(d, 2);
        const std::size_t stile = due(d, 4);
        switch (r->tipo) {
        case ETICHETTA_CONDIVISA:
            if (const std::uint32_t k = quattro(d, 6); k < globali.stringhe.size()) {
                celle.testo(riga, colonna, globali.stringhe[k]);
            }
            break;
        case ETICHETTA:
        case ETICHETTA_RICCA:
            if (d.size() > 6) {
                celle.testo(riga, colonna, stringa(d.substr(6), 2, globali.biff8).value_or(L""));
            }
            break;
        case NUMERO:
            if (d.size() >= 14) {
                celle.numero(riga, colonna, stile, doppio(d, 6));
            }
            break;
        case RK:
            if (d.size() >= 10) {
                celle.numero(riga, colonna, stile, numeroRk(quattro(d, 6)));
            }
            break;
        case PIU_RK:
            // Its cells' styles and numbers, six bytes each, before the
            // last column's number.
            for (std::size_t k = 4; d.size() >= 2 && k + 6 <= d.size() - 2; k += 6) {
                celle.numero(riga, colonna + (k - 4) / 6, due(d, k), numeroRk(quattro(d, k + 2)));
            }
            break;
        case FORMULA:
            // A string's result is in the record that follows; a number's
            // is here, where its last two bytes are no marker.
            if (d.size() >= 14 && due(d, 12) == 0xFFFF && d[6] == 0) {
                formula = std::pair(riga, colonna);
                inAttesa = true;
            } else if (d.size() >= 14 && due(d, 12) != 0xFFFF) {
                celle.numero(riga, colonna, stile, doppio(d, 6));
            }
            break;
        case RISULTATO_STRINGA:
            if (inAttesa) {
                celle.testo(formula.first, formula.second,
                            stringa(d, 2, globali.biff8).value_or(L""));
            }
            inAttesa = false;
            break;
        case VERO_O_ERRORE:
            if (d.size() >= 8 && d[7] == 0) {
                celle.testo(riga, colonna, d[6] != 0 ? L"1" : L"0");
            }
            break;
        default:
            break;
        }
    }
    return celle.foglio(dove.nome);
}

} // namespace

LibroLetto fogliDiXls(std::string_view byte) {
    const Risultato<FileComposto, ProblemaDelLibro> composto = FileComposto::apri(byte);
    if (!composto) {
        return composto.perche();
    }
    Risultato<std::string, ProblemaDelLibro> flusso =
        composto->leggi(L"Workbook", limiti::FILE_MASSIMO);
    if (!flusso && flusso.perche() == ProblemaDelLibro::assente) {
        flusso = composto->leggi(L"Book", limiti::FILE_MASSIMO);
    }
    if (!flusso) {
        return flusso.perche() == ProblemaDelLibro::assente ? ProblemaDelLibro::senzaFogli
                                                            : flusso.perche();
    }
    const Risultato<Globali, ProblemaDelLibro> globali = globaliDi(*flusso);
    if (!globali) {
        return globali.perche();
    }
    Libro libro;
    for (const Globali::Foglio& dove : globali->fogli) {
        if (libro.fogli.size() == limiti::FOGLI_DI_UN_LIBRO) {
            break;
        }
        libro.fogli.push_back(foglioDi(*flusso, *globali, dove));
    }
    if (libro.fogli.empty()) {
        return ProblemaDelLibro::senzaFogli;
    }
    return libro;
}

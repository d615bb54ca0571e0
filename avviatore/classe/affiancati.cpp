#include "affiancati.h"

#include "parole.h"

#include <cstddef>
#include <optional>

namespace {

// The fewest pupils of a block that show it.
constexpr std::size_t NUMERI_MINIMI = 3;

// The register number the field holds alone, if it does.
std::optional<std::size_t> numeroDelCampo(const Riga& riga, std::size_t campo) {
    if (campo >= riga.campi.size()) {
        return std::nullopt;
    }
    return conCampoPulito(riga.campi[campo], [](std::wstring_view testo) {
        return testo.find(L' ') == std::wstring_view::npos ? numeroDiRegistro(testo) : std::nullopt;
    });
}

// Whether the field begins with a word of a name.
bool nomeNelCampo(const Riga& riga, std::size_t campo) {
    if (campo >= riga.campi.size()) {
        return false;
    }
    const std::vector<Parola> parole = paroleDeiCampi({riga.campi[campo]});
    return !parole.empty() && parolaDiNome(parole.front().testo);
}

// The register numbers of field `campo` rise through the records that
// have one at their first field, after those of that one, a name after
// each: the field that a second block begins at.
bool secondoBlocco(const std::vector<Riga>& righe, std::size_t campo) {
    std::size_t numerate = 0;
    std::size_t accanto = 0;
    std::optional<std::size_t> ultimoASinistra;
    std::optional<std::size_t> primoADestra;
    std::optional<std::size_t> ultimoADestra;
    for (const Riga& riga : righe) {
        const std::optional<std::size_t> sinistra = numeroDelCampo(riga, 0);
        if (!sinistra) {
            continue;
        }
        ++numerate;
        if (ultimoASinistra && *sinistra <= *ultimoASinistra) {
            return false;
        }
        ultimoASinistra = sinistra;
        const std::optional<std::size_t> destra = numeroDelCampo(riga, campo);
        if (!destra || !nomeNelCampo(riga, campo + 1)) {
            continue;
        }
        if (ultimoADestra && *destra <= *ultimoADestra) {
            return false;
        }
        primoADestra = primoADestra ? primoADestra : destra;
        ultimoADestra = destra;
        ++accanto;
    }
    // The right block is the shorter, by a row at most where the class is
    // odd, and goes on where the left one ends.
    return accanto >= NUMERI_MINIMI && accanto * 2 >= numerate && primoADestra &&
           *primoADestra > *ultimoASinistra;
}

// The fields `da` to `a` of a record, less the empty ones that end them.
Riga campiDi(const Riga& riga, std::size_t da, std::size_t a) {
    Riga parte;
    parte.numero = riga.numero;
    for (std::size_t k = da; k < a && k < riga.campi.size(); ++k) {
        parte.campi.push_back(riga.campi[k]);
    }
    while (!parte.campi.empty() && vuoto(parte.campi.back())) {
        parte.campi.pop_back();
    }
    parte.testo = uniti(parte.campi);
    return parte;
}

} // namespace

std::vector<Riga> blocchiInFila(std::vector<Riga> righe) {
    std::size_t larghezza = 0;
    for (const Riga& riga : righe) {
        larghezza = std::max(larghezza, riga.campi.size());
    }
    // A block is two fields at least: a number and a name.
    for (std::size_t campo = 2; campo + 1 < larghezza; ++campo) {
        if (!secondoBlocco(righe, campo)) {
            continue;
        }
        std::vector<Riga> sinistra;
        std::vector<Riga> destra;
        for (const Riga& riga : righe) {
            sinistra.push_back(campiDi(riga, 0, campo));
            Riga suo = campiDi(riga, campo, riga.campi.size());
            if (!suo.campi.empty()) {
                destra.push_back(std::move(suo));
            }
        }
        // A third block, right of the second.
        destra = blocchiInFila(std::move(destra));
        sinistra.insert(sinistra.end(), destra.begin(), destra.end());
        return sinistra;
    }
    return righe;
}

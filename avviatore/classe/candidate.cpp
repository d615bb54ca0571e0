#include "candidate.h"

#include "csv.h"
#include "limiti.h"
#include "parole.h"
#include "regole.h"
#include "ricomposizione.h"
#include "testo.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

namespace {

// Of the pairs of a register's numbers, how many in ten rise.
constexpr std::size_t CRESCENTI_SU_DIECI = 8;

// The texts of a part's titles, above its first pupil, that name it: not a
// page's header or footer, which each page repeats.
std::vector<std::wstring> titoliDi(const Elenco& elenco) {
    std::vector<std::wstring> titoli;
    const std::size_t primo = elenco.alunni.empty() ? SIZE_MAX : elenco.alunni.front().riga;
    for (const Esclusa& esclusa : elenco.escluse) {
        if (esclusa.riga > primo) {
            break;
        }
        const bool titolo =
            esclusa.tipo == Esclusa::Tipo::titolo || esclusa.tipo == Esclusa::Tipo::servizio;
        if (!titolo || !esclusa.testo) {
            continue;
        }
        const std::wstring prima = inMinuscolo(esclusa.testo->substr(0, esclusa.testo->find(L' ')));
        if (!parolaDiPagina(prima)) {
            titoli.push_back(*esclusa.testo);
        }
    }
    return titoli;
}

// What the blocks of a part tell of it, as far as they go: their titles,
// and whether it has pupils, and of which register number the last.
struct Sopra {
    std::vector<std::wstring> titoli;
    bool alunni = false;
    std::optional<std::size_t> ultimo;

    void aggiungi(const Elenco& blocco) {
        const std::vector<std::wstring> suoi = titoliDi(blocco);
        titoli.insert(titoli.end(), suoi.begin(), suoi.end());
        if (!blocco.alunni.empty()) {
            alunni = true;
            ultimo = blocco.numerazione != Numerazione::posto
                         ? std::optional(blocco.alunni.back().numero)
                         : std::nullopt;
        }
    }
};

// Whether the block `blocco` begins a class of its own after `sopra`, the
// part it would go on with.
bool unaClasseNuova(const Elenco& blocco, const Sopra& sopra) {
    if (blocco.alunni.empty() || !sopra.alunni) {
        return false;
    }
    const std::vector<std::wstring> suoi = titoliDi(blocco);
    const bool titoloNuovo = std::any_of(suoi.begin(), suoi.end(), [&](const std::wstring& t) {
        return std::find(sopra.titoli.begin(), sopra.titoli.end(), t) == sopra.titoli.end();
    });
    const bool continua = sopra.ultimo && blocco.numerazione != Numerazione::posto &&
                          blocco.alunni.front().numero > *sopra.ultimo;
    return titoloNuovo && !continua;
}

// The first title of a part, which names it.
std::wstring titoloDi(const Elenco& elenco) {
    const std::vector<std::wstring> titoli = titoliDi(elenco);
    return titoli.empty() ? L"" : titoli.front();
}

// A register's numbers rise through the class, gaps and all.
bool crescenti(const std::vector<Alunno>& alunni) {
    std::size_t salite = 0;
    for (std::size_t k = 1; k < alunni.size(); ++k) {
        salite += alunni[k].numero > alunni[k - 1].numero ? 1U : 0U;
    }
    return salite * 10 >= (alunni.size() - 1) * CRESCENTI_SU_DIECI;
}

// A part whose rows read as a class, given their heading or their
// register's numbers.
bool forte(const Elenco& elenco) {
    return elenco.alunni.size() >= 2 &&
           (!elenco.intestazione.nomi.empty() ||
            (elenco.numerazione == Numerazione::inizioRiga && crescenti(elenco.alunni)));
}

// The pupils' names, their case aside.
std::set<std::wstring> nomiDi(const Elenco& elenco) {
    std::set<std::wstring> nomi;
    for (const Alunno& alunno : elenco.alunni) {
        nomi.insert(inMinuscolo(alunno.nome));
    }
    return nomi;
}

bool valida(const Candidata& candidata) {
    const std::size_t alunni = candidata.elenco.alunni.size();
    return alunni > 0 && alunni <= limiti::ALUNNI_MASSIMI &&
           candidata.oltre == ProblemaDelLibro::nessuno &&
           (candidata.elenco.natura == Natura::classe || candidata.elenco.natura == Natura::voti);
}

} // namespace

std::vector<Candidata> candidateDelTesto(std::wstring_view testo) {
    return candidateDelleRighe(righeDelTesto(testo));
}

std::vector<Candidata> candidateDelleRighe(const std::vector<Riga>& righeDelFile) {
    // A table saved as text a cell a line, an empty cell a blank line, is
    // read back into its rows before blank lines part its blocks.
    const std::optional<std::vector<Riga>> celle = ricomposte(righeDelFile);
    const std::vector<Riga>& righe = celle ? *celle : righeDelFile;
    std::vector<std::vector<Riga>> blocchi(1);
    std::size_t piene = 0;
    std::size_t frasi = 0;
    for (const Riga& riga : righe) {
        if (rigaDiFine(riga)) {
            break;
        }
        if (rigaVuota(riga)) {
            if (!blocchi.back().empty()) {
                blocchi.emplace_back();
            }
            continue;
        }
        ++piene;
        blocchi.back().push_back(riga);
    }
    struct PartePiena {
        std::vector<Riga> righe;
        std::optional<Elenco> elenco; // its one block's, read once
    };
    std::vector<PartePiena> parti;
    Sopra sopra;
    bool separata = false;
    for (std::vector<Riga>& blocco : blocchi) {
        Elenco suo = elencoDelleRighe(blocco);
        frasi += suo.frasi;
        // A paragraph of prose among the blocks is a part of its own, which
        // no class goes on through.
        const bool diProsa = suo.natura == Natura::prosa;
        if (parti.empty() || separata || diProsa || unaClasseNuova(suo, sopra)) {
            parti.emplace_back();
            sopra = {};
        }
        separata = diProsa;
        sopra.aggiungi(suo);
        PartePiena& parte = parti.back();
        parte.elenco = parte.righe.empty() ? std::optional(std::move(suo)) : std::nullopt;
        std::move(blocco.begin(), blocco.end(), std::back_inserter(parte.righe));
    }
    // A text mostly of sentences, a letter or a guide, holds a class only
    // where a heading names its columns.
    const bool prosa = frasi > 0 && frasi * 2 >= piene;
    std::vector<Candidata> candidate;
    for (std::size_t k = 0; k < parti.size(); ++k) {
        Candidata candidata;
        candidata.elenco =
            parti[k].elenco ? std::move(*parti[k].elenco) : elencoDelleRighe(parti[k].righe);
        if (prosa && candidata.elenco.intestazione.nomi.empty()) {
            candidata.elenco.natura = Natura::prosa;
        }
        if (parti.size() > 1) {
            candidata.parte = {Parte::Tipo::blocco, titoloDi(candidata.elenco), k + 1};
        }
        candidate.push_back(std::move(candidata));
    }
    return candidate;
}

std::vector<Candidata> candidateDelLibro(const Libro& libro, bool pagina) {
    std::vector<Candidata> candidate;
    for (std::size_t k = 0; k < libro.fogli.size(); ++k) {
        const Foglio& foglio = libro.fogli[k];
        Candidata candidata;
        candidata.elenco = elencoDelleRighe(foglio.righe);
        candidata.parte = pagina ? Parte{Parte::Tipo::tabella, titoloDi(candidata.elenco), k + 1}
                                 : Parte{Parte::Tipo::foglio, foglio.nome, k + 1};
        candidata.oltre = foglio.oltre;
        candidate.push_back(std::move(candidata));
    }
    return candidate;
}

std::vector<Candidata> classiTra(const std::vector<Candidata>& candidate) {
    // Marks are about a class: where another part holds pupils, that part
    // is the class, or none is.
    const bool alunniAltrove =
        std::any_of(candidate.begin(), candidate.end(), [](const Candidata& c) {
            return c.elenco.natura == Natura::classe && !c.elenco.alunni.empty();
        });
    const auto possibile = [alunniAltrove](const Candidata& c) {
        return valida(c) && !(alunniAltrove && c.elenco.natura == Natura::voti);
    };
    std::vector<Candidata> classi;
    std::copy_if(candidate.begin(), candidate.end(), std::back_inserter(classi),
                 [&possibile](const Candidata& c) { return possibile(c) && forte(c.elenco); });
    if (classi.empty()) {
        std::copy_if(candidate.begin(), candidate.end(), std::back_inserter(classi), possibile);
        std::size_t massimo = 0;
        for (const Candidata& classe : classi) {
            massimo = std::max(massimo, classe.elenco.alunni.size());
        }
        classi.erase(std::remove_if(classi.begin(), classi.end(),
                                    [massimo](const Candidata& c) {
                                        return c.elenco.alunni.size() * 3 < massimo;
                                    }),
                     classi.end());
    }
    // A sheet of the class's marks, or a summary of it, is about a class
    // another part holds: all its pupils are among that one's.
    std::vector<std::set<std::wstring>> nomi;
    std::transform(classi.begin(), classi.end(), std::back_inserter(nomi),
                   [](const Candidata& classe) { return nomiDi(classe.elenco); });
    std::vector<Candidata> distinte;
    for (std::size_t k = 0; k < classi.size(); ++k) {
        bool diUnAltra = false;
        for (std::size_t j = 0; j < classi.size() && !diUnAltra; ++j) {
            const std::size_t suoi = nomi[k].size();
            const std::size_t altri = nomi[j].size();
            diUnAltra =
                j != k && (altri > suoi || (altri == suoi && j < k)) &&
                std::includes(nomi[j].begin(), nomi[j].end(), nomi[k].begin(), nomi[k].end());
        }
        if (!diUnAltra) {
            distinte.push_back(std::move(classi[k]));
        }
    }
    return distinte;
}

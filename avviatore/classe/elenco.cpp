#include "elenco.h"

#include "csv.h"
#include "parole.h"
#include "regole.h"
#include "testo.h"

#include <algorithm>
#include <utility>

namespace {

const std::wstring FINE_ELENCO = largo(regole::FINE_ELENCO);
// Without a heading, a pupil is a surname and a name: a third field that
// reads as a name is a city, a street, a parent.
constexpr std::size_t CAMPI_DEL_NOME = 2;

// The records that hold something, up to a record STOP.
std::vector<Riga> righePiene(const std::vector<Riga>& righe) {
    std::vector<Riga> piene;
    for (const Riga& riga : righe) {
        const std::wstring testo = uniti(riga.campi);
        if (testo == FINE_ELENCO) {
            break;
        }
        if (!testo.empty()) {
            piene.push_back(riga);
        }
    }
    return piene;
}

// The pupil a record gives, and whether something that is no name was left
// out of it; no pupil, where it gives no name.
struct DallaRiga {
    Candidato candidato;
    bool tagliato = false;
};

// Below a heading: the names of its name columns, the number of its number
// column.
std::optional<DallaRiga> sottoLIntestazione(const Riga& riga, const IntestazioneLetta& testa) {
    const std::vector<std::wstring>& campi = riga.campi;
    Nome nome;
    for (const std::size_t colonna : testa.colonneDeiNomi) {
        const Nome parte = nomeDi(
            colonna < campi.size() ? paroleDeiCampi({campi[colonna]}) : std::vector<Parola>{}, 1);
        nome.testo += (nome.testo.empty() || parte.testo.empty() ? L"" : L" ") + parte.testo;
        nome.tagliato = nome.tagliato || parte.tagliato;
    }
    if (nome.testo.empty()) {
        return std::nullopt;
    }
    DallaRiga dallaRiga;
    if (testa.colonnaDelNumero && *testa.colonnaDelNumero < campi.size()) {
        const std::wstring campo = pulito(campi[*testa.colonnaDelNumero]);
        dallaRiga.candidato.numero = numeroDiRegistro(campo);
        dallaRiga.candidato.numerato = formaDiNumero(campo);
    }
    dallaRiga.candidato.alunno = {nome.testo, 0, riga.numero};
    dallaRiga.tagliato = nome.tagliato;
    return dallaRiga;
}

// With no heading: the name the record begins with, after its number.
std::optional<DallaRiga> senzaIntestazione(const Riga& riga) {
    std::vector<Parola> parole = paroleDeiCampi(riga.campi);
    DallaRiga dallaRiga;
    if (!parole.empty() && formaDiNumero(parole.front().testo)) {
        dallaRiga.candidato.numero = numeroDiRegistro(parole.front().testo);
        dallaRiga.candidato.numerato = true;
        parole.erase(parole.begin());
    }
    const Nome nome = nomeDi(parole, CAMPI_DEL_NOME);
    if (nome.testo.empty()) {
        return std::nullopt;
    }
    dallaRiga.candidato.alunno = {nome.testo, 0, riga.numero};
    dallaRiga.tagliato = nome.tagliato;
    return dallaRiga;
}

// The register numbers of the class: those of the number column, or those
// the lines begin with, where they are a register's; else the pupils'
// places.
void numeraLaClasse(std::vector<Candidato>& candidati,
                    const std::optional<IntestazioneLetta>& testa, Elenco& elenco) {
    const bool numerati =
        std::any_of(candidati.begin(), candidati.end(),
                    [](const Candidato& candidato) { return candidato.numerato; });
    std::optional<std::vector<Rinumerato>> rinumerati;
    if (numerati) {
        rinumerati = numera(candidati);
    }
    if (rinumerati) {
        elenco.numerazione = testa ? Numerazione::colonna : Numerazione::inizioRiga;
        elenco.rinumerati = std::move(*rinumerati);
    } else {
        // By their places, whatever numbering was tried.
        for (std::size_t k = 0; k < candidati.size(); ++k) {
            candidati[k].alunno.numero = k + 1;
        }
        elenco.tagliati = elenco.tagliati || (numerati && !testa);
    }
    if (testa && testa->colonnaDelNumero) {
        if (elenco.numerazione == Numerazione::colonna) {
            elenco.intestazione.numero = testa->nomeDelNumero;
        } else {
            // A number column that holds no register's numbers is left out,
            // as any other.
            elenco.intestazione.escluse.insert(elenco.intestazione.escluse.begin(),
                                               testa->nomeDelNumero);
        }
    }
}

} // namespace

Elenco elencoDelleRighe(const std::vector<Riga>& righeDelFile) {
    const std::vector<Riga> righe = righePiene(righeDelFile);
    Elenco elenco;
    const std::optional<std::size_t> dove = intestazioneTra(righe);
    std::optional<IntestazioneLetta> testa;
    if (dove) {
        for (std::size_t k = 0; k < *dove; ++k) {
            elenco.titoli.push_back(uniti(righe[k].campi));
        }
        testa = intestazioneDi(righe[*dove]);
        elenco.intestazione = testa->intestazione;
    }
    std::vector<Candidato> candidati;
    for (std::size_t k = dove ? *dove + 1 : 0; k < righe.size(); ++k) {
        const std::vector<Parola> parole = paroleDeiCampi(righe[k].campi);
        if (!parole.empty() && parolaDiServizio(parole.front().testo)) {
            elenco.piedi.push_back(uniti(righe[k].campi));
            continue;
        }
        std::optional<DallaRiga> dallaRiga =
            testa ? sottoLIntestazione(righe[k], *testa) : senzaIntestazione(righe[k]);
        if (dallaRiga) {
            elenco.tagliati = elenco.tagliati || dallaRiga->tagliato;
            candidati.push_back(std::move(dallaRiga->candidato));
        }
    }
    numeraLaClasse(candidati, testa, elenco);
    for (Candidato& candidato : candidati) {
        elenco.alunni.push_back(std::move(candidato.alunno));
    }
    return elenco;
}

Elenco elencoDi(std::wstring_view testo) {
    return elencoDelleRighe(righeDelTesto(testo));
}

std::size_t cifreDeiNumeri(const std::vector<Alunno>& alunni) {
    std::size_t massimo = 0;
    for (const Alunno& alunno : alunni) {
        massimo = std::max(massimo, alunno.numero);
    }
    return cifre(massimo);
}

std::vector<std::vector<Alunno>> omonimi(const std::vector<Alunno>& alunni) {
    std::vector<std::vector<Alunno>> gruppi;
    std::vector<bool> contati(alunni.size(), false);
    for (std::size_t k = 0; k < alunni.size(); ++k) {
        if (contati[k]) {
            continue;
        }
        std::vector<Alunno> gruppo = {alunni[k]};
        for (std::size_t j = k + 1; j < alunni.size(); ++j) {
            if (stessoNome(alunni[k].nome, alunni[j].nome)) {
                contati[j] = true;
                gruppo.push_back(alunni[j]);
            }
        }
        if (gruppo.size() > 1) {
            gruppi.push_back(std::move(gruppo));
        }
    }
    return gruppi;
}

std::wstring alunnoDellaRiga(std::wstring_view riga) {
    std::vector<Parola> parole = paroleDeiCampi(campiDellaRiga(riga));
    // The list typed is numbered as it is typed.
    if (!parole.empty() && formaDiNumero(parole.front().testo)) {
        parole.erase(parole.begin());
    }
    return nomeDi(parole, CAMPI_DEL_NOME).testo;
}

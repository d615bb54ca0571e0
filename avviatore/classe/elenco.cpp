#include "elenco.h"

#include "affiancati.h"
#include "csv.h"
#include "parole.h"
#include "regole.h"
#include "ricomposizione.h"
#include "testo.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const std::wstring FINE_ELENCO = largo(regole::FINE_ELENCO);
// Without a heading, a pupil is a surname and a name: a third field that
// reads as a name is a city, a street, a parent.
constexpr std::size_t CAMPI_DEL_NOME = 2;
// Where as many of the pupils' lines as this, in ten, and as many as the
// fewest, begin with a register number, a line without one is no pupil.
constexpr std::size_t NUMERATE_SU_DIECI = 6;
constexpr std::size_t NUMERATE_MINIME = 3;
// The end of a name a PDF wrapped: a given name or two.
constexpr std::size_t PAROLE_A_CAPO = 2;
// A record the screen may quote has no more fields than a title or a
// total does.
constexpr std::size_t CAMPI_CITABILI = 3;

// The records that hold something, up to a record STOP, their fields made
// clean once for all that reads them after.
std::vector<Riga> righePiene(const std::vector<Riga>& righe) {
    std::vector<Riga> piene;
    for (const Riga& riga : righe) {
        if (rigaDiFine(riga)) {
            break;
        }
        if (!rigaVuota(riga)) {
            Riga pulita{{}, riga.numero, riga.testo};
            std::transform(riga.campi.begin(), riga.campi.end(), std::back_inserter(pulita.campi),
                           [](const std::wstring& campo) { return pulito(campo); });
            piene.push_back(std::move(pulita));
        }
    }
    return piene;
}

// The words of the columns `colonne` of a record whose words are `parole`,
// column by column, each numbered by its column's place among them.
std::vector<Parola> paroleDelleColonne(const std::vector<Parola>& parole,
                                       const std::vector<std::size_t>& colonne) {
    std::vector<Parola> scelte;
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        for (const Parola& parola : parole) {
            if (parola.campo == colonne[k]) {
                scelte.push_back({parola.testo, k});
            }
        }
    }
    return scelte;
}

// The record's text as the screen may quote it: where it has a few fields,
// none a pupil's data.
std::optional<std::wstring> citabile(const Riga& riga) {
    const std::size_t pieni = static_cast<std::size_t>(
        std::count_if(riga.campi.begin(), riga.campi.end(),
                      [](const std::wstring& campo) { return !vuoto(campo); }));
    const std::vector<Parola> parole = paroleDeiCampi(riga.campi);
    if (pieni > CAMPI_CITABILI || std::any_of(parole.begin(), parole.end(), [](const Parola& p) {
            return datoDiUnAlunno(p.testo);
        })) {
        return std::nullopt;
    }
    return uniti(riga.campi);
}

Esclusa esclusa(Esclusa::Tipo tipo, const Riga& riga) {
    using Tipo = Esclusa::Tipo;
    const bool diNessuno =
        tipo == Tipo::titolo || tipo == Tipo::intestazione || tipo == Tipo::servizio;
    return {tipo, riga.numero, diNessuno ? citabile(riga) : std::nullopt};
}

std::vector<std::wstring> testiDi(const std::vector<Parola>& parole) {
    std::vector<std::wstring> testi;
    std::transform(parole.begin(), parole.end(), std::back_inserter(testi),
                   [](const Parola& parola) { return parola.testo; });
    return testi;
}

// The pupil a record gives, and whether something that is no name was left
// out of it; with the places, among the list's records, of the record and
// of the last one its name goes on to.
struct Trovato {
    Candidato candidato;
    bool tagliato = false;
    std::size_t indice = 0;
    std::size_t ultimo = 0;
};

// The name's columns of a record below a heading.
std::vector<std::wstring> campiDeiNomi(const Riga& riga, const IntestazioneLetta& testa) {
    std::vector<std::wstring> campi;
    std::transform(testa.colonneDeiNomi.begin(), testa.colonneDeiNomi.end(),
                   std::back_inserter(campi), [&riga](std::size_t colonna) {
                       return colonna < riga.campi.size() ? riga.campi[colonna] : L"";
                   });
    return campi;
}

// A record about the list below a heading, as the screen may quote it: what
// its name columns hold ("Media della classe"), or, where they hold no
// name, the whole record ("Totale alunni", "24").
Riga diServizio(const Riga& riga, const std::vector<Parola>& tutte,
                const IntestazioneLetta& testa) {
    Riga nomi = riga;
    nomi.campi = campiDeiNomi(riga, testa);
    const std::vector<Parola> parole = paroleDelleColonne(tutte, testa.colonneDeiNomi);
    const bool conNomi = std::any_of(parole.begin(), parole.end(), [](const Parola& parola) {
        return parolaDiNome(parola.testo);
    });
    return conNomi ? nomi : riga;
}

// Below a heading: the names of its name columns, the number of its number
// column.
std::optional<Trovato> sottoLIntestazione(const Riga& riga, const std::vector<Parola>& tutte,
                                          const IntestazioneLetta& testa) {
    const std::vector<std::wstring>& campi = riga.campi;
    Nome nome;
    for (const std::size_t colonna : testa.colonneDeiNomi) {
        const Nome parte = nomeDi(paroleDelleColonne(tutte, {colonna}), 1);
        if (!nome.testo.empty() && !parte.testo.empty()) {
            nome.testo += L' ';
        }
        nome.testo += parte.testo;
        nome.tagliato = nome.tagliato || parte.tagliato;
    }
    if (nome.testo.empty()) {
        return std::nullopt;
    }
    Trovato trovato;
    if (testa.colonnaDelNumero && *testa.colonnaDelNumero < campi.size()) {
        const std::wstring campo = pulito(campi[*testa.colonnaDelNumero]);
        trovato.candidato.numero = numeroDiRegistro(campo);
        trovato.candidato.numerato = formaDiNumero(campo);
    }
    trovato.candidato.alunno = {nome.testo, 0, riga.numero};
    trovato.tagliato = nome.tagliato;
    return trovato;
}

// With no heading: the name the record begins with, after its number.
std::optional<Trovato> senzaIntestazione(const Riga& riga, std::vector<Parola> parole) {
    Trovato trovato;
    // A number no register gives, as a postcode, numbers no pupil.
    if (!parole.empty() && formaDiNumero(parole.front().testo)) {
        trovato.candidato.numero = numeroDiRegistro(parole.front().testo);
        trovato.candidato.numerato = trovato.candidato.numero.has_value();
        parole.erase(parole.begin());
    }
    const Nome nome = nomeDi(parole, CAMPI_DEL_NOME);
    if (nome.testo.empty()) {
        return std::nullopt;
    }
    trovato.candidato.alunno = {nome.testo, 0, riga.numero};
    trovato.tagliato = nome.tagliato;
    return trovato;
}

// Why a record gives no pupil, below the heading `testa` (`intestazione`
// the heading's own record) or with none; nothing where it may give one.
std::optional<Esclusa::Tipo> motivoDellEsclusa(const Riga& riga, const std::vector<Parola>& tutte,
                                               const IntestazioneLetta* testa,
                                               const std::wstring& intestazione) {
    using Tipo = Esclusa::Tipo;
    if (testa != nullptr) {
        const bool laStessa = conCampoPulito(
            riga.testo, [&intestazione](std::wstring_view testo) { return testo == intestazione; });
        // A pupil's row has a number where the heading has "N.".
        const bool numerata = testa->colonnaDelNumero &&
                              *testa->colonnaDelNumero < riga.campi.size() &&
                              numeroDiRegistro(riga.campi[*testa->colonnaDelNumero]).has_value();
        if (laStessa || (!numerata && colonneIntestate(riga) >= 2)) {
            return Tipo::intestazione;
        }
        // A first column of the school or the class is one like any other:
        // what the name columns begin with tells, or, where they hold no
        // name, what the record does ("Totale alunni", "4").
        const std::vector<Parola> nomi = paroleDelleColonne(tutte, testa->colonneDeiNomi);
        const bool senzaNomi = std::none_of(nomi.begin(), nomi.end(), [](const Parola& parola) {
            return parolaDiNome(parola.testo);
        });
        if (rigaDiServizio(nomi) || (senzaNomi && rigaDiServizio(tutte))) {
            return Tipo::servizio;
        }
        return marcaDiRitirato(nomi) ? std::optional(Tipo::ritirato) : std::nullopt;
    }
    if (intestazioneInUnaRiga(testiDi(tutte))) {
        return Tipo::intestazione;
    }
    // "Totale alunni", after a number or not.
    const bool numerata = !tutte.empty() && formaDiNumero(tutte.front().testo);
    if (rigaDiServizio(numerata ? std::vector<Parola>(tutte.begin() + 1, tutte.end()) : tutte)) {
        return Tipo::servizio;
    }
    return marcaDiRitirato(tutte) ? std::optional(Tipo::ritirato) : std::nullopt;
}

// Whether the words of a line are the end of the name `sopra`, wrapped
// onto it: a given name or two, in the same case.
bool fineDelNomeSopra(const std::vector<Parola>& parole, const std::wstring& sopra) {
    // In capitals, as registers print names.
    const auto maiuscolo = [](const std::wstring& testo) {
        return std::none_of(testo.begin(), testo.end(), [](wchar_t c) {
            return (c >= L'a' && c <= L'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
        });
    };
    return !parole.empty() && parole.size() <= PAROLE_A_CAPO && !rigaDiServizio(parole) &&
           std::all_of(parole.begin(), parole.end(), [&](const Parola& parola) {
               return parolaDiNome(parola.testo) && maiuscolo(parola.testo) == maiuscolo(sopra);
           });
}

// Where most pupils' lines begin with a register number, those without one
// are no pupils: the end of the name above, which is joined to it, or a
// title above the class, or something else.
void soloLeRigheNumerate(std::vector<Trovato>& trovati, const std::vector<Riga>& righe,
                         Elenco& elenco) {
    const auto numerati = static_cast<std::size_t>(std::count_if(
        trovati.begin(), trovati.end(), [](const Trovato& t) { return t.candidato.numerato; }));
    if (numerati < NUMERATE_MINIME || numerati * 10 < trovati.size() * NUMERATE_SU_DIECI) {
        return;
    }
    std::vector<Trovato> restano;
    for (Trovato& trovato : trovati) {
        if (trovato.candidato.numerato) {
            restano.push_back(std::move(trovato));
            continue;
        }
        const Riga& riga = righe[trovato.indice];
        Trovato* sopra = restano.empty() ? nullptr : &restano.back();
        if (sopra != nullptr && sopra->ultimo + 1 == trovato.indice &&
            fineDelNomeSopra(paroleDeiCampi(riga.campi), sopra->candidato.alunno.nome)) {
            sopra->candidato.alunno.nome += L" " + trovato.candidato.alunno.nome;
            sopra->ultimo = trovato.indice;
            elenco.escluse.push_back({Esclusa::Tipo::aCapo, riga.numero, std::nullopt});
        } else {
            elenco.escluse.push_back(
                esclusa(restano.empty() ? Esclusa::Tipo::titolo : Esclusa::Tipo::nonAlunno, riga));
        }
    }
    trovati = std::move(restano);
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

// The launcher's own record of draws, by its columns up to the last, the
// list's, which the record of 1.2.0 did not have.
bool storicoDelleEstrazioni(const Riga& riga) {
    std::vector<std::wstring> colonne;
    std::wstring colonna;
    for (const char c : COLONNE_DELLO_STORICO) {
        if (c == ';') {
            colonne.push_back(std::move(colonna));
            colonna.clear();
        } else {
            colonna += static_cast<wchar_t>(c);
        }
    }
    if (riga.campi.size() < colonne.size()) {
        return false;
    }
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        if (!conCampoPulito(riga.campi[k],
                            [&](std::wstring_view campo) { return campo == colonne[k]; })) {
            return false;
        }
    }
    return true;
}

} // namespace

bool rigaVuota(const Riga& riga) {
    return std::all_of(riga.campi.begin(), riga.campi.end(),
                       [](const std::wstring& campo) { return vuoto(campo); });
}

bool rigaDiFine(const Riga& riga) {
    const auto piena = [](const std::wstring& campo) { return !vuoto(campo); };
    const auto prima = std::find_if(riga.campi.begin(), riga.campi.end(), piena);
    return prima != riga.campi.end() &&
           std::find_if(prima + 1, riga.campi.end(), piena) == riga.campi.end() &&
           pulito(*prima) == FINE_ELENCO;
}

Elenco elencoDelleRighe(const std::vector<Riga>& righeDelFile) {
    using Tipo = Esclusa::Tipo;
    std::vector<Riga> righe = righePiene(righeDelFile);
    if (std::optional<std::vector<Riga>> celle = ricomposte(righe)) {
        righe = std::move(*celle);
    }
    righe = blocchiInFila(std::move(righe));
    // Each record's words, read once.
    std::vector<std::vector<Parola>> parole;
    std::transform(righe.begin(), righe.end(), std::back_inserter(parole),
                   [](const Riga& riga) { return paroleDeiCampi(riga.campi); });
    Elenco elenco;
    if (!righe.empty() && storicoDelleEstrazioni(righe.front())) {
        elenco.natura = Natura::storico;
        return elenco;
    }
    const std::optional<std::size_t> dove = intestazioneTra(righe);
    std::optional<IntestazioneLetta> testa;
    std::wstring intestazione;
    std::size_t primaDellaClasse = 0;
    if (dove) {
        for (std::size_t k = 0; k < *dove; ++k) {
            elenco.escluse.push_back(esclusa(Tipo::titolo, righe[k]));
        }
        // A heading on two rows, "Alunno" over "Cognome" and "Nome".
        const bool suDue = *dove + 1 < righe.size() && colonneIntestate(righe[*dove + 1]) > 0;
        testa = intestazioneDi(suDue ? intestazioneSuDueRighe(righe[*dove], righe[*dove + 1])
                                     : righe[*dove]);
        elenco.intestazione = testa->intestazione;
        intestazione = pulito(righe[*dove].testo);
        primaDellaClasse = *dove + (suDue ? 2 : 1);
    }
    std::vector<Trovato> trovati;
    for (std::size_t k = primaDellaClasse; k < righe.size(); ++k) {
        const std::vector<Parola>& suoi = parole[k];
        if (std::optional<Tipo> tipo =
                motivoDellEsclusa(righe[k], suoi, testa ? &*testa : nullptr, intestazione)) {
            // What is about the list, above a class with no heading, is its
            // title; below a heading, what the name columns hold is quoted.
            if (!testa && trovati.empty() && *tipo == Tipo::servizio) {
                tipo = Tipo::titolo;
            }
            elenco.escluse.push_back(esclusa(*tipo, testa && *tipo == Tipo::servizio
                                                        ? diServizio(righe[k], suoi, *testa)
                                                        : righe[k]));
            continue;
        }
        std::optional<Trovato> trovato =
            testa ? sottoLIntestazione(righe[k], suoi, *testa) : senzaIntestazione(righe[k], suoi);
        if (!trovato) {
            // What gives no pupil above a class with no heading is its title.
            elenco.escluse.push_back(
                esclusa(!testa && trovati.empty() ? Tipo::titolo : Tipo::nonAlunno, righe[k]));
            continue;
        }
        trovato->indice = trovato->ultimo = k;
        trovati.push_back(std::move(*trovato));
    }
    if (!testa) {
        soloLeRigheNumerate(trovati, righe, elenco);
    }
    std::vector<Candidato> candidati;
    for (Trovato& trovato : trovati) {
        elenco.tagliati = elenco.tagliati || trovato.tagliato;
        candidati.push_back(std::move(trovato.candidato));
    }
    numeraLaClasse(candidati, testa, elenco);
    elenco.natura = naturaDelleRighe(parole, elenco.intestazione, elenco.frasi);
    for (Candidato& candidato : candidati) {
        elenco.alunni.push_back(std::move(candidato.alunno));
    }
    std::stable_sort(elenco.escluse.begin(), elenco.escluse.end(),
                     [](const Esclusa& a, const Esclusa& b) { return a.riga < b.riga; });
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
    return pulito(riga.substr(0, riga.find_first_of(L"\r\n")));
}

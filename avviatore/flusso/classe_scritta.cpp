/*
 * Builds the class from typed lines, and leaves either at the stop line or when the list is full.
 * Only the second way goes on to collect the lines still waiting and report them.
 */
#include "classe_scritta.h"

#include "elenco.h"
#include "impaginazione.h"
#include "lettura.h"
#include "regole.h"
#include "testi.h"
#include "testo.h"

Classe classeScritta(Contesto& contesto) {
    constexpr std::size_t MASSIMO = regole::MAX;
    Dialogo& dialogo = contesto.dialogo;
    dialogo.scrivi(testi::comeScrivere());
    Classe classe;
    std::vector<Alunno>& alunni = classe.alunni;
    // The number asked comes from the pupils kept, so a blank or overlong line is asked again
    // under the same number.
    while (alunni.size() < MASSIMO) {
        // Numbered as the draw will show them, aligned to the last.
        const std::wstring riga = dialogo.chiedi(numerato(alunni.size() + 1, cifre(MASSIMO)));
        if (fineDellElencoScritto(riga)) {
            return classe;
        }
        const std::wstring alunno = alunnoDellaRiga(riga);
        if (nomeTroppoLungo(alunno)) {
            dialogo.scrivi(testi::nomeLungo(alunno.size()));
        } else if (!alunno.empty()) {
            // The position is the size before the push plus one: with two pupils kept, the next
            // gets 3.
            alunni.push_back({alunno, alunni.size() + 1, 0});
        }
    }
    std::vector<std::wstring> fuori;
    // A stop line ends this too, and blank lines are not reported.
    for (const std::wstring& riga : contesto.piattaforma.righeInAttesa()) {
        if (fineDellElencoScritto(riga)) {
            break;
        }
        if (const std::wstring alunno = alunnoDellaRiga(riga); !alunno.empty()) {
            fuori.push_back(alunno);
        }
    }
    dialogo.scrivi(testi::elencoPieno() + testi::nonEntrati(fuori));
    return classe;
}

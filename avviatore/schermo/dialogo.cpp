/*
 * Puts questions on the console and reads lines or keys until an answer is acceptable. Text goes
 * out through scrivi, and control leaves a question by its return or by an exception: Indietro on
 * Esc, Termina when the launcher ends. chiediNumeri reads through chiedi, as chiediTasto does
 * where no key can be read, so both share its limits. The count in letti_ spans all the questions
 * of one Dialogo and is not reset.
 */
#include "dialogo.h"

#include "impaginazione.h"
#include "limiti.h"
#include "risposte.h"
#include "testi.h"
#include "testo.h"
#include "visibile.h"

namespace {

// A window narrower than this is left to break its lines itself.
constexpr std::size_t COLONNE_MINIME = 21;
// Esc, as a line typed holds it where the console ends a line there.
constexpr wchar_t ESC = 0x1B;

} // namespace

// visibile comes first, so that aCapo counts the characters shown. In a window of 80 columns lines
// are broken at 79; at 20 or fewer the text goes out unbroken.
void Dialogo::scrivi(const std::wstring& testo) {
    const std::size_t colonne = console_.colonne();
    const std::wstring mostrato = visibile(testo);
    // One column short of the window's width: a line that fills it would
    // leave the cursor at the start of the next.
    console_.scrivi(colonne >= COLONNE_MINIME ? aCapo(mostrato, colonne - 1) : mostrato);
}

std::wstring Dialogo::chiedi(const std::wstring& domanda) {
    scrivi(domanda);
    for (;;) {
        std::wstring riga;
        bool lunga = false;
        for (bool intera = false; !intera;) {
            // One character more than the limit is asked for, so that a line too long shows by its
            // size. letti_ counts the dropped pieces too, so an endless line still ends the
            // launcher.
            const std::optional<RigaScritta> letta = console_.leggiRiga(limiti::RIGA_SCRITTA + 1);
            letti_ += letta ? letta->testo.size() : 0;
            if (!letta || letti_ > limiti::INGRESSO_SCRITTO) {
                scrivi(L"\n");
                fallisci(testi::ingressoFinito());
            }
            riga += lunga ? L"" : letta->testo;
            if (riga.size() > limiti::RIGA_SCRITTA) {
                // The rest of it is read and dropped.
                lunga = true;
                riga.clear();
            }
            intera = letta->intera;
        }
        if (riga.find(ESC) != std::wstring::npos) {
            scrivi(L"\n");
            throw Indietro{};
        }
        if (!lunga) {
            return riga;
        }
        scrivi(testi::rigaTroppoLunga() + domanda);
    }
}

Tasto Dialogo::chiediTasto(const std::wstring& domanda, const std::wstring& ancora,
                           const std::wstring& chiesti) {
    scrivi(domanda);
    // Keys of the question's first moment were meant for what came before.
    std::chrono::milliseconds chiesto = orologio_.ora();
    for (;;) {
        Tasto tasto = console_.leggiTasto();
        if (tasto.tipo == Tasto::Tipo::nessuno) {
            // The question is on the screen already, hence the empty one here.
            const std::wstring riga = chiedi(L"");
            tasto = riga.empty() ? Tasto{Tasto::Tipo::invio}
                                 : Tasto{Tasto::Tipo::carattere, riga.front()};
        } else if (orologio_.ora() - chiesto < limiti::PAUSA_DOPO_LA_DOMANDA) {
            continue;
        } else if (tasto.tipo == Tasto::Tipo::esc) {
            scrivi(L"\n");
            throw Indietro{};
        } else {
            scrivi((tasto.tipo == Tasto::Tipo::carattere ? std::wstring(1, tasto.carattere) : L"") +
                   L"\n");
        }
        // A line end in `chiesti` admits Enter. minuscola is applied to the typed key alone, so
        // `chiesti` must hold letters as it gives them; the key returned keeps its case.
        const bool valido =
            (tasto.tipo == Tasto::Tipo::invio && chiesti.find(L'\n') != std::wstring::npos) ||
            (tasto.tipo == Tasto::Tipo::carattere &&
             chiesti.find(minuscola(tasto.carattere)) != std::wstring::npos);
        if (valido) {
            return tasto;
        }
        scrivi(ancora);
        chiesto = orologio_.ora();
    }
}

std::vector<std::size_t> Dialogo::chiediNumeri(std::wstring domanda, const std::wstring& ancora,
                                               const std::vector<std::size_t>& validi) {
    for (;;) {
        const Risposta risposta = numeriScritti(chiedi(domanda), validi);
        if (const std::optional<std::wstring> errore = testi::rispostaSbagliata(risposta)) {
            scrivi(*errore);
            domanda = ancora;
            continue;
        }
        return risposta.numeri;
    }
}

void Dialogo::attendiPrimaDiChiudere() {
    if (!console_.finestraPropria()) {
        return;
    }
    scrivi(testi::chiudi());
    const std::chrono::milliseconds chiesto = orologio_.ora();
    // The key is read before the clock, so the time spent waiting for it counts: one left over
    // from before is dropped, one pressed after the pause ends the wait.
    while (console_.leggiTasto().tipo != Tasto::Tipo::nessuno &&
           orologio_.ora() - chiesto < limiti::PAUSA_DOPO_LA_DOMANDA) {
    }
    scrivi(L"\n");
}

void Dialogo::fallisci(const std::wstring& messaggio) {
    scrivi(messaggio);
    termina(ERRORE_DELL_AVVIATORE);
}

void Dialogo::termina(int stato) {
    attendiPrimaDiChiudere();
    throw Termina{stato};
}

#include "dialogo.h"

#include "numeri.h"
#include "testi.h"
#include "testo.h"

namespace {

// A window narrower than this is left to break its lines itself.
constexpr std::size_t COLONNE_MINIME = 21;
// No answer is longer than a line of this many characters, and no teacher
// types more than this in all.
constexpr std::size_t RIGA_MASSIMA = 1000;
constexpr std::size_t INGRESSO_MASSIMO = std::size_t{1} << 20;

} // namespace

void Dialogo::scrivi(const std::wstring& testo) {
    const std::size_t colonne = p_.colonne();
    // One column short of the window's width: a line that fills it would
    // leave the cursor at the start of the next.
    p_.scrivi(colonne >= COLONNE_MINIME ? aCapo(testo, colonne - 1) : testo);
}

std::wstring Dialogo::chiedi(const std::wstring& domanda) {
    scrivi(domanda);
    for (;;) {
        std::wstring riga;
        bool lunga = false;
        for (bool intera = false; !intera;) {
            const std::optional<RigaScritta> letta = p_.leggiRiga(RIGA_MASSIMA + 1);
            letti_ += letta ? letta->testo.size() : 0;
            if (!letta || letti_ > INGRESSO_MASSIMO) {
                scrivi(L"\n");
                throw IngressoFinito{};
            }
            riga += lunga ? L"" : letta->testo;
            if (riga.size() > RIGA_MASSIMA) {
                // The rest of it is read and dropped.
                lunga = true;
                riga.clear();
            }
            intera = letta->intera;
        }
        if (!lunga) {
            return riga;
        }
        scrivi(testi::rigaTroppoLunga() + domanda);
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
    if (!p_.finestraPropria()) {
        return;
    }
    scrivi(testi::chiudi());
    const std::chrono::milliseconds chiesto = p_.ora();
    while (p_.leggiTasto().tipo != Tasto::Tipo::nessuno &&
           p_.ora() - chiesto < PAUSA_DOPO_LA_DOMANDA) {
    }
    scrivi(L"\n");
}

int Dialogo::fallisci(const std::wstring& messaggio) {
    scrivi(messaggio);
    attendiPrimaDiChiudere();
    return ERRORE_DELL_AVVIATORE;
}

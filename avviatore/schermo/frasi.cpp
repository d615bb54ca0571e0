/*
 * Builds the fragments that longer sentences are put together from: wording chosen by system, file
 * names made fit to show, and lists joined into prose. The functions keep no state, and formati
 * builds on uniti, so a change to its joining words reaches both.
 */
#include "frasi.h"

#include "formato.h"
#include "regole.h"
#include "testi.h"
#include "visibile.h"

#include <algorithm>

namespace testi::frasi {

// Filled at start-up, so the initialiser of a global in another source file must not rely on it.
const std::wstring MAX = std::to_wstring(regole::MAX);

std::wstring avviatore(Sistema sistema) {
    return sistema == Sistema::windows ? L"Avvia sorteggio" : L"avvia-sorteggio";
}

std::wstring comeDareIlFile(Sistema sistema) {
    return sistema == Sistema::windows ? L"Trascinate sopra Avvia sorteggio il file"
                                       : L"Date ad avvia-sorteggio il file";
}

std::wstring ilFile(const std::wstring& nome) {
    return nome.empty() ? L"Il file dato con <" : L"Il file " + tra(nome);
}

std::wstring rimedio(Sistema sistema) {
    return sistema == Sistema::windows
               ? L"estraete di nuovo lo zip, o, se il programma è installato, chiedete al tecnico "
                 L"di installarlo di nuovo"
               : L"estraete di nuovo l'archivio, o installate di nuovo il pacchetto";
}

// uniti gives ".txt, .csv e .html", and the last " e " then becomes " o ". At least two endings
// are needed: with one there is no " e " to find, and replace throws.
std::wstring formati() {
    std::vector<std::wstring> estensioni(ESTENSIONI_DI_CLASSE.size());
    std::transform(ESTENSIONI_DI_CLASSE.begin(), ESTENSIONI_DI_CLASSE.end(), estensioni.begin(),
                   [](std::wstring_view estensione) { return L"." + std::wstring(estensione); });
    std::wstring tutte = uniti(estensioni);
    // "o", as a choice of one.
    tutte.replace(tutte.rfind(L" e "), 3, L" o ");
    return L"(come " + tutte + L")";
}

std::wstring inUnaRiga(const std::wstring& nome) {
    std::wstring riga = nome;
    std::replace(riga.begin(), riga.end(), L'\n', SEGNO_INVISIBILE);
    return riga;
}

// aCapo breaks only at plain blanks, so a no-break space makes the whole name one word to it.
std::wstring senzaACapo(const std::wstring& nome) {
    std::wstring unito = nome;
    std::replace(unito.begin(), unito.end(), L' ', L'\u00A0');
    return unito;
}

// The first name is tested before the last, so a name alone gets no " e "; no names give empty
// text.
std::wstring uniti(const std::vector<std::wstring>& nomi) {
    std::wstring testo;
    for (std::size_t k = 0; k < nomi.size(); ++k) {
        testo += (k == 0 ? L"" : k + 1 == nomi.size() ? L" e " : L", ") + nomi[k];
    }
    return testo;
}

std::vector<std::wstring> citati(const std::vector<std::wstring>& nomi) {
    std::vector<std::wstring> testi(nomi.size());
    std::transform(nomi.begin(), nomi.end(), testi.begin(), tra);
    return testi;
}

} // namespace testi::frasi

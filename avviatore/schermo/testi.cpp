/*
 * Builds the launcher's messages about its command line, its input and the ways the program can
 * fail to start or to end. The functions only return text, and keep no state between calls:
 * showing it is left to the caller. The system passed in picks the names and the advice, so one
 * function serves both Windows and Linux. Names taken from outside are quoted through tra, and a
 * Guasto is put into words by motivo, whose result the other messages set inside their own
 * sentences.
 */
#include "testi.h"

#include "frasi.h"
#include "testo.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace testi {

using namespace frasi;

namespace {

// Pads to eight digits, so 5 becomes 0x00000005. That is ten characters and the terminator, which
// the 16 of the buffer hold for any 32-bit value. The cast matches the l of the format, since long
// differs in size between Windows and Linux.
std::wstring esadecimale(std::uint32_t codice) {
    wchar_t testo[16];
    std::swprintf(testo, sizeof testo / sizeof testo[0], L"0x%08lX",
                  static_cast<unsigned long>(codice));
    return testo;
}

// The program that saves a kind of workbook, as the advice names it.

} // namespace

std::wstring programma(Sistema sistema) {
    return sistema == Sistema::windows ? L"sorteggio.exe" : L"sorteggio";
}

// Cuts before cleaning: a name of 61 characters or more keeps its first 59 and gains an ellipsis,
// 60 in all, while one of exactly 60 is left whole. The quotation marks come on top of these.
std::wstring tra(const std::wstring& nome) {
    // One line at most, however long what is quoted.
    constexpr std::size_t CARATTERI = 60;
    std::wstring breve = nome.size() > CARATTERI ? nome.substr(0, CARATTERI - 1) + L"\u2026" : nome;
    return L"\u00AB" + inUnaRiga(breve) + L"\u00BB";
}

// Returns a clause with no final period, because callers put it after a colon and add their own
// ending. The switch has no default, so a compiler that warns about unhandled enumerators can
// point out a new Tipo; one left out would fall through to the system's words below.
std::wstring motivo(const Guasto& guasto) {
    switch (guasto.tipo) {
    case Guasto::Tipo::nonEsiste:
        return L"non esiste (forse è stato spostato o rinominato)";
    case Guasto::Tipo::cartellaNonEsiste:
        return L"la sua cartella non esiste";
    case Guasto::Tipo::accessoNegato:
        return L"accesso negato";
    case Guasto::Tipo::inUso:
        return L"è aperto in un altro programma, che non lo lascia usare: chiudetelo e riprovate";
    case Guasto::Tipo::cartella:
        return L"è una cartella";
    case Guasto::Tipo::nonRegolare:
        return L"non è un file, ma un dispositivo o il canale di un altro programma";
    case Guasto::Tipo::collegamento:
        return L"è un collegamento a un altro file, che qui non si segue";
    case Guasto::Tipo::nonEseguibile:
        return L"non è un programma che il sistema sappia avviare";
    case Guasto::Tipo::troppoGrande:
        return L"è troppo grande";
    case Guasto::Tipo::incompleto:
        return L"si è potuto leggere solo in parte: riprovate";
    case Guasto::Tipo::senzaCasa:
        return L"la variabile HOME non dice quale sia la vostra cartella personale";
    case Guasto::Tipo::esiste:
        return L"c'è già un file con quel nome";
    case Guasto::Tipo::solaLettura:
        return L"il disco si può solo leggere";
    case Guasto::Tipo::discoPieno:
        return L"il disco è pieno";
    case Guasto::Tipo::disco:
        return L"il disco non riesce a leggerlo o a scriverlo";
    case Guasto::Tipo::altro:
        break;
    }
    // The system's words, where it gives any in the teacher's language,
    // end in a period or a line end, and may name the file as "%1", which
    // they cannot fill in; else its code alone.
    if (guasto.sistema.empty()) {
        // With no words from the system the code is shown even when it is 0.
        return L"errore del sistema " + std::to_wstring(guasto.codice);
    }
    std::wstring parole = guasto.sistema;
    // Goes on from k after a replacement, which is harmless since "il file" holds no percent sign.
    // A percent sign not followed by a digit from 1 to 9 is stepped over by the ++k, without which
    // the search would find it again forever.
    for (std::size_t k = parole.find(L'%'); k != std::wstring::npos; k = parole.find(L'%', k)) {
        if (k + 1 < parole.size() && cifra(parole[k + 1]) && parole[k + 1] != L'0') {
            parole.replace(k, 2, L"il file");
        } else {
            ++k;
        }
    }
    // Trims the end only: "Accesso negato.\r\n" becomes "Accesso negato". If nothing but blanks,
    // periods and line ends is there, find_last_not_of gives npos, adding 1 wraps it to 0, and the
    // whole text is erased.
    parole.erase(std::min(parole.find_last_not_of(L" .\r\n") + 1, parole.size()));
    // Code 0 adds nothing, so the words stand alone; with 5 the example above would end in
    // "(errore 5)".
    return guasto.codice == 0 ? parole
                              : parole + L" (errore " + std::to_wstring(guasto.codice) + L")";
}

std::wstring chiudi() {
    return L"\nPremete un tasto per chiudere la finestra.";
}

namespace {

// A path as a POSIX shell takes it: quoted where it holds anything the
// shell would read as more than letters.
std::wstring perLaShell(const std::wstring& percorso) {
    // A list of what may stay bare, not of what must be quoted: a character nobody thought of,
    // such as a tilde or an accented letter, gets quotes, which do not change what the shell
    // reads. An empty path would pass as plain, but the callers here append a file name first.
    const bool semplice = std::all_of(percorso.begin(), percorso.end(), [](wchar_t c) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
               std::wcschr(L"/._-+,:@%", c) != nullptr;
    });
    if (semplice) {
        return percorso;
    }
    std::wstring citato = L"'";
    for (const wchar_t c : percorso) {
        // Nothing can be escaped inside single quotes, so an apostrophe closes them, is written
        // with a backslash and opens them again: l'aula becomes 'l'\''aula'.
        citato += c == L'\'' ? std::wstring(L"'\\''") : std::wstring(1, c);
    }
    return inUnaRiga(citato + L"'");
}

} // namespace

// On Windows accanto is not used. Elsewhere it changes both the command and the manual page: with
// a folder they are given as paths, without one as bare names for the shell and man to look up.
// The text shared by both systems comes first, and each branch then adds its own options and
// guide.
std::wstring aiuto(Sistema sistema, const std::wstring& classi, const std::wstring& accanto) {
    const std::wstring comando = sistema == Sistema::windows ? L"\"Avvia sorteggio.exe\""
                                 : accanto.empty()           ? L"avvia-sorteggio"
                                                   : perLaShell(accanto + L"/avvia-sorteggio");
    std::wstring testo =
        L"Uso: " + comando +
        L" [FILE]\n\nEstrae a sorte due alunni di una classe: dal FILE della classe " + formati() +
        L", o, senza FILE, da una delle classi della cartella " +
        (classi.empty() ? L"Classi" : classi) +
        L", o tra gli alunni scritti a mano. Il nome di un file con uno spazio va tra "
        L"virgolette.\n\n  " +
        comando + L" 3B.csv\n  " + comando + L" \"Classe 3B.csv\"\n";
    if (sistema == Sistema::windows) {
        return testo + L"  " + comando +
               L" /?   questo aiuto\n\nLa guida è LEGGIMI.txt, accanto ad Avvia sorteggio.\n";
    }
    const std::wstring guida =
        accanto.empty() ? L"avvia-sorteggio" : perLaShell(accanto + L"/avvia-sorteggio.1");
    return testo + L"  " + comando + L" --help      questo aiuto\n  " + comando +
           L" --version   la versione\n\nLa guida: man " + guida + L"\n";
}

std::wstring versione(Sistema sistema) {
    return avviatore(sistema) + L" " + largo(SORTEGGIO_VERSIONE) + L"\n";
}

// The name appears twice: first through tra, which may shorten it, then whole inside the sample
// command, because a shortened name would not open the file when typed back.
std::wstring traVirgolette(const std::wstring& nome, std::size_t parole, Sistema sistema) {
    const std::wstring comando =
        sistema == Sistema::windows ? L"\"Avvia sorteggio.exe\"" : L"avvia-sorteggio";
    return L"Avete dato " + std::to_wstring(parole) + L" parole ad " + avviatore(sistema) +
           L", ma il file " + tra(nome) +
           L" è uno solo: un nome con uno spazio va tra virgolette, così:\n  " + comando + L" \"" +
           inUnaRiga(nome) + L"\"\n";
}

std::wstring opzioneIgnota(const std::wstring& opzione, Sistema sistema) {
    return avviatore(sistema) + L" non conosce l'opzione " + tra(opzione) + L": " +
           avviatore(sistema) + L" --help dice come si usa.\n";
}

std::wstring ingressoFinito() {
    return L"L'input è finito: nessuna estrazione.\n";
}

std::wstring rigaTroppoLunga() {
    return L"Questa riga è troppo lunga per una risposta.\n";
}

std::wstring mancaIlProgramma(Sistema sistema) {
    if (sistema == Sistema::windows) {
        return L"Manca sorteggio.exe, che fa l'estrazione, nella cartella «programma» accanto ad "
               L"Avvia sorteggio.\n"
               L"Se avete aperto lo zip con un doppio clic, estraetelo prima: clic destro sul file "
               L"zip, \"Estrai tutto...\", \"Estrai\"; poi, nella cartella estratta, aprite di "
               L"nuovo Avvia sorteggio.\n";
    }
    return L"Manca sorteggio, che fa l'estrazione, nella cartella di avvia-sorteggio: " +
           rimedio(sistema) + L".\n";
}

std::wstring troppoInProfondita() {
    return L"Windows non riesce ad avviare sorteggio.exe da una cartella così in profondità.\n"
           L"Spostate la cartella di Avvia sorteggio più in alto, per esempio sul Desktop, e "
           L"riprovate.\n";
}

std::wstring troppiFile(std::size_t quanti, Sistema sistema) {
    if (sistema == Sistema::windows) {
        return L"Avete trascinato " + std::to_wstring(quanti) +
               L" file sopra Avvia sorteggio: trascinatene uno solo, quello della classe.\n";
    }
    return L"Avete dato " + std::to_wstring(quanti) +
           L" file ad avvia-sorteggio: datene uno solo, quello della classe.\n";
}

std::wstring unaCartella(const std::wstring& nome, Sistema sistema) {
    return tra(nome) + L" è una cartella. " + comeDareIlFile(sistema) + L" di una classe " +
           formati() + L".\n";
}

// A file that the system cannot run gets advice on how to put it right instead of a reason; the
// other failures are explained by motivo.
std::wstring nonParte(const Guasto& guasto, Sistema sistema) {
    if (guasto.tipo == Guasto::Tipo::nonEseguibile) {
        return L"\n" + programma(sistema) + L" è guasto: " + rimedio(sistema) + L".\n";
    }
    return L"\nNon riesco ad avviare " + programma(sistema) + L": " + motivo(guasto) + L".\n";
}

std::wstring nonRisponde(const Guasto& guasto, Sistema sistema) {
    return L"\nNon riesco a leggere l'estrazione di " + programma(sistema) + L": " +
           motivo(guasto) + L".\n";
}

std::wstring interrotto(Sistema sistema) {
    return L"\n" + programma(sistema) + L" è stato interrotto: nessuno è stato estratto.\n";
}

// The number is written as each system's own documentation writes it: on Windows 3221225477 reads
// as 0xC0000005, on Linux 11 stays "segnale 11".
std::wstring crollato(std::uint32_t codice, Sistema sistema) {
    const std::wstring come = sistema == Sistema::windows ? L"codice " + esadecimale(codice)
                                                          : L"segnale " + std::to_wstring(codice);
    return L"\n" + programma(sistema) + L" si è fermato in modo anomalo (" + come +
           L"): nessuno è stato estratto.\n";
}

// Unlike crollato this is an exit status, so it is written in decimal on both systems.
std::wstring statoInatteso(std::uint32_t stato, Sistema sistema) {
    return L"\n" + programma(sistema) + L" si è fermato con il codice " + std::to_wstring(stato) +
           L", che non usa: nessuno è stato estratto.\n";
}

std::wstring uscitaInattesa(Sistema sistema) {
    return L"\n" + programma(sistema) +
           L" ha scritto qualcosa che non è un'estrazione: nessuno è stato estratto.\nForse non è "
           L"quello di questa versione di " +
           avviatore(sistema) + L": " + rimedio(sistema) + L".\n";
}

} // namespace testi

// Avvia sorteggio: the teacher's front end to sorteggio.exe, in its console
// window. Double-clicked, it offers the class files of the folder Classi, or
// lets the list be typed; with a file dropped on it, it draws from that
// file. The file reaches sorteggio.exe as its standard input, opened here
// from the path as Windows gives it: no shell reads the name on the way.
#include "classi.h"
#include "console.h"
#include "contenuto.h"
#include "estrazione.h"
#include "maniglia.h"
#include "percorsi.h"
#include "processo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace {

// The launcher's own failures end with this status; the program's, with
// the program's.
constexpr int ERRORE_DELL_AVVIATORE = 2;
// The most surnames sorteggio.exe reads.
constexpr std::size_t MASSIMO = 10;

int fallisci(const std::wstring& messaggio) {
    scrivi(messaggio + L"\n");
    attendiTasto();
    return ERRORE_DELL_AVVIATORE;
}

std::wstring tra(const std::wstring& nome) {
    return L"\u00AB" + nome + L"\u00BB";
}

// The path of this program, however long.
std::wstring percorsoDiQuestoProgramma() {
    std::wstring percorso(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, percorso.data(), static_cast<DWORD>(percorso.size()));
        if (n < percorso.size()) {
            percorso.resize(n);
            return percorso;
        }
        percorso.resize(percorso.size() * 2);
    }
}

std::wstring percorsoCompleto(const std::wstring& percorso) {
    const DWORD n = GetFullPathNameW(percorso.c_str(), 0, nullptr, nullptr);
    if (n == 0) {
        return percorso;
    }
    std::wstring completo(n, L'\0');
    const DWORD scritti = GetFullPathNameW(percorso.c_str(), n, completo.data(), nullptr);
    completo.resize(scritti);
    return percorsoEsteso(completo);
}

enum class Voce { assente, file, cartella };

// What a path names.
Voce voce(const std::wstring& percorso) {
    const DWORD attributi = GetFileAttributesW(percorso.c_str());
    if (attributi == INVALID_FILE_ATTRIBUTES) {
        return Voce::assente;
    }
    return (attributi & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Voce::cartella : Voce::file;
}

std::vector<std::wstring> nomiDeiFile(const std::wstring& cartella) {
    std::vector<std::wstring> nomi;
    WIN32_FIND_DATAW dati{};
    const HANDLE ricerca = FindFirstFileW((cartella + L"\\*").c_str(), &dati);
    if (ricerca == INVALID_HANDLE_VALUE) {
        return nomi;
    }
    do {
        if ((dati.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            nomi.emplace_back(dati.cFileName);
        }
    } while (FindNextFileW(ricerca, &dati) != 0);
    FindClose(ricerca);
    return nomi;
}

int allaTastiera(const std::wstring& programma) {
    DWORD errore = 0;
    const std::optional<DWORD> stato = eseguiAllaTastiera(programma, errore);
    if (!stato) {
        return fallisci(L"Non riesco ad avviare sorteggio.exe: " + motivo(errore) + L".");
    }
    attendiTasto();
    return static_cast<int>(*stato);
}

// Checks the opened list file and counts its surnames, leaving it at its
// start for the program. Gives a message for a file that cannot be used.
std::optional<std::wstring> esamina(HANDLE aperto, const std::wstring& nome, std::size_t& cognomi) {
    ContaCognomi conta;
    std::string inizio;
    char blocco[65536];
    DWORD letti = 0;
    while (!conta.finito() && ReadFile(aperto, blocco, sizeof blocco, &letti, nullptr) != 0 &&
           letti > 0) {
        if (inizio.size() < 2) {
            inizio.append(blocco, std::min<std::size_t>(letti, 2));
        }
        conta.aggiungi(std::string_view(blocco, letti));
    }
    if (marcaUtf16(inizio)) {
        return L"Il file " + tra(nome) +
               L" è salvato come \"Unicode\" (UTF-16): i cognomi uscirebbero illeggibili.\n"
               L"Apritelo con il Blocco note e salvatelo di nuovo: \"File\", \"Salva con nome\", "
               L"e come \"Codifica\" scegliete \"UTF-8\".";
    }
    cognomi = conta.totale();
    SetFilePointer(aperto, 0, nullptr, FILE_BEGIN);
    return std::nullopt;
}

int daFile(const std::wstring& programma, const std::wstring& percorso) {
    const std::wstring nome = nomeDelFile(percorso);
    const std::wstring completo = percorsoCompleto(percorso);
    if (voce(completo) == Voce::cartella) {
        return fallisci(tra(nome) + L" è una cartella. Trascinate sopra Avvia sorteggio il file "
                                    L"di una classe (.txt o .csv).");
    }
    // Shared every way, so that a list left open in Excel or Notepad can
    // still be read.
    const Maniglia aperto(CreateFileW(completo.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!aperto.valida()) {
        return fallisci(L"Il file " + tra(nome) + L" non si può aprire: " + motivo(GetLastError()) +
                        L".");
    }
    std::size_t cognomi = 0;
    if (const std::optional<std::wstring> problema = esamina(aperto.get(), nome, cognomi)) {
        return fallisci(*problema);
    }
    scrivi(L"Elenco: " + nome + L"\n");
    if (cognomi > MASSIMO) {
        scrivi(L"\nAttenzione: il file ha " + std::to_wstring(cognomi) +
               L" cognomi, ma il programma ne legge al massimo dieci: l'estrazione è tra i primi "
               L"dieci.\n");
    }
    DWORD errore = 0;
    const std::optional<Esecuzione> esecuzione = eseguiConFile(programma, aperto.get(), errore);
    if (!esecuzione) {
        return fallisci(L"\nNon riesco ad avviare sorteggio.exe: " + motivo(errore) + L".");
    }
    // A failed run has said why on standard error, already on the screen.
    if (esecuzione->stato == 0) {
        const std::vector<std::string> righe = estratti(esecuzione->uscita);
        if (righe.empty()) {
            scrivi(L"\nNel file non c'è nessun cognome: nessuno da estrarre.\n");
        } else {
            scrivi(L"\nEstratti:\n");
            for (const std::string& riga : righe) {
                scrivi(L"  " + testoDi(riga) + L"\n");
            }
        }
    }
    attendiTasto();
    return static_cast<int>(esecuzione->stato);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring qui = cartellaDi(percorsoDiQuestoProgramma());
    const std::wstring programma = qui + L"\\sorteggio.exe";
    if (voce(percorsoEsteso(programma)) != Voce::file) {
        return fallisci(
            L"Accanto ad Avvia sorteggio manca sorteggio.exe, che fa l'estrazione.\n"
            L"Se avete aperto lo zip con un doppio clic, estraetelo prima: clic destro sul file "
            L"zip, \"Estrai tutto...\", \"Estrai\"; poi, nella cartella estratta, aprite di nuovo "
            L"Avvia sorteggio.");
    }
    if (argc > 2) {
        return fallisci(L"Avete trascinato " + std::to_wstring(argc - 1) +
                        L" file sopra Avvia sorteggio: trascinatene uno solo, quello della "
                        L"classe.");
    }
    if (argc == 2) {
        return daFile(programma, argv[1]);
    }

    const std::wstring classi = qui + L"\\Classi";
    const std::vector<std::wstring> elenchi = fileDiClasse(nomiDeiFile(percorsoEsteso(classi)));
    if (elenchi.empty()) {
        return allaTastiera(programma);
    }
    scrivi(menu(elenchi));
    for (;;) {
        const std::optional<std::wstring> riga = leggiRiga();
        if (!riga) {
            return ERRORE_DELL_AVVIATORE;
        }
        if (const std::optional<std::size_t> numero = scelta(*riga, elenchi.size())) {
            scrivi(L"\n");
            return *numero == 0 ? allaTastiera(programma)
                                : daFile(programma, classi + L"\\" + elenchi[*numero - 1]);
        }
        scrivi(L"Scrivete un numero da 0 a " + std::to_wstring(elenchi.size()) +
               L" e premete Invio: ");
    }
}

// Avvia sorteggio: the teacher's front end to sorteggio.exe, in its console
// window. Double-clicked, it offers the class files of the folder Classi, or
// lets the list be typed; with a file dropped on it, it draws from that
// file. A class list here is what a teacher means by one, a pupil a line;
// sorteggio.exe makes the draw among their register numbers.
#include "classi.h"
#include "codifica.h"
#include "console.h"
#include "elenco.h"
#include "estrazione.h"
#include "maniglia.h"
#include "percorsi.h"
#include "processo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <shlobj.h>
#include <shlwapi.h>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace {

// The launcher's own failures end with this status; the program's own, with
// the program's.
constexpr int ERRORE_DELL_AVVIATORE = 2;
// The most pupils sorteggio.exe reads: the launcher says so, and stops
// asking for more, but gives the program the whole list.
constexpr std::size_t MASSIMO = 10;
// No class list comes near this; a larger file is something else.
constexpr LONGLONG DIMENSIONE_MASSIMA = LONGLONG{8} << 20;

const std::wstring CHIUDI = L"\nPremete un tasto per chiudere la finestra.";
const std::wstring COME_SALVARE =
    L"Da Excel, un elenco si salva così: \"File\", \"Salva con nome\", e come tipo "
    L"\"CSV UTF-8 (delimitato da virgole)\".\nTrascinate poi sopra Avvia sorteggio il file .csv.";

int fallisci(const std::wstring& messaggio) {
    scrivi(messaggio + L"\n");
    attendiTasto(CHIUDI);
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

// A path as Windows gives it, made whole and put in the form that every
// Win32 file call takes at any length.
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

Voce voce(const std::wstring& percorso) {
    const DWORD attributi = GetFileAttributesW(percorso.c_str());
    if (attributi == INVALID_FILE_ATTRIBUTES) {
        return Voce::assente;
    }
    return (attributi & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Voce::cartella : Voce::file;
}

// The files of a folder that Explorer shows, in Explorer's order: digits by
// their value, case and accents as a reader takes them. Hidden and system
// files, such as the owner files that Office leaves beside an open
// document, are left out.
std::vector<std::wstring> nomiDeiFile(const std::wstring& cartella) {
    std::vector<std::wstring> nomi;
    WIN32_FIND_DATAW dati{};
    const HANDLE ricerca = FindFirstFileW((cartella + L"\\*").c_str(), &dati);
    if (ricerca == INVALID_HANDLE_VALUE) {
        return nomi;
    }
    constexpr DWORD ESCLUSI =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    do {
        if ((dati.dwFileAttributes & ESCLUSI) == 0) {
            nomi.emplace_back(dati.cFileName);
        }
    } while (FindNextFileW(ricerca, &dati) != 0);
    FindClose(ricerca);
    std::sort(nomi.begin(), nomi.end(), [](const std::wstring& a, const std::wstring& b) {
        return StrCmpLogicalW(a.c_str(), b.c_str()) < 0;
    });
    return nomi;
}

// The teacher's own Documents folder, made if it is not there.
std::optional<std::wstring> documenti() {
    wchar_t* percorso = nullptr;
    std::optional<std::wstring> risultato;
    if (SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &percorso) == S_OK) {
        risultato = percorso;
    }
    CoTaskMemFree(percorso);
    return risultato;
}

// Where the class files are: the folder Classi beside the launcher, as the
// zip has it; else, where the launcher is installed and nobody may write,
// the teacher's own Documenti\Classi, made at the first start and named on
// screen.
std::optional<std::wstring> cartellaDelleClassi(const std::wstring& qui) {
    const std::wstring accanto = qui + L"\\Classi";
    if (voce(percorsoEsteso(accanto)) == Voce::cartella) {
        return accanto;
    }
    const std::optional<std::wstring> personale = documenti();
    if (!personale) {
        return std::nullopt;
    }
    const std::wstring classi = *personale + L"\\Classi";
    if (CreateDirectoryW(percorsoEsteso(classi).c_str(), nullptr) != 0) {
        scrivi(L"Per i file delle classi ho creato la cartella " + classi + L".\n\n");
    }
    return classi;
}

std::wstring esadecimale(DWORD codice) {
    wchar_t testo[16];
    std::swprintf(testo, sizeof testo / sizeof testo[0], L"0x%08lX", codice);
    return testo;
}

// Waits until the clock has passed the second `secondo`: sorteggio.exe
// seeds its draw with the second it starts in, so only a later start can
// draw again.
void attendiDopo(std::time_t secondo) {
    while (std::time(nullptr) <= secondo) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Has sorteggio.exe draw among the pupils and shows them; after each draw,
// N draws again from the same list.
int estrai(const std::wstring& programma, const std::vector<std::wstring>& alunni) {
    if (alunni.empty()) {
        scrivi(L"\nNell'elenco non c'è nessun alunno: nessuno da estrarre.\n");
        attendiTasto(CHIUDI);
        return 0;
    }
    const std::string ingresso = ingressoDelProgramma(alunni.size());
    std::optional<std::time_t> ultimaFine;
    for (;;) {
        if (ultimaFine) {
            attendiDopo(*ultimaFine);
        }
        DWORD errore = 0;
        const std::optional<Esecuzione> esecuzione = esegui(programma, ingresso, errore);
        ultimaFine = std::time(nullptr);
        if (!esecuzione) {
            // Windows starts no program from a path past MAX_PATH, whatever
            // its form.
            if (percorsoSemplice(programma).size() >= MAX_PATH) {
                return fallisci(
                    L"\nWindows non riesce ad avviare sorteggio.exe da una cartella così in "
                    L"profondità.\nSpostate la cartella di Avvia sorteggio più in alto, per "
                    L"esempio sul Desktop, e riprovate.");
            }
            return fallisci(L"\nNon riesco ad avviare sorteggio.exe: " + motivo(errore) + L".");
        }
        // Its own failure it has explained on the screen already.
        if (esecuzione->stato == 1) {
            attendiTasto(CHIUDI);
            return 1;
        }
        const std::optional<std::vector<std::size_t>> numeri =
            esecuzione->stato == 0 ? estratti(esecuzione->uscita, alunni.size()) : std::nullopt;
        if (!numeri) {
            return fallisci(L"\nsorteggio.exe si è fermato in modo anomalo (codice " +
                            esadecimale(esecuzione->stato) + L"): nessuno è stato estratto.");
        }
        scrivi(L"\nEstratti:\n" + righeDegliEstratti(alunni, *numeri));
        const std::optional<wchar_t> tasto =
            attendiTasto(L"\nPremete N per estrarre di nuovo, un altro tasto per chiudere la "
                         L"finestra.");
        if (tasto != L'n' && tasto != L'N') {
            return 0;
        }
    }
}

// What a file holds, or why it is no class list.
struct Lettura {
    Elenco elenco;
    std::optional<std::wstring> problema;
};

Lettura leggi(HANDLE file, const std::wstring& nome) {
    Lettura lettura;
    const std::wstring ilFile = L"Il file " + tra(nome);
    const auto illeggibile = [&] {
        lettura.problema = ilFile + L" non si può leggere: " + motivo(GetLastError()) + L".";
        return lettura;
    };
    LARGE_INTEGER dimensione{};
    if (GetFileSizeEx(file, &dimensione) == 0) {
        return illeggibile();
    }
    if (dimensione.QuadPart > DIMENSIONE_MASSIMA) {
        lettura.problema = ilFile + L" è troppo grande per essere l'elenco di una classe.";
        return lettura;
    }
    std::string byte(static_cast<std::size_t>(dimensione.QuadPart), '\0');
    DWORD letti = 0;
    if (!byte.empty() &&
        (ReadFile(file, byte.data(), static_cast<DWORD>(byte.size()), &letti, nullptr) == 0 ||
         letti != byte.size())) {
        return illeggibile();
    }
    Formato formato = formatoDi(byte);
    std::wstring testo;
    if (formato == Formato::testo) {
        const std::optional<std::wstring> unicode = testoUnicode(byte);
        testo = unicode ? *unicode : daAnsi(byte);
        // A UTF-16 file may hold NUL too, where no text does.
        if (testo.find(L'\0') != std::wstring::npos) {
            formato = Formato::binario;
        }
    }
    switch (formato) {
    case Formato::testo:
        lettura.elenco = elencoDi(testo, fileCsv(nome));
        return lettura;
    case Formato::zip:
        lettura.problema = ilFile + L" non è un elenco ma un documento di Excel, di Word o di "
                                    L"LibreOffice (.xlsx, .docx, .ods).";
        break;
    case Formato::ole:
        lettura.problema =
            ilFile + L" non è un elenco ma un documento di Excel o di Word (.xls, .doc).";
        break;
    case Formato::pdf:
        lettura.problema = ilFile + L" non è un elenco ma un PDF.";
        break;
    case Formato::binario:
        lettura.problema = ilFile + L" non è un elenco: non contiene testo.";
        break;
    }
    *lettura.problema += L"\n" + COME_SALVARE;
    return lettura;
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
    const Lettura lettura = leggi(aperto.get(), nome);
    if (lettura.problema) {
        return fallisci(*lettura.problema);
    }
    const std::vector<std::wstring>& alunni = lettura.elenco.alunni;
    scrivi(L"Elenco: " + nome + L"\n");
    if (!lettura.elenco.intestazione.empty()) {
        scrivi(L"La prima riga, " + tra(lettura.elenco.intestazione) +
               L", è l'intestazione delle colonne: non è un alunno.\n");
    }
    if (alunni.size() > MASSIMO) {
        scrivi(L"Attenzione: l'elenco ha " + std::to_wstring(alunni.size()) +
               L" alunni, ma il programma ne legge al massimo dieci: l'estrazione è tra i primi "
               L"dieci.\n");
    } else if (alunni.size() == 1) {
        scrivi(L"Nell'elenco c'è un alunno.\n");
    } else if (!alunni.empty()) {
        scrivi(L"Nell'elenco ci sono " + std::to_wstring(alunni.size()) + L" alunni.\n");
    }
    return estrai(programma, alunni);
}

int aMano(const std::wstring& programma) {
    scrivi(L"Scrivete gli alunni uno per riga, come volete vederli estratti (per esempio De Luca "
           L"Giulia), e Invio dopo ciascuno.\nSTOP finisce l'elenco, che tiene al massimo dieci "
           L"alunni.\n");
    std::vector<std::wstring> alunni;
    while (alunni.size() < MASSIMO) {
        // Numbered as the draw will show them, aligned to the last.
        const std::wstring numero = std::to_wstring(alunni.size() + 1);
        scrivi(std::wstring(2 + std::to_wstring(MASSIMO).size() - numero.size(), L' ') + numero +
               L"  ");
        const std::optional<std::wstring> riga = leggiRiga();
        if (!riga) {
            scrivi(L"\n");
            break;
        }
        const std::wstring alunno = alunnoDellaRiga(*riga);
        if (alunno == L"STOP") {
            break;
        }
        if (!alunno.empty()) {
            alunni.push_back(alunno);
        }
    }
    if (alunni.size() == MASSIMO) {
        scrivi(L"L'elenco è pieno: dieci alunni, quanti il programma ne legge.\n");
    }
    return estrai(programma, alunni);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring qui = cartellaDi(percorsoDiQuestoProgramma());
    // In a folder of its own, where nobody double-clicks it by mistake: on
    // its own it draws, and its window closes before it can be read.
    const std::wstring programma = percorsoEsteso(qui + L"\\programma\\sorteggio.exe");
    if (voce(programma) != Voce::file) {
        return fallisci(
            L"Manca sorteggio.exe, che fa l'estrazione, nella cartella «programma» accanto ad "
            L"Avvia sorteggio.\n"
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

    const std::optional<std::wstring> classi = cartellaDelleClassi(qui);
    const std::vector<std::wstring> elenchi =
        classi ? fileDiClasse(nomiDeiFile(percorsoEsteso(*classi))) : std::vector<std::wstring>();
    if (elenchi.empty()) {
        if (classi) {
            scrivi(L"Per scegliere una classe da un menu, mettete i file delle classi (.txt o "
                   L".csv) nella cartella " +
                   *classi + L".\n\n");
        }
        return aMano(programma);
    }
    scrivi(menu(elenchi, *classi));
    for (;;) {
        const std::optional<std::wstring> riga = leggiRiga();
        if (!riga) {
            return ERRORE_DELL_AVVIATORE;
        }
        if (const std::optional<std::size_t> numero = scelta(*riga, elenchi.size())) {
            scrivi(L"\n");
            return *numero == 0 ? aMano(programma)
                                : daFile(programma, *classi + L"\\" + elenchi[*numero - 1]);
        }
        scrivi(L"Scrivete un numero da 0 a " + std::to_wstring(elenchi.size()) +
               L" e premete Invio: ");
    }
}

#include "processo.h"

#include "maniglia.h"

namespace {

// Starts the program and waits for it, after `mentre` has run with the new
// process going. Ctrl+C in the window then ends the program and not the
// launcher, which is left to show what happened; the program, started
// before, keeps the usual Ctrl+C.
template <class Mentre>
std::optional<DWORD> avvia(const std::wstring& programma, STARTUPINFOW& avvio, bool eredita,
                           DWORD& errore, Mentre mentre) {
    // No argument changes what the program does; its own name is all it gets.
    std::wstring riga = L"\"" + programma + L"\"";
    PROCESS_INFORMATION processo{};
    if (CreateProcessW(programma.c_str(), riga.data(), nullptr, nullptr, eredita ? TRUE : FALSE, 0,
                       nullptr, nullptr, &avvio, &processo) == 0) {
        errore = GetLastError();
        return std::nullopt;
    }
    const Maniglia figlio(processo.hProcess);
    const Maniglia filo(processo.hThread);
    SetConsoleCtrlHandler(nullptr, TRUE);
    mentre();
    WaitForSingleObject(figlio.get(), INFINITE);
    DWORD stato = 0;
    GetExitCodeProcess(figlio.get(), &stato);
    return stato;
}

// A copy of `h` that a child process inherits.
Maniglia ereditabile(HANDLE h) {
    HANDLE copia = nullptr;
    if (h == nullptr || h == INVALID_HANDLE_VALUE ||
        DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &copia, 0, TRUE,
                        DUPLICATE_SAME_ACCESS) == 0) {
        return Maniglia();
    }
    return Maniglia(copia);
}

} // namespace

std::optional<Esecuzione> eseguiConFile(const std::wstring& programma, HANDLE file, DWORD& errore) {
    HANDLE lettura = nullptr;
    HANDLE scrittura = nullptr;
    if (CreatePipe(&lettura, &scrittura, nullptr, 0) == 0) {
        errore = GetLastError();
        return std::nullopt;
    }
    const Maniglia daLeggere(lettura);
    Maniglia daScrivere(scrittura);
    const Maniglia ingresso = ereditabile(file);
    Maniglia uscita = ereditabile(daScrivere.get());
    const Maniglia errori = ereditabile(GetStdHandle(STD_ERROR_HANDLE));
    daScrivere.chiudi();

    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    avvio.dwFlags = STARTF_USESTDHANDLES;
    avvio.hStdInput = ingresso.get();
    avvio.hStdOutput = uscita.get();
    avvio.hStdError = errori.get();
    Esecuzione esecuzione;
    const std::optional<DWORD> stato = avvia(programma, avvio, true, errore, [&] {
        // Only the program may hold the pipe's writing end, so that reading
        // ends when the program does.
        uscita.chiudi();
        char blocco[4096];
        DWORD letti = 0;
        while (ReadFile(daLeggere.get(), blocco, sizeof blocco, &letti, nullptr) != 0 &&
               letti > 0) {
            esecuzione.uscita.append(blocco, letti);
        }
    });
    if (!stato) {
        return std::nullopt;
    }
    esecuzione.stato = *stato;
    return esecuzione;
}

std::optional<DWORD> eseguiAllaTastiera(const std::wstring& programma, DWORD& errore) {
    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    return avvia(programma, avvio, false, errore, [] {});
}

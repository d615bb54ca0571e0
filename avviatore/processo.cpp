#include "processo.h"

#include "maniglia.h"

#include <thread>

namespace {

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

// An anonymous pipe, both ends owned.
class Tubo {
  public:
    Tubo() : Tubo(crea()) {}

    Maniglia lettura;
    Maniglia scrittura;
    bool creato;

  private:
    struct Estremi {
        HANDLE lettura = nullptr;
        HANDLE scrittura = nullptr;
        bool creato = false;
    };
    static Estremi crea() {
        Estremi e;
        e.creato = CreatePipe(&e.lettura, &e.scrittura, nullptr, 0) != 0;
        return e;
    }
    explicit Tubo(const Estremi& e)
        : lettura(e.lettura), scrittura(e.scrittura), creato(e.creato) {}
};

} // namespace

std::optional<Esecuzione> esegui(const std::wstring& programma, const std::string& ingresso,
                                 DWORD& errore) {
    Tubo daDare;
    Tubo daLeggere;
    if (!daDare.creato || !daLeggere.creato) {
        errore = GetLastError();
        return std::nullopt;
    }
    // The child gets inheritable copies of its ends; this process keeps the
    // others, and closes the copies once the child holds them, so that each
    // pipe ends when its last holder lets go of it.
    Maniglia suoIngresso = ereditabile(daDare.lettura.get());
    Maniglia suaUscita = ereditabile(daLeggere.scrittura.get());
    const Maniglia errori = ereditabile(GetStdHandle(STD_ERROR_HANDLE));
    daDare.lettura.chiudi();
    daLeggere.scrittura.chiudi();

    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    avvio.dwFlags = STARTF_USESTDHANDLES;
    avvio.hStdInput = suoIngresso.get();
    avvio.hStdOutput = suaUscita.get();
    avvio.hStdError = errori.get();
    std::wstring riga = L"\"" + programma + L"\"";
    PROCESS_INFORMATION processo{};
    if (CreateProcessW(programma.c_str(), riga.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &avvio, &processo) == 0) {
        errore = GetLastError();
        return std::nullopt;
    }
    const Maniglia figlio(processo.hProcess);
    const Maniglia filo(processo.hThread);
    suoIngresso.chiudi();
    suaUscita.chiudi();
    // Ctrl+C in the window now ends the program and not the launcher, which
    // is left to say what happened.
    SetConsoleCtrlHandler(nullptr, TRUE);

    // The input is written while the output is read: the program stops
    // reading at its tenth word, and a write that waited for it would never
    // end; once it has ended, the write fails and the thread returns.
    std::thread scrittore([&daDare, &ingresso] {
        DWORD scritti = 0;
        WriteFile(daDare.scrittura.get(), ingresso.data(), static_cast<DWORD>(ingresso.size()),
                  &scritti, nullptr);
        daDare.scrittura.chiudi();
    });
    Esecuzione esecuzione;
    char blocco[4096];
    DWORD letti = 0;
    while (ReadFile(daLeggere.lettura.get(), blocco, sizeof blocco, &letti, nullptr) != 0 &&
           letti > 0) {
        esecuzione.uscita.append(blocco, letti);
    }
    WaitForSingleObject(figlio.get(), INFINITE);
    scrittore.join();
    SetConsoleCtrlHandler(nullptr, FALSE);
    GetExitCodeProcess(figlio.get(), &esecuzione.stato);
    return esecuzione;
}

// sorteggio.exe, started with a pipe for its standard input and one for its
// standard output, and given no other handle of the launcher's, in a job
// that ends it when the launcher ends. How it ended is told as the
// launcher's core tells ends apart.
#include "processo.h"

#include "maniglia.h"
#include "percorsi.h"
#include "regole.h"
#include "win32.h"

#include <thread>
#include <vector>

namespace {

// A copy of `h` that the program inherits; nothing where `h` is none, or
// cannot be copied, which sets `errore`.
Maniglia ereditabile(HANDLE h, DWORD& errore) {
    Maniglia copia;
    if (h == nullptr || h == INVALID_HANDLE_VALUE) {
        return copia;
    }
    if (DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), copia.ricevi(), 0, TRUE,
                        DUPLICATE_SAME_ACCESS) == 0) {
        errore = GetLastError();
    }
    return copia;
}

// An anonymous pipe, both ends owned.
struct Tubo {
    Maniglia lettura;
    Maniglia scrittura;
};

bool crea(Tubo& tubo) {
    return CreatePipe(tubo.lettura.ricevi(), tubo.scrittura.ricevi(), nullptr, 0) != 0;
}

// The attribute list that gives the program exactly `maniglie` to inherit;
// they must outlive it.
class Attributi {
  public:
    explicit Attributi(std::vector<HANDLE>& maniglie) {
        SIZE_T dimensione = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &dimensione);
        memoria_.resize(dimensione);
        auto* const nuova = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(memoria_.data());
        if (InitializeProcThreadAttributeList(nuova, 1, 0, &dimensione) == 0) {
            errore_ = GetLastError();
            return;
        }
        lista_ = Lista(nuova);
        if (UpdateProcThreadAttribute(nuova, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, maniglie.data(),
                                      maniglie.size() * sizeof(HANDLE), nullptr, nullptr) == 0) {
            errore_ = GetLastError();
        }
    }

    LPPROC_THREAD_ATTRIBUTE_LIST lista() const {
        return lista_.get();
    }
    // Why the list could not be made, or 0.
    DWORD errore() const {
        return errore_;
    }

  private:
    using Lista = Possesso<LPPROC_THREAD_ATTRIBUTE_LIST, &DeleteProcThreadAttributeList>;
    std::vector<char> memoria_;
    Lista lista_;
    DWORD errore_ = 0;
};

Esecuzione fallita(Esecuzione::Come come, DWORD errore) {
    Esecuzione esecuzione;
    esecuzione.come = come;
    esecuzione.guasto = guastoDi(errore);
    return esecuzione;
}

// How Windows ends a program at Ctrl+C, or when its window is closed.
constexpr DWORD USCITA_CTRL_C = 0xC000013A;
// The exceptions by which a program that crashed ends have their highest
// bit set, as NTSTATUS's warnings and errors do.
constexpr DWORD ECCEZIONE = 0x80000000;

// How a program ended, from its exit code.
void fineDi(DWORD stato, Esecuzione& esecuzione) {
    esecuzione.codice = stato;
    if (stato == USCITA_CTRL_C) {
        esecuzione.come = Esecuzione::Come::interrotto;
    } else if (stato >= ECCEZIONE) {
        esecuzione.come = Esecuzione::Come::crollato;
    } else if (stato == regole::ESTRATTI) {
        esecuzione.come = Esecuzione::Come::estratto;
    } else if (stato == regole::SPIEGATO) {
        esecuzione.come = Esecuzione::Come::spiegato;
    } else {
        esecuzione.come = Esecuzione::Come::stato;
    }
}

} // namespace

std::vector<HANDLE> daEreditare(HANDLE ingresso, HANDLE uscita, HANDLE errori) {
    std::vector<HANDLE> maniglie = {ingresso, uscita};
    if (errori != nullptr) {
        maniglie.push_back(errori);
    }
    return maniglie;
}

Maniglia lavoroDelProgramma() {
    Maniglia job(CreateJobObjectW(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limiti{};
    limiti.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job && SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limiti,
                                       sizeof limiti) == 0) {
        job.rilascia();
    }
    return job;
}

Esecuzione Win32::esegui(const std::wstring& programma, const std::string& ingresso,
                         std::size_t massimo) {
    Tubo daDare;
    Tubo daLeggere;
    if (!crea(daDare) || !crea(daLeggere)) {
        return fallita(Esecuzione::Come::nonPartito, GetLastError());
    }
    // The program inherits copies of its ends of the pipes and of the
    // console's standard error, and nothing else; this process keeps the
    // other ends, and closes the copies once the program holds them, so
    // that each pipe ends when its last holder lets go of it.
    DWORD errore = 0;
    Maniglia suoIngresso = ereditabile(daDare.lettura.get(), errore);
    Maniglia suaUscita = ereditabile(daLeggere.scrittura.get(), errore);
    const Maniglia errori = ereditabile(GetStdHandle(STD_ERROR_HANDLE), errore);
    if (errore != 0) {
        return fallita(Esecuzione::Come::nonPartito, errore);
    }
    daDare.lettura.rilascia();
    daLeggere.scrittura.rilascia();
    std::vector<HANDLE> maniglie = daEreditare(suoIngresso.get(), suaUscita.get(), errori.get());
    const Attributi attributi(maniglie);
    if (attributi.errore() != 0) {
        return fallita(Esecuzione::Come::nonPartito, attributi.errore());
    }

    STARTUPINFOEXW avvio{};
    avvio.StartupInfo.cb = sizeof avvio;
    avvio.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    avvio.StartupInfo.hStdInput = suoIngresso.get();
    avvio.StartupInfo.hStdOutput = suaUscita.get();
    avvio.StartupInfo.hStdError = errori.get();
    avvio.lpAttributeList = attributi.lista();
    // Started by its plain path wherever that fits: the program would see
    // the \\?\ form as its own name.
    const std::wstring semplice = percorsoSemplice(programma);
    const std::wstring& percorso = semplice.size() < MAX_PATH_WINDOWS ? semplice : programma;
    std::wstring riga = L"\"" + percorso + L"\"";
    PROCESS_INFORMATION processo{};
    // Held before it runs, until it is in the job.
    if (CreateProcessW(percorso.c_str(), riga.data(), nullptr, nullptr, TRUE,
                       EXTENDED_STARTUPINFO_PRESENT | CREATE_SUSPENDED, nullptr, nullptr,
                       &avvio.StartupInfo, &processo) == 0) {
        return fallita(Esecuzione::Come::nonPartito, GetLastError());
    }
    const Maniglia figlio(processo.hProcess);
    const Maniglia filo(processo.hThread);
    // Without a job, as where Windows allows none, it runs all the same.
    const Maniglia job = lavoroDelProgramma();
    if (job) {
        AssignProcessToJobObject(job.get(), figlio.get());
    }
    // A program that cannot be let go would be waited for without end.
    if (ResumeThread(filo.get()) == static_cast<DWORD>(-1)) {
        const DWORD perche = GetLastError();
        TerminateProcess(figlio.get(), 1);
        WaitForSingleObject(figlio.get(), INFINITE);
        return fallita(Esecuzione::Come::nonPartito, perche);
    }
    suoIngresso.rilascia();
    suaUscita.rilascia();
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
        daDare.scrittura.rilascia();
    });
    Esecuzione esecuzione;
    std::optional<DWORD> perche;
    bool troppo = false;
    char blocco[4096];
    while (!troppo) {
        DWORD letti = 0;
        if (ReadFile(daLeggere.lettura.get(), blocco, sizeof blocco, &letti, nullptr) == 0) {
            // The pipe ends when the program's end of it closes; a read that
            // failed for any other reason left its output unread.
            if (GetLastError() != ERROR_BROKEN_PIPE) {
                perche = GetLastError();
            }
            break;
        }
        if (letti == 0) {
            break;
        }
        esecuzione.uscita.append(blocco, letti);
        // A draw is a few words: what writes on is no sorteggio, and ends.
        if (esecuzione.uscita.size() > massimo) {
            troppo = true;
            TerminateProcess(figlio.get(), 1);
        }
    }
    // Whatever the program writes now fails rather than waits for a reader.
    daLeggere.lettura.rilascia();
    WaitForSingleObject(figlio.get(), INFINITE);
    scrittore.join();
    SetConsoleCtrlHandler(nullptr, FALSE);
    DWORD stato = 0;
    if (GetExitCodeProcess(figlio.get(), &stato) == 0) {
        return fallita(Esecuzione::Come::nonLeggibile, GetLastError());
    }
    fineDi(stato, esecuzione);
    if (troppo) {
        esecuzione.come = Esecuzione::Come::troppo;
    } else if (perche) {
        esecuzione.come = Esecuzione::Come::nonLeggibile;
        esecuzione.guasto = guastoDi(*perche);
    }
    return esecuzione;
}

// The Win32 layer's decisions that wine's console cannot show: the code
// page a list saved in ANSI is read in, and what the program is started
// with (the console's standard error among its handles, a handle that
// cannot be copied refused, the job that ends it with the launcher, Ctrl+C
// left to it while it runs), told by a stand-in for the program
// (tests/controfigura.cpp) that says what it was given. wine keeps no job's limits to query, so the
// job is shown to end the program, as it does.
#include "casi.h"
#include "maniglia.h"
#include "processo.h"
#include "win32.h"

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>
#include <vector>
#include <winternl.h>

void PrintTo(Esecuzione::Come come, std::ostream* os) {
    const char* const nomi[] = {"estratto", "spiegato", "interrotto", "crollato",
                                "stato",    "troppo",   "nonPartito", "nonLeggibile"};
    *os << nomi[static_cast<int>(come)];
}

namespace {

struct Pagina {
    std::string nome;
    UINT pagina;
    std::string salvato;
    std::wstring testo;
};

void PrintTo(const Pagina& caso, std::ostream* os) {
    *os << caso.nome;
}

class TestoNellaPagina : public ::testing::TestWithParam<Pagina> {};

TEST_P(TestoNellaPagina, ComeLaPaginaDice) {
    EXPECT_EQ(testoNellaPagina(GetParam().salvato, GetParam().pagina), GetParam().testo)
        << "code page " << GetParam().pagina;
}

INSTANTIATE_TEST_SUITE_P(
    Pagine, TestoNellaPagina,
    ::testing::Values(
        // Western Windows.
        Pagina{"occidentale", 1252, "Nicol\xF2 For\xEC", L"Nicol\u00F2 For\u00EC"},
        // Cyrillic Windows: its own letters, not Western ones.
        Pagina{"cirillica", 1251, "\xCF\xE5\xF2\xF0\xEE\xE2",
               L"\u041F\u0435\u0442\u0440\u043E\u0432"},
        // "Beta: UTF-8": the file was saved in Windows-1252 all the same.
        Pagina{"utf8", CP_UTF8, "Nicol\xF2 For\xEC", L"Nicol\u00F2 For\u00EC"}),
    NomeDelCaso());

// The launcher's standard error, for the length of a test.
class ErroreDellaConsole {
  public:
    explicit ErroreDellaConsole(HANDLE errore) : prima_(GetStdHandle(STD_ERROR_HANDLE)) {
        SetStdHandle(STD_ERROR_HANDLE, errore);
    }
    ~ErroreDellaConsole() {
        SetStdHandle(STD_ERROR_HANDLE, prima_);
    }
    ErroreDellaConsole(const ErroreDellaConsole&) = delete;
    ErroreDellaConsole& operator=(const ErroreDellaConsole&) = delete;

  private:
    HANDLE prima_;
};

const std::wstring CONTROFIGURA = L"" SORTEGGIO_CONTROFIGURA_DENTRO;

// The stand-in, run as the launcher runs the program: in a job that ends it
// with the launcher, with the console's standard error, here a pipe.
TEST(Esegui, NelLavoroConLErroreDellaConsole) {
    Maniglia lettura;
    Maniglia scrittura;
    ASSERT_NE(CreatePipe(lettura.ricevi(), scrittura.ricevi(), nullptr, 0), 0);
    Esecuzione esecuzione;
    {
        const ErroreDellaConsole errore(scrittura.get());
        esecuzione = Win32().esegui(CONTROFIGURA, "Rossi\nSTOP\n", 4096);
    }
    scrittura.rilascia();
    EXPECT_EQ(esecuzione.come, Esecuzione::Come::estratto);
    EXPECT_EQ(esecuzione.uscita, "nel lavoro\r\n") << "the program is not put in a job";
    char letti[256];
    DWORD n = 0;
    std::string errori;
    while (ReadFile(lettura.get(), letti, sizeof letti, &n, nullptr) != 0 && n > 0) {
        errori.append(letti, n);
    }
    EXPECT_EQ(errori, "riga della controfigura\r\n")
        << "the program's standard error does not reach the console's";
}

// The console's standard error among the handles the program inherits,
// where the launcher has one.
TEST(DaEreditare, LErroreDellaConsoleDoveCe) {
    const Maniglia ingresso(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const Maniglia uscita(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const Maniglia errori(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    EXPECT_EQ(daEreditare(ingresso.get(), uscita.get(), errori.get()),
              (std::vector<HANDLE>{ingresso.get(), uscita.get(), errori.get()}));
    EXPECT_EQ(daEreditare(ingresso.get(), uscita.get(), nullptr),
              (std::vector<HANDLE>{ingresso.get(), uscita.get()}));
}

// Whether Ctrl+C is ignored in this process: the flag that
// SetConsoleCtrlHandler(nullptr, ...) sets, which no call reads back, kept
// after ConsoleHandle in the process's parameters, as on Windows in wine.
bool ctrlCIgnorato() {
    PROCESS_BASIC_INFORMATION processo{};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &processo,
                                  sizeof processo, nullptr) != 0) {
        ADD_FAILURE() << "the process's parameters cannot be read";
        return false;
    }
    const auto* const parametri =
        reinterpret_cast<const unsigned char*>(processo.PebBaseAddress->ProcessParameters);
    ULONG bandiere = 0;
    std::memcpy(&bandiere, parametri + 4 * sizeof(ULONG) + sizeof(HANDLE), sizeof bandiere);
    return (bandiere & 1) != 0;
}

// Ctrl+C in the window ends the program, and not the launcher, while it
// runs; after, it closes the launcher again.
TEST(Esegui, CtrlCAlProgrammaSoloMentreCorre) {
    std::atomic<bool> finito{false};
    std::atomic<bool> ignorato{false};
    std::thread guarda([&] {
        while (!finito) {
            ignorato = ignorato || ctrlCIgnorato();
            Sleep(10);
        }
    });
    const Esecuzione esecuzione = Win32().esegui(CONTROFIGURA, "Rossi\nSTOP\n", 4096);
    finito = true;
    guarda.join();
    EXPECT_EQ(esecuzione.come, Esecuzione::Come::estratto);
    EXPECT_TRUE(ignorato) << "Ctrl+C during the run would end the launcher too";
    EXPECT_FALSE(ctrlCIgnorato()) << "Ctrl+C no longer closes the launcher after the run";
}

// A standard error that cannot be handed on: the program is not started
// without it.
TEST(Esegui, UnaManigliaCheNonSiCopiaNonParte) {
    Esecuzione esecuzione;
    {
        // A value no handle of this process has.
        const ErroreDellaConsole errore(
            reinterpret_cast<HANDLE>(0x7FFFFFF0)); // NOLINT(performance-no-int-to-ptr)
        esecuzione = Win32().esegui(CONTROFIGURA, "Rossi\nSTOP\n", 4096);
    }
    EXPECT_EQ(esecuzione.come, Esecuzione::Come::nonPartito);
    EXPECT_EQ(esecuzione.uscita, "");
}

// The job ends the program once the launcher, its last holder, lets go of
// it: here, the stand-in waiting on its input for ever.
TEST(LavoroDelProgramma, FinisceConLUltimaManiglia) {
    Maniglia lettura;
    Maniglia scrittura;
    SECURITY_ATTRIBUTES ereditabile{sizeof ereditabile, nullptr, TRUE};
    ASSERT_NE(CreatePipe(lettura.ricevi(), scrittura.ricevi(), &ereditabile, 0), 0);
    SetHandleInformation(scrittura.get(), HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    avvio.dwFlags = STARTF_USESTDHANDLES;
    avvio.hStdInput = lettura.get();
    std::wstring riga = L"\"" + CONTROFIGURA + L"\"";
    PROCESS_INFORMATION processo{};
    ASSERT_NE(CreateProcessW(CONTROFIGURA.c_str(), riga.data(), nullptr, nullptr, TRUE,
                             CREATE_SUSPENDED, nullptr, nullptr, &avvio, &processo),
              0);
    const Maniglia figlio(processo.hProcess);
    const Maniglia filo(processo.hThread);
    Maniglia job = lavoroDelProgramma();
    ASSERT_TRUE(job);
    ASSERT_NE(AssignProcessToJobObject(job.get(), figlio.get()), 0);
    ResumeThread(filo.get());
    job.rilascia();
    const bool finito = WaitForSingleObject(figlio.get(), 10000) == WAIT_OBJECT_0;
    TerminateProcess(figlio.get(), 1);
    EXPECT_TRUE(finito) << "the program outlives the job's last handle";
}

} // namespace

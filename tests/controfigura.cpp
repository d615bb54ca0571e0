// A stand-in for sorteggio.exe in the launcher's tests. Built once for each
// of these, named by COMPORTAMENTO:
// - REGISTRA: keeps what the launcher gives it in the file "ingresso" beside
//   itself, then runs sorteggio-vero.exe, beside it, with it, and ends as
//   that ends: the program's own draw, whose order of pupils the test can
//   read back;
// - ESCE_CON_UNO: says why on standard error and ends with status 1, as the
//   program does when it cannot read its list;
// - CROLLA: dies of an access violation, with no error report, as it would
//   on Windows with reporting off;
// - SENZA_FINE: writes numbers a line without end, as no sorteggio does;
// - DENTRO: says on standard output whether it runs in a job, and a line
//   on standard error, half a second after its input ends, so that the
//   test sees the launcher while it runs;
// - MODO: no program's stand-in, but run before and after the launcher in
//   one console: writes the mode of the console's input, in hexadecimal.
// Each but MODO first reads what it is given, byte for byte, to its end, as
// the program reads it.
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace {

#if defined(REGISTRA)
// The folder of this program, with its separator.
std::wstring cartella() {
    std::wstring percorso(32768, L'\0');
    const DWORD n =
        GetModuleFileNameW(nullptr, percorso.data(), static_cast<DWORD>(percorso.size()));
    percorso.resize(n);
    return percorso.substr(0, percorso.find_last_of(L'\\') + 1);
}

// Runs sorteggio-vero.exe with `ingresso` as its standard input and this
// program's standard output and error as its own; its exit status.
DWORD esegui(const std::wstring& vero, const std::wstring& ingresso) {
    SECURITY_ATTRIBUTES ereditabile{sizeof ereditabile, nullptr, TRUE};
    HANDLE file = CreateFileW(ingresso.c_str(), GENERIC_READ, FILE_SHARE_READ, &ereditabile,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    avvio.dwFlags = STARTF_USESTDHANDLES;
    avvio.hStdInput = file;
    avvio.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    avvio.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring riga = L"\"" + vero + L"\"";
    PROCESS_INFORMATION processo{};
    if (file == INVALID_HANDLE_VALUE ||
        CreateProcessW(vero.c_str(), riga.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &avvio, &processo) == 0) {
        return 99;
    }
    WaitForSingleObject(processo.hProcess, INFINITE);
    DWORD stato = 0;
    GetExitCodeProcess(processo.hProcess, &stato);
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
    CloseHandle(file);
    return stato;
}

int registra(const std::string& dato) {
    const std::wstring qui = cartella();
    const std::wstring ingresso = qui + L"ingresso";
    FILE* const scritto = _wfopen(ingresso.c_str(), L"wb");
    if (scritto == nullptr || std::fwrite(dato.data(), 1, dato.size(), scritto) != dato.size() ||
        std::fclose(scritto) != 0) {
        return 98;
    }
    return static_cast<int>(esegui(qui + L"sorteggio-vero.exe", ingresso));
}
#elif defined(DENTRO)
bool inUnLavoro() {
    BOOL dentro = FALSE;
    return IsProcessInJob(GetCurrentProcess(), nullptr, &dentro) != 0 && dentro != FALSE;
}
#elif defined(CROLLA)
LONG WINAPI senzaRapporto(EXCEPTION_POINTERS* /*eccezione*/) {
    return EXCEPTION_EXECUTE_HANDLER;
}

int crolla() {
    SetUnhandledExceptionFilter(senzaRapporto);
    volatile int* const nessuno = nullptr;
    // cppcheck-suppress nullPointer ; the crash is the point
    *nessuno = 1; // NOLINT(clang-analyzer-core.NullDereference): the crash is the point
    return 0;
}
#endif

#if !defined(MODO)
std::string tuttoLIngresso() {
    _setmode(_fileno(stdin), _O_BINARY);
    std::string dato;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        dato += static_cast<char>(c);
    }
    return dato;
}
#endif

} // namespace

int main() {
#if defined(MODO)
    DWORD modo = 0;
    GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modo);
    std::printf("modo della console: %08lX\n", static_cast<unsigned long>(modo));
    return 0;
#elif defined(REGISTRA)
    return registra(tuttoLIngresso());
#else
    tuttoLIngresso();
#if defined(ESCE_CON_UNO)
    std::fputs("sorteggio: impossibile leggere l'elenco: riga della controfigura\n", stderr);
    return 1;
#elif defined(CROLLA)
    return crolla();
#elif defined(INTERROTTA)
    // As a program that Ctrl+C ended ends: STATUS_CONTROL_C_EXIT.
    ExitProcess(0xC000013A);
#elif defined(DENTRO)
    Sleep(500);
    std::fputs("riga della controfigura\n", stderr);
    std::fputs(inUnLavoro() ? "nel lavoro\n" : "fuori\n", stdout);
    return 0;
#elif defined(SENZA_FINE)
    for (;;) {
        std::fputs("1\n", stdout);
    }
#endif
#endif
}

// A stand-in for sorteggio.exe in the launcher's tests, which does what the
// program never should. Built once for each of these, named by COMPORTAMENTO:
// - ESCE_CON_UNO: says why on standard error and ends with status 1, as the
//   program does when it cannot read its list;
// - CROLLA: dies of an access violation, with no error report, as it would
//   on Windows with reporting off.
#include <cstdio>
#include <windows.h>

#if defined(CROLLA)
namespace {

LONG WINAPI senzaRapporto(EXCEPTION_POINTERS* /*eccezione*/) {
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace
#endif

int main() {
    while (std::getchar() != EOF) {
    }
#if defined(ESCE_CON_UNO)
    std::fputs("sorteggio: impossibile leggere l'elenco: riga della controfigura\n", stderr);
    return 1;
#elif defined(CROLLA)
    SetUnhandledExceptionFilter(senzaRapporto);
    volatile int* const nessuno = nullptr;
    // cppcheck-suppress nullPointer ; the crash is the point
    *nessuno = 1;
    return 0;
#endif
}

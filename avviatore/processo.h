#ifndef AVVIATORE_PROCESSO_H
#define AVVIATORE_PROCESSO_H

#include <optional>
#include <string>
#include <windows.h>

struct Esecuzione {
    DWORD stato = 0;    // the program's exit status
    std::string uscita; // what it wrote on standard output
};

// Runs sorteggio.exe with the opened list file as its standard input and
// its standard output read into Esecuzione::uscita; its standard error is
// the console's, so that its own messages reach the screen unchanged. On
// failure, sets `errore` and gives nothing.
std::optional<Esecuzione> eseguiConFile(const std::wstring& programma, HANDLE file, DWORD& errore);

// Runs sorteggio.exe in this console, for a list typed at the keyboard, and
// gives its exit status.
std::optional<DWORD> eseguiAllaTastiera(const std::wstring& programma, DWORD& errore);

#endif

#ifndef AVVIATORE_PROCESSO_H
#define AVVIATORE_PROCESSO_H

#include <optional>
#include <string>
#include <windows.h>

struct Esecuzione {
    DWORD stato = 0;    // the program's exit status, or the exception that ended it
    std::string uscita; // what it wrote on standard output
};

// Runs sorteggio.exe with `ingresso` as its standard input and its standard
// output read into Esecuzione::uscita; its standard error is the console's,
// so that its own messages reach the screen unchanged. No argument is given:
// none changes what it does. On failure, sets `errore` and gives nothing.
std::optional<Esecuzione> esegui(const std::wstring& programma, const std::string& ingresso,
                                 DWORD& errore);

#endif

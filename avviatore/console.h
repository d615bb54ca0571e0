#ifndef AVVIATORE_CONSOLE_H
#define AVVIATORE_CONSOLE_H

#include <optional>
#include <string>
#include <windows.h>

// The console window the launcher runs in. Text goes out as UTF-16, so that
// accents show right whatever the console's code page, which the launcher
// never changes: nothing is left to put back if the window is closed.

// Writes text, "\n" ending a line.
void scrivi(const std::wstring& testo);

// A line typed at the console; nothing at the end of input.
std::optional<std::wstring> leggiRiga();

// Asks for a key and waits for it, so that the window stays open to be read;
// does nothing where no console input is there to wait on.
void attendiTasto();

// What the program wrote, as text: UTF-8 where it is valid UTF-8 (a list
// saved as UTF-8), in the system's ANSI code page otherwise (one saved as
// "ANSI").
std::wstring testoDi(const std::string& byte);

// Why a Win32 call failed: the common cases in the launcher's own words,
// any other in the system's.
std::wstring motivo(DWORD errore);

#endif

#ifndef AVVIATORE_CONSOLE_H
#define AVVIATORE_CONSOLE_H

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

// The console window the launcher runs in. Text goes in and out as UTF-16,
// so that accents are right whatever the console's code page, which the
// launcher never changes: nothing is left to put back if the window is
// closed.

// Writes text, "\n" ending a line.
void scrivi(const std::wstring& testo);

// A line typed at the console, its line end left out; nothing at the end of
// input (Ctrl+Z, or a closed input).
std::optional<std::wstring> leggiRiga();

// Shows `domanda` and waits for a key pressed after it, so that the window
// stays open to be read and keys typed ahead are not taken for an answer.
// Gives the key; nothing where no console input is there to wait on.
std::optional<wchar_t> attendiTasto(const std::wstring& domanda);

// Text of the ANSI code page, in which Notepad and Excel save a list as
// "ANSI".
std::wstring daAnsi(std::string_view byte);

// Why a Win32 call failed: the common cases in the launcher's own words,
// any other in the system's.
std::wstring motivo(DWORD errore);

#endif

// Avvia sorteggio, the teacher's front end to sorteggio.exe, in its console
// window: double-clicked, or with a class file dropped on it. wmain takes
// the command line as Windows parses it, in UTF-16, never through cmd.
#include "avvia.h"
#include "win32.h"

#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    Win32 windows;
    return avvia(windows, Sistema::windows, std::vector<std::wstring>(argv + 1, argv + argc));
}

/*
 * Moves text through the standard handles, as UTF-16 at a console and as UTF-8 when redirected,
 * and puts Win32 error codes into words. Each call fetches its handle and tests it anew, so
 * nothing is remembered between calls. The key prompt is written by the same function as ordinary
 * text, and redirected input and ANSI text share one decoder.
 */
#include "console.h"

#include "testo.h"

#include <conio.h>
#include <vector>

namespace {

// GetConsoleMode fails on a file or a pipe, so its success alone is the answer; the mode it reads
// is dropped.
bool console(HANDLE h) {
    DWORD modo = 0;
    return GetConsoleMode(h, &modo) != 0;
}

// Converts in two passes, one to measure and one to fill. Empty input returns first, since
// MultiByteToWideChar treats a length of zero as an error; a failed measure also gives empty text.
std::wstring decodifica(std::string_view byte, UINT codifica, DWORD controllo) {
    if (byte.empty()) {
        return {};
    }
    const int n = static_cast<int>(byte.size());
    const int lunghezza = MultiByteToWideChar(codifica, controllo, byte.data(), n, nullptr, 0);
    if (lunghezza <= 0) {
        return {};
    }
    std::wstring testo(static_cast<std::size_t>(lunghezza), L'\0');
    MultiByteToWideChar(codifica, controllo, byte.data(), n, testo.data(), lunghezza);
    return testo;
}

} // namespace

void scrivi(const std::wstring& testo) {
    const HANDLE uscita = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO finestra{};
    // The window's edges are both inclusive, so Right - Left is already one less than its columns:
    // edges 0 and 79 give 79 for 80 columns.
    const bool schermo = console(uscita) && GetConsoleScreenBufferInfo(uscita, &finestra) != 0;
    // One column short of the window's width: a line that fills it would
    // leave the cursor at the start of the next.
    const int larghezza = finestra.srWindow.Right - finestra.srWindow.Left;
    std::wstring righe;
    for (const wchar_t c :
         schermo&& larghezza > 20 ? aCapo(testo, static_cast<std::size_t>(larghezza)) : testo) {
        righe += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    }
    DWORD scritti = 0;
    if (schermo) {
        WriteConsoleW(uscita, righe.data(), static_cast<DWORD>(righe.size()), &scritti, nullptr);
        return;
    }
    // Redirected to a file or a pipe: UTF-8, as the rest of the world reads it.
    const int n = WideCharToMultiByte(CP_UTF8, 0, righe.data(), static_cast<int>(righe.size()),
                                      nullptr, 0, nullptr, nullptr);
    // Empty text measures 0 and writes nothing.
    if (n > 0) {
        std::string byte(static_cast<std::size_t>(n), '\0');
        WideCharToMultiByte(CP_UTF8, 0, righe.data(), static_cast<int>(righe.size()), byte.data(),
                            n, nullptr, nullptr);
        WriteFile(uscita, byte.data(), static_cast<DWORD>(byte.size()), &scritti, nullptr);
    }
}

std::optional<std::wstring> leggiRiga() {
    const HANDLE ingresso = GetStdHandle(STD_INPUT_HANDLE);
    std::wstring riga;
    if (console(ingresso)) {
        // A line longer than the block comes in several reads.
        std::vector<wchar_t> blocco(512);
        // Whatever arrived before a failed or empty read is kept, and judged below like a whole
        // line.
        while (riga.find(L'\n') == std::wstring::npos) {
            DWORD letti = 0;
            if (ReadConsoleW(ingresso, blocco.data(), static_cast<DWORD>(blocco.size()), &letti,
                             nullptr) == 0 ||
                letti == 0) {
                break;
            }
            riga.append(blocco.data(), letti);
        }
    } else {
        std::string byte;
        char c = 0;
        DWORD letti = 0;
        // One byte at a time, so that nothing past the line end is taken from the pipe and the
        // next call starts at the next line.
        while (byte.find('\n') == std::string::npos &&
               ReadFile(ingresso, &c, 1, &letti, nullptr) != 0 && letti == 1) {
            byte += c;
        }
        riga = decodifica(byte, CP_UTF8, 0);
    }
    // Ctrl+Z at the start of a line is the console's end of input.
    if (riga.empty() || riga.front() == 0x1A) {
        return std::nullopt;
    }
    // A blank line still held its line end above, so it comes back as an empty string, distinct
    // from the end of input.
    return riga.substr(0, riga.find_first_of(L"\r\n"));
}

std::optional<wchar_t> attendiTasto(const std::wstring& domanda) {
    const HANDLE ingresso = GetStdHandle(STD_INPUT_HANDLE);
    if (!console(ingresso)) {
        return std::nullopt;
    }
    scrivi(domanda);
    // Keys pressed before the question do not answer it unread.
    FlushConsoleInputBuffer(ingresso);
    // cppcheck's windows library takes FlushConsoleInputBuffer for a
    // function that never returns.
    // cppcheck-suppress unreachableCode
    const wint_t tasto = _getwch();
    // _getwch does not echo the key, so the cursor is still on the question's line.
    scrivi(L"\n");
    return static_cast<wchar_t>(tasto);
}

std::wstring daAnsi(std::string_view byte) {
    return decodifica(byte, CP_ACP, 0);
}

std::wstring motivo(DWORD errore) {
    switch (errore) {
    case ERROR_FILE_NOT_FOUND:
        return L"non esiste (forse è stato spostato o rinominato)";
    case ERROR_PATH_NOT_FOUND:
        return L"la sua cartella non esiste";
    case ERROR_ACCESS_DENIED:
        return L"accesso negato";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return L"è aperto in un altro programma, che non lo lascia leggere: chiudetelo e "
               L"riprovate";
    default:
        break;
    }
    // The system allocates this buffer and stores its address here, hence the cast below; the text
    // must be copied before LocalFree releases it.
    wchar_t* testo = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, errore, 0, reinterpret_cast<wchar_t*>(&testo), 0, nullptr);
    std::wstring risultato = n > 0 ? std::wstring(testo, n) : std::wstring();
    LocalFree(testo);
    // System messages usually end with a full stop and a line end, which would split the sentence
    // from the error number added after it.
    while (!risultato.empty() && (risultato.back() == L'\n' || risultato.back() == L'\r' ||
                                  risultato.back() == L' ' || risultato.back() == L'.')) {
        risultato.pop_back();
    }
    return risultato + L" (errore " + std::to_wstring(errore) + L")";
}

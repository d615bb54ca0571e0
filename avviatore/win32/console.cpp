// The console window: text out, lines and keys in.
#include "limiti.h"
#include "unicode.h"
#include "win32.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool console(HANDLE h) {
    DWORD modo = 0;
    return GetConsoleMode(h, &modo) != 0;
}

HANDLE ingresso() {
    return GetStdHandle(STD_INPUT_HANDLE);
}

HANDLE uscita() {
    return GetStdHandle(STD_OUTPUT_HANDLE);
}

} // namespace

Win32::Win32() {
    if (finestraPropria()) {
        DWORD modo = 0;
        if (GetConsoleMode(ingresso(), &modo) != 0) {
            SetConsoleMode(ingresso(),
                           (modo | ENABLE_EXTENDED_FLAGS) & ~DWORD{ENABLE_QUICK_EDIT_MODE});
        }
    }
}

void Win32::scrivi(const std::wstring& testo) {
    std::wstring righe;
    for (const wchar_t c : testo) {
        righe += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    }
    DWORD scritti = 0;
    if (console(uscita())) {
        WriteConsoleW(uscita(), righe.data(), static_cast<DWORD>(righe.size()), &scritti, nullptr);
        return;
    }
    // Redirected to a file or a pipe: UTF-8, as the rest of the world reads it.
    const std::string byte = inUtf8Esatto(righe);
    WriteFile(uscita(), byte.data(), static_cast<DWORD>(byte.size()), &scritti, nullptr);
}

void Win32::pulisci() {
    // As a terminal clears: what the window shows scrolled up out of it,
    // into the buffer's lines above, with as many line ends as it is high,
    // and the cursor at its top.
    CONSOLE_SCREEN_BUFFER_INFO informazioni{};
    if (!console(uscita()) || GetConsoleScreenBufferInfo(uscita(), &informazioni) == 0) {
        return;
    }
    const auto alta =
        static_cast<std::size_t>(informazioni.srWindow.Bottom - informazioni.srWindow.Top + 1);
    scrivi(std::wstring(alta, L'\n'));
    if (GetConsoleScreenBufferInfo(uscita(), &informazioni) != 0) {
        SetConsoleCursorPosition(uscita(), COORD{0, informazioni.srWindow.Top});
    }
}

namespace {

// What the console's window shows of its buffer; nothing where the output
// is no console.
std::optional<SMALL_RECT> finestra(HANDLE uscita) {
    CONSOLE_SCREEN_BUFFER_INFO informazioni{};
    if (!console(uscita) || GetConsoleScreenBufferInfo(uscita, &informazioni) == 0) {
        return std::nullopt;
    }
    return informazioni.srWindow;
}

} // namespace

std::size_t Win32::colonne() {
    const std::optional<SMALL_RECT> vista = finestra(uscita());
    return vista ? static_cast<std::size_t>(vista->Right - vista->Left + 1) : 0;
}

std::size_t Win32::righeVisibili() {
    const std::optional<SMALL_RECT> vista = finestra(uscita());
    return vista ? static_cast<std::size_t>(vista->Bottom - vista->Top + 1) : 0;
}

std::optional<RigaScritta> Win32::leggiRiga(std::size_t massimo) {
    std::wstring riga;
    if (console(ingresso())) {
        // Key by key, echoed as typed, Backspace taking back the last
        // character; Esc ends the line, kept at its end.
        for (;;) {
            INPUT_RECORD evento{};
            DWORD letti = 0;
            if (ReadConsoleInputW(ingresso(), &evento, 1, &letti) == 0 || letti == 0) {
                return std::nullopt;
            }
            const KEY_EVENT_RECORD& tasto = evento.Event.KeyEvent;
            if (evento.EventType != KEY_EVENT || tasto.bKeyDown == 0) {
                continue;
            }
            if (tasto.wVirtualKeyCode == VK_ESCAPE) {
                return RigaScritta{riga + L"\x1b", true};
            }
            if (tasto.wVirtualKeyCode == VK_RETURN) {
                scrivi(L"\n");
                riga += L'\n';
                break;
            }
            if (tasto.wVirtualKeyCode == VK_BACK) {
                if (!riga.empty()) {
                    riga.pop_back();
                    scrivi(L"\b \b");
                }
                continue;
            }
            const wchar_t c = tasto.uChar.UnicodeChar;
            if (c == 0 || (c < L' ' && c != 0x1A)) {
                continue;
            }
            riga.append(std::max<WORD>(tasto.wRepeatCount, 1), c);
            scrivi(std::wstring(std::max<WORD>(tasto.wRepeatCount, 1), c));
            if (riga.size() >= massimo) {
                break;
            }
        }
    } else {
        std::string byte;
        char c = 0;
        DWORD letti = 0;
        while (byte.size() < massimo && byte.find('\n') == std::string::npos &&
               ReadFile(ingresso(), &c, 1, &letti, nullptr) != 0 && letti == 1) {
            byte += c;
        }
        if (byte.empty()) {
            return std::nullopt;
        }
        // Piped text that is no UTF-8 was written in the ANSI code page, as
        // files are.
        const std::optional<std::wstring> testo = testoUnicode(byte);
        riga = testo ? *testo : testoAnsi(byte);
        if (byte.back() != '\n' && byte.size() < massimo) {
            // The end of the input ended it.
            riga += L'\n';
        }
    }
    // Ctrl+Z at the start of a line is the console's end of input.
    if (!riga.empty() && riga.front() == 0x1A) {
        return std::nullopt;
    }
    const std::size_t fine = riga.find(L'\n');
    const bool intera = fine != std::wstring::npos;
    riga.erase(std::min(fine, riga.size()));
    if (!riga.empty() && riga.back() == L'\r') {
        riga.pop_back();
    }
    return RigaScritta{riga, intera};
}

std::vector<std::wstring> Win32::righeInAttesa() {
    std::vector<std::wstring> righe;
    if (!console(ingresso())) {
        return righe;
    }
    // Lines typed ahead wait as keys in the console's input, each ended by
    // Enter, which the console makes a line of when it is read.
    for (;;) {
        DWORD quanti = 0;
        if (GetNumberOfConsoleInputEvents(ingresso(), &quanti) == 0 || quanti == 0) {
            return righe;
        }
        std::vector<INPUT_RECORD> eventi(quanti);
        DWORD visti = 0;
        PeekConsoleInputW(ingresso(), eventi.data(), quanti, &visti);
        const bool invio =
            std::any_of(eventi.begin(), eventi.begin() + static_cast<std::ptrdiff_t>(visti),
                        [](const INPUT_RECORD& evento) {
                            return evento.EventType == KEY_EVENT &&
                                   evento.Event.KeyEvent.bKeyDown != 0 &&
                                   evento.Event.KeyEvent.wVirtualKeyCode == VK_RETURN;
                        });
        if (!invio) {
            return righe;
        }
        std::optional<RigaScritta> riga = leggiRiga(limiti::RIGA_SCRITTA);
        if (!riga) {
            return righe;
        }
        righe.push_back(riga->testo);
        while (riga && !riga->intera) {
            riga = leggiRiga(limiti::RIGA_SCRITTA);
        }
    }
}

std::optional<Esito<std::string>> Win32::ingressoRediretto(std::size_t massimo) {
    const HANDLE h = ingresso();
    if (h == nullptr || h == INVALID_HANDLE_VALUE || console(h)) {
        return std::nullopt;
    }
    return leggiTutto(h, massimo);
}

Tasto Win32::leggiTasto() {
    if (!console(ingresso())) {
        return {};
    }
    // Keys pressed before the question do not answer it unread.
    FlushConsoleInputBuffer(ingresso());
    // cppcheck's windows library takes FlushConsoleInputBuffer for a
    // function that never returns.
    // cppcheck-suppress unreachableCode
    for (;;) {
        INPUT_RECORD evento{};
        DWORD letti = 0;
        if (ReadConsoleInputW(ingresso(), &evento, 1, &letti) == 0 || letti == 0) {
            return {};
        }
        if (evento.EventType != KEY_EVENT || evento.Event.KeyEvent.bKeyDown == 0) {
            continue;
        }
        // Keys are told by their virtual key code: wine gives Esc no
        // character, where Windows gives it 27.
        const KEY_EVENT_RECORD& tasto = evento.Event.KeyEvent;
        switch (tasto.wVirtualKeyCode) {
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL:
        case VK_LWIN:
        case VK_RWIN:
            continue;
        case VK_ESCAPE:
            return {Tasto::Tipo::esc};
        case VK_RETURN:
            return {Tasto::Tipo::invio};
        case VK_NEXT:
            return {Tasto::Tipo::paginaGiu};
        case VK_RIGHT:
            return {Tasto::Tipo::destra};
        default:
            break;
        }
        if (tasto.uChar.UnicodeChar != 0) {
            return {Tasto::Tipo::carattere, tasto.uChar.UnicodeChar};
        }
        return {Tasto::Tipo::altro};
    }
}

bool Win32::finestraPropria() {
    // Started from Explorer, a shortcut or a drop, the launcher is alone in
    // the console that Windows made for it; from a command prompt, it shares
    // the prompt's.
    DWORD processi[2] = {};
    return GetConsoleProcessList(processi, 2) == 1;
}

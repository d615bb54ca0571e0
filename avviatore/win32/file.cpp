// Files, folders and the reasons Windows gives.
#include "codifica.h"
#include "maniglia.h"
#include "percorsi.h"
#include "win32.h"

#include <algorithm>
#include <shlobj.h>
#include <shlwapi.h>

namespace {

// The system's words for an error, whose inserts ("%1", the file it was
// about) it cannot fill in.
std::wstring paroleDelSistema(DWORD errore) {
    TestoLocale testo;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, errore, 0, reinterpret_cast<wchar_t*>(testo.ricevi()), 0, nullptr);
    std::wstring parole = n > 0 ? std::wstring(testo.get(), n) : std::wstring();
    for (std::size_t k = parole.find(L'%'); k != std::wstring::npos; k = parole.find(L'%', k)) {
        if (k + 1 < parole.size() && parole[k + 1] >= L'1' && parole[k + 1] <= L'9') {
            parole.replace(k, 2, L"il file");
        } else {
            ++k;
        }
    }
    while (!parole.empty() && (parole.back() == L'\n' || parole.back() == L'\r' ||
                               parole.back() == L' ' || parole.back() == L'.')) {
        parole.pop_back();
    }
    return parole + L" (errore " + std::to_wstring(errore) + L")";
}

} // namespace

Guasto guastoDi(DWORD errore) {
    switch (errore) {
    case ERROR_FILE_NOT_FOUND:
        return {Guasto::Tipo::nonEsiste, {}};
    case ERROR_PATH_NOT_FOUND:
        return {Guasto::Tipo::cartellaNonEsiste, {}};
    case ERROR_ACCESS_DENIED:
        return {Guasto::Tipo::accessoNegato, {}};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {Guasto::Tipo::inUso, {}};
    case ERROR_BAD_FORMAT:
    case ERROR_INVALID_EXE_SIGNATURE:
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
        return {Guasto::Tipo::nonEseguibile, {}};
    default:
        return {Guasto::Tipo::altro, paroleDelSistema(errore)};
    }
}

std::wstring Win32::completo(const std::wstring& percorso) {
    const DWORD n = GetFullPathNameW(percorso.c_str(), 0, nullptr, nullptr);
    if (n == 0) {
        return percorso;
    }
    std::wstring intero(n, L'\0');
    const DWORD scritti = GetFullPathNameW(percorso.c_str(), n, intero.data(), nullptr);
    intero.resize(scritti);
    return intero;
}

Voce Win32::voce(const std::wstring& percorso) {
    const DWORD attributi = GetFileAttributesW(percorso.c_str());
    if (attributi == INVALID_FILE_ATTRIBUTES) {
        return Voce::assente;
    }
    return (attributi & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Voce::cartella : Voce::file;
}

Contenuto Win32::leggiFile(const std::wstring& percorso, std::size_t massimo) {
    Contenuto contenuto;
    // Shared every way, so that a list left open in Excel or Notepad can
    // still be read.
    const Maniglia aperto(CreateFileW(percorso.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER dimensione{};
    if (!aperto || GetFileSizeEx(aperto.get(), &dimensione) == 0) {
        contenuto.guasto = guastoDi(GetLastError());
        return contenuto;
    }
    if (static_cast<unsigned long long>(dimensione.QuadPart) > massimo) {
        contenuto.troppoGrande = true;
        return contenuto;
    }
    contenuto.byte.resize(static_cast<std::size_t>(dimensione.QuadPart));
    std::size_t letti = 0;
    while (letti < contenuto.byte.size()) {
        DWORD blocco = 0;
        if (ReadFile(aperto.get(), contenuto.byte.data() + letti,
                     static_cast<DWORD>(contenuto.byte.size() - letti), &blocco, nullptr) == 0) {
            contenuto.guasto = guastoDi(GetLastError());
            return contenuto;
        }
        if (blocco == 0) {
            // The file was cut short while it was read.
            contenuto.guasto = Guasto{Guasto::Tipo::incompleto, {}};
            return contenuto;
        }
        letti += blocco;
    }
    return contenuto;
}

std::vector<std::wstring> Win32::file(const std::wstring& cartella) {
    std::vector<std::wstring> nomi;
    WIN32_FIND_DATAW dati{};
    const Ricerca ricerca(FindFirstFileW(unisci(cartella, L"*", Sistema::windows).c_str(), &dati));
    if (!ricerca) {
        return nomi;
    }
    // Hidden and system files, such as the owner files that Office leaves
    // beside an open document, are left out.
    constexpr DWORD ESCLUSI =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    do {
        if ((dati.dwFileAttributes & ESCLUSI) == 0) {
            nomi.emplace_back(dati.cFileName);
        }
    } while (FindNextFileW(ricerca.get(), &dati) != 0);
    // Explorer's order: digits by their value, case and accents as a reader
    // takes them.
    std::sort(nomi.begin(), nomi.end(), [](const std::wstring& a, const std::wstring& b) {
        return StrCmpLogicalW(a.c_str(), b.c_str()) < 0;
    });
    return nomi;
}

std::optional<std::wstring> Win32::documenti(Guasto& guasto) {
    TestoCom percorso;
    const HRESULT esito =
        SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, percorso.ricevi());
    if (esito != S_OK) {
        guasto = guastoDi(HRESULT_CODE(esito));
        return std::nullopt;
    }
    return std::wstring(percorso.get());
}

Creazione Win32::creaCartella(const std::wstring& percorso, Guasto& guasto) {
    if (CreateDirectoryW(percorso.c_str(), nullptr) != 0) {
        return Creazione::creata;
    }
    const DWORD errore = GetLastError();
    if (errore == ERROR_ALREADY_EXISTS && voce(percorso) == Voce::cartella) {
        return Creazione::esisteva;
    }
    guasto = guastoDi(errore);
    return Creazione::fallita;
}

std::wstring Win32::testoAnsi(std::string_view salvato) {
    // With the "Beta: UTF-8" setting the ANSI code page is UTF-8, in which
    // such a file is no text: it was saved, as ever, in Windows-1252.
    if (salvato.empty() || GetACP() == CP_UTF8) {
        return daWindows1252(salvato);
    }
    const int n = static_cast<int>(salvato.size());
    const int lunghezza = MultiByteToWideChar(CP_ACP, 0, salvato.data(), n, nullptr, 0);
    if (lunghezza <= 0) {
        return daWindows1252(salvato);
    }
    std::wstring testo(static_cast<std::size_t>(lunghezza), L'\0');
    MultiByteToWideChar(CP_ACP, 0, salvato.data(), n, testo.data(), lunghezza);
    return testo;
}

std::wstring Win32::cartellaDellAvviatore() {
    std::wstring percorso(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, percorso.data(), static_cast<DWORD>(percorso.size()));
        if (n < percorso.size()) {
            percorso.resize(n);
            return cartellaDi(percorso, Sistema::windows);
        }
        percorso.resize(percorso.size() * 2);
    }
}

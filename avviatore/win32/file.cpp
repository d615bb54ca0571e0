// Files, folders and the reasons Windows gives.
#include "maniglia.h"
#include "percorsi.h"
#include "unicode.h"
#include "win32.h"

#include <algorithm>
#include <bcrypt.h>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <utility>

namespace {

// The system's words for an error, as it gives them.
std::wstring paroleDelSistema(DWORD errore) {
    TestoLocale testo;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, errore, 0, reinterpret_cast<wchar_t*>(testo.ricevi()), 0, nullptr);
    return n > 0 ? std::wstring(testo.get(), n) : std::wstring();
}

// The text of a file written, in one piece: false where a write failed.
bool scriviTutto(HANDLE h, std::string_view dati) {
    while (!dati.empty()) {
        DWORD scritti = 0;
        const auto blocco = static_cast<DWORD>(std::min<std::size_t>(dati.size(), 1U << 20));
        if (WriteFile(h, dati.data(), blocco, &scritti, nullptr) == 0 || scritti == 0) {
            return false;
        }
        dati.remove_prefix(scritti);
    }
    return true;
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
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return {Guasto::Tipo::esiste, {}};
    case ERROR_WRITE_PROTECT:
        return {Guasto::Tipo::solaLettura, {}};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {Guasto::Tipo::discoPieno, {}};
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
        return {Guasto::Tipo::disco, {}};
    default:
        return {Guasto::Tipo::altro, paroleDelSistema(errore), errore};
    }
}

std::optional<std::uint64_t> Win32::casuale() {
    std::uint64_t numero = 0;
    // The system's own generator, as Windows seeds it: 0 is STATUS_SUCCESS.
    if (BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&numero), sizeof numero,
                        BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0) {
        return std::nullopt;
    }
    return numero;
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

Esito<std::string> leggiTutto(HANDLE h, std::size_t massimo) {
    std::string letto(massimo + 1, '\0');
    std::size_t letti = 0;
    while (letti < letto.size()) {
        DWORD blocco = 0;
        const auto quanti =
            static_cast<DWORD>(std::min<std::size_t>(letto.size() - letti, 1U << 20));
        if (ReadFile(h, letto.data() + letti, quanti, &blocco, nullptr) == 0) {
            const DWORD perche = GetLastError();
            // A pipe ends when its writer closes it.
            if (perche == ERROR_BROKEN_PIPE) {
                break;
            }
            return guastoDi(perche);
        }
        if (blocco == 0) {
            break;
        }
        letti += blocco;
    }
    if (letti > massimo) {
        return Guasto{Guasto::Tipo::troppoGrande, {}, 0};
    }
    letto.resize(letti);
    return letto;
}

namespace {

// A handle of a file of the disk, as `apri` opened it: a link's own, where
// the flags take it so, is refused as a link; a device or a pipe, as
// \\.\pipe\... or CON, is no file to wait on.
Esito<Maniglia> suDisco(Maniglia aperto) {
    if (!aperto) {
        return guastoDi(GetLastError());
    }
    BY_HANDLE_FILE_INFORMATION informazioni{};
    if (GetFileType(aperto.get()) != FILE_TYPE_DISK ||
        GetFileInformationByHandle(aperto.get(), &informazioni) == 0) {
        return Guasto{Guasto::Tipo::nonRegolare, {}, 0};
    }
    if ((informazioni.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return Guasto{Guasto::Tipo::collegamento, {}, 0};
    }
    if ((informazioni.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Guasto{Guasto::Tipo::cartella, {}, 0};
    }
    return aperto;
}

// A whole file, already opened.
Esito<std::string> letto(Esito<Maniglia> aperto, std::size_t massimo) {
    if (!aperto) {
        return aperto.perche();
    }
    LARGE_INTEGER dimensione{};
    if (GetFileSizeEx(aperto->get(), &dimensione) == 0) {
        return guastoDi(GetLastError());
    }
    if (static_cast<unsigned long long>(dimensione.QuadPart) > massimo) {
        return Guasto{Guasto::Tipo::troppoGrande, {}, 0};
    }
    // Read to the size it had: one that shrank or grew meanwhile was cut
    // short, or is read as it was.
    const auto attesi = static_cast<std::size_t>(dimensione.QuadPart);
    Esito<std::string> byte = leggiTutto(aperto->get(), attesi);
    if (byte ? byte->size() < attesi : byte.perche().tipo == Guasto::Tipo::troppoGrande) {
        return Guasto{Guasto::Tipo::incompleto, {}, 0};
    }
    return byte;
}

// A file of the launcher's, its own handle where it is a link, opened with
// `accesso` as `come` says.
Esito<Maniglia> apriProprio(const std::wstring& percorso, DWORD accesso, DWORD come) {
    return suDisco(
        Maniglia(CreateFileW(percorso.c_str(), accesso, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             come, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
}

// A name for a new file beside `finale`, which no other file has had.
std::wstring accanto(const std::wstring& finale) {
    std::uint64_t caso = GetTickCount64() ^ GetCurrentProcessId();
    BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&caso), sizeof caso,
                    BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    wchar_t segno[17];
    std::swprintf(segno, sizeof segno / sizeof segno[0], L"%016llx",
                  static_cast<unsigned long long>(caso));
    return finale + L".nuovo-" + segno;
}

// The lock of a file, let go with it.
class BloccoWin32 final : public Blocco {
  public:
    explicit BloccoWin32(Maniglia aperto) : aperto_(std::move(aperto)) {}
    ~BloccoWin32() override {
        OVERLAPPED dove{};
        UnlockFileEx(aperto_.get(), 0, MAXDWORD, MAXDWORD, &dove);
    }
    BloccoWin32(const BloccoWin32&) = delete;
    BloccoWin32& operator=(const BloccoWin32&) = delete;

  private:
    Maniglia aperto_;
};

} // namespace

Esito<std::string> Win32::leggiFile(const std::wstring& percorso, std::size_t massimo) {
    // Shared every way, so that a list left open in Excel or Notepad can
    // still be read.
    return letto(
        suDisco(Maniglia(CreateFileW(percorso.c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))),
        massimo);
}

Esito<std::string> Win32::leggiProprio(const std::wstring& percorso, std::size_t massimo) {
    return letto(apriProprio(percorso, GENERIC_READ, OPEN_EXISTING), massimo);
}

Esito<Fatto> Win32::sostituisciFile(const std::wstring& percorso, std::string_view dati) {
    // Written into a file made new beside it, which CREATE_NEW keeps from
    // being one planted there, flushed to the disk, then put in its place
    // in one step.
    std::wstring nuovo;
    Maniglia scritto;
    for (int tentativo = 0; !scritto && tentativo < 3; ++tentativo) {
        nuovo = accanto(percorso);
        scritto = Maniglia(CreateFileW(nuovo.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!scritto && GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    if (!scritto) {
        return guastoDi(GetLastError());
    }
    const bool fatto = scriviTutto(scritto.get(), dati) && FlushFileBuffers(scritto.get()) != 0;
    const DWORD errore = GetLastError();
    scritto.rilascia();
    if (!fatto || MoveFileExW(nuovo.c_str(), percorso.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        const DWORD perche = fatto ? GetLastError() : errore;
        DeleteFileW(nuovo.c_str());
        return guastoDi(perche);
    }
    return Fatto{};
}

Esito<Fatto> Win32::aggiungiRighe(const std::wstring& percorso, std::string_view inizio,
                                  std::string_view righe) {
    const Esito<Maniglia> aperto = apriProprio(percorso, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (!aperto) {
        return aperto.perche();
    }
    const HANDLE h = aperto->get();
    LARGE_INTEGER prima{};
    if (GetFileSizeEx(h, &prima) == 0) {
        return guastoDi(GetLastError());
    }
    // An empty file gets its beginning; one that ends in the middle of a
    // line, as a write cut short elsewhere left it, a line end first.
    std::string daScrivere;
    if (prima.QuadPart == 0) {
        daScrivere = std::string(inizio);
    } else {
        LARGE_INTEGER penultimo{};
        penultimo.QuadPart = prima.QuadPart - 1;
        char ultimo = '\n';
        DWORD letti = 0;
        if (SetFilePointerEx(h, penultimo, nullptr, FILE_BEGIN) != 0 &&
            ReadFile(h, &ultimo, 1, &letti, nullptr) != 0 && letti == 1 && ultimo != '\n') {
            daScrivere = "\r\n";
        }
    }
    daScrivere += righe;
    // At the end, whole or not at all: what a full disk let through is
    // taken back.
    if (SetFilePointerEx(h, prima, nullptr, FILE_BEGIN) == 0 || !scriviTutto(h, daScrivere) ||
        FlushFileBuffers(h) == 0) {
        const DWORD errore = GetLastError();
        if (SetFilePointerEx(h, prima, nullptr, FILE_BEGIN) != 0) {
            SetEndOfFile(h);
        }
        return guastoDi(errore);
    }
    return Fatto{};
}

Esito<std::unique_ptr<Blocco>> Win32::blocca(const std::wstring& percorso) {
    Esito<Maniglia> aperto = apriProprio(percorso, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (!aperto) {
        return aperto.perche();
    }
    // Taken now or not at all: ERROR_LOCK_VIOLATION, in use, where another
    // window holds it.
    OVERLAPPED dove{};
    if (LockFileEx(aperto->get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                   MAXDWORD, &dove) == 0) {
        return guastoDi(GetLastError());
    }
    return std::unique_ptr<Blocco>(std::make_unique<BloccoWin32>(std::move(*aperto)));
}

Esito<Fatto> Win32::rinomina(const std::wstring& percorso, const std::wstring& nuovo) {
    // Without MOVEFILE_REPLACE_EXISTING: a file of that name stays.
    if (MoveFileExW(percorso.c_str(), nuovo.c_str(), MOVEFILE_WRITE_THROUGH) == 0) {
        return guastoDi(GetLastError());
    }
    return Fatto{};
}

Esito<Fatto> Win32::elimina(const std::wstring& percorso) {
    if (DeleteFileW(percorso.c_str()) == 0) {
        return guastoDi(GetLastError());
    }
    return Fatto{};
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

namespace {

// A folder Windows keeps for the account, made where it is not there yet.
Esito<std::wstring> cartellaNota(REFKNOWNFOLDERID cartella) {
    TestoCom percorso;
    const HRESULT esito =
        SHGetKnownFolderPath(cartella, KF_FLAG_CREATE, nullptr, percorso.ricevi());
    if (esito != S_OK) {
        return guastoDi(HRESULT_CODE(esito));
    }
    return std::wstring(percorso.get());
}

} // namespace

Esito<std::wstring> Win32::documenti() {
    return cartellaNota(FOLDERID_Documents);
}

std::wstring Win32::nomeDeiDocumenti() {
    const Esito<std::wstring> percorso = documenti();
    if (!percorso) {
        return L"";
    }
    // The shell reads the name from the folder's desktop.ini, through COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHFILEINFOW informazioni{};
    const bool letto = SHGetFileInfoW(percorso->c_str(), 0, &informazioni, sizeof informazioni,
                                      SHGFI_DISPLAYNAME) != 0;
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    const std::wstring nome = letto ? informazioni.szDisplayName : L"";
    return nome == nomeDelFile(*percorso, Sistema::windows) ? L"" : nome;
}

Esito<std::wstring> Win32::cartellaDelloStato() {
    // The folder %SORTEGGIO_STATO% names, as a school's technician may set
    // it for a lab; else the account's own folder of this computer, which
    // roams with no profile, %LOCALAPPDATA%: the launcher's folder in it.
    std::wstring scelta(32768, L'\0');
    const DWORD n = GetEnvironmentVariableW(L"SORTEGGIO_STATO", scelta.data(),
                                            static_cast<DWORD>(scelta.size()));
    scelta.resize(n < scelta.size() ? n : 0);
    std::wstring cartella;
    if (scelta.size() > 2 && (scelta[1] == L':' || scelta.rfind(L"\\\\", 0) == 0)) {
        cartella = scelta;
    } else {
        Esito<std::wstring> locale = cartellaNota(FOLDERID_LocalAppData);
        if (!locale) {
            return locale;
        }
        cartella = unisci(*locale, L"sorteggio", Sistema::windows);
    }
    if (CreateDirectoryW(percorsoEsteso(cartella).c_str(), nullptr) == 0 &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        return guastoDi(GetLastError());
    }
    return cartella;
}

Esito<Creazione> Win32::creaCartella(const std::wstring& percorso) {
    if (CreateDirectoryW(percorso.c_str(), nullptr) != 0) {
        return Creazione::creata;
    }
    const DWORD errore = GetLastError();
    if (errore == ERROR_ALREADY_EXISTS && voce(percorso) == Voce::cartella) {
        return Creazione::esisteva;
    }
    return guastoDi(errore);
}

std::wstring Win32::testoAnsi(std::string_view salvato) {
    return testoNellaPagina(salvato, GetACP());
}

std::wstring testoNellaPagina(std::string_view salvato, UINT pagina) {
    // With the "Beta: UTF-8" setting the ANSI code page is UTF-8, in which
    // such a file is no text: it was saved, as ever, in Windows-1252.
    if (salvato.empty() || pagina == CP_UTF8) {
        return daWindows1252(salvato);
    }
    const int n = static_cast<int>(salvato.size());
    const int lunghezza = MultiByteToWideChar(pagina, 0, salvato.data(), n, nullptr, 0);
    if (lunghezza <= 0) {
        return daWindows1252(salvato);
    }
    std::wstring testo(static_cast<std::size_t>(lunghezza), L'\0');
    MultiByteToWideChar(pagina, 0, salvato.data(), n, testo.data(), lunghezza);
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

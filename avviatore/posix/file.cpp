// Files, folders and the reasons the system gives.
#include "codifica.h"
#include "percorsi.h"
#include "posix.h"
#include "testo.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name as the system takes it, and back.
std::string perIlSistema(const std::wstring& percorso) {
    return inUtf8Esatto(percorso);
}

std::wstring dalSistema(const std::string& percorso) {
    return daUtf8Esatto(percorso);
}

// Closes the descriptor it owns.
class Descrittore {
  public:
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    int get() const {
        return fd_;
    }

  private:
    int fd_;
};

struct ChiudiCartella {
    void operator()(DIR* cartella) const {
        closedir(cartella);
    }
};

// The home folder, which every login session names in $HOME.
std::optional<std::string> casa() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return std::string(home);
    }
    return std::nullopt;
}

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs: a line
// XDG_DOCUMENTS_DIR="$HOME/Documenti", the path in quotes, either absolute or
// beginning with $HOME.
std::optional<std::string> cartellaXdg(const std::string& home) {
    const char* configurazione = std::getenv("XDG_CONFIG_HOME");
    const std::string file =
        (configurazione != nullptr && *configurazione == '/' ? std::string(configurazione)
                                                             : home + "/.config") +
        "/user-dirs.dirs";
    std::ifstream ingresso(file);
    std::string riga;
    const std::string chiave = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(ingresso, riga)) {
        if (riga.rfind(chiave, 0) != 0 || riga.size() < chiave.size() + 1 || riga.back() != '"') {
            continue;
        }
        std::string valore = riga.substr(chiave.size(), riga.size() - chiave.size() - 1);
        if (valore.rfind("$HOME", 0) == 0) {
            valore.replace(0, 5, home);
        }
        if (!valore.empty() && valore.front() == '/') {
            return valore;
        }
    }
    return std::nullopt;
}

} // namespace

Guasto guastoDi(int errore) {
    switch (errore) {
    case ENOENT:
        return {Guasto::Tipo::nonEsiste, {}};
    case ENOTDIR:
        return {Guasto::Tipo::cartellaNonEsiste, {}};
    case EACCES:
    case EPERM:
        return {Guasto::Tipo::accessoNegato, {}};
    case EISDIR:
        return {Guasto::Tipo::cartella, {}};
    case ENOEXEC:
        return {Guasto::Tipo::nonEseguibile, {}};
    default:
        return {Guasto::Tipo::altro, dalSistema(std::string(std::strerror(errore))) + L" (errore " +
                                         std::to_wstring(errore) + L")"};
    }
}

std::wstring Posix::completo(const std::wstring& percorso) {
    if (!percorso.empty() && percorso.front() == L'/') {
        return percorso;
    }
    const std::unique_ptr<char, decltype(&std::free)> qui(getcwd(nullptr, 0), &std::free);
    return qui ? unisci(dalSistema(qui.get()), percorso, Sistema::posix) : percorso;
}

Voce Posix::voce(const std::wstring& percorso) {
    struct stat dati {};
    if (::stat(perIlSistema(percorso).c_str(), &dati) != 0) {
        return Voce::assente;
    }
    return S_ISDIR(dati.st_mode) ? Voce::cartella : Voce::file;
}

Contenuto Posix::leggiFile(const std::wstring& percorso, std::size_t massimo) {
    Contenuto contenuto;
    const Descrittore aperto(::open(perIlSistema(percorso).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat dati {};
    if (aperto.get() < 0 || fstat(aperto.get(), &dati) != 0) {
        contenuto.guasto = guastoDi(errno);
        return contenuto;
    }
    if (S_ISDIR(dati.st_mode)) {
        contenuto.guasto = guastoDi(EISDIR);
        return contenuto;
    }
    if (S_ISREG(dati.st_mode) && static_cast<unsigned long long>(dati.st_size) > massimo) {
        contenuto.troppoGrande = true;
        return contenuto;
    }
    // A regular file is read to the size it had; anything else, such as a
    // pipe, to its end, as long as that stays within the limit.
    const bool regolare = S_ISREG(dati.st_mode);
    const std::size_t attesi = regolare ? static_cast<std::size_t>(dati.st_size) : massimo + 1;
    std::string byte(attesi, '\0');
    std::size_t letti = 0;
    while (letti < attesi) {
        const ssize_t n = ::read(aperto.get(), byte.data() + letti, attesi - letti);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            contenuto.guasto = guastoDi(errno);
            return contenuto;
        }
        if (n == 0) {
            break;
        }
        letti += static_cast<std::size_t>(n);
    }
    if (regolare && letti < attesi) {
        contenuto.guasto = Guasto{Guasto::Tipo::incompleto, {}};
        return contenuto;
    }
    if (letti > massimo) {
        contenuto.troppoGrande = true;
        return contenuto;
    }
    byte.resize(letti);
    contenuto.byte = std::move(byte);
    return contenuto;
}

std::vector<std::wstring> Posix::file(const std::wstring& cartella) {
    std::vector<std::wstring> nomi;
    const std::string percorso = perIlSistema(cartella);
    const std::unique_ptr<DIR, ChiudiCartella> elenco(opendir(percorso.c_str()));
    if (!elenco) {
        return nomi;
    }
    while (const dirent* trovata = readdir(elenco.get())) {
        const std::string nome = trovata->d_name;
        // Hidden files, and the backups that editors leave beside a file,
        // are not shown by the file manager.
        if (nome.empty() || nome.front() == '.' || nome.back() == '~') {
            continue;
        }
        struct stat dati {};
        if (fstatat(dirfd(elenco.get()), nome.c_str(), &dati, 0) == 0 && S_ISREG(dati.st_mode)) {
            nomi.push_back(dalSistema(nome));
        }
    }
    std::sort(nomi.begin(), nomi.end(), primaNellOrdineNaturale);
    return nomi;
}

std::optional<std::wstring> Posix::documenti(Guasto& guasto) {
    const std::optional<std::string> home = casa();
    if (!home) {
        guasto = Guasto{Guasto::Tipo::altro, L"la variabile HOME non dice quale sia la vostra "
                                             L"cartella personale"};
        return std::nullopt;
    }
    // The desktop's Documents folder, Documenti in Italian, as
    // xdg-user-dirs names it, made if it is not there yet; without one, the
    // home folder itself, as the freedesktop.org rules say.
    const std::optional<std::string> xdg = cartellaXdg(*home);
    if (!xdg) {
        return dalSistema(*home);
    }
    if (::mkdir(xdg->c_str(), 0777) != 0 && errno != EEXIST) {
        guasto = guastoDi(errno);
        return std::nullopt;
    }
    return dalSistema(*xdg);
}

Creazione Posix::creaCartella(const std::wstring& percorso, Guasto& guasto) {
    if (::mkdir(perIlSistema(percorso).c_str(), 0777) == 0) {
        return Creazione::creata;
    }
    const int errore = errno;
    if (errore == EEXIST && voce(percorso) == Voce::cartella) {
        return Creazione::esisteva;
    }
    guasto = guastoDi(errore);
    return Creazione::fallita;
}

std::wstring Posix::testoAnsi(std::string_view salvato) {
    // Neither UTF-8 nor UTF-16: as Excel and Notepad save on an Italian
    // Windows.
    return daWindows1252(salvato);
}

std::wstring Posix::cartellaDellAvviatore() {
    std::string percorso(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", percorso.data(), percorso.size());
        if (n < 0) {
            // No /proc: the name it was started by.
            return cartellaDi(completo(dalSistema(argv0_)), Sistema::posix);
        }
        if (static_cast<std::size_t>(n) < percorso.size()) {
            percorso.resize(static_cast<std::size_t>(n));
            return cartellaDi(dalSistema(percorso), Sistema::posix);
        }
        percorso.resize(percorso.size() * 2);
    }
}

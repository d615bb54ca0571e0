// Files, folders and the reasons the system gives.
#include "descrittore.h"
#include "percorsi.h"
#include "posix.h"
#include "testo.h"
#include "unicode.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A name as the system takes it, and back.
std::string perIlSistema(const std::wstring& percorso) {
    return inUtf8Esatto(percorso);
}

std::wstring dalSistema(const std::string& percorso) {
    return daUtf8Esatto(percorso);
}

struct ChiudiCartella {
    void operator()(DIR* cartella) const {
        closedir(cartella);
    }
};

// A folder and those above it that are missing, as `mkdir -p` makes them;
// false, with errno set, where one could not be made.
bool creaConLeCartelleSopra(const std::string& cartella, mode_t modo) {
    for (std::size_t fine = cartella.find('/', 1);; fine = cartella.find('/', fine + 1)) {
        const std::string parte = cartella.substr(0, fine);
        if (::mkdir(parte.c_str(), fine == std::string::npos ? modo : 0777) != 0 &&
            errno != EEXIST) {
            return false;
        }
        if (fine == std::string::npos) {
            return true;
        }
    }
}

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
    case ELOOP:
        return {Guasto::Tipo::collegamento, {}};
    case ENXIO:
        return {Guasto::Tipo::nonRegolare, {}};
    case ENOEXEC:
        return {Guasto::Tipo::nonEseguibile, {}};
    case EEXIST:
        return {Guasto::Tipo::esiste, {}};
    case EROFS:
        return {Guasto::Tipo::solaLettura, {}};
    case ENOSPC:
    case EDQUOT:
        return {Guasto::Tipo::discoPieno, {}};
    case EIO:
        return {Guasto::Tipo::disco, {}};
    case EBUSY:
    case ETXTBSY:
        return {Guasto::Tipo::inUso, {}};
    default:
        // The C library's words are English: the code alone, said in
        // Italian.
        return {Guasto::Tipo::altro, {}, static_cast<unsigned long>(errore)};
    }
}

std::optional<std::uint64_t> Posix::casuale() {
    std::uint64_t numero = 0;
    ssize_t n = 0;
    do {
        n = getrandom(&numero, sizeof numero, 0);
    } while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(sizeof numero)) {
        return std::nullopt;
    }
    return numero;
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

Esito<std::string> leggiTutto(int fd, std::size_t massimo) {
    std::string byte(massimo + 1, '\0');
    std::size_t letti = 0;
    while (letti < byte.size()) {
        const ssize_t n = ::read(fd, byte.data() + letti, byte.size() - letti);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return guastoDi(errno);
        }
        if (n == 0) {
            break;
        }
        letti += static_cast<std::size_t>(n);
    }
    if (letti > massimo) {
        return Guasto{Guasto::Tipo::troppoGrande, {}, 0};
    }
    byte.resize(letti);
    return byte;
}

namespace {

// A file opened without waiting, as a FIFO would have it wait for a writer,
// and then read whole unless it is no file of the disk. `senzaCollegamenti`
// refuses a link in its place.
Esito<std::string> leggiRegolare(const std::wstring& percorso, std::size_t massimo,
                                 bool senzaCollegamenti) {
    const int modi =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (senzaCollegamenti ? O_NOFOLLOW : 0);
    const Descrittore aperto(::open(perIlSistema(percorso).c_str(), modi));
    struct stat dati {};
    if (aperto.get() < 0 || fstat(aperto.get(), &dati) != 0) {
        return guastoDi(errno);
    }
    if (S_ISDIR(dati.st_mode)) {
        return guastoDi(EISDIR);
    }
    if (!S_ISREG(dati.st_mode)) {
        return Guasto{Guasto::Tipo::nonRegolare, {}, 0};
    }
    if (static_cast<unsigned long long>(dati.st_size) > massimo) {
        return Guasto{Guasto::Tipo::troppoGrande, {}, 0};
    }
    const int modo = fcntl(aperto.get(), F_GETFL);
    fcntl(aperto.get(), F_SETFL, modo & ~O_NONBLOCK);
    // Read to the size it had: one that shrank meanwhile was cut short, and
    // one that grew is read as it was when it was opened.
    const auto attesi = static_cast<std::size_t>(dati.st_size);
    Esito<std::string> letto = leggiTutto(aperto.get(), attesi);
    if (letto ? letto->size() < attesi : letto.perche().tipo == Guasto::Tipo::troppoGrande) {
        return Guasto{Guasto::Tipo::incompleto, {}, 0};
    }
    return letto;
}

// A file of the launcher's opened as `modi` ask, no link followed and
// nothing waited for, and kept only where it is a regular file.
Esito<int> apriProprio(const std::string& percorso, int modi, mode_t permessi) {
    Descrittore aperto(
        ::open(percorso.c_str(), modi | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, permessi));
    struct stat dati {};
    if (aperto.get() < 0 || fstat(aperto.get(), &dati) != 0) {
        return guastoDi(errno);
    }
    if (!S_ISREG(dati.st_mode)) {
        return Guasto{
            S_ISDIR(dati.st_mode) ? Guasto::Tipo::cartella : Guasto::Tipo::nonRegolare, {}, 0};
    }
    fcntl(aperto.get(), F_SETFL, fcntl(aperto.get(), F_GETFL) & ~O_NONBLOCK);
    return aperto.lascia();
}

// A name for a new file beside `finale`, which no other file has had.
std::string accanto(const std::string& finale) {
    std::uint64_t caso = 0;
    if (getrandom(&caso, sizeof caso, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof caso)) {
        caso =
            static_cast<std::uint64_t>(getpid()) ^ static_cast<std::uint64_t>(std::time(nullptr));
    }
    char segno[17];
    std::snprintf(segno, sizeof segno, "%016llx", static_cast<unsigned long long>(caso));
    return finale + ".nuovo-" + segno;
}

// The lock of a file, let go as its descriptor closes.
class BloccoPosix final : public Blocco {
  public:
    explicit BloccoPosix(int fd) : aperto_(fd) {}

  private:
    Descrittore aperto_;
};

} // namespace

Esito<std::string> Posix::leggiFile(const std::wstring& percorso, std::size_t massimo) {
    return leggiRegolare(percorso, massimo, false);
}

Esito<std::string> Posix::leggiProprio(const std::wstring& percorso, std::size_t massimo) {
    return leggiRegolare(percorso, massimo, true);
}

Esito<Fatto> Posix::sostituisciFile(const std::wstring& percorso, std::string_view byte) {
    // Written into a file made new beside it, which O_EXCL keeps from being
    // one planted there, synced, then put in its place in one step.
    const std::string finale = perIlSistema(percorso);
    std::string nuovo;
    int fd = -1;
    for (int tentativo = 0; fd < 0 && tentativo < 3; ++tentativo) {
        nuovo = accanto(finale);
        fd = ::open(nuovo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                    0600);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return guastoDi(errno);
    }
    Descrittore scritto(fd);
    if (!scriviTutto(scritto.get(), byte) || fsync(scritto.get()) != 0 || !scritto.chiudi() ||
        ::rename(nuovo.c_str(), finale.c_str()) != 0) {
        const int errore = errno;
        ::unlink(nuovo.c_str());
        return guastoDi(errore);
    }
    // The folder's own record of the new name, synced too.
    const std::string cartella = perIlSistema(cartellaDi(percorso, Sistema::posix));
    const Descrittore sopra(::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (sopra.get() >= 0) {
        fsync(sopra.get());
    }
    return Fatto{};
}

Esito<Fatto> Posix::aggiungiRighe(const std::wstring& percorso, std::string_view inizio,
                                  std::string_view righe) {
    const Esito<int> aperto = apriProprio(perIlSistema(percorso), O_RDWR | O_CREAT, 0666);
    if (!aperto) {
        return aperto.perche();
    }
    Descrittore scritto(*aperto);
    struct stat dati {};
    if (fstat(scritto.get(), &dati) != 0) {
        return guastoDi(errno);
    }
    // An empty file gets its beginning; one that ends in the middle of a
    // line, as a write cut short elsewhere left it, a line end first.
    const off_t prima = dati.st_size;
    std::string byte;
    char ultimo = '\n';
    if (prima == 0) {
        byte = std::string(inizio);
    } else if (::pread(scritto.get(), &ultimo, 1, prima - 1) == 1 && ultimo != '\n') {
        byte = "\r\n";
    }
    byte += righe;
    // At the end, whole or not at all: what a full disk let through is
    // taken back.
    if (::lseek(scritto.get(), 0, SEEK_END) != prima || !scriviTutto(scritto.get(), byte) ||
        fsync(scritto.get()) != 0) {
        const int errore = errno;
        // Should even that fail, the next row starts on a line of its own.
        [[maybe_unused]] const int tagliato = ::ftruncate(scritto.get(), prima);
        return guastoDi(errore);
    }
    if (!scritto.chiudi()) {
        return guastoDi(errno);
    }
    return Fatto{};
}

Esito<std::unique_ptr<Blocco>> Posix::blocca(const std::wstring& percorso) {
    const Esito<int> aperto = apriProprio(perIlSistema(percorso), O_RDWR | O_CREAT, 0600);
    if (!aperto) {
        return aperto.perche();
    }
    auto blocco = std::make_unique<BloccoPosix>(*aperto);
    int esito = 0;
    do {
        esito = flock(*aperto, LOCK_EX | LOCK_NB);
    } while (esito != 0 && errno == EINTR);
    if (esito != 0) {
        return errno == EWOULDBLOCK ? Guasto{Guasto::Tipo::inUso, {}, 0} : guastoDi(errno);
    }
    return std::unique_ptr<Blocco>(std::move(blocco));
}

Esito<Fatto> Posix::rinomina(const std::wstring& percorso, const std::wstring& nuovo) {
    const std::string da = perIlSistema(percorso);
    const std::string a = perIlSistema(nuovo);
    // A second name made, where none is, then the first taken away: no
    // file of that name is ever written over, as rename would.
    if (::link(da.c_str(), a.c_str()) != 0 || ::unlink(da.c_str()) != 0) {
        return guastoDi(errno);
    }
    return Fatto{};
}

Esito<Fatto> Posix::elimina(const std::wstring& percorso) {
    if (::unlink(perIlSistema(percorso).c_str()) != 0) {
        return guastoDi(errno);
    }
    return Fatto{};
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

std::wstring Posix::nomeDeiDocumenti() {
    // The file manager names it as xdg-user-dirs made it.
    return L"";
}

Esito<std::wstring> Posix::documenti() {
    const std::optional<std::string> home = casa();
    if (!home) {
        return Guasto{Guasto::Tipo::senzaCasa, {}, 0};
    }
    // The desktop's Documents folder, Documenti in Italian, as
    // xdg-user-dirs names it, made if it is not there yet; without one, the
    // home folder itself, as the freedesktop.org rules say.
    const std::optional<std::string> xdg = cartellaXdg(*home);
    if (!xdg) {
        return dalSistema(*home);
    }
    if (::mkdir(xdg->c_str(), 0777) != 0 && errno != EEXIST) {
        return guastoDi(errno);
    }
    return dalSistema(*xdg);
}

Esito<std::wstring> Posix::cartellaDelloStato() {
    // The folder $SORTEGGIO_STATO names, as a school's technician may set
    // it; else, as the freedesktop.org rules say, $XDG_STATE_HOME, or else
    // ~/.local/state: the launcher's own folder in it, for the teacher alone.
    const char* scelta = std::getenv("SORTEGGIO_STATO");
    const char* stato = std::getenv("XDG_STATE_HOME");
    std::string cartella;
    if (scelta != nullptr && *scelta == '/') {
        cartella = scelta;
    } else if (stato != nullptr && *stato == '/') {
        cartella = std::string(stato) + "/sorteggio";
    } else if (const std::optional<std::string> home = casa()) {
        cartella = *home + "/.local/state/sorteggio";
    } else {
        return Guasto{Guasto::Tipo::senzaCasa, {}, 0};
    }
    if (!creaConLeCartelleSopra(cartella, 0700)) {
        return guastoDi(errno);
    }
    return dalSistema(cartella);
}

Esito<Creazione> Posix::creaCartella(const std::wstring& percorso) {
    if (::mkdir(perIlSistema(percorso).c_str(), 0777) == 0) {
        return Creazione::creata;
    }
    const int errore = errno;
    if (errore == EEXIST && voce(percorso) == Voce::cartella) {
        return Creazione::esisteva;
    }
    return guastoDi(errore);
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

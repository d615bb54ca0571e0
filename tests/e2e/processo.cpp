#include "processo.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

[[noreturn]] void fallisci(const char* cosa) {
    throw std::system_error(errno, std::generic_category(), cosa);
}

void controlla(int risultato, const char* cosa) {
    if (risultato != 0) {
        errno = risultato;
        fallisci(cosa);
    }
}

class AzioniFile {
  public:
    AzioniFile() {
        controlla(posix_spawn_file_actions_init(&azioni_), "posix_spawn_file_actions_init");
    }
    ~AzioniFile() {
        posix_spawn_file_actions_destroy(&azioni_);
    }
    AzioniFile(const AzioniFile&) = delete;
    AzioniFile& operator=(const AzioniFile&) = delete;

    void collega(int fd, int a) {
        controlla(posix_spawn_file_actions_adddup2(&azioni_, fd, a), "adddup2");
    }
    void chiudi(int fd) {
        controlla(posix_spawn_file_actions_addclose(&azioni_, fd), "addclose");
    }
    void apri(int fd, const std::string& percorso, int modo) {
        controlla(posix_spawn_file_actions_addopen(&azioni_, fd, percorso.c_str(), modo, 0644),
                  "addopen");
    }
    const posix_spawn_file_actions_t* get() const {
        return &azioni_;
    }

  private:
    posix_spawn_file_actions_t azioni_{};
};

void chiudi(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// The controlling side of a new pseudo-terminal; the child opens the other.
struct Terminale {
    int principale = -1;
    std::string secondario;
    Terminale() {
        principale = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (principale < 0 || grantpt(principale) != 0 || unlockpt(principale) != 0) {
            fallisci("posix_openpt");
        }
        secondario = ptsname(principale);
    }
};

struct Tubo {
    int lettura = -1;
    int scrittura = -1;
    Tubo() {
        int fd[2];
        if (pipe2(fd, O_CLOEXEC) != 0) {
            fallisci("pipe2");
        }
        lettura = fd[0];
        scrittura = fd[1];
    }
};

// A descriptor that takes neither reads nor writes.
struct Epoll {
    int fd = epoll_create1(EPOLL_CLOEXEC);
    Epoll() {
        if (fd < 0) {
            fallisci("epoll_create1");
        }
    }
    ~Epoll() {
        close(fd);
    }
    Epoll(const Epoll&) = delete;
    Epoll& operator=(const Epoll&) = delete;
};

Crolli& registroCrolli() {
    static Crolli c;
    return c;
}

void annotaSegnale(int segnale) {
    for (const int crollo : {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV}) {
        if (segnale == crollo) {
            ++registroCrolli().quanti;
            registroCrolli().ultimoSegnale = segnale;
        }
    }
}

} // namespace

const Crolli& crolli() {
    return registroCrolli();
}

Processo::Processo(const std::vector<std::string>& comando, const Collegamenti& collegamenti) {
    if (comando.empty()) {
        throw std::invalid_argument("no command to run");
    }
    AzioniFile azioni;
    Tubo ingresso;
    Tubo uscita;
    Tubo errori;
    std::optional<Terminale> terminale;
    std::optional<Epoll> epoll;
    if (collegamenti.ingressoChiuso) {
        azioni.chiudi(STDIN_FILENO);
    } else if (collegamenti.terminale) {
        // Opened by the leader of a new session, it becomes its terminal.
        terminale.emplace();
        azioni.apri(STDIN_FILENO, terminale->secondario, O_RDWR);
    } else if (!collegamenti.fileIngresso.empty()) {
        azioni.apri(STDIN_FILENO, collegamenti.fileIngresso, O_RDONLY);
    } else if (collegamenti.ingressoEpoll) {
        azioni.collega(epoll.emplace().fd, STDIN_FILENO);
    } else {
        azioni.collega(ingresso.lettura, STDIN_FILENO);
    }
    if (collegamenti.uscitaChiusa) {
        azioni.chiudi(STDOUT_FILENO);
    } else if (!collegamenti.fileUscita.empty()) {
        azioni.apri(STDOUT_FILENO, collegamenti.fileUscita, O_WRONLY | O_CREAT | O_TRUNC);
    } else if (collegamenti.uscitaEpoll) {
        azioni.collega((epoll ? *epoll : epoll.emplace()).fd, STDOUT_FILENO);
    } else {
        azioni.collega(uscita.scrittura, STDOUT_FILENO);
    }
    azioni.collega(errori.scrittura, STDERR_FILENO);

    // posix_spawnp takes argv as char* const[]; it does not write to it.
    std::vector<char*> argv(comando.size() + 1, nullptr);
    std::transform(comando.begin(), comando.end(), argv.begin(),
                   [](const std::string& parola) { return const_cast<char*>(parola.c_str()); });
    posix_spawnattr_t attributi{};
    controlla(posix_spawnattr_init(&attributi), "posix_spawnattr_init");
    // A child spawned while SIGHUP is ignored keeps it ignored, as under nohup.
    using Gestore = void (*)(int);
    Gestore sighup = SIG_DFL;
    if (terminale) {
        posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSID);
        sighup = signal(SIGHUP, SIG_IGN);
    }
    const int risultato =
        posix_spawnp(&pid_, argv[0], azioni.get(), &attributi, argv.data(), environ);
    if (terminale) {
        signal(SIGHUP, sighup);
    }
    posix_spawnattr_destroy(&attributi);

    close(ingresso.lettura);
    close(uscita.scrittura);
    close(errori.scrittura);
    if (terminale) {
        close(ingresso.scrittura);
        ingresso_ = terminale->principale;
    } else {
        ingresso_ = ingresso.scrittura;
    }
    uscita_ = uscita.lettura;
    errori_ = errori.lettura;
    if (collegamenti.ingressoChiuso || !collegamenti.fileIngresso.empty()) {
        chiudi(ingresso_);
    }
    if (collegamenti.uscitaSenzaLettore) {
        chiudi(uscita_);
    }
    if (risultato != 0) {
        pid_ = -1;
        chiudi(ingresso_);
        chiudi(uscita_);
        chiudi(errori_);
        errno = risultato;
        fallisci(argv[0]);
    }
    for (int fd : {ingresso_, uscita_, errori_}) {
        if (fd >= 0) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
    }
}

Processo::~Processo() {
    if (pid_ > 0 && !finito_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    chiudi(ingresso_);
    chiudi(uscita_);
    chiudi(errori_);
}

void Processo::scrivi(const std::string& testo) {
    daScrivere_ += testo;
    pompa(Durata(0));
}

void Processo::chiudiIngresso() {
    chiudiDopoScrittura_ = true;
    pompa(Durata(0));
}

void Processo::raccogliUscita() {
    char blocco[65536];
    for (auto [fd, destinazione] :
         {std::pair{&uscita_, &esito_.uscita}, std::pair{&errori_, &esito_.errori}}) {
        while (*fd >= 0) {
            const ssize_t letti = read(*fd, blocco, sizeof blocco);
            if (letti > 0) {
                destinazione->append(blocco, static_cast<std::size_t>(letti));
            } else if (letti == 0) {
                chiudi(*fd);
            } else if (errno != EINTR) {
                break;
            }
        }
    }
}

// One round of moving bytes: writes pending input, reads what is there, and
// notices the exit. Returns false once the child has exited.
bool Processo::pompa(Durata attesa) {
    if (finito_) {
        return false;
    }
    if (ingresso_ >= 0 && !daScrivere_.empty()) {
        const ssize_t scritti = write(ingresso_, daScrivere_.data(), daScrivere_.size());
        if (scritti > 0) {
            daScrivere_.erase(0, static_cast<std::size_t>(scritti));
        } else if (scritti < 0 && errno == EPIPE) {
            // The program stopped reading; what it did not take stays unread.
            daScrivere_.clear();
            chiudi(ingresso_);
        }
    }
    if (ingresso_ >= 0 && daScrivere_.empty() && chiudiDopoScrittura_) {
        chiudi(ingresso_);
    }

    std::vector<pollfd> attese;
    if (uscita_ >= 0) {
        attese.push_back({uscita_, POLLIN, 0});
    }
    if (errori_ >= 0) {
        attese.push_back({errori_, POLLIN, 0});
    }
    if (ingresso_ >= 0 && !daScrivere_.empty()) {
        attese.push_back({ingresso_, POLLOUT, 0});
    }
    // Exits are noticed by polling waitpid, so never sleep long in one go.
    const int ms = static_cast<int>(std::min<Durata::rep>(attesa.count(), 20));
    if (!attese.empty()) {
        poll(attese.data(), attese.size(), ms);
    } else if (ms > 0) {
        usleep(static_cast<useconds_t>(ms) * 1000);
    }
    raccogliUscita();

    int stato = 0;
    if (waitpid(pid_, &stato, WNOHANG) == pid_) {
        finito_ = true;
        // Everything the child wrote is in the pipes by now.
        raccogliUscita();
        if (WIFEXITED(stato)) {
            esito_.stato = WEXITSTATUS(stato);
        } else if (WIFSIGNALED(stato)) {
            esito_.segnale = WTERMSIG(stato);
            annotaSegnale(esito_.segnale);
        }
        return false;
    }
    return true;
}

const std::string& Processo::attendiUscita(std::size_t byte, Durata limite) {
    const auto scadenza = std::chrono::steady_clock::now() + limite;
    while (esito_.uscita.size() < byte && std::chrono::steady_clock::now() < scadenza &&
           pompa(Durata(20))) {
    }
    return esito_.uscita;
}

bool Processo::inCorsoDopo(Durata durata) {
    const auto scadenza = std::chrono::steady_clock::now() + durata;
    while (std::chrono::steady_clock::now() < scadenza) {
        if (!pompa(Durata(20))) {
            return false;
        }
    }
    return true;
}

namespace {

// The state letter of a process in /proc: R running, S asleep in the kernel.
char statoDi(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string riga;
    std::getline(file, riga);
    // The name between parentheses may hold anything; the state follows it.
    const std::size_t fineNome = riga.rfind(')');
    return fineNome != std::string::npos && fineNome + 2 < riga.size() ? riga[fineNome + 2] : '?';
}

} // namespace

bool Processo::attendiCheAspetti(Durata limite) {
    const auto scadenza = std::chrono::steady_clock::now() + limite;
    while (pompa(Durata(10))) {
        if (statoDi(pid_) == 'S') {
            return true;
        }
        if (std::chrono::steady_clock::now() >= scadenza) {
            return false;
        }
    }
    return false;
}

Terminato Processo::termina(Durata limite) {
    chiudiDopoScrittura_ = true;
    const auto scadenza = std::chrono::steady_clock::now() + limite;
    while (pompa(Durata(20))) {
        if (std::chrono::steady_clock::now() >= scadenza) {
            kill(pid_, SIGKILL);
            esito_.scaduto = true;
        }
    }
    return esito_;
}

Terminato esegui(const std::vector<std::string>& comando, const std::string& ingresso,
                 const Collegamenti& collegamenti, Processo::Durata limite) {
    Processo processo(comando, collegamenti);
    processo.scrivi(ingresso);
    return processo.termina(limite);
}

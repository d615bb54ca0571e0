// sorteggio, started with a pipe for its standard input and one for its
// standard output; every other descriptor of the launcher's closes as it
// starts. No shell is involved. How it ended is told as the launcher's core
// tells ends apart.
#include "posix.h"
#include "regole.h"
#include "unicode.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A pipe whose two ends close at exec, and when it goes.
class Tubo {
  public:
    Tubo() {
        if (pipe2(estremi_.data(), O_CLOEXEC) != 0) {
            errore_ = errno;
            estremi_ = {-1, -1};
        }
    }
    ~Tubo() {
        chiudi(0);
        chiudi(1);
    }
    Tubo(const Tubo&) = delete;
    Tubo& operator=(const Tubo&) = delete;

    int lettura() const {
        return estremi_[0];
    }
    int scrittura() const {
        return estremi_[1];
    }
    void chiudi(std::size_t estremo) {
        if (estremi_.at(estremo) >= 0) {
            ::close(estremi_.at(estremo));
            estremi_.at(estremo) = -1;
        }
    }
    // Why the pipe could not be made, or 0.
    int errore() const {
        return errore_;
    }

  private:
    std::array<int, 2> estremi_{};
    int errore_ = 0;
};

// Ctrl+C and Ctrl+\ while the program runs end the program, not the
// launcher, which is left to say what happened.
class SegnaliDellaTastiera {
  public:
    SegnaliDellaTastiera() {
        struct sigaction ignora {};
        ignora.sa_handler = SIG_IGN;
        sigemptyset(&ignora.sa_mask);
        sigaction(SIGINT, &ignora, &interruzione_);
        sigaction(SIGQUIT, &ignora, &uscita_);
    }
    ~SegnaliDellaTastiera() {
        sigaction(SIGINT, &interruzione_, nullptr);
        sigaction(SIGQUIT, &uscita_, nullptr);
    }
    SegnaliDellaTastiera(const SegnaliDellaTastiera&) = delete;
    SegnaliDellaTastiera& operator=(const SegnaliDellaTastiera&) = delete;

  private:
    struct sigaction interruzione_ {};
    struct sigaction uscita_ {};
};

Esecuzione fallita(Esecuzione::Fine fine, int errore) {
    Esecuzione esecuzione;
    esecuzione.fine = fine;
    esecuzione.guasto = guastoDi(errore);
    return esecuzione;
}

// How a program that was waited for ended: the statuses it gives itself,
// and the signals, those by which a program is asked to end told from
// those of a crash.
void fineDi(int stato, Esecuzione& esecuzione) {
    if (WIFSIGNALED(stato)) {
        const int segnale = WTERMSIG(stato);
        const bool interruzione =
            segnale == SIGHUP || segnale == SIGINT || segnale == SIGQUIT || segnale == SIGTERM;
        esecuzione.fine = interruzione ? Esecuzione::Fine::interrotto : Esecuzione::Fine::crollato;
        esecuzione.codice = static_cast<std::uint32_t>(segnale);
        return;
    }
    const int uscita = WEXITSTATUS(stato);
    esecuzione.codice = static_cast<std::uint32_t>(uscita);
    esecuzione.fine = uscita == regole::ESTRATTI   ? Esecuzione::Fine::estratto
                      : uscita == regole::SPIEGATO ? Esecuzione::Fine::spiegato
                                                   : Esecuzione::Fine::stato;
}

} // namespace

Esecuzione Posix::esegui(const std::wstring& programma, const std::string& ingresso,
                         std::size_t massimo) {
    Tubo daDare;
    Tubo daLeggere;
    if (daDare.errore() != 0 || daLeggere.errore() != 0) {
        return fallita(Esecuzione::Fine::nonPartito,
                       daDare.errore() != 0 ? daDare.errore() : daLeggere.errore());
    }
    const std::string percorso = inUtf8Esatto(programma);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, daDare.lettura(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&azioni, daLeggere.scrittura(), STDOUT_FILENO);
    // The program's signals as a program started from a shell has them,
    // whatever the launcher ignores or blocks.
    posix_spawnattr_t attributi;
    posix_spawnattr_init(&attributi);
    sigset_t predefiniti;
    sigemptyset(&predefiniti);
    for (const int segnale : {SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT, SIGCHLD}) {
        sigaddset(&predefiniti, segnale);
    }
    sigset_t nessuno;
    sigemptyset(&nessuno);
    posix_spawnattr_setsigdefault(&attributi, &predefiniti);
    posix_spawnattr_setsigmask(&attributi, &nessuno);
    posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const SegnaliDellaTastiera segnali;
    pid_t figlio = 0;
    std::string nome = percorso;
    char* argomenti[] = {nome.data(), nullptr};
    const int avvio =
        posix_spawn(&figlio, percorso.c_str(), &azioni, &attributi, argomenti, environ);
    posix_spawn_file_actions_destroy(&azioni);
    posix_spawnattr_destroy(&attributi);
    if (avvio != 0) {
        return fallita(Esecuzione::Fine::nonPartito, avvio);
    }
    daDare.chiudi(0);
    daLeggere.chiudi(1);

    // Its input is a few words, which the pipe holds whole: written at
    // once, it waits for no reader. A program that ended before reading it
    // all makes the write fail, which changes nothing.
    scriviTutto(daDare.scrittura(), ingresso);
    daDare.chiudi(1);
    Esecuzione esecuzione;
    std::optional<int> errore;
    bool troppo = false;
    char blocco[4096];
    while (!troppo) {
        const ssize_t n = ::read(daLeggere.lettura(), blocco, sizeof blocco);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            errore = n < 0 ? std::optional<int>(errno) : std::nullopt;
            break;
        }
        esecuzione.uscita.append(blocco, static_cast<std::size_t>(n));
        // A draw is a few words: what writes on is no sorteggio, and ends.
        if (esecuzione.uscita.size() > massimo) {
            troppo = true;
            kill(figlio, SIGKILL);
        }
    }
    // Whatever the program writes now fails rather than waits for a reader.
    daLeggere.chiudi(0);
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0) {
        if (errno != EINTR) {
            return fallita(Esecuzione::Fine::nonLeggibile, errno);
        }
    }
    fineDi(stato, esecuzione);
    if (troppo) {
        esecuzione.fine = Esecuzione::Fine::troppo;
    } else if (errore) {
        esecuzione.fine = Esecuzione::Fine::nonLeggibile;
        esecuzione.guasto = guastoDi(*errore);
    }
    return esecuzione;
}

// sorteggio, started with a pipe for its standard input and one for its
// standard output; every other descriptor of the launcher's closes as it
// starts. No shell is involved. How it ended is told as the launcher's core
// tells ends apart.
#include "descrittore.h"
#include "posix.h"
#include "regole.h"
#include "unicode.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A pipe whose two ends close at exec, and when it goes.
struct Tubo {
    Descrittore lettura;
    Descrittore scrittura;
};

// A new pipe; errno where there is none.
std::optional<Tubo> tubo() {
    int estremi[2] = {-1, -1};
    if (pipe2(estremi, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    return Tubo{Descrittore(estremi[0]), Descrittore(estremi[1])};
}

// What posix_spawn is given: the file actions and the attributes, each
// destroyed with it. A call that fails gives its error number, as the
// posix_spawn functions do, and the program is then not started: started
// with an action left out, it would read the terminal, or with a signal
// ignored, it could not be interrupted.
class Avvio {
  public:
    Avvio() {
        errore_ = posix_spawn_file_actions_init(&azioni_);
        azioniPronte_ = errore_ == 0;
        if (errore_ == 0) {
            errore_ = posix_spawnattr_init(&attributi_);
            attributiPronti_ = errore_ == 0;
        }
    }
    ~Avvio() {
        if (azioniPronte_) {
            posix_spawn_file_actions_destroy(&azioni_);
        }
        if (attributiPronti_) {
            posix_spawnattr_destroy(&attributi_);
        }
    }
    Avvio(const Avvio&) = delete;
    Avvio& operator=(const Avvio&) = delete;

    // Each of these does nothing once one of them has failed.
    void dup2(int fd, int come) {
        prova([&] { return posix_spawn_file_actions_adddup2(&azioni_, fd, come); });
    }
    // The signals at their defaults, none blocked, as a program started
    // from a shell has them.
    void segnaliPredefiniti(std::initializer_list<int> segnali) {
        sigset_t predefiniti;
        sigemptyset(&predefiniti);
        for (const int segnale : segnali) {
            sigaddset(&predefiniti, segnale);
        }
        sigset_t nessuno;
        sigemptyset(&nessuno);
        prova([&] { return posix_spawnattr_setsigdefault(&attributi_, &predefiniti); });
        prova([&] { return posix_spawnattr_setsigmask(&attributi_, &nessuno); });
        prova([&] {
            return posix_spawnattr_setflags(
                &attributi_, static_cast<short>(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));
        });
    }
    // The program started, its pid; the error number where it was not.
    int avvia(pid_t& figlio, const std::string& percorso) {
        if (errore_ != 0) {
            return errore_;
        }
        std::string nome = percorso;
        char* argomenti[] = {nome.data(), nullptr};
        return posix_spawn(&figlio, percorso.c_str(), &azioni_, &attributi_, argomenti, environ);
    }

  private:
    template <class F> void prova(F chiamata) {
        if (errore_ == 0) {
            errore_ = chiamata();
        }
    }
    posix_spawn_file_actions_t azioni_{};
    posix_spawnattr_t attributi_{};
    bool azioniPronte_ = false;
    bool attributiPronti_ = false;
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

Esecuzione fallita(Esecuzione::Come come, int errore) {
    Esecuzione esecuzione;
    esecuzione.come = come;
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
        esecuzione.come = interruzione ? Esecuzione::Come::interrotto : Esecuzione::Come::crollato;
        esecuzione.codice = static_cast<std::uint32_t>(segnale);
        return;
    }
    const int uscita = WEXITSTATUS(stato);
    esecuzione.codice = static_cast<std::uint32_t>(uscita);
    esecuzione.come = uscita == regole::ESTRATTI   ? Esecuzione::Come::estratto
                      : uscita == regole::SPIEGATO ? Esecuzione::Come::spiegato
                                                   : Esecuzione::Come::stato;
}

} // namespace

Esecuzione Posix::esegui(const std::wstring& programma, const std::string& ingresso,
                         std::size_t massimo) {
    std::optional<Tubo> daDare = tubo();
    std::optional<Tubo> daLeggere = daDare ? tubo() : std::nullopt;
    if (!daDare || !daLeggere) {
        return fallita(Esecuzione::Come::nonPartito, errno);
    }
    Avvio avvio;
    avvio.dup2(daDare->lettura.get(), STDIN_FILENO);
    avvio.dup2(daLeggere->scrittura.get(), STDOUT_FILENO);
    avvio.segnaliPredefiniti({SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT, SIGCHLD});
    const SegnaliDellaTastiera segnali;
    pid_t figlio = 0;
    if (const int errore = avvio.avvia(figlio, inUtf8Esatto(programma)); errore != 0) {
        return fallita(Esecuzione::Come::nonPartito, errore);
    }
    daDare->lettura.chiudi();
    daLeggere->scrittura.chiudi();

    // Its input is a few words, which the pipe holds whole: written at
    // once, it waits for no reader. A program that ended before reading it
    // all makes the write fail, which changes nothing.
    scriviTutto(daDare->scrittura.get(), ingresso);
    daDare->scrittura.chiudi();
    Esecuzione esecuzione;
    std::optional<int> errore;
    bool troppo = false;
    char blocco[4096];
    while (!troppo) {
        const ssize_t n = ::read(daLeggere->lettura.get(), blocco, sizeof blocco);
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
    daLeggere->lettura.chiudi();
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0) {
        if (errno != EINTR) {
            return fallita(Esecuzione::Come::nonLeggibile, errno);
        }
    }
    fineDi(stato, esecuzione);
    if (troppo) {
        esecuzione.come = Esecuzione::Come::troppo;
    } else if (errore) {
        esecuzione.come = Esecuzione::Come::nonLeggibile;
        esecuzione.guasto = guastoDi(*errore);
    }
    return esecuzione;
}

#ifndef SORTEGGIO_TESTS_E2E_PROCESSO_H
#define SORTEGGIO_TESTS_E2E_PROCESSO_H

#include <chrono>
#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// How the child's standard streams are wired. By default all three are pipes
// held by the harness.
struct Collegamenti {
    bool ingressoChiuso = false;
    std::string fileIngresso; // read standard input from this file
    bool uscitaChiusa = false;
    std::string fileUscita; // write standard output to this file
    // Standard output is a pipe whose reading end the harness closes as the
    // child starts: a write gets EPIPE, since the child inherits the
    // harness's SIGPIPE ignored.
    bool uscitaSenzaLettore = false;
    // Standard input, or output, is an epoll descriptor, which takes no read
    // and no write: either fails with EINVAL.
    bool ingressoEpoll = false;
    bool uscitaEpoll = false;
    // Standard input is a terminal of its own (a pseudo-terminal that the
    // child controls, in a session of its own, with SIGHUP ignored as under
    // nohup); closing the input hangs the terminal up.
    bool terminale = false;
};

// The default wiring with one flag set, or one file named, as the tables of
// cases write it: con(&Collegamenti::ingressoChiuso).
inline Collegamenti con(bool Collegamenti::*flag) {
    Collegamenti c;
    c.*flag = true;
    return c;
}
inline Collegamenti con(std::string Collegamenti::*file, const std::string& percorso) {
    Collegamenti c;
    c.*file = percorso;
    return c;
}

struct Terminato {
    std::string uscita;
    std::string errori;
    int stato = -1;       // exit status, or -1 when killed by a signal
    int segnale = 0;      // the signal that ended it, if any
    bool scaduto = false; // the harness gave up waiting and killed it
};

// A program run as a child process, talked to through pipes. The harness
// stops reading when the child exits rather than at end of output: helper
// processes (wine's services) may inherit the pipes and hold them open.
class Processo {
  public:
    using Durata = std::chrono::milliseconds;

    explicit Processo(const std::vector<std::string>& comando,
                      const Collegamenti& collegamenti = {});
    ~Processo();
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;

    void scrivi(const std::string& testo);
    void chiudiIngresso();

    // Waits until standard output holds at least `byte` bytes, or the limit
    // passes, or the child exits; returns everything read so far.
    const std::string& attendiUscita(std::size_t byte, Durata limite);

    // Keeps the pipes moving for `durata`; true if the child is still running.
    bool inCorsoDopo(Durata durata);

    // Waits until the child sleeps in the kernel, as a program that waits for
    // input does, or the limit passes, or the child exits; true if it sleeps.
    bool attendiCheAspetti(Durata limite);

    // Feeds the rest of the input, closes it, and waits for the exit.
    Terminato termina(Durata limite);

  private:
    bool pompa(Durata attesa);
    void raccogliUscita();

    pid_t pid_ = -1;
    int ingresso_ = -1;
    int uscita_ = -1;
    int errori_ = -1;
    std::string daScrivere_;
    bool chiudiDopoScrittura_ = false;
    Terminato esito_;
    bool finito_ = false;
};

// Children that ended by a signal of a crash (SIGILL, SIGABRT, SIGBUS,
// SIGFPE or SIGSEGV), none of which the harness sends: how many, and the
// last such signal.
struct Crolli {
    int quanti = 0;
    int ultimoSegnale = 0;
};
const Crolli& crolli();

// How long the suite waits for what a working program does at once. A wait
// ends as soon as the thing happens, so the margin costs a passing run
// nothing; it holds on two busy cores with the program under valgrind or wine.
inline constexpr std::chrono::seconds PAZIENZA{120};

// Runs the command to its end with `ingresso` as its standard input.
Terminato esegui(const std::vector<std::string>& comando, const std::string& ingresso,
                 const Collegamenti& collegamenti = {}, Processo::Durata limite = PAZIENZA);

#endif

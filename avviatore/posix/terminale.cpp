// The terminal: text out, lines and keys in. A key is read with the
// terminal in a mode of its own, which is put back however the launcher
// ends: after the key, at a signal that ends it, and at its exit; and
// while it is stopped (Ctrl+Z), to be set again when it goes on (fg).
#include "limiti.h"
#include "posix.h"
#include "unicode.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's mode before the launcher changed it, the launcher's own
// for a key, and whether that is set now: read by the signal handlers, so
// kept where they can reach them.
termios modoSalvato{};
termios modoDelTasto{};
volatile std::sig_atomic_t modoCambiato = 0;

void ripristina() {
    if (modoCambiato != 0) {
        tcsetattr(STDIN_FILENO, TCSANOW, &modoSalvato);
        modoCambiato = 0;
    }
}

void gestisci(int segnale, void (*gestore)(int)) {
    struct sigaction azione {};
    azione.sa_handler = gestore;
    sigemptyset(&azione.sa_mask);
    sigaction(segnale, &azione, nullptr);
}

// A signal that ends the launcher while it waits for a key: the mode is put
// back, and the signal then does what it would have done.
void allaFine(int segnale) {
    ripristina();
    gestisci(segnale, SIG_DFL);
    std::raise(segnale);
}

// Ctrl+Z: the terminal's mode is put back for the shell, and the launcher
// stops as it would have; when it goes on, its own mode is set again.
void allaSospensione(int /*segnale*/) {
    const int errore = errno;
    if (modoCambiato != 0) {
        tcsetattr(STDIN_FILENO, TCSANOW, &modoSalvato);
    }
    gestisci(SIGTSTP, SIG_DFL);
    sigset_t sospensione;
    sigemptyset(&sospensione);
    sigaddset(&sospensione, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &sospensione, nullptr);
    std::raise(SIGTSTP);
    // Here once it goes on.
    gestisci(SIGTSTP, allaSospensione);
    if (modoCambiato != 0) {
        tcsetattr(STDIN_FILENO, TCSANOW, &modoDelTasto);
    }
    errno = errore;
}

// Going on after a stop that was no Ctrl+Z (SIGSTOP): the launcher's mode
// is set again, as the shell may have put back its own.
void allaRipresa(int /*segnale*/) {
    const int errore = errno;
    if (modoCambiato != 0) {
        tcsetattr(STDIN_FILENO, TCSANOW, &modoDelTasto);
    }
    errno = errore;
}

// A byte of standard input: nothing at its end or where it fails.
std::optional<char> unByte() {
    char c = 0;
    ssize_t n = 0;
    do {
        n = ::read(STDIN_FILENO, &c, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1 ? std::optional<char>(c) : std::nullopt;
}

// Standard input has something to read now.
bool pronto() {
    pollfd attende{STDIN_FILENO, POLLIN, 0};
    int pronti = 0;
    do {
        pronti = poll(&attende, 1, 0);
    } while (pronti < 0 && errno == EINTR);
    return pronti > 0 && (attende.revents & POLLIN) != 0;
}

// How long the rest of what one key sends may take to follow its first
// byte, in ms: Esc alone is followed by nothing.
constexpr int ATTESA_DEL_SEGUITO = 50;

// One byte of the terminal, waiting at most `attesa` ms for it (-1: as long
// as it takes); nothing at the end of input or after the wait.
std::optional<unsigned char> byteDelTerminale(int attesa) {
    pollfd attende{STDIN_FILENO, POLLIN, 0};
    int pronti = 0;
    do {
        pronti = poll(&attende, 1, attesa);
    } while (pronti < 0 && errno == EINTR);
    if (pronti <= 0) {
        return std::nullopt;
    }
    unsigned char c = 0;
    ssize_t n = 0;
    do {
        n = ::read(STDIN_FILENO, &c, 1);
    } while (n < 0 && errno == EINTR);
    if (n != 1) {
        return std::nullopt;
    }
    return c;
}

// The key that begins with ESC: Esc alone, or a sequence that a key sends
// (ESC [ 6 ~ for Page Down, ESC [ C or ESC O C for the right arrow).
Tasto sequenza() {
    const std::optional<unsigned char> secondo = byteDelTerminale(ATTESA_DEL_SEGUITO);
    if (!secondo) {
        return {Tasto::Tipo::esc};
    }
    if (*secondo != '[' && *secondo != 'O') {
        return {Tasto::Tipo::altro};
    }
    std::string resto;
    // Parameters, then the final byte, from @ to ~.
    for (;;) {
        const std::optional<unsigned char> c = byteDelTerminale(ATTESA_DEL_SEGUITO);
        if (!c) {
            return {Tasto::Tipo::altro};
        }
        resto += static_cast<char>(*c);
        if (*c >= 0x40 && *c <= 0x7E) {
            break;
        }
    }
    if (resto == "C") {
        return {Tasto::Tipo::destra};
    }
    if (resto == "6~") {
        return {Tasto::Tipo::paginaGiu};
    }
    return {Tasto::Tipo::altro};
}

} // namespace

Posix::Posix(std::string argv0) : argv0_(std::move(argv0)) {
    // A write to the program that has ended gets EPIPE rather than ending
    // the launcher.
    gestisci(SIGPIPE, SIG_IGN);
    // The program's end is waited for, whatever the launcher's parent
    // chose: ignored, the system would reap it unseen.
    gestisci(SIGCHLD, SIG_DFL);
    for (const int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        gestisci(segnale, allaFine);
    }
    gestisci(SIGTSTP, allaSospensione);
    gestisci(SIGCONT, allaRipresa);
    std::atexit(ripristina);
}

bool scriviTutto(int fd, std::string_view byte) {
    std::size_t scritti = 0;
    while (scritti < byte.size()) {
        const ssize_t n = ::write(fd, byte.data() + scritti, byte.size() - scritti);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        scritti += static_cast<std::size_t>(n);
    }
    return true;
}

void Posix::scrivi(const std::wstring& testo) {
    scriviTutto(STDOUT_FILENO, inUtf8Esatto(testo));
}

void Posix::pulisci() {
    // Home and the screen erased, as every terminal since the VT100 takes
    // them; what was on it stays in the terminal's scroll-back, where the
    // terminal keeps one.
    if (isatty(STDOUT_FILENO) != 0) {
        scriviTutto(STDOUT_FILENO, "\x1b[H\x1b[2J");
    }
}

namespace {

// The terminal's size; nothing where the output is none.
std::optional<winsize> finestra() {
    winsize dimensioni{};
    if (isatty(STDOUT_FILENO) == 0 || ioctl(STDOUT_FILENO, TIOCGWINSZ, &dimensioni) != 0) {
        return std::nullopt;
    }
    return dimensioni;
}

} // namespace

std::size_t Posix::colonne() {
    const std::optional<winsize> dimensioni = finestra();
    return dimensioni ? dimensioni->ws_col : 0;
}

std::size_t Posix::righeVisibili() {
    const std::optional<winsize> dimensioni = finestra();
    return dimensioni ? dimensioni->ws_row : 0;
}

namespace {

// The terminal in the launcher's own mode: each key as it is pressed, not
// echoed, Ctrl+C still interrupting; `svuota`, keys pressed before it are
// dropped. False where standard input is no terminal.
bool modoDelLauncher(bool svuota) {
    if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &modoSalvato) != 0) {
        return false;
    }
    modoDelTasto = modoSalvato;
    modoDelTasto.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    modoDelTasto.c_cc[VMIN] = 1;
    modoDelTasto.c_cc[VTIME] = 0;
    modoCambiato = 1;
    if (tcsetattr(STDIN_FILENO, svuota ? TCSAFLUSH : TCSANOW, &modoDelTasto) != 0) {
        modoCambiato = 0;
        return false;
    }
    return true;
}

// How many bytes of UTF-8 a character takes that begins with `primo`.
int byteDelCarattere(unsigned char primo) {
    return primo >= 0xF0 ? 4 : primo >= 0xE0 ? 3 : primo >= 0xC0 ? 2 : 1;
}

// A line typed at the terminal, edited as the terminal's own line editor
// would let it be, Backspace and Ctrl+U among it, echoed as typed; Esc
// ends it, kept at its end, as the keys an arrow sends do not. Nothing
// where Ctrl+D or the end of input comes before anything.
std::optional<std::string> rigaDelTerminale(std::size_t massimo, bool& intera) {
    std::string riga;
    intera = true;
    while (riga.size() < massimo) {
        const std::optional<unsigned char> c = byteDelTerminale(-1);
        if (!c || (*c == 0x04 && riga.empty())) {
            return riga.empty() ? std::nullopt : std::optional(riga);
        }
        if (*c == '\n' || *c == '\r') {
            scriviTutto(STDOUT_FILENO, "\n");
            return riga;
        }
        if (*c == 0x1B) {
            if (sequenza().tipo == Tasto::Tipo::esc) {
                return riga + "\x1b";
            }
            continue;
        }
        if (*c == 0x7F || *c == 0x08 || *c == 0x15) {
            // The last character, or, with Ctrl+U, all of them.
            do {
                if (riga.empty()) {
                    break;
                }
                while (!riga.empty() && (static_cast<unsigned char>(riga.back()) & 0xC0) == 0x80) {
                    riga.pop_back();
                }
                if (!riga.empty()) {
                    riga.pop_back();
                }
                scriviTutto(STDOUT_FILENO, "\b \b");
            } while (*c == 0x15);
            continue;
        }
        if (*c < 0x20) {
            continue;
        }
        std::string carattere(1, static_cast<char>(*c));
        for (int k = 1; k < byteDelCarattere(*c); ++k) {
            if (const std::optional<unsigned char> seguito = byteDelTerminale(ATTESA_DEL_SEGUITO)) {
                carattere += static_cast<char>(*seguito);
            }
        }
        riga += carattere;
        scriviTutto(STDOUT_FILENO, carattere);
    }
    intera = false;
    return riga;
}

} // namespace

std::optional<RigaScritta> Posix::leggiRiga(std::size_t massimo) {
    std::string riga;
    bool intera = false;
    if (modoDelLauncher(false)) {
        const std::optional<std::string> letta = rigaDelTerminale(massimo, intera);
        ripristina();
        if (!letta) {
            return std::nullopt;
        }
        riga = *letta;
    } else {
        // Byte by byte, so that nothing after the line is taken before it
        // is asked for.
        while (riga.size() < massimo) {
            const std::optional<char> c = unByte();
            if (!c) {
                // The end of the input.
                if (riga.empty()) {
                    return std::nullopt;
                }
                intera = true;
                break;
            }
            if (*c == '\n') {
                intera = true;
                break;
            }
            riga += *c;
        }
        if (intera && !riga.empty() && riga.back() == '\r') {
            riga.pop_back();
        }
    }
    const std::optional<std::wstring> testo = testoUnicode(riga);
    return RigaScritta{testo ? *testo : daWindows1252(riga), intera};
}

std::vector<std::wstring> Posix::righeInAttesa() {
    // A terminal gives its lines whole: what is ready to read is lines.
    std::vector<std::wstring> righe;
    while (isatty(STDIN_FILENO) != 0 && pronto()) {
        const std::optional<RigaScritta> riga = leggiRiga(limiti::RIGA_SCRITTA);
        if (!riga) {
            break;
        }
        righe.push_back(riga->testo);
        for (bool intera = riga->intera; !intera && pronto();) {
            const std::optional<RigaScritta> resto = leggiRiga(limiti::RIGA_SCRITTA);
            intera = !resto || resto->intera;
        }
    }
    return righe;
}

std::optional<Esito<std::string>> Posix::ingressoRediretto(std::size_t massimo) {
    if (isatty(STDIN_FILENO) != 0) {
        return std::nullopt;
    }
    return leggiTutto(STDIN_FILENO, massimo);
}

Tasto Posix::leggiTasto() {
    // Keys pressed before the question are dropped as the mode changes.
    if (!modoDelLauncher(true)) {
        return {};
    }
    Tasto tasto;
    const std::optional<unsigned char> primo = byteDelTerminale(-1);
    if (!primo) {
        tasto = {};
    } else if (*primo == 0x1B) {
        tasto = sequenza();
    } else if (*primo == '\n' || *primo == '\r') {
        tasto = {Tasto::Tipo::invio};
    } else {
        // A letter may take up to four bytes of UTF-8.
        std::string byte(1, static_cast<char>(*primo));
        for (int k = 1; k < byteDelCarattere(*primo); ++k) {
            if (const std::optional<unsigned char> c = byteDelTerminale(ATTESA_DEL_SEGUITO)) {
                byte += static_cast<char>(*c);
            }
        }
        const std::wstring testo = daUtf8Esatto(byte);
        tasto = testo.size() == 1 && *primo >= 0x20 && *primo != 0x7F
                    ? Tasto{Tasto::Tipo::carattere, testo.front()}
                    : Tasto{Tasto::Tipo::altro};
    }
    ripristina();
    return tasto;
}

bool Posix::finestraPropria() {
    // A terminal opened for the launcher alone, as the desktop opens one for
    // it, makes it the leader of its session, and closes as it ends; from a
    // shell, the shell leads.
    return isatty(STDIN_FILENO) != 0 && getsid(0) == getpid();
}

// The terminal: text out, lines and keys in. A key is read with the
// terminal in a mode of its own, which is put back however the launcher
// ends: after the key, at a signal that ends it, and at its exit.
#include "codifica.h"
#include "posix.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's mode before the launcher changed it, and whether it is
// changed now: read by the signal handler, so kept where it can reach them.
termios modoSalvato{};
volatile std::sig_atomic_t modoCambiato = 0;

void ripristina() {
    if (modoCambiato != 0) {
        tcsetattr(STDIN_FILENO, TCSANOW, &modoSalvato);
        modoCambiato = 0;
    }
}

// A signal that ends the launcher while it waits for a key: the mode is put
// back, and the signal then does what it would have done.
void allaFine(int segnale) {
    ripristina();
    std::signal(segnale, SIG_DFL);
    std::raise(segnale);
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
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction azione {};
    azione.sa_handler = allaFine;
    sigemptyset(&azione.sa_mask);
    for (const int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaction(segnale, &azione, nullptr);
    }
    std::atexit(ripristina);
}

void scriviTutto(int fd, std::string_view byte) {
    std::size_t scritti = 0;
    while (scritti < byte.size()) {
        const ssize_t n = ::write(fd, byte.data() + scritti, byte.size() - scritti);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        scritti += static_cast<std::size_t>(n);
    }
}

void Posix::scrivi(const std::wstring& testo) {
    scriviTutto(STDOUT_FILENO, inUtf8Esatto(testo));
}

std::size_t Posix::colonne() {
    winsize finestra{};
    if (isatty(STDOUT_FILENO) == 0 || ioctl(STDOUT_FILENO, TIOCGWINSZ, &finestra) != 0) {
        return 0;
    }
    return finestra.ws_col;
}

std::optional<std::wstring> Posix::leggiRiga() {
    // Byte by byte, so that nothing after the line is taken from the
    // terminal before it is asked for.
    std::string riga;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Ctrl+D at the start of a line, or the end of the input.
            if (riga.empty()) {
                return std::nullopt;
            }
            break;
        }
        if (c == '\n') {
            break;
        }
        riga += c;
    }
    if (!riga.empty() && riga.back() == '\r') {
        riga.pop_back();
    }
    const std::optional<std::wstring> testo = testoUnicode(riga);
    return testo ? *testo : daWindows1252(riga);
}

Tasto Posix::leggiTasto() {
    if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &modoSalvato) != 0) {
        return {};
    }
    // Each key as it is pressed, not echoed; Ctrl+C still interrupts.
    termios modo = modoSalvato;
    modo.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    modo.c_cc[VMIN] = 1;
    modo.c_cc[VTIME] = 0;
    modoCambiato = 1;
    // Keys pressed before the question are dropped as the mode changes.
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &modo) != 0) {
        modoCambiato = 0;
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
        const int lunghezza = *primo >= 0xF0 ? 4 : *primo >= 0xE0 ? 3 : *primo >= 0xC0 ? 2 : 1;
        for (int k = 1; k < lunghezza; ++k) {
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

#include "alunni.h"
#include "regole.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

// The size of the list, and the most surnames it is read up to.
using regole::MAX;

namespace {

enum class Verso { lettura, scrittura };

// Why a stream failed, in the program's own words for the reasons a teacher
// can meet: the C library, in the C locale the program keeps, would say
// them in English. Any other reason is left in the C library's words. The
// words are plain ASCII, which every console shows alike.
const char* motivo(int errore, [[maybe_unused]] Verso verso) {
    switch (errore) {
    case EISDIR:
        return "una cartella, non un file";
    case EBADF:
        return "nessun file o terminale collegato";
    case EIO:
        return "errore del dispositivo (terminale chiuso o disco guasto)";
    case ENOSPC:
        return "disco pieno";
    case ENOMEM:
        return "memoria insufficiente";
#ifdef _WIN32
    case EINVAL:
        // What Windows' C runtime says for a folder and a closed input alike.
        if (verso == Verso::lettura) {
            return "una cartella, o nessun file collegato";
        }
        break;
#endif
    default:
        break;
    }
    return std::strerror(errore);
}

// A list cut short by a read that failed is not the class, and a file saved
// as UTF-16 holds no surnames the reading can take: drawing from either
// would be a wrong result. Says why on standard error, on a line of its own
// after the open prompt, and tells main to stop.
bool ingressoFallito() {
    // std::cin reads through C's stdin, whose error indicator is set by a
    // failed read (a directory, a closed descriptor, a terminal gone away);
    // a bad stream means a surname could not be stored; a stream that failed
    // before its end was refused at a UTF-16 byte order mark.
    const char* const perche =
        std::ferror(stdin) != 0 ? motivo(errno, Verso::lettura)
        : std::cin.bad()        ? motivo(ENOMEM, Verso::lettura)
        : std::cin.fail() && !std::cin.eof()
            ? "salvato come UTF-16 (\"Unicode\"): salvatelo di nuovo come UTF-8"
            : nullptr;
    if (perche == nullptr) {
        return false;
    }
    std::cout << std::endl;
    std::cerr << "sorteggio: impossibile leggere l'elenco: " << perche << '\n';
    return true;
}

} // namespace

int main() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    {
        tipo_alunno registro[MAX];
        const std::int32_t caricati = leggiElencoAlunni(registro, MAX);
        if (ingressoFallito()) {
            return regole::SPIEGATO;
        }
        sorteggio(registro, caricati, regole::ESTRAZIONI);
    }
    // Output that never reached its destination (a full disk, a closed
    // descriptor) must not end as a success. A stream that failed writes
    // nothing more, so errno still tells why its last write failed.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "sorteggio: impossibile scrivere l'estrazione: "
                  << motivo(errno, Verso::scrittura) << '\n';
        return regole::SPIEGATO;
    }
    return regole::ESTRATTI;
}

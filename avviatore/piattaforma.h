#ifndef AVVIATORE_PIATTAFORMA_H
#define AVVIATORE_PIATTAFORMA_H

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the launcher needs of the system it runs on, and nothing more. The
// core (avvia.h) decides everything: which list, who takes part, every text,
// what each end of the program means. Each system's layer (win32/, posix/)
// only does these things in its own way, and the tests put a fake in its
// place.

// The systems the launcher is built for, which differ in their paths, their
// program's name and what their windows allow: Windows, and Linux with the
// other systems of its kind.
enum class Sistema { windows, posix };

// Why the system refused a file, a folder or the program, in kinds that the
// core words itself; any other reason in the system's own words.
struct Guasto {
    enum class Tipo {
        nonEsiste,         // no such file
        cartellaNonEsiste, // a folder of its path is missing
        accessoNegato,
        inUso,         // another program holds it and lets nobody read it
        cartella,      // a folder, where a file was meant
        nonEseguibile, // a file the system cannot start as a program
        incompleto,    // the file was cut short while it was read
        altro,
    };
    Tipo tipo = Tipo::altro;
    // The system's words for `altro`, with its code: "Errore del disco (errore 23)".
    std::wstring sistema;
};

// What a path names.
enum class Voce { assente, file, cartella };

// A whole file, read at once.
struct Contenuto {
    std::string byte;
    // The file is larger than the reader was allowed to read: `byte` is empty.
    bool troppoGrande = false;
    std::optional<Guasto> guasto;
};

// What making a folder came to.
enum class Creazione { creata, esisteva, fallita };

// A key pressed at the keyboard, as the launcher tells keys apart.
struct Tasto {
    enum class Tipo {
        carattere, // a key that writes `carattere`, Space among them
        invio,
        esc,
        paginaGiu, // Page Down, which a presenter's clicker sends
        destra,    // the right arrow, as some clickers send it
        altro,     // any other key that is no modifier
        nessuno,   // no keyboard to read: input is not a console
    };
    Tipo tipo = Tipo::nessuno;
    wchar_t carattere = L'\0';
};

// How a run of the program went.
struct Esecuzione {
    // The program was started.
    bool partito = false;
    // It could not be started, or what it was given and wrote could not be
    // passed: nothing below holds.
    std::optional<Guasto> guasto;
    // Its exit status: on Windows also the exception that ended it
    // (0xC0000005, 0xC000013A for Ctrl+C).
    std::uint32_t stato = 0;
    // The signal that ended it, on Linux; 0 when it exited.
    int segnale = 0;
    // Everything it wrote on standard output.
    std::string uscita;
};

class Piattaforma {
  public:
    virtual ~Piattaforma() = default;
    Piattaforma() = default;
    Piattaforma(const Piattaforma&) = delete;
    Piattaforma& operator=(const Piattaforma&) = delete;

    // The screen and the keyboard.
    // Writes text, "\n" ending a line.
    virtual void scrivi(const std::wstring& testo) = 0;
    // How many characters a line of the window holds; 0 when the output is
    // no window.
    virtual std::size_t colonne() = 0;
    // A line typed, its line end left out; nothing at the end of input.
    virtual std::optional<std::wstring> leggiRiga() = 0;
    // The next key pressed, keys pressed before the call left out.
    virtual Tasto leggiTasto() = 0;
    // True when the window is the launcher's own and closes as it ends (it
    // was started from the desktop), not a command prompt's or a shell's.
    virtual bool finestraPropria() = 0;

    // Time, the same on every system but for the tests' made-up one.
    // The calendar time in whole seconds, by which the program seeds its draw.
    virtual std::time_t secondo();
    // A clock that only goes forward, for how long something took.
    virtual std::chrono::milliseconds ora();
    virtual void attendi(std::chrono::milliseconds durata);

    // Files and folders.
    // A path given on the command line made whole, as the system makes it
    // from the current folder.
    virtual std::wstring completo(const std::wstring& percorso) = 0;
    virtual Voce voce(const std::wstring& percorso) = 0;
    // A whole file, if it holds no more than `massimo` bytes.
    virtual Contenuto leggiFile(const std::wstring& percorso, std::size_t massimo) = 0;
    // The names of the files of a folder that its user sees (no folders, no
    // hidden files), in the order the system's file manager shows them.
    virtual std::vector<std::wstring> file(const std::wstring& cartella) = 0;
    // The teacher's own Documents folder; nothing, with `guasto` set, when
    // the system has none to give.
    virtual std::optional<std::wstring> documenti(Guasto& guasto) = 0;
    virtual Creazione creaCartella(const std::wstring& percorso, Guasto& guasto) = 0;
    // Text of a list saved in the system's legacy encoding, as Notepad's
    // "ANSI" is on Windows.
    virtual std::wstring testoAnsi(std::string_view salvato) = 0;

    // The program.
    // The folder that holds the launcher.
    virtual std::wstring cartellaDellAvviatore() = 0;
    // Runs the program at `programma` with `ingresso` as its standard input
    // and no argument, collecting its standard output; its standard error is
    // the launcher's, so that its own messages reach the screen unchanged.
    virtual Esecuzione esegui(const std::wstring& programma, const std::string& ingresso) = 0;
};

#endif

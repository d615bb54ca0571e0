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
        nonRegolare,   // a device, a pipe or a terminal, where a file was meant
        nonEseguibile, // a file the system cannot start as a program
        incompleto,    // the file was cut short while it was read
        senzaCasa,     // the system names no home folder for the user
        altro,
    };
    Tipo tipo = Tipo::altro;
    // For `altro`: the system's words, "Errore del disco", and its code.
    std::wstring sistema;
    unsigned long codice = 0;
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

// A line typed, or as much of it as was asked for.
struct RigaScritta {
    std::wstring testo;
    // The line ended, at its line end or at the end of the input; false
    // when more of it is still to be read.
    bool intera = true;
};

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

// How a run of the program ended, as the system's layer tells it.
struct Esecuzione {
    enum class Fine {
        estratto,    // it ended as it does after a draw
        spiegato,    // it ended as it does after saying why it failed
        interrotto,  // it was stopped: Ctrl+C, its window closed, a signal to end
        crollato,    // it crashed: `codice`, the exception or signal
        stato,       // it ended with a status it never uses: `codice`
        troppo,      // it wrote more than it was allowed, and was ended
        nonPartito,  // it could not be started: `guasto`
        nonLeggibile // what it wrote could not be read: `guasto`
    };
    Fine fine = Fine::nonPartito;
    std::uint32_t codice = 0;
    std::optional<Guasto> guasto;
    // What it wrote on standard output.
    std::string uscita;
};

// A date and a time of the day, where the teacher is.
struct DataEOra {
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    int ora = 0;
    int minuto = 0;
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
    // A line typed, its line end left out, or its first `massimo`
    // characters, the rest left for the next call; nothing at the end of
    // input.
    virtual std::optional<RigaScritta> leggiRiga(std::size_t massimo) = 0;
    // The lines typed ahead, whole, that wait to be read: read without
    // waiting for more.
    virtual std::vector<std::wstring> righeInAttesa() = 0;
    // The next key pressed, keys pressed before the call left out.
    virtual Tasto leggiTasto() = 0;
    // True when the window is the launcher's own and closes as it ends (it
    // was started from the desktop), not a command prompt's or a shell's.
    virtual bool finestraPropria() = 0;
    // Standard input, whole, where it is no keyboard but a file or a pipe
    // (`avvia-sorteggio < 3B.txt`), if it holds no more than `massimo`
    // bytes; nothing where it is the keyboard.
    virtual std::optional<Contenuto> ingressoRediretto(std::size_t massimo) = 0;

    // Time, the same on every system but for the tests' made-up one.
    // The calendar time in whole seconds, by which the program seeds its draw.
    virtual std::time_t secondo();
    // That second, as the teacher's calendar and clock name it.
    virtual DataEOra dataEOra(std::time_t secondo);
    // A clock that only goes forward, for how long something took.
    virtual std::chrono::milliseconds ora();
    virtual void attendi(std::chrono::milliseconds durata);

    // A number from the system's own source of randomness, which no clock
    // foretells; nothing where the system gives none.
    virtual std::optional<std::uint64_t> casuale() = 0;

    // Files and folders.
    // A path given on the command line made whole, as the system makes it
    // from the current folder.
    virtual std::wstring completo(const std::wstring& percorso) = 0;
    virtual Voce voce(const std::wstring& percorso) = 0;
    // A whole file, if it is a file of the disk and holds no more than
    // `massimo` bytes; nothing else is read from, nor waited for.
    virtual Contenuto leggiFile(const std::wstring& percorso, std::size_t massimo) = 0;
    // Writes `byte` as the whole of a file, made anew in its place, so that
    // the file holds either what it held or all of `byte`, whatever stops
    // the writing.
    virtual std::optional<Guasto> sostituisciFile(const std::wstring& percorso,
                                                  std::string_view byte) = 0;
    // Adds `byte` at the end of a file, which it makes if there is none.
    virtual std::optional<Guasto> aggiungiAlFile(const std::wstring& percorso,
                                                 std::string_view byte) = 0;
    // The names of the files of a folder that its user sees (no folders, no
    // hidden files), in the order the system's file manager shows them.
    virtual std::vector<std::wstring> file(const std::wstring& cartella) = 0;
    // The teacher's own Documents folder; nothing, with `guasto` set, when
    // the system has none to give.
    virtual std::optional<std::wstring> documenti(Guasto& guasto) = 0;
    // The folder where the programs of the teacher's account keep what they
    // remember, made if it is not there yet; nothing, with `guasto` set,
    // when there is none.
    virtual std::optional<std::wstring> cartellaDelloStato(Guasto& guasto) = 0;
    virtual Creazione creaCartella(const std::wstring& percorso, Guasto& guasto) = 0;
    // Text of a list saved in the system's legacy encoding, as Notepad's
    // "ANSI" is on Windows.
    virtual std::wstring testoAnsi(std::string_view salvato) = 0;

    // The program.
    // The folder that holds the launcher.
    virtual std::wstring cartellaDellAvviatore() = 0;
    // Runs the program at `programma` with `ingresso` as its standard input
    // and no argument, collecting its standard output, of which it may
    // write at most `massimo` bytes: past those, it is ended. Its standard
    // error is the launcher's, so that its own messages reach the screen
    // unchanged.
    virtual Esecuzione esegui(const std::wstring& programma, const std::string& ingresso,
                              std::size_t massimo) = 0;
};

#endif

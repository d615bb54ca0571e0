#ifndef AVVIATORE_SISTEMA_PIATTAFORMA_H
#define AVVIATORE_SISTEMA_PIATTAFORMA_H

#include "tipi.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the launcher needs of the system it runs on, and nothing more, in
// one interface for each of its concerns. The core (flusso/) decides
// everything: which list, who takes part, every text, what each end of the
// program means. Each system's layer (win32/, posix/) only does these
// things in its own way, and the tests put a fake in its place. Each part
// of the core is given only the concerns it needs.

// The screen and the keyboard.
class Console {
  public:
    virtual ~Console() = default;
    Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Writes text, "\n" ending a line.
    virtual void scrivi(const std::wstring& testo) = 0;
    // Clears the window, so that what is written next is all it shows, at
    // its top; nothing where the output is no window.
    virtual void pulisci() = 0;
    // How many characters a line of the window holds; 0 when the output is
    // no window.
    virtual std::size_t colonne() = 0;
    // How many lines the window shows; 0 when the output is no window.
    virtual std::size_t righeVisibili() = 0;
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
    virtual std::optional<Esito<std::string>> ingressoRediretto(std::size_t massimo) = 0;
};

// Time, the same on every system but for the tests' made-up one.
class Orologio {
  public:
    virtual ~Orologio() = default;
    Orologio() = default;
    Orologio(const Orologio&) = delete;
    Orologio& operator=(const Orologio&) = delete;

    // The calendar time in whole seconds, by which the program seeds its draw.
    virtual std::time_t secondo();
    // That second, as the teacher's calendar and clock name it.
    virtual DataEOra dataEOra(std::time_t secondo);
    // A clock that only goes forward, for how long something took.
    virtual std::chrono::milliseconds ora();
    virtual void attendi(std::chrono::milliseconds durata);
};

// A lock held on a file, let go when it is destroyed.
class Blocco {
  public:
    virtual ~Blocco() = default;
    Blocco() = default;
    Blocco(const Blocco&) = delete;
    Blocco& operator=(const Blocco&) = delete;
};

// Files and folders, by paths in the form the system's calls take.
class Disco {
  public:
    virtual ~Disco() = default;
    Disco() = default;
    Disco(const Disco&) = delete;
    Disco& operator=(const Disco&) = delete;

    // A path given on the command line made whole, as the system makes it
    // from the current folder.
    virtual std::wstring completo(const std::wstring& percorso) = 0;
    virtual Voce voce(const std::wstring& percorso) = 0;
    // A whole file, if it is a file of the disk and holds no more than
    // `massimo` bytes; nothing else is read from, nor waited for.
    virtual Esito<std::string> leggiFile(const std::wstring& percorso, std::size_t massimo) = 0;

    // The launcher's own files, the round and the record of the draws,
    // which a link or a device planted in their place must not turn
    // elsewhere: no link is followed, only a regular file is read or
    // written, and nothing waits on a FIFO.
    // A whole file of the launcher's, as leggiFile.
    virtual Esito<std::string> leggiProprio(const std::wstring& percorso, std::size_t massimo) = 0;
    // Writes `byte` as the whole of a file of the launcher's: into a file
    // made new beside it, which nothing else made, then put in its place;
    // it holds either what it held or all of `byte`, whatever stops the
    // writing.
    virtual Esito<Fatto> sostituisciFile(const std::wstring& percorso, std::string_view byte) = 0;
    // Adds `righe` at the end of a file of the launcher's, whole or not at
    // all, on a line of their own (CR LF ends the line before, where the
    // file ends in the middle of one); where it makes the file, `inizio`
    // comes first.
    virtual Esito<Fatto> aggiungiRighe(const std::wstring& percorso, std::string_view inizio,
                                       std::string_view righe) = 0;
    // The lock of `percorso`, a file of the launcher's made for it, which
    // one holder at a time has, of whatever process: taken now or not at
    // all, Guasto::Tipo::inUso where another holds it, and let go with the
    // Blocco.
    virtual Esito<std::unique_ptr<Blocco>> blocca(const std::wstring& percorso) = 0;
    // Gives a file of the launcher's the name `nuovo`, in its folder, where
    // no file has it: nothing is written over.
    virtual Esito<Fatto> rinomina(const std::wstring& percorso, const std::wstring& nuovo) = 0;
    // Removes a file of the launcher's; a link in its place, not what it
    // leads to.
    virtual Esito<Fatto> elimina(const std::wstring& percorso) = 0;

    // The names of the files of a folder that its user sees (no folders, no
    // hidden files), in the order the system's file manager shows them.
    virtual std::vector<std::wstring> file(const std::wstring& cartella) = 0;
    // The teacher's own Documents folder.
    virtual Esito<std::wstring> documenti() = 0;
    // The name the system's file manager shows for it where that is not
    // its path's last name ("Documenti" on an Italian Windows, whose path
    // says Documents); else empty.
    virtual std::wstring nomeDeiDocumenti() = 0;
    // The folder where the programs of the teacher's account keep what they
    // remember, made if it is not there yet.
    virtual Esito<std::wstring> cartellaDelloStato() = 0;
    virtual Esito<Creazione> creaCartella(const std::wstring& percorso) = 0;
    // The folder that holds the launcher.
    virtual std::wstring cartellaDellAvviatore() = 0;
};

// The program.
class Esecutore {
  public:
    virtual ~Esecutore() = default;
    Esecutore() = default;
    Esecutore(const Esecutore&) = delete;
    Esecutore& operator=(const Esecutore&) = delete;

    // Runs the program at `programma` with `ingresso` as its standard input
    // and no argument, collecting its standard output, of which it may
    // write at most `massimo` bytes: past those, it is ended. Its standard
    // error is the launcher's, so that its own messages reach the screen
    // unchanged.
    virtual Esecuzione esegui(const std::wstring& programma, const std::string& ingresso,
                              std::size_t massimo) = 0;
};

// The whole system, as each layer gives it.
class Piattaforma : public Console, public Orologio, public Disco, public Esecutore {
  public:
    // A number from the system's own source of randomness, which no clock
    // foretells; nothing where the system gives none.
    virtual std::optional<std::uint64_t> casuale() = 0;
    // Text of a list saved in the system's legacy encoding, as Notepad's
    // "ANSI" is on Windows.
    virtual std::wstring testoAnsi(std::string_view salvato) = 0;
};

#endif

#ifndef AVVIATORE_SISTEMA_TIPI_H
#define AVVIATORE_SISTEMA_TIPI_H

#include "risultato.h"

#include <cstdint>
#include <optional>
#include <string>

// The plain values that cross the seam between the launcher's core and a
// system's layer (piattaforma.h).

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
        collegamento,  // a link to another file, where the launcher's own was meant
        nonEseguibile, // a file the system cannot start as a program
        incompleto,    // the file was cut short while it was read
        troppoGrande,  // larger than the reader was allowed to read
        senzaCasa,     // the system names no home folder for the user
        esiste,        // a file has the name already, where a folder was to be made
        solaLettura,   // the disk may only be read
        discoPieno,    // no room left on the disk, or in the user's quota
        disco,         // the disk failed to read or write it
        altro,
    };
    Tipo tipo = Tipo::altro;
    // For `altro`: the system's words, "Errore del disco", and its code.
    std::wstring sistema;
    unsigned long codice = 0;
};

// What a call of the system gave: its value, or why it gave none.
template <class T> using Esito = Risultato<T, Guasto>;

// What a path names.
enum class Voce { assente, file, cartella };

// A folder that was asked for: made now, or there already.
enum class Creazione { creata, esisteva };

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
    enum class Come {
        estratto,    // it ended as it does after a draw
        spiegato,    // it ended as it does after saying why it failed
        interrotto,  // it was stopped: Ctrl+C, its window closed, a signal to end
        crollato,    // it crashed: `codice`, the exception or signal
        stato,       // it ended with a status it never uses: `codice`
        troppo,      // it wrote more than it was allowed, and was ended
        nonPartito,  // it could not be started: `guasto`
        nonLeggibile // what it wrote could not be read: `guasto`
    };
    Come come = Come::nonPartito;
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

#endif

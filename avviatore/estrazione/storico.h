#ifndef AVVIATORE_ESTRAZIONE_STORICO_H
#define AVVIATORE_ESTRAZIONE_STORICO_H

#include "alunno.h"
#include "giro.h"
#include "parte.h"
#include "piattaforma.h"

#include <string>
#include <vector>

// The record of a class's draws, which the teacher opens in Excel or
// LibreOffice: a CSV beside the class file, in a folder of its own that
// the menu never offers, one for each class of the file, a row a draw,
// each saying which list it was drawn from and which draw it is. UTF-8
// with its mark and ';' between fields, as Excel opens it with Italian
// settings.

// The folder of the records beside the class file `file`, and the record
// of its class `parte` in it: "3B.csv", "Classi - 2A.csv".
std::wstring cartellaDelloStorico(const std::wstring& file, Sistema sistema);
std::wstring fileDelloStorico(const std::wstring& file, const Parte& parte, Sistema sistema);

// What a new record begins with: the mark, and the columns' heading.
std::string inizioDelloStorico();

// The row of the draw `estrazione` made at `quando` from the list `elenco`
// (its file's name, and its sheet): the date, the time, each pupil drawn
// with their register number, the list, and the draw's identity.
std::string rigaDelloStorico(const DataEOra& quando, const std::vector<Alunno>& estratti,
                             const std::wstring& elenco, const std::string& estrazione);

// What adding a draw to the record came to.
struct Registrato {
    enum class Come {
        scritto,
        nonScritto,       // it could not be written: `guasto`; it waits, with the round or here
        ancoraNonScritto, // nor can it now, which was said already
        diNuovoScritto,   // written, with those that waited
    };
    Come come = Come::scritto;
    Guasto guasto;
};

// The record of one class's draws. A row that cannot be written waits
// with the class's round for the next draw or the next opening that can
// write it; a row whose draw the record holds already is never written
// again, however its writing was cut short.
class StoricoDellaClasse {
  public:
    // The record of the class `parte` of `file`, a full path, named on each
    // row as `elenco`.
    StoricoDellaClasse(Disco& disco, Sistema sistema, const std::wstring& file, const Parte& parte,
                       std::wstring elenco);

    // The row of a draw, as `estrazione`.
    RigaInAttesa riga(const DataEOra& quando, const std::vector<Alunno>& estratti,
                      const std::string& estrazione) const;
    // The rows that wait in the round, written where they can be: whether
    // any was added to the record.
    bool riprendi(GiroDellaClasse::Turno& turno);
    // A draw's row, written with those that wait; where it cannot be, it
    // waits with them.
    Registrato registra(GiroDellaClasse::Turno& turno, const RigaInAttesa& nuova);
    // Where it is written, as the screen names it.
    const std::wstring& file() const {
        return storico_;
    }

  private:
    // The rows of `turno` that wait, and `nuova`, in the record: those whose
    // draws it holds already left out, the others added whole or not at
    // all. Whether they are all in it now, and whether any was added.
    struct Scritte {
        bool tutte;
        bool aggiunte;
    };
    Scritte scrivi(GiroDellaClasse::Turno& turno, const RigaInAttesa* nuova);

    Disco& disco_;
    Sistema sistema_;
    std::wstring storico_;
    std::wstring elenco_;
    bool nonScritto_ = false;
    // Why the last write failed.
    Guasto guasto_;
};

#endif

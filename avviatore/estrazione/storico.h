#ifndef AVVIATORE_ESTRAZIONE_STORICO_H
#define AVVIATORE_ESTRAZIONE_STORICO_H

#include "alunno.h"
#include "giro.h"
#include "piattaforma.h"

#include <string>
#include <vector>

// The record of a class's draws, which the teacher opens in Excel or
// LibreOffice: a CSV beside the class file, in a folder of its own that
// the menu never offers, a row a draw, each saying which list it was
// drawn from. UTF-8 with its mark and ';' between fields, as Excel opens
// it with Italian settings.

// The folder of the records beside the class file `file`, and the record
// of its class in it.
std::wstring cartellaDelloStorico(const std::wstring& file, Sistema sistema);
std::wstring fileDelloStorico(const std::wstring& file, Sistema sistema);

// What a new record begins with: the mark, and the columns' heading.
std::string inizioDelloStorico();

// The row of a draw made at `quando` from the list `elenco` (its file's
// name, and its sheet): the date, the time, each pupil drawn with their
// register number, and the list.
std::string rigaDelloStorico(const DataEOra& quando, const std::vector<Alunno>& estratti,
                             const std::wstring& elenco);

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

// The draws that wait to be written to a record, as the window closes.
struct InAttesa {
    std::size_t righe = 0;
    // They wait with the round, for the class's next opening; else they
    // are lost as the window closes, and here they are.
    bool conIlGiro = false;
    std::vector<std::string> perse;
};

// The record of one class file's draws. A row that cannot be written waits
// with the class's round, under its lock, for the next draw or the next
// opening of the class that can write it; where the round cannot be kept
// either, it waits in the window alone.
class StoricoDellaClasse {
  public:
    // The record of the class read from `file`, a full path, named on each
    // row as `elenco`; `giro`, where the round is kept, keeps the rows
    // that wait.
    StoricoDellaClasse(Disco& disco, Sistema sistema, const std::wstring& file, std::wstring elenco,
                       GiroDellaClasse* giro);

    // The rows that waited from before, written where they can be: the
    // records they were written to.
    std::vector<std::wstring> riprendi();
    Registrato registra(const DataEOra& quando, const std::vector<Alunno>& estratti);
    InAttesa inAttesa() const;
    // Where it is written, as the screen names it.
    const std::wstring& file() const {
        return storico_;
    }

  private:
    // Writes `righe` to the record `storico`, whole or not at all; those it
    // could not write.
    std::vector<std::string> scrivi(const std::wstring& storico, std::vector<std::string> righe);

    Disco& disco_;
    Sistema sistema_;
    std::wstring storico_;
    std::wstring elenco_;
    GiroDellaClasse* giro_;
    // The rows of this record that wait, with the round or here alone.
    std::size_t inAttesa_ = 0;
    std::vector<std::string> qui_;
    bool nonScritto_ = false;
    // Why the last write failed.
    Guasto guasto_;
};

#endif

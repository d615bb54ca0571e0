#ifndef AVVIATORE_ESTRAZIONE_STORICO_H
#define AVVIATORE_ESTRAZIONE_STORICO_H

#include "alunno.h"
#include "piattaforma.h"

#include <string>
#include <vector>

// The record of a class's draws, which the teacher opens in Excel or
// LibreOffice: a CSV beside the class file, in a folder of its own that
// the menu never offers, a row a draw. UTF-8 with its mark and ';' between
// fields, as Excel opens it with Italian settings.

// The folder of the records beside the class file `file`, and the record
// of its class in it.
std::wstring cartellaDelloStorico(const std::wstring& file, Sistema sistema);
std::wstring fileDelloStorico(const std::wstring& file, Sistema sistema);

// What a new record begins with: the mark, and the columns' heading.
std::string inizioDelloStorico();

// The row of a draw made at `quando`: the date, the time, and each pupil
// drawn with their register number.
std::string rigaDelloStorico(const DataEOra& quando, const std::vector<Alunno>& estratti);

// What adding a draw to the record came to.
struct Registrato {
    enum class Come {
        scritto,
        nonScritto,       // it could not be written, and is kept: `guasto`
        ancoraNonScritto, // nor can it now, which was said already
        diNuovoScritto,   // written, with those kept since it could not be
    };
    Come come = Come::scritto;
    Guasto guasto;
};

// The record of one class file's draws. A draw that cannot be written is
// kept, and written with the next one that can.
class StoricoDellaClasse {
  public:
    // The record of the class read from `file`, a full path.
    StoricoDellaClasse(Disco& disco, Sistema sistema, const std::wstring& file);

    Registrato registra(const DataEOra& quando, const std::vector<Alunno>& estratti);
    // Where it is written, as the screen names it.
    const std::wstring& file() const {
        return storico_;
    }

  private:
    Disco& disco_;
    Sistema sistema_;
    std::wstring cartella_;
    std::wstring storico_;
    // The rows still to be written, and whether writing them failed.
    std::string inSospeso_;
    bool nonScritto_ = false;
};

#endif

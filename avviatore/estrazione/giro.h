#ifndef AVVIATORE_ESTRAZIONE_GIRO_H
#define AVVIATORE_ESTRAZIONE_GIRO_H

#include "alunno.h"
#include "piattaforma.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The round of a class: the pupils who have come out since it began, which
// R draws among the others, kept from one opening of the class file to
// the next, in the folder where the teacher's programs keep what they
// remember.

// The round as its file keeps it.
struct Giro {
    // Each pupil drawn, by register number and name.
    std::vector<Alunno> usciti;
    // What the class was when the round was last kept, which changes when
    // its file does.
    std::string impronta;
};

// What marks a class: its pupils' numbers and names, in their order.
std::string improntaDi(const std::vector<Alunno>& alunni);

// The name of the file that keeps the round of the class file `file`, in
// the state folder: the class file's own name, and a mark of its whole
// path, so that two classes of one name are kept apart.
std::wstring fileDelGiro(const std::wstring& file, Sistema sistema);

// The round as its file keeps it, with the class file it belongs to; and
// back, nothing where the text is no round of that file.
std::string testoDelGiro(const std::wstring& file, const Giro& giro);
std::optional<Giro> giroDelTesto(std::string_view testo, const std::wstring& file);

// The pupils of the round that the class still holds, by number and name.
std::vector<Alunno> ancoraNellaClasse(const Giro& giro, const std::vector<Alunno>& alunni);

// What was kept of a class's round, as the class is opened.
struct GiroAperto {
    enum class Come {
        nuovo,       // no round was kept, or none of those it drew is in the class
        inCorso,     // `usciti` have come out, and the class still holds them
        illeggibile, // what keeps it reads as no round of the class
        nonTenuto,   // there is nowhere to keep it: `guasto`
    };
    Come come = Come::nuovo;
    std::vector<Alunno> usciti;
    // The class file's list has changed since the round was kept.
    bool cambiato = false;
    Guasto guasto;
};

// What keeping the round came to.
struct GiroTenuto {
    enum class Come {
        tenuto,
        nonTenuto, // it could not be written: `guasto`, said once
        lasciato,  // it is no longer tried, as it could not be before
    };
    Come come = Come::tenuto;
    Guasto guasto;
};

// The round of one class file, in the state folder: opened once, then kept
// after each draw.
class GiroDellaClasse {
  public:
    // The class read from `file` (a full path), of pupils `alunni`.
    GiroDellaClasse(Disco& disco, Sistema sistema, std::wstring file, std::vector<Alunno> alunni);

    GiroAperto apri();
    // Keeps those drawn; once it could not, it tries no more. Where there
    // is nowhere to keep it, it is left.
    GiroTenuto tieni(const std::vector<Alunno>& usciti);

  private:
    Disco& disco_;
    Sistema sistema_;
    std::wstring file_;
    std::vector<Alunno> alunni_;
    std::string impronta_;
    // Where it is kept, once the state folder is known.
    std::optional<std::wstring> dove_;
    bool lasciato_ = false;
};

#endif

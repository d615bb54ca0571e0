#ifndef AVVIATORE_ESTRAZIONE_GIRO_H
#define AVVIATORE_ESTRAZIONE_GIRO_H

#include "alunno.h"
#include "identita.h"
#include "piattaforma.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The round of a class: the pupils who have come out since it began, which
// R draws among the others, kept from one opening of the class to the next
// in the folder where the teacher's programs keep what they remember; with
// it, the rows of the class's record that could not yet be written. Two
// windows on one class share it: each keeps its changes on what the other
// kept, under a lock.

// A row of a record that waits to be written, and the record it is for.
struct RigaInAttesa {
    std::wstring storico;
    std::string riga;
};

// What the state folder keeps of a class.
struct Giro {
    // Each pupil drawn, by register number and name.
    std::vector<Alunno> usciti;
    // What the class was when the round was last kept, which changes when
    // its list does.
    std::string impronta;
    std::vector<RigaInAttesa> inAttesa;
};

// What marks a class: its pupils' numbers and names, in their order.
std::string improntaDi(const std::vector<Alunno>& alunni);

// The round as its file keeps it, of the class `identita`; and back,
// nothing where the text is no round of that class.
std::string testoDelGiro(const IdentitaDellaClasse& identita, const Giro& giro);
std::optional<Giro> giroDelTesto(std::string_view testo, const IdentitaDellaClasse& identita);

// The file, in the state folder, where the launcher of 1.2.0 kept the round
// of the class file `file` (a full path), and its round as that file kept
// it: read once, where the class has no round of its own yet.
std::wstring fileDelGiroDiPrima(const std::wstring& file, Sistema sistema);
std::optional<Giro> giroDiPrimaDelTesto(std::string_view testo, const std::wstring& file);

// The pupils of the class among `usciti`, matched by name (and, between
// pupils of one name, by number), as the class now numbers them.
std::vector<Alunno> ancoraNellaClasse(const std::vector<Alunno>& usciti,
                                      const std::vector<Alunno>& alunni);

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
    // The class's list has changed since the round was kept.
    bool cambiato = false;
    Guasto guasto;
};

// What keeping the round came to.
struct GiroTenuto {
    enum class Come {
        tenuto,
        nonTenuto,       // it could not be written: `guasto`
        ancoraNonTenuto, // nor can it now, which was said already
        lasciato,        // there is nowhere to keep it
    };
    Come come = Come::tenuto;
    Guasto guasto;
};

// The round of one class, in the state folder.
class GiroDellaClasse {
  public:
    // The class read from `file` (a full path), in its part `parte`, of
    // pupils `alunni`.
    GiroDellaClasse(Disco& disco, Sistema sistema, std::wstring file, const Parte& parte,
                    std::vector<Alunno> alunni);

    // What was kept, which the round goes on with unless a new one begins.
    GiroAperto apri();
    // The teacher's choice: a new round.
    GiroTenuto nuovo();
    // Those drawn come out.
    GiroTenuto esce(const std::vector<Alunno>& estratti);
    // Everyone present has come out: the round starts again with `restano`.
    GiroTenuto ricomincia(const std::vector<Alunno>& restano);
    // Those who have come out in the round, as this window and any other
    // have kept it.
    const std::vector<Alunno>& usciti() const {
        return usciti_;
    }

    // The rows of the class's records that wait to be written, `nuove` among
    // those of the record `storico`, written under the lock: `scrivi` is
    // given the rows of each record, and gives back those it could not
    // write, which go on waiting. A Guasto where the round cannot be kept,
    // and `scrivi` was not given them.
    using Scrittura =
        std::function<std::vector<std::string>(const std::wstring&, std::vector<std::string>)>;
    Esito<Fatto> scriviInAttesa(const std::wstring& storico, const std::vector<std::string>& nuove,
                                const Scrittura& scrivi);

  private:
    // A change of this window's to the round, made again on what another
    // window kept, until it is kept.
    struct Cambio {
        enum class Tipo { nuovo, esce, ricomincia } tipo;
        std::vector<Alunno> alunni;
    };
    GiroTenuto cambia(Cambio cambio);
    // Reads the kept round, has `cambia` change it, and keeps it, under the
    // lock: the round as it is now kept.
    Esito<Giro> aggiorna(const std::function<void(Giro&)>& cambia);
    // This window's changes, made on `giro`.
    void applica(Giro& giro) const;

    Disco& disco_;
    Sistema sistema_;
    std::wstring file_;
    IdentitaDellaClasse identita_;
    std::vector<Alunno> alunni_;
    std::string impronta_;
    // Where it is kept, and its lock, once the state folder is known.
    std::optional<std::wstring> dove_;
    std::wstring blocco_;
    // The round as it was last read or kept, and this window's changes to
    // it not yet kept.
    Giro tenuto_;
    std::vector<Cambio> daTenere_;
    std::vector<Alunno> usciti_;
    bool nonTenuto_ = false;
};

#endif

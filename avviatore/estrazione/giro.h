#ifndef AVVIATORE_ESTRAZIONE_GIRO_H
#define AVVIATORE_ESTRAZIONE_GIRO_H

#include "alunno.h"
#include "identita.h"
#include "parte.h"
#include "piattaforma.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The round of a class: the pupils who have come out since it began, which
// R draws among the others, kept from one opening of the class to the next
// in the folder where the teacher's programs keep what they remember; with
// it, the rows of the class's record that could not yet be written. A
// round is the class's, known by its pupils: the class file moved,
// renamed, or given a pupil more keeps it; another class of a file of the
// same name has its own. Every window on one class shares it: each change
// is made on the round as it is kept at that moment, under a lock.

// A row of the record that waits to be written, with the identity of the
// draw it records, by which the record tells whether it holds it already.
struct RigaInAttesa {
    std::string estrazione;
    std::string riga;
};

// What the state folder keeps of a class.
struct Giro {
    // The class's pupils when it was last kept: whose round it is.
    std::vector<Alunno> classe;
    // Each pupil drawn, by register number and name.
    std::vector<Alunno> usciti;
    std::vector<RigaInAttesa> inAttesa;
};

// The round as its file keeps it.
std::string testoDelGiro(const Giro& giro);

// What a round's file gave: the round whole; what of it could be read
// before a line that could not (a write cut short, a line of another
// version); a round of a version newer than this one, left as it is;
// or a file that is no round.
struct GiroLetto {
    enum class Come { intero, rovinato, piuNuovo, nessuno };
    Come come = Come::nessuno;
    Giro giro;
};
GiroLetto giroDelTesto(std::string_view testo);

// How many pupils two classes share, matched by name (and, between pupils
// of one name, by number); whether they are one class: they share more
// than half of the larger's pupils.
std::size_t inComune(const std::vector<Alunno>& a, const std::vector<Alunno>& b);
bool stessaClasse(const std::vector<Alunno>& a, const std::vector<Alunno>& b);

// The pupils of the class among `usciti`, matched as inComune matches
// them, as the class now numbers them.
std::vector<Alunno> ancoraNellaClasse(const std::vector<Alunno>& usciti,
                                      const std::vector<Alunno>& alunni);

// The round as 1.3.0 kept it, in a file named for the class file and its
// part, `identita` (identita.h); and as 1.2.0 kept it, by the class file's
// full path: each read once, where the class has no round of its own yet.
// The rows that wait in it for the record `storico` go on waiting; any for
// another file is no row of this class's.
std::optional<Giro> giroDellaVersione2(std::string_view testo, const IdentitaDellaClasse& identita,
                                       const std::wstring& storico);
std::wstring fileDelGiroDiPrima(const std::wstring& file, Sistema sistema);
std::optional<Giro> giroDiPrimaDelTesto(std::string_view testo, const std::wstring& file,
                                        Sistema sistema);

// What was kept of a class's round, as the class is opened.
struct GiroAperto {
    enum class Come {
        nuovo,     // no round was kept, or none of those it drew is in the class
        inCorso,   // `usciti` have come out, and the class still holds them
        rovinato,  // its file could not be read whole: kept aside as `messoDaParte`
        piuNuovo,  // a newer version keeps it, which is left as it is
        nonTenuto, // there is nowhere to keep it: `guasto`
    };
    Come come = Come::nuovo;
    std::vector<Alunno> usciti;
    // The class's list has changed since the round was kept.
    bool cambiato = false;
    // For `rovinato`: the damaged file's new name, where it could be moved.
    std::optional<std::wstring> messoDaParte;
    Guasto guasto;
};

// What keeping a change of the round came to.
struct GiroTenuto {
    enum class Come {
        tenuto,
        nonTenuto,       // it could not be written: `guasto`
        ancoraNonTenuto, // nor can it now, which was said already
        occupato,        // another window held its lock past the wait
        lasciato,        // there is nowhere to keep it, or a newer version keeps it
    };
    Come come = Come::tenuto;
    Guasto guasto;
};

// The round of one class, in the state folder, as one window sees it: its
// changes that could not yet be kept are made again on the kept round at
// the next change that can be.
class GiroDellaClasse {
  public:
    // The class read from `file` (a full path), in its part `parte`, of
    // pupils `alunni`.
    GiroDellaClasse(Disco& disco, Orologio& orologio, Sistema sistema, std::wstring file,
                    const Parte& parte, std::vector<Alunno> alunni);

    // What was kept, which the round goes on with unless a new one begins;
    // the rows that wait in a round of 1.3.0 for the record `storico` go on
    // waiting. Nothing is written, but a damaged round moved aside.
    GiroAperto apri(const std::wstring& storico);

    // One change of the round, under its lock, on the round as it is kept
    // at that moment: read when the turn is taken, written once when it is
    // kept, the lock let go as the turn ends. Where the round cannot be
    // kept (no state folder, a newer version's, its lock held past the
    // wait), the turn is this window's alone, kept with the next that can.
    class Turno {
      public:
        // Those drawn in the round, as the class now numbers them.
        std::vector<Alunno> usciti() const;
        // The rows that wait to be written, this window's too.
        const std::vector<RigaInAttesa>& inAttesa() const {
            return giro_.inAttesa;
        }
        void nuovo();
        void ricomincia(const std::vector<Alunno>& restano);
        void esce(const std::vector<Alunno>& estratti);
        void aspetta(const RigaInAttesa& riga);
        // The rows of those draws are in the record now.
        void scritte(const std::vector<std::string>& estrazioni);
        // The round kept, in one write, where it changed; what that came to.
        GiroTenuto tieni();

      private:
        friend class GiroDellaClasse;
        explicit Turno(GiroDellaClasse& giro) : proprietario_(&giro) {}
        void cambia(std::function<void(Giro&)> cambio);

        GiroDellaClasse* proprietario_;
        std::unique_ptr<Blocco> blocco_;
        // Why the turn is this window's alone, where it is.
        std::optional<GiroTenuto> soloQui_;
        Giro giro_;
        std::vector<std::function<void(Giro&)>> cambi_;
    };
    // The turn, the lock waited for at most limiti::ATTESA_DEL_GIRO, and
    // `aspetto` called once where it must be.
    Turno turno(const std::function<void()>& aspetto);

    // Those who have come out in the round, as this window last saw it.
    std::vector<Alunno> usciti() const;
    // The rows of the record that wait, as this window last saw them; and
    // whether they wait with the round kept, or with this window alone.
    const std::vector<RigaInAttesa>& inAttesa() const {
        return qui_.inAttesa;
    }
    bool tenuto() const {
        return daTenere_.empty();
    }

  private:
    // A round's file that cannot be read whole, moved aside as it is,
    // never written over: its new name, where it could be moved.
    std::optional<std::wstring> mettiDaParte(const std::wstring& percorso);

    Disco& disco_;
    Orologio& orologio_;
    Sistema sistema_;
    std::wstring file_;
    IdentitaDellaClasse identita_;
    std::vector<Alunno> alunni_;
    // Where it is kept, once the state folder is known; nothing where there
    // is none, or the round is a newer version's, and why.
    std::optional<std::wstring> dove_;
    GiroTenuto lasciato_{GiroTenuto::Come::lasciato, {}};
    // The round as this window last saw it, and the changes to it that
    // could not be kept, which the next turn makes again.
    Giro qui_;
    std::vector<std::function<void(Giro&)>> daTenere_;
    bool nonTenuto_ = false;
};

#endif

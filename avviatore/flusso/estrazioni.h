#ifndef AVVIATORE_FLUSSO_ESTRAZIONI_H
#define AVVIATORE_FLUSSO_ESTRAZIONI_H

#include "alunno.h"
#include "contesto.h"
#include "giro.h"
#include "sorteggiatore.h"
#include "storico.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The draws from a class: the class shown, its round as it was left, who
// is absent, who takes part, then draws until the teacher closes. The
// status to end with where the launcher ends there; nothing where nobody
// can be drawn, said why, or once the teacher closes.
std::optional<int> estraiDallaClasse(Contesto& contesto, Sorteggiatore& sorteggiatore,
                                     const Classe& classe);

// What the teacher asks for after a draw.
enum class Azione { ancora, giro, chiudi };

// The draws of one class, as the teacher asks for them: among those who
// take part again (N), or among those not yet drawn in the round (R).
// Each draw's pupils come out in the round, which is kept, and are added
// to the class's record.
class Estrazioni {
  public:
    // `usciti`, the round as it goes on, among `presenti`; where the class
    // was read from a file, `giro` keeps its round.
    Estrazioni(Contesto& contesto, Sorteggiatore& sorteggiatore, const Classe& classe,
               std::vector<Alunno> presenti, std::vector<Alunno> usciti,
               std::optional<GiroDellaClasse> giro);

    // Draws as `prima` asks, then among `partecipanti` again, or among
    // those not yet drawn in the round, as the teacher asks, until the
    // teacher closes. Participants more than the program reads, who were
    // never chosen, are those of the first draw. The status to end with.
    int estrai(std::vector<Alunno> partecipanti, Azione prima);

  private:
    // The pupils R draws among.
    std::vector<Alunno> delGiro();
    // The key pressed after a draw.
    Azione dopoLEstrazione();
    // The pupils of a draw come out in the round, kept, and go into the
    // record.
    void usciti(const std::vector<Alunno>& estratti);

    Contesto& contesto_;
    Sorteggiatore& sorteggiatore_;
    const Classe& classe_;
    std::vector<Alunno> presenti_;
    // Those drawn in the round.
    std::vector<Alunno> usciti_;
    // The pupils chosen for the round, where more were left than the
    // program reads.
    std::vector<Alunno> gruppo_;
    std::optional<GiroDellaClasse> giro_;
    std::optional<StoricoDellaClasse> storico_;
};

// The pupils drawn among `tra`, under `titolo`, numbers `larghezza` digits
// wide; one drawn twice, where another could have been, is said.
std::wstring testoDegliEstratti(const std::wstring& titolo, const std::vector<Alunno>& usciti,
                                const std::vector<Alunno>& tra, std::size_t larghezza);

// Keeps the round of the class; a failure is said, once.
void tieniIlGiro(Contesto& contesto, GiroDellaClasse& giro, const std::vector<Alunno>& usciti);

#endif

#ifndef AVVIATORE_FLUSSO_LEZIONE_H
#define AVVIATORE_FLUSSO_LEZIONE_H

#include "alunno.h"
#include "contesto.h"
#include "giro.h"
#include "sorteggiatore.h"
#include "storico.h"
#include "vista.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The draws from a class: the class shown, its round as it was left, who
// is absent, who takes part, then draws until the teacher closes, which
// ends the launcher; or, where nobody can be drawn, why not said.
void estraiDallaClasse(Contesto& contesto, Sorteggiatore& sorteggiatore, const Classe& classe);

// What the teacher asks for after a draw: another, among the same pupils
// or among those not yet drawn; the pupils drawn shown in block letters,
// or not; the end.
enum class Azione { ancora, giro, vista, chiudi };

// The lesson of one class: its draws, as the teacher asks for them: among those who
// take part again (N), or among those not yet drawn in the round (R).
// Each draw's pupils come out in the round, kept for the class's next
// opening where it was read from a file, and their row goes into the
// class's record. They are shown in block letters, where the teacher
// wants them so (G) and the window holds them, with a line each below.
class Lezione {
  public:
    Lezione(Contesto& contesto, Sorteggiatore& sorteggiatore, const Classe& classe);
    Lezione(const Lezione&) = delete;
    Lezione& operator=(const Lezione&) = delete;

    // The round as it was left, said, with the rows of the record that
    // waited to be written; where it went on, the teacher says whether to go
    // on with it. Whether the first draw is among those not yet drawn.
    bool apri();
    // Draws among `presenti`: first as `prima` asks, then among
    // `partecipanti` again, or among those not yet drawn in the round, as
    // the teacher asks, until the teacher closes. Participants more than
    // the program reads, who were never chosen, are those of the first
    // draw. The teacher's closing ends the launcher.
    [[noreturn]] void estrai(std::vector<Alunno> presenti, std::vector<Alunno> partecipanti,
                             Azione prima);

  private:
    // The round's turn, the wait for another window said.
    GiroDellaClasse::Turno turno();
    // The pupils R draws among, on the round of the turn `adesso`.
    std::vector<Alunno> delGiro(std::optional<GiroDellaClasse::Turno>& adesso);
    // The key pressed after a draw.
    Azione dopoLEstrazione();
    // The last draw, on the screen, as the teacher wants it shown.
    void mostra();
    // The pupils of a draw come out in the round of the turn `adesso`,
    // kept, and `registrati` go into the record.
    void usciti(std::optional<GiroDellaClasse::Turno>& adesso, const std::vector<Alunno>& estratti,
                const std::vector<Alunno>& registrati);
    // A new draw's identity, which no other draw has.
    std::string nuovaEstrazione();
    // A change of the round kept: what to say where it could not be.
    std::wstring tenuto(const GiroTenuto& tenuto);
    // Before the window closes: the draws that wait to be written, said.
    void primaDiChiudere();

    Contesto& contesto_;
    Sorteggiatore& sorteggiatore_;
    const Classe& classe_;
    std::vector<Alunno> presenti_;
    // Those drawn in the round, as this window sees them.
    std::vector<Alunno> usciti_;
    // The pupils chosen for the round, where more were left than the
    // program reads.
    std::vector<Alunno> gruppo_;
    // Where the class was read from a file: its round and its record.
    std::optional<GiroDellaClasse> giro_;
    std::optional<StoricoDellaClasse> storico_;
    std::size_t estrazioni_ = 0;
    Vista vista_;
    bool vistaNonTenuta_ = false;
    // The last draw: its title, its pupils, and what is said after them.
    struct Mostrata {
        std::wstring titolo;
        std::vector<Alunno> estratti;
        std::wstring dopo;
    };
    Mostrata mostrata_;
    // What is said of the next draw's round and record, on its screen.
    std::wstring avvisi_;
};

// The pupils drawn among `tra`, under `titolo`, numbers `larghezza` digits
// wide; one drawn twice, where another could have been, is said.
std::wstring testoDegliEstratti(const std::wstring& titolo, const std::vector<Alunno>& usciti,
                                const std::vector<Alunno>& tra, std::size_t larghezza);

#endif

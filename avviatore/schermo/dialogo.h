#ifndef AVVIATORE_SCHERMO_DIALOGO_H
#define AVVIATORE_SCHERMO_DIALOGO_H

#include "piattaforma.h"

#include <cstddef>
#include <string>
#include <vector>

// The launcher's own failures end with this status; the program's, with the
// program's.
constexpr int ERRORE_DELL_AVVIATORE = 2;

// The launcher ends now, with `stato`: thrown by the step it ends at, once
// the screen has said why, and caught where the launcher began, so that
// every step in between gives its own value, never a status to pass on.
struct Termina {
    int stato;
};

// The teacher pressed Esc at a question: the flow goes back one step, to
// the menu, or, where there is none, the launcher closes. Thrown by the
// question, caught where the step began.
struct Indietro {};

// The launcher's side of its talk with the teacher: text in the window's
// width, questions answered by a line, register numbers typed, a failure
// said. Whatever is typed is bounded: a line longer than any answer is
// asked for again, and input that goes on past any class's is taken as
// ended, which ends the launcher.
class Dialogo {
  public:
    Dialogo(Console& console, Orologio& orologio) : console_(console), orologio_(orologio) {}

    // Text for the window, its lines broken at blanks where the window
    // would break a word.
    void scrivi(const std::wstring& testo);
    // The window cleared, where it can be, for a screen of its own.
    void pulisci() {
        console_.pulisci();
    }
    // The line typed in answer to `domanda`. At the end of the input, which
    // nobody is left to answer, it says so and ends the launcher; at Esc it
    // throws Indietro.
    std::wstring chiedi(const std::wstring& domanda);
    // The key pressed in answer to `domanda`, one of `chiesti`, asked again
    // as `ancora` at any other; Esc throws Indietro. Where there is no
    // keyboard, the first character of a line typed, Enter for an empty
    // one. The key is echoed as typed.
    Tasto chiediTasto(const std::wstring& domanda, const std::wstring& ancora,
                      const std::wstring& chiesti);
    // The register numbers typed at `domanda`, checked against `validi`:
    // asked again, as `ancora`, until they are among them.
    std::vector<std::size_t> chiediNumeri(std::wstring domanda, const std::wstring& ancora,
                                          const std::vector<std::size_t>& validi);
    // Keeps a window that closes with the launcher open to be read, until a
    // key is pressed after the question.
    void attendiPrimaDiChiudere();
    // Says why the launcher cannot go on, keeps its own window open to be
    // read, and ends it with ERRORE_DELL_AVVIATORE.
    [[noreturn]] void fallisci(const std::wstring& messaggio);
    // Keeps its own window open to be read, and ends the launcher with
    // `stato`, what was wrong said already.
    [[noreturn]] void termina(int stato);

  private:
    Console& console_;
    Orologio& orologio_;
    // How many characters have been typed in all.
    std::size_t letti_ = 0;
};

#endif

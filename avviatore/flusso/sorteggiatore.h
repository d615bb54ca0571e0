#ifndef AVVIATORE_FLUSSO_SORTEGGIATORE_H
#define AVVIATORE_FLUSSO_SORTEGGIATORE_H

#include "alunno.h"
#include "contesto.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// The program, run once for each draw, for the whole run of the launcher.
class Sorteggiatore {
  public:
    Sorteggiatore(Contesto& contesto, std::wstring programma)
        : contesto_(contesto), programma_(std::move(programma)) {}

    // The pupils drawn by one run of the program among `tra`, given their
    // register numbers in a fresh order, which no clock foretells; never in
    // the second that the last run ended in, as the program seeds its draw
    // with the second it starts in. Where it drew nobody, the launcher ends,
    // the reason said.
    std::vector<Alunno> estraiTra(const std::vector<Alunno>& tra);

  private:
    Contesto& contesto_;
    std::wstring programma_;
    // The second at the end of the last run of the program.
    std::optional<std::time_t> ultimaFine_;
};

#endif

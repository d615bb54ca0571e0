#ifndef SORTEGGIO_TESTS_E2E_PROGRAMMA_H
#define SORTEGGIO_TESTS_E2E_PROGRAMMA_H

#include "processo.h"

#include <cstdint>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The program under test and what its platform does with it, as given on the
// suite's command line.
struct Programma {
    std::vector<std::string> comando;
    std::string fineRiga = "\n";
    // The program runs on the Windows C runtime: its rand() draws, and it
    // gives errno EINVAL for a read from a folder or from a closed input.
    bool runtimeMsvcrt = false;
    // Seconds by which the program's clock may disagree with the suite's, as
    // for a program run under an emulator.
    int tolleranzaOrologio = 0;
};

const Programma& programma();
void impostaProgramma(Programma p);

// The program's command with extra command-line arguments.
std::vector<std::string> comandoCon(const std::vector<std::string>& argomenti = {});

// The draws a run seeded with `seme` prints among `caricati` surnames:
// one generator value per draw, slot = value modulo the count.
std::string estrazioni(const std::vector<std::string>& caricati, std::uint32_t seme,
                       int quante = 2);

// True when `uscita` is what some run seeded within [prima, dopo] must print
// after `prompt` prompts with these loaded surnames.
::testing::AssertionResult uscitaAttesa(const std::string& uscita, int prompt,
                                        const std::vector<std::string>& caricati, std::time_t prima,
                                        std::time_t dopo);

// True when the run ended by itself with status 0, wrote nothing on standard
// error and printed what uscitaAttesa expects.
::testing::AssertionResult riuscita(const Terminato& esito, int prompt,
                                    const std::vector<std::string>& caricati, std::time_t prima,
                                    std::time_t dopo);

// `quanti` prompts one after the other, as a run writes them.
std::string prompts(int quanti);

// True when `errori` is exactly the line `riga`, ended as the platform ends
// lines.
::testing::AssertionResult laRigaDiErrore(const std::string& errori, const std::string& riga);

extern const std::string PROMPT;

#endif

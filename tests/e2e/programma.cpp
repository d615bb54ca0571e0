#include "programma.h"

#include "regole.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

const std::string PROMPT{regole::PROMPT};

namespace {

Programma& corrente() {
    static Programma p;
    return p;
}

// The generator of the Windows C runtime (msvcrt.dll and the UCRT alike).
class GeneratoreMsvcrt {
  public:
    explicit GeneratoreMsvcrt(std::uint32_t seme) : stato_(seme) {}
    int operator()() {
        stato_ = stato_ * 214013U + 2531011U;
        return static_cast<int>((stato_ >> 16) & 0x7fffU);
    }

  private:
    std::uint32_t stato_;
};

} // namespace

const Programma& programma() {
    return corrente();
}

void impostaProgramma(Programma p) {
    corrente() = std::move(p);
}

std::vector<std::string> comandoCon(const std::vector<std::string>& argomenti) {
    std::vector<std::string> comando = programma().comando;
    comando.insert(comando.end(), argomenti.begin(), argomenti.end());
    return comando;
}

std::string estrazioni(const std::vector<std::string>& caricati, std::uint32_t seme, int quante) {
    const int n = static_cast<int>(caricati.size());
    GeneratoreMsvcrt msvcrt(seme);
    // The suite runs on the same C library as a native program.
    std::srand(seme);
    std::string righe;
    for (int i = 0; i < quante; ++i) {
        const int valore = programma().runtimeMsvcrt ? msvcrt() : std::rand();
        righe += caricati[static_cast<std::size_t>(valore % n)] + programma().fineRiga;
    }
    return righe;
}

std::string prompts(int quanti) {
    std::string testo;
    for (int i = 0; i < quanti; ++i) {
        testo += PROMPT;
    }
    return testo;
}

::testing::AssertionResult uscitaAttesa(const std::string& uscita, int prompt,
                                        const std::vector<std::string>& caricati, std::time_t prima,
                                        std::time_t dopo) {
    const std::string richieste = prompts(prompt);
    if (caricati.empty()) {
        if (uscita == richieste) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "output\n  " << ::testing::PrintToString(uscita) << "\nexpected\n  "
               << ::testing::PrintToString(richieste);
    }
    auto fallimento = ::testing::AssertionFailure();
    fallimento << "output\n  " << ::testing::PrintToString(uscita)
               << "\nmatches no seed; expected one of:";
    const int tolleranza = programma().tolleranzaOrologio;
    for (std::time_t seme = prima - tolleranza; seme <= dopo + tolleranza; ++seme) {
        const std::string attesa =
            richieste + estrazioni(caricati, static_cast<std::uint32_t>(seme));
        if (uscita == attesa) {
            return ::testing::AssertionSuccess();
        }
        fallimento << "\n  " << ::testing::PrintToString(attesa);
    }
    return fallimento;
}

::testing::AssertionResult laRigaDiErrore(const std::string& errori, const std::string& riga) {
    if (errori == riga + programma().fineRiga) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "standard error " << ::testing::PrintToString(errori)
                                         << " is not the line " << ::testing::PrintToString(riga);
}

::testing::AssertionResult riuscita(const Terminato& esito, int prompt,
                                    const std::vector<std::string>& caricati, std::time_t prima,
                                    std::time_t dopo) {
    if (esito.scaduto || esito.segnale != 0 || esito.stato != 0 || !esito.errori.empty()) {
        return ::testing::AssertionFailure()
               << "the run ended with status " << esito.stato << ", signal " << esito.segnale
               << (esito.scaduto ? " (killed after the time limit)" : "") << ", standard error "
               << ::testing::PrintToString(esito.errori);
    }
    return uscitaAttesa(esito.uscita, prompt, caricati, prima, dopo);
}

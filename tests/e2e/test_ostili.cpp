// Input and output that a careless program would trip over.
#include "programma.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

bool spazio(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Every byte that is not white space, in two surnames: the bytes 0x80 to
// 0xFF, then NUL, the other control bytes and printable ASCII. 0x1A is left
// out: in Windows' text mode it ends the input.
std::vector<std::string> cognomiDiOgniByte() {
    std::string alti;
    std::string bassi;
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        if (spazio(c) || c == 0x1A) {
            continue;
        }
        (c >= 0x80 ? alti : bassi) += static_cast<char>(c);
    }
    return {alti, bassi};
}

TEST(Ostili, OgniByteNonSpazioPassaIntatto) {
    const std::vector<std::string> cognomi = cognomiDiOgniByte();
    const std::time_t prima = std::time(nullptr);
    const Terminato esito = esegui(comandoCon(), cognomi[0] + "\n" + cognomi[1] + "\nSTOP\n");
    const std::time_t dopo = std::time(nullptr);

    EXPECT_TRUE(riuscita(esito, 3, cognomi, prima, dopo));
}

// A temporary file that goes away with the test.
class FileTemporaneo {
  public:
    FileTemporaneo() {
        char modello[] = "/tmp/sorteggio-e2e-XXXXXX";
        const int fd = mkstemp(modello);
        if (fd < 0) {
            throw std::runtime_error("mkstemp failed");
        }
        close(fd);
        percorso_ = modello;
    }
    ~FileTemporaneo() {
        std::remove(percorso_.c_str());
    }
    FileTemporaneo(const FileTemporaneo&) = delete;
    FileTemporaneo& operator=(const FileTemporaneo&) = delete;

    const std::string& percorso() const {
        return percorso_;
    }

  private:
    std::string percorso_;
};

// The byte at position i of the huge surname: a pattern with no white space
// and no period of a power of two, so a lost or repeated block shows.
char byteEnorme(std::size_t i) {
    return static_cast<char>('a' + i % 23);
}

// Compares `lunghezza` bytes of `file` with the huge surname.
::testing::AssertionResult eIlCognomeEnorme(std::ifstream& file, std::size_t lunghezza) {
    std::vector<char> blocco(1 << 20);
    for (std::size_t fatti = 0; fatti < lunghezza;) {
        const std::size_t n = std::min(blocco.size(), lunghezza - fatti);
        if (!file.read(blocco.data(), static_cast<std::streamsize>(n))) {
            return ::testing::AssertionFailure() << "output ends at byte " << fatti;
        }
        for (std::size_t k = 0; k < n; ++k) {
            if (blocco[k] != byteEnorme(fatti + k)) {
                return ::testing::AssertionFailure() << "byte " << fatti + k << " differs";
            }
        }
        fatti += n;
    }
    return ::testing::AssertionSuccess();
}

TEST(Enorme, UnCognomeDa256MiBStampatoDueVolte) {
    constexpr std::size_t lunghezza = std::size_t{256} << 20;
    FileTemporaneo ingresso;
    FileTemporaneo uscita;
    {
        std::ofstream file(ingresso.percorso(), std::ios::binary);
        std::vector<char> blocco(1 << 20);
        for (std::size_t fatti = 0; fatti < lunghezza; fatti += blocco.size()) {
            for (std::size_t k = 0; k < blocco.size(); ++k) {
                blocco[k] = byteEnorme(fatti + k);
            }
            file.write(blocco.data(), static_cast<std::streamsize>(blocco.size()));
        }
        file << "\nSTOP\n";
        ASSERT_TRUE(file.good());
    }
    Collegamenti file;
    file.fileIngresso = ingresso.percorso();
    file.fileUscita = uscita.percorso();

    const Terminato esito = esegui(comandoCon(), "", file, std::chrono::minutes(10));

    ASSERT_FALSE(esito.scaduto);
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, "");
    const std::string& fine = programma().fineRiga;
    std::ifstream letto(uscita.percorso(), std::ios::binary);
    std::string testa(2 * PROMPT.size(), '\0');
    letto.read(testa.data(), static_cast<std::streamsize>(testa.size()));
    EXPECT_EQ(testa, PROMPT + PROMPT);
    for (int riga = 0; riga < 2; ++riga) {
        ASSERT_TRUE(eIlCognomeEnorme(letto, lunghezza)) << "line " << riga + 1;
        std::string a_capo(fine.size(), '\0');
        letto.read(a_capo.data(), static_cast<std::streamsize>(a_capo.size()));
        EXPECT_EQ(a_capo, fine);
    }
    EXPECT_EQ(letto.peek(), std::ifstream::traits_type::eof());
}

} // namespace

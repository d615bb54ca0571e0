#include "alunni.h"
#include "flussi.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

class StampaElenco : public FlussiStandard {
  protected:
    tipo_alunno registro[10];
};

TEST_F(StampaElenco, UnaRigaPerAlunnoConCognomeENumero) {
    const std::vector<std::string> cognomi = {"Rossi",  "Bianchi", "Verdi", "Neri",
                                              "Gialli", "Ferrari", "Russo", "Esposito",
                                              "Romano", "Colombo"};
    std::string atteso;
    for (std::int32_t k = 0; k < 10; ++k) {
        registro[k].cognome = cognomi[static_cast<std::size_t>(k)];
        registro[k].num_registro = k + 1;
        atteso += "Cognome: " + registro[k].cognome + " - n. " + std::to_string(k + 1) + "\n";
    }

    stampaElencoAlunni(registro, 10);

    EXPECT_EQ(scritto(), atteso);
    const std::string ultima = "Cognome: Colombo - n. 10\n";
    EXPECT_EQ(scritto().substr(scritto().size() - ultima.size()), ultima);
}

TEST_F(StampaElenco, StampaSoloLePrimeMaxEleRigheSvuotandoOgnuna) {
    registro[0].cognome = "Rossi";
    registro[0].num_registro = 1;
    registro[1].cognome = "Bianchi";
    registro[1].num_registro = 2;
    registro[2].cognome = "STOP";

    stampaElencoAlunni(registro, 2);

    EXPECT_EQ(scritto(), "Cognome: Rossi - n. 1\nCognome: Bianchi - n. 2\n");
    EXPECT_EQ(svuotamenti(), (std::vector<std::size_t>{22, 46}));
}

TEST_F(StampaElenco, NumeroComeMemorizzatoECognomeComeScritto) {
    registro[0].cognome = "";
    registro[0].num_registro = 1;
    registro[1].cognome = "N\0l\xe0\xff"s;
    registro[1].num_registro = -5;
    registro[2].cognome = "dE lUCA";
    registro[2].num_registro = 2147483647;

    stampaElencoAlunni(registro, 3);

    EXPECT_EQ(scritto(), "Cognome:  - n. 1\n"
                         "Cognome: N\0l\xe0\xff - n. -5\n"
                         "Cognome: dE lUCA - n. 2147483647\n"s);
}

TEST_F(StampaElenco, NessunaRigaSenzaAlunni) {
    registro[0].cognome = "Rossi";
    registro[0].num_registro = 1;
    stampaElencoAlunni(registro, 0);
    stampaElencoAlunni(registro, -1);
    EXPECT_EQ(scritto(), "");
}

} // namespace

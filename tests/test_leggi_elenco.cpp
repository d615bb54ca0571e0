#include "alunni.h"
#include "casi.h"
#include "flussi.h"
#include "regole.h"

#include <cstdint>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

const std::string PROMPT{regole::PROMPT};
constexpr std::int32_t SLOT_DELLA_LETTURA = 12;
// Marks a register number that the reading must not have set.
constexpr std::int32_t NON_NUMERATO = -77;

std::string ripeti(const std::string& testo, std::int32_t volte) {
    std::string risultato;
    for (std::int32_t i = 0; i < volte; ++i) {
        risultato += testo;
    }
    return risultato;
}

struct CasoLettura {
    const char* nome;
    std::string ingresso;
    std::int32_t capacita;
    std::vector<std::string> accettati;
    bool chiusoDaStop; // the slot after the last pupil holds "STOP"
    std::int32_t prompt;
    std::string nonLetto;
};

void PrintTo(const CasoLettura& caso, std::ostream* os) {
    *os << caso.nome;
}

class LetturaElenco : public FlussiStandard, public ::testing::WithParamInterface<CasoLettura> {
  protected:
    void SetUp() override {
        FlussiStandard::SetUp();
        for (tipo_alunno& alunno : registro) {
            alunno.num_registro = NON_NUMERATO;
        }
    }

    tipo_alunno registro[SLOT_DELLA_LETTURA];
};

TEST_P(LetturaElenco, RiempieGliSlotEScriveUnPromptPerLettura) {
    const CasoLettura& caso = GetParam();
    immetti(caso.ingresso);

    const std::int32_t caricati = leggiElencoAlunni(registro, caso.capacita);

    ASSERT_EQ(caricati, static_cast<std::int32_t>(caso.accettati.size()));
    EXPECT_EQ(scritto(), ripeti(PROMPT, caso.prompt));
    EXPECT_EQ(nonLetto(), caso.nonLetto);
    for (std::int32_t k = 0; k < SLOT_DELLA_LETTURA; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        if (k < caricati) {
            EXPECT_EQ(registro[k].cognome, caso.accettati[static_cast<std::size_t>(k)]);
            EXPECT_EQ(registro[k].num_registro, k + 1);
        } else {
            EXPECT_EQ(registro[k].cognome, k == caricati && caso.chiusoDaStop ? "STOP" : "");
            EXPECT_EQ(registro[k].num_registro, NON_NUMERATO);
        }
    }
}

const std::vector<std::string> DIECI = {"Rossi",   "Bianchi", "Verdi",    "Neri",   "Gialli",
                                        "Ferrari", "Russo",   "Esposito", "Romano", "Colombo"};

INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaElenco,
    ::testing::Values(
        CasoLettura{"capacita_zero", "Rossi STOP\n", 0, {}, false, 0, "Rossi STOP\n"},
        CasoLettura{"capacita_negativa", "Rossi STOP\n", -3, {}, false, 0, "Rossi STOP\n"},
        CasoLettura{"stop_per_primo", "STOP\nRossi\n", 10, {}, true, 1, "\nRossi\n"},
        CasoLettura{"tre_e_stop",
                    "Rossi\nBianchi\nVerdi\nSTOP\n",
                    10,
                    {"Rossi", "Bianchi", "Verdi"},
                    true,
                    4,
                    "\n"},
        CasoLettura{"nove_e_stop",
                    "A\nB\nC\nD\nE\nF\nG\nH\nI\nSTOP\n",
                    10,
                    {"A", "B", "C", "D", "E", "F", "G", "H", "I"},
                    true,
                    10,
                    "\n"},
        CasoLettura{
            "dieci_senza_undicesimo_prompt",
            "Rossi Bianchi Verdi Neri Gialli\nFerrari Russo Esposito Romano Colombo\nSTOP\n", 10,
            DIECI, false, 10, "\nSTOP\n"},
        CasoLettura{"undici_parole",
                    "Rossi Bianchi Verdi Neri Gialli Ferrari Russo Esposito Romano Colombo Ricci",
                    10, DIECI, false, 10, " Ricci"},
        CasoLettura{"capacita_minore_di_dieci", "A B C D\n", 3, {"A", "B", "C"}, false, 3, " D\n"},
        CasoLettura{"quasi_stop_sono_cognomi",
                    "stop Stop STOP. STOPPED xSTOP STOP tail",
                    10,
                    {"stop", "Stop", "STOP.", "STOPPED", "xSTOP"},
                    true,
                    6,
                    " tail"},
        CasoLettura{"cognome_e_stop_sulla_stessa_riga",
                    "Rossi STOP\nBianchi\n",
                    10,
                    {"Rossi"},
                    true,
                    2,
                    "\nBianchi\n"},
        CasoLettura{"cognome_con_spazio_fa_due_alunni",
                    "De Luca\nSTOP\n",
                    10,
                    {"De", "Luca"},
                    true,
                    3,
                    "\n"},
        CasoLettura{"spazi_e_righe_vuote_saltati",
                    " \t Rossi\n\n\n\t  Bianchi \v\f\r\n STOP",
                    10,
                    {"Rossi", "Bianchi"},
                    true,
                    3,
                    ""},
        CasoLettura{
            "stesso_cognome_due_volte", "Rossi Rossi STOP", 10, {"Rossi", "Rossi"}, true, 3, ""},
        CasoLettura{"righe_crlf",
                    "Rossi\r\nBianchi\r\nSTOP\r\n",
                    10,
                    {"Rossi", "Bianchi"},
                    true,
                    3,
                    "\r\n"},
        CasoLettura{"byte_qualsiasi",
                    "N\0l\xe0\xff D'Amico-Nicol\xc3\xb2 12,3! STOP\n"s,
                    10,
                    {"N\0l\xe0\xff"s, "D'Amico-Nicol\xc3\xb2", "12,3!"},
                    true,
                    4,
                    "\n"},
        // A UTF-8 byte order mark belongs to no surname where it begins the
        // input, and only there.
        CasoLettura{"marca_e_stop", "\xEF\xBB\xBFSTOP\n", 10, {}, true, 1, "\n"},
        CasoLettura{"marca_sola", "\xEF\xBB\xBF", 10, {}, false, 1, ""},
        CasoLettura{
            "marca_poi_riga_vuota", "\xEF\xBB\xBF\r\nRossi STOP", 10, {"Rossi"}, true, 2, ""},
        CasoLettura{"marca_due_volte",
                    "\xEF\xBB\xBF\xEF\xBB\xBFRossi STOP",
                    10,
                    {"\xEF\xBB\xBFRossi"},
                    true,
                    2,
                    ""},
        CasoLettura{
            "marca_dopo_spazio", " \xEF\xBB\xBFRossi STOP", 10, {"\xEF\xBB\xBFRossi"}, true, 2, ""},
        CasoLettura{"marca_dentro_e_dopo",
                    "Ro\xEF\xBB\xBFssi \xEF\xBB\xBF STOP",
                    10,
                    {"Ro\xEF\xBB\xBFssi", "\xEF\xBB\xBF"},
                    true,
                    3,
                    ""},
        CasoLettura{"marca_parziale_staccata",
                    "\xEF\xBB Rossi STOP",
                    10,
                    {"\xEF\xBB", "Rossi"},
                    true,
                    3,
                    ""},
        CasoLettura{
            "marca_parziale_attaccata", "\xEF\xBBRossi\tSTOP", 10, {"\xEF\xBBRossi"}, true, 2, ""},
        // Every white space character ends a partial mark, as a blank does.
        CasoLettura{"marca_parziale_poi_a_capo",
                    "\xEF\xBB\nRossi STOP",
                    10,
                    {"\xEF\xBB", "Rossi"},
                    true,
                    3,
                    ""},
        CasoLettura{"marca_parziale_poi_ritorno",
                    "\xEF\xBB\rRossi STOP",
                    10,
                    {"\xEF\xBB", "Rossi"},
                    true,
                    3,
                    ""},
        CasoLettura{"marca_parziale_poi_tab_verticale",
                    "\xEF\xBB\vRossi STOP",
                    10,
                    {"\xEF\xBB", "Rossi"},
                    true,
                    3,
                    ""},
        CasoLettura{"marca_parziale_poi_salto_pagina",
                    "\xEF\xBB\fRossi STOP",
                    10,
                    {"\xEF\xBB", "Rossi"},
                    true,
                    3,
                    ""},
        CasoLettura{"marca_poi_nul", "\xEF\xBB\xBF\0Rossi STOP"s, 10, {"\0Rossi"s}, true, 2, ""},
        CasoLettura{"marca_parziale_a_fine_ingresso", "\xEF", 10, {"\xEF"}, false, 2, ""},
        CasoLettura{"marca_quasi_intera", "\xEF\xBB\xBEx STOP", 10, {"\xEF\xBB\xBEx"}, true, 2, ""},
        // A file saved as UTF-16 holds no words to read: the reading stops at
        // its mark. Bytes of a mark that is not whole are bytes of a word.
        CasoLettura{"utf16_le", "\xFF\xFER\0o\0\r\0\n\0"s, 10, {}, false, 1, "R\0o\0\r\0\n\0"s},
        CasoLettura{"utf16_be", "\xFE\xFF\0R\0o"s, 10, {}, false, 1, "\0R\0o"s},
        CasoLettura{"utf16_solo_marca", "\xFF\xFE", 10, {}, false, 1, ""},
        CasoLettura{"utf16_mezza_marca", "\xFF Rossi STOP", 10, {"\xFF", "Rossi"}, true, 3, ""},
        CasoLettura{"utf16_marca_sbagliata", "\xFE\xFE STOP", 10, {"\xFE\xFE"}, true, 2, ""},
        CasoLettura{
            "utf16_dopo_uno_spazio", " \xFF\xFERossi STOP", 10, {"\xFF\xFERossi"}, true, 2, ""},
        CasoLettura{
            "utf16_dopo_la_marca_utf8", "\xEF\xBB\xBF\xFF\xFE STOP", 10, {"\xFF\xFE"}, true, 2, ""},
        // Input that ends before "STOP" ends the list with the surnames read.
        CasoLettura{"ingresso_vuoto", "", 10, {}, false, 1, ""},
        CasoLettura{"solo_spazi", " \t\n\v\f\r", 10, {}, false, 1, ""},
        CasoLettura{
            "fine_senza_stop_ne_a_capo", "Rossi\nBianchi", 10, {"Rossi", "Bianchi"}, false, 3, ""},
        CasoLettura{"fine_senza_stop_dopo_a_capo",
                    "Rossi\nBianchi\n\n",
                    10,
                    {"Rossi", "Bianchi"},
                    false,
                    3,
                    ""},
        CasoLettura{"stop_alla_fine_senza_a_capo", "Rossi STOP", 10, {"Rossi"}, true, 2, ""}),
    NomeDelCaso());

class LetturaSuFlussoRotto : public FlussiStandard {};

// main tells a UTF-16 file from an empty list by the stream left failed
// before its end, which no other input leaves.
TEST_F(LetturaSuFlussoRotto, UnaMarcaUtf16LasciaIlFlussoFallitoPrimaDellaFine) {
    tipo_alunno registro[10];
    for (const std::string& ingresso : {"\xFF\xFER\0"s, "\xFE\xFF"s}) {
        SCOPED_TRACE(::testing::PrintToString(ingresso));
        immetti(ingresso);
        std::cin.clear();
        EXPECT_EQ(leggiElencoAlunni(registro, 10), 0);
        EXPECT_TRUE(std::cin.fail());
        EXPECT_FALSE(std::cin.bad());
        EXPECT_FALSE(std::cin.eof());
    }
    for (const std::string& ingresso : {""s, "Rossi"s, "\xFF"s, "\xEF\xBB\xBF"s, "STOP"s}) {
        SCOPED_TRACE(::testing::PrintToString(ingresso));
        immetti(ingresso);
        std::cin.clear();
        leggiElencoAlunni(registro, 10);
        EXPECT_TRUE(!std::cin.fail() || std::cin.eof());
    }
    std::cin.clear();
}

TEST_F(LetturaSuFlussoRotto, FiniscePrimaDelSecondoPromptSenzaToccareLoSlot) {
    immetti("Rossi STOP\n");
    tipo_alunno registro[2];
    registro[0].cognome = "Prima";
    registro[0].num_registro = NON_NUMERATO;
    std::cin.setstate(std::ios::badbit);

    EXPECT_EQ(leggiElencoAlunni(registro, 2), 0);
    EXPECT_EQ(scritto(), PROMPT);
    EXPECT_EQ(registro[0].cognome, "Prima");
    EXPECT_EQ(registro[0].num_registro, NON_NUMERATO);
    std::cin.clear();
}

// Input that breaks after some words, as a failed allocation or a device
// error breaks it: the stream is left bad.
class IngressoCheSiRompe : public std::stringbuf {
  public:
    using std::stringbuf::stringbuf;

  protected:
    int_type underflow() override {
        const int_type c = std::stringbuf::underflow();
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            throw std::runtime_error("input broken");
        }
        return c;
    }
};

TEST_F(LetturaSuFlussoRotto, FinisceAllaLetturaCheFallisceLasciandoIlFlussoGuasto) {
    IngressoCheSiRompe rotto("Rossi Bianchi Ver");
    std::cin.rdbuf(&rotto);
    tipo_alunno registro[10];

    EXPECT_EQ(leggiElencoAlunni(registro, 10), 2);
    EXPECT_TRUE(std::cin.bad());
    EXPECT_EQ(scritto(), PROMPT + PROMPT + PROMPT);
    EXPECT_EQ(registro[0].cognome, "Rossi");
    EXPECT_EQ(registro[1].cognome, "Bianchi");
    std::cin.clear();
}

// The launcher and the tests take the program's words and numbers from its
// rules: these are the ones a teacher is promised.
TEST(Regole, QuelleCheIlProgrammaPromette) {
    EXPECT_EQ(regole::PROMPT, "Cognome ('STOP' PER FINIRE): ");
    EXPECT_EQ(regole::FINE_ELENCO, "STOP");
    EXPECT_EQ(regole::MAX, 10);
    EXPECT_EQ(regole::ESTRAZIONI, 2);
    EXPECT_EQ(regole::ESTRATTI, 0);
    EXPECT_EQ(regole::SPIEGATO, 1);
}

} // namespace

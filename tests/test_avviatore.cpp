// The launcher's portable parts, on the platform of the build: natively, and
// under wine with Windows' 16-bit wchar_t.
#include "casi.h"
#include "classi.h"
#include "contenuto.h"
#include "estrazione.h"
#include "percorsi.h"
#include "testo.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

TEST(Classi, SoloTxtECsvInOrdineDiNome) {
    const std::vector<std::wstring> nomi = {
        L"3B.txt", L"leggimi.md", L"10A.csv", L"2C.TXT", L"note.txt.bak", L"a.Csv",
        L"b.txt",  L"B.txt",      L"txt",     L"4D.tx",  L"classe 9.txt", L"classe 10.txt"};
    const std::vector<std::wstring> attesi = {L"2C.TXT",       L"3B.txt",       L"10A.csv",
                                              L"a.Csv",        L"B.txt",        L"b.txt",
                                              L"classe 9.txt", L"classe 10.txt"};
    EXPECT_EQ(fileDiClasse(nomi), attesi);
}

struct Confronto {
    const wchar_t* a;
    const wchar_t* b;
    bool prima;
};

TEST(Classi, OrdineComeInEsploraFile) {
    const std::vector<Confronto> casi = {{L"2B", L"10A", true},
                                         {L"10A", L"2B", false},
                                         {L"classe 9", L"classe 10", true},
                                         {L"a", L"B", true},
                                         {L"B", L"a", false},
                                         {L"ab", L"abc", true},
                                         {L"abc", L"ab", false},
                                         {L"x", L"x", false},
                                         {L"3B", L"03B", false},
                                         {L"03B", L"3B", true},
                                         {L"B2", L"b10", true},
                                         {L"1", L"a", true},
                                         {L"99999999999999999999", L"100000000000000000000", true}};
    for (const Confronto& caso : casi) {
        EXPECT_EQ(primaNelMenu(caso.a, caso.b), caso.prima)
            << ::testing::PrintToString(std::wstring(caso.a)) << " before "
            << ::testing::PrintToString(std::wstring(caso.b));
    }
}

// std::sort needs a strict weak order: never a before b and b before a, and
// equivalence that passes on.
TEST(Classi, LOrdineEUnOrdineStretto) {
    const std::vector<std::wstring> nomi = {L"a",  L"A",   L"a1", L"a01", L"a001", L"A1",
                                            L"a2", L"a10", L"b",  L"B",   L"10",   L"010",
                                            L"9",  L"",    L" ",  L"à",   L"À",    L"z"};
    for (const std::wstring& a : nomi) {
        EXPECT_FALSE(primaNelMenu(a, a)) << ::testing::PrintToString(a);
        for (const std::wstring& b : nomi) {
            EXPECT_FALSE(primaNelMenu(a, b) && primaNelMenu(b, a))
                << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
            for (const std::wstring& c : nomi) {
                if (primaNelMenu(a, b) && primaNelMenu(b, c)) {
                    EXPECT_TRUE(primaNelMenu(a, c))
                        << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b) << " "
                        << ::testing::PrintToString(c);
                }
            }
        }
    }
}

TEST(Classi, IlMenuNumeraDaUnoEOffreLoZero) {
    EXPECT_EQ(menu({L"2C.txt", L"3B.txt"}), L"Classi nella cartella Classi:\n"
                                            L"  1  2C.txt\n"
                                            L"  2  3B.txt\n"
                                            L"  0  scrivo i cognomi a mano\n"
                                            L"\n"
                                            L"Quale classe? Scrivete il numero e premete Invio: ");
}

struct Scelta {
    const char* nome;
    std::wstring riga;
    std::optional<std::size_t> numero;
};

void PrintTo(const Scelta& caso, std::ostream* os) {
    *os << caso.nome;
}

class SceltaDelMenu : public ::testing::TestWithParam<Scelta> {};

TEST_P(SceltaDelMenu, UnNumeroDaZeroAlNumeroDelleClassi) {
    EXPECT_EQ(scelta(GetParam().riga, 3), GetParam().numero);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SceltaDelMenu,
    ::testing::Values(
        Scelta{"uno", L"1\r\n", 1}, Scelta{"tra_spazi", L"  2 \t\r\n", 2},
        Scelta{"zero", L"0\r\n", 0}, Scelta{"l_ultima", L"3\r\n", 3},
        Scelta{"zeri_davanti", L"03\r\n", 3}, Scelta{"oltre_l_ultima", L"4\r\n", std::nullopt},
        Scelta{"riga_vuota", L"\r\n", std::nullopt}, Scelta{"niente", L"", std::nullopt},
        Scelta{"lettera", L"x\r\n", std::nullopt},
        Scelta{"numero_e_lettera", L"1x\r\n", std::nullopt},
        Scelta{"due_numeri", L"1 2\r\n", std::nullopt}, Scelta{"negativo", L"-1\r\n", std::nullopt},
        Scelta{"ctrl_z", L"\x1a\r\n", std::nullopt},
        Scelta{"enorme", L"99999999999999999999999999\r\n", std::nullopt}),
    NomeDelCaso());

TEST(Contenuto, MarcaUtf16) {
    EXPECT_TRUE(marcaUtf16("\xFF\xFER\0o\0"s));
    EXPECT_TRUE(marcaUtf16("\xFE\xFF\0R"s));
    EXPECT_TRUE(marcaUtf16("\xFF\xFE"));
    EXPECT_FALSE(marcaUtf16("\xEF\xBB\xBFRossi"));
    EXPECT_FALSE(marcaUtf16("\xFF"));
    EXPECT_FALSE(marcaUtf16(""));
    EXPECT_FALSE(marcaUtf16("Rossi\xFF\xFE"));
}

struct Conteggio {
    const char* nome;
    std::string testo;
    std::size_t cognomi;
};

void PrintTo(const Conteggio& caso, std::ostream* os) {
    *os << caso.nome;
}

std::string venticinque() {
    std::string testo;
    for (int k = 1; k <= 25; ++k) {
        testo += "Alunno" + std::to_string(k) + "\r\n";
    }
    return testo + "STOP\r\n";
}

class ConteggioDeiCognomi : public ::testing::TestWithParam<Conteggio> {};

// However the file arrives in pieces, the count is the same.
TEST_P(ConteggioDeiCognomi, ComeLoLeggeIlProgramma) {
    const std::string& testo = GetParam().testo;
    ContaCognomi intero;
    intero.aggiungi(testo);
    EXPECT_EQ(intero.totale(), GetParam().cognomi) << "in one piece";

    ContaCognomi unByte;
    for (const char c : testo) {
        unByte.aggiungi(std::string_view(&c, 1));
    }
    EXPECT_EQ(unByte.totale(), GetParam().cognomi) << "a byte at a time";

    for (std::size_t taglio = 0; taglio <= testo.size(); ++taglio) {
        ContaCognomi dueParti;
        dueParti.aggiungi(std::string_view(testo).substr(0, taglio));
        dueParti.aggiungi(std::string_view(testo).substr(taglio));
        EXPECT_EQ(dueParti.totale(), GetParam().cognomi) << "cut at byte " << taglio;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ConteggioDeiCognomi,
    ::testing::Values(Conteggio{"vuoto", "", 0}, Conteggio{"uno_senza_a_capo", "Rossi", 1},
                      Conteggio{"fino_a_stop", "Rossi Bianchi STOP Verdi Neri", 2},
                      Conteggio{"venticinque", venticinque(), 25},
                      Conteggio{"solo_stop", "STOP\r\n", 0},
                      Conteggio{"quasi_stop", "stop Stop STOPPED STO xSTOP STOP Rossi", 5},
                      Conteggio{"ogni_spazio", " \t\n\v\f\rA\r\nB\v\fC", 3},
                      Conteggio{"de_luca_fa_due", "De Luca\r\nSTOP", 2},
                      Conteggio{"marca_poi_stop", "\xEF\xBB\xBFSTOP\r\nRossi", 0},
                      Conteggio{"marca_sola", "\xEF\xBB\xBF", 0},
                      Conteggio{"marca_poi_cognomi", "\xEF\xBB\xBFRossi\r\nBianchi\r\n", 2},
                      Conteggio{"marca_parziale_attaccata_a_stop", "\xEF\xBBSTOP Rossi", 2},
                      Conteggio{"marca_dopo_uno_spazio", " \xEF\xBB\xBFSTOP Rossi", 2},
                      Conteggio{"ctrl_z_finisce_il_testo", "Rossi\x1a Bianchi Verdi", 1},
                      Conteggio{"ctrl_z_in_mezzo_a_una_parola", "Ros\x1asi Bianchi", 1},
                      Conteggio{"byte_qualsiasi", "N\0l\xe0 \xff\x80 STOP"s, 2}),
    NomeDelCaso());

// The launcher stops reading a file where the program would.
TEST(Contenuto, FinitoAStopOACtrlZ) {
    ContaCognomi conta;
    conta.aggiungi("Rossi STO");
    EXPECT_FALSE(conta.finito());
    conta.aggiungi("P ");
    EXPECT_TRUE(conta.finito());

    ContaCognomi ctrlZ;
    ctrlZ.aggiungi("Rossi\x1a");
    EXPECT_TRUE(ctrlZ.finito());

    ContaCognomi senzaFine;
    senzaFine.aggiungi("Rossi STOPPED STOP.");
    EXPECT_FALSE(senzaFine.finito());
}

struct Uscita {
    const char* nome;
    std::string uscita;
    std::vector<std::string> estratti;
};

void PrintTo(const Uscita& caso, std::ostream* os) {
    *os << caso.nome;
}

const std::string PROMPT = "Cognome ('STOP' PER FINIRE): ";

class Estratti : public ::testing::TestWithParam<Uscita> {};

TEST_P(Estratti, SenzaIPromptUnaRigaPerEstratto) {
    EXPECT_EQ(estratti(GetParam().uscita), GetParam().estratti);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Estratti,
    ::testing::Values(
        Uscita{"due_di_dieci",
               PROMPT + PROMPT + PROMPT + "Rossi\r\nBianchi\r\n",
               {"Rossi", "Bianchi"}},
        Uscita{"lo_stesso_due_volte", PROMPT + "Rossi\r\nRossi\r\n", {"Rossi", "Rossi"}},
        Uscita{"a_capo_di_linux", PROMPT + "Rossi\nBianchi\n", {"Rossi", "Bianchi"}},
        Uscita{"elenco_vuoto", PROMPT, {}}, Uscita{"niente", "", {}},
        Uscita{"un_cognome_come_il_prompt",
               PROMPT + "Cognome\r\n(\'STOP\'\r\n",
               {"Cognome", "('STOP'"}},
        Uscita{"senza_a_capo_finale", PROMPT + "Rossi\r\nBianchi", {"Rossi", "Bianchi"}},
        Uscita{"accenti_utf8",
               PROMPT + "Per\xC3\xB2\r\nCar\xC3\xA8\r\n",
               {"Per\xC3\xB2", "Car\xC3\xA8"}}),
    NomeDelCaso());

TEST(Percorsi, FormaEstesa) {
    EXPECT_EQ(percorsoEsteso(L"C:\\Users\\Maria\\Documents\\3B.txt"),
              L"\\\\?\\C:\\Users\\Maria\\Documents\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"c:/scuola/3B.txt"), L"\\\\?\\c:\\scuola\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\server\\classi\\3B.txt"), L"\\\\?\\UNC\\server\\classi\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\?\\C:\\3B.txt"), L"\\\\?\\C:\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\?\\UNC\\server\\3B.txt"), L"\\\\?\\UNC\\server\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\.\\CON"), L"\\\\.\\CON");
    EXPECT_EQ(percorsoEsteso(L"classi\\3B.txt"), L"classi\\3B.txt");
}

TEST(Percorsi, NomeECartella) {
    EXPECT_EQ(nomeDelFile(L"C:\\Scuola\\classe 3B.txt"), L"classe 3B.txt");
    EXPECT_EQ(cartellaDi(L"C:\\Scuola\\classe 3B.txt"), L"C:\\Scuola");
    EXPECT_EQ(nomeDelFile(L"Z:/tmp/x&md,PWNED.txt"), L"x&md,PWNED.txt");
    EXPECT_EQ(nomeDelFile(L"3B.txt"), L"3B.txt");
    EXPECT_EQ(cartellaDi(L"3B.txt"), L"");
}

struct Impaginazione {
    const char* nome;
    std::wstring testo;
    std::wstring atteso;
};

void PrintTo(const Impaginazione& caso, std::ostream* os) {
    *os << caso.nome;
}

class ACapo : public ::testing::TestWithParam<Impaginazione> {};

TEST_P(ACapo, RigheDiDieciColonneAlPiu) {
    EXPECT_EQ(aCapo(GetParam().testo, 10), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ACapo,
    ::testing::Values(
        Impaginazione{"corta", L"uno due", L"uno due"},
        Impaginazione{"esatta", L"uno due tr", L"uno due tr"},
        Impaginazione{"lunga", L"uno due tre quattro", L"uno due\ntre\nquattro"},
        Impaginazione{"parola_oltre_la_riga", L"a lunghissima b", L"a\nlunghissima\nb"},
        Impaginazione{"a_capo_tenuti", L"uno\n\ndue tre quattro", L"uno\n\ndue tre\nquattro"},
        Impaginazione{"rientro_tenuto", L"  Rossi\n  Bianchi", L"  Rossi\n  Bianchi"},
        Impaginazione{"spazio_finale_tenuto", L"Scrivete: ", L"Scrivete: "},
        Impaginazione{"accenti", L"è già più là", L"è già più\nlà"}),
    NomeDelCaso());

} // namespace

// The launcher's portable parts, on the platform of the build: natively, and
// under wine with Windows' 16-bit wchar_t.
#include "casi.h"
#include "classi.h"
#include "codifica.h"
#include "elenco.h"
#include "estrazione.h"
#include "percorsi.h"
#include "testi.h"
#include "testo.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

TEST(Classi, SoloTxtECsvNellOrdineDato) {
    const std::vector<std::wstring> nomi = {L"3B.txt", L"leggimi.md",   L"10A.csv", L"2C.TXT",
                                            L"a.Csv",  L"note.txt.bak", L"txt",     L"4D.tx",
                                            L".csv",   L"Èlite.txt"};
    const std::vector<std::wstring> attesi = {L"3B.txt", L"10A.csv", L"2C.TXT",
                                              L"a.Csv",  L".csv",    L"Èlite.txt"};
    EXPECT_EQ(fileDiClasse(nomi), attesi);
    EXPECT_TRUE(fileCsv(L"4A.CSV"));
    EXPECT_FALSE(fileCsv(L"4A.csv.txt"));
}

TEST(Classi, IlMenuNumeraDaUnoEOffreLoZero) {
    EXPECT_EQ(testi::menu({L"2C.txt", L"3B.txt"}, L"C:\\Scuola\\Classi"),
              L"Classi nella cartella C:\\Scuola\\Classi:\n"
              L"  1  2C.txt\n"
              L"  2  3B.txt\n"
              L"  0  scrivo gli alunni a mano\n"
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
        // 2^32 + 1: a 32-bit count that wrapped would take it for 1.
        Scelta{"trabocca_32_bit", L"4294967297\r\n", std::nullopt},
        Scelta{"enorme", L"99999999999999999999999999\r\n", std::nullopt}),
    NomeDelCaso());

struct Riconoscimento {
    const char* nome;
    std::string byte;
    Formato formato;
};

void PrintTo(const Riconoscimento& caso, std::ostream* os) {
    *os << caso.nome;
}

class FormatoDelFile : public ::testing::TestWithParam<Riconoscimento> {};

TEST_P(FormatoDelFile, DaiPrimiByte) {
    EXPECT_EQ(formatoDi(GetParam().byte), GetParam().formato);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FormatoDelFile,
    ::testing::Values(
        Riconoscimento{"xlsx", "PK\x03\x04\x14\0\x06\0"s, Formato::zip},
        Riconoscimento{"zip_vuoto", "PK\x05\x06"s + std::string(18, '\0'), Formato::zip},
        Riconoscimento{"xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0"s, Formato::ole},
        Riconoscimento{"pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", Formato::pdf},
        Riconoscimento{"nul_senza_marca", "R\0o\0s\0s\0i\0"s, Formato::binario},
        Riconoscimento{"nul_dopo_la_marca_utf8", "\xEF\xBB\xBFR\0"s, Formato::binario},
        Riconoscimento{"utf16le", "\xFF\xFER\0o\0"s, Formato::testo},
        Riconoscimento{"utf16be", "\xFE\xFF\0R\0o"s, Formato::testo},
        Riconoscimento{"testo", "Rossi\r\nBianchi\r\n", Formato::testo},
        Riconoscimento{"un_cognome_che_comincia_con_pk", "PKlein\r\n", Formato::testo},
        Riconoscimento{"vuoto", "", Formato::testo}),
    NomeDelCaso());

struct Decodifica {
    const char* nome;
    std::string byte;
    std::optional<std::wstring> testo;
};

void PrintTo(const Decodifica& caso, std::ostream* os) {
    *os << caso.nome;
}

class TestoUnicode : public ::testing::TestWithParam<Decodifica> {};

TEST_P(TestoUnicode, MarcaTolta) {
    EXPECT_EQ(testoUnicode(GetParam().byte), GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TestoUnicode,
    ::testing::Values(Decodifica{"utf8_con_marca",
                                 "\xEF\xBB\xBF"
                                 "Forl\xC3\xAC\r\n",
                                 L"Forlì\r\n"},
                      Decodifica{"utf8_senza_marca", "Nicol\xC3\xB2", L"Nicolò"},
                      Decodifica{"utf8_fuori_dal_piano_di_base", "\xF0\x9F\x98\x80", L"\U0001F600"},
                      Decodifica{"utf16le",
                                 "\xFF\xFE"
                                 "F\0o\0r\0l\0\xEC\0\r\0\n\0"s,
                                 L"Forlì\r\n"},
                      Decodifica{"utf16be", "\xFE\xFF\0N\0i\0c\0o\0l\0\xF2"s, L"Nicolò"},
                      Decodifica{"utf16_coppia", "\xFF\xFE\x3D\xD8\x00\xDE"s, L"\U0001F600"},
                      Decodifica{"utf16_surrogato_solo",
                                 "\xFF\xFE\x3D\xD8"
                                 "a\0"s,
                                 L"\uFFFDa"},
                      Decodifica{"utf16_byte_dispari",
                                 "\xFF\xFE"
                                 "a\0b"s,
                                 L"a"},
                      Decodifica{"vuoto", "", L""},
                      // As Notepad saves "ANSI": no UTF-8, so the launcher decodes it in
                      // the ANSI code page.
                      Decodifica{"ansi", "Forl\xEC", std::nullopt},
                      Decodifica{"utf8_troncato", "Forl\xC3", std::nullopt},
                      Decodifica{"utf8_troppo_lungo", "\xC0\xAF", std::nullopt},
                      Decodifica{"utf8_surrogato", "\xED\xA0\x80", std::nullopt},
                      Decodifica{"utf8_oltre_unicode", "\xF4\x90\x80\x80", std::nullopt},
                      // After the mark the file says it is UTF-8: a stray byte is shown
                      // as such.
                      Decodifica{"utf8_con_marca_e_un_byte_sbagliato",
                                 "\xEF\xBB\xBF"
                                 "Forl\xEC",
                                 L"Forl\uFFFD"}),
    NomeDelCaso());

struct CasoElenco {
    const char* nome;
    std::wstring testo;
    bool csv;
    std::vector<std::wstring> alunni;
    std::wstring intestazione;
};

void PrintTo(const CasoElenco& caso, std::ostream* os) {
    *os << caso.nome;
}

class ElencoDellaClasse : public ::testing::TestWithParam<CasoElenco> {};

TEST_P(ElencoDellaClasse, UnAlunnoPerRiga) {
    const Elenco elenco = elencoDi(GetParam().testo, GetParam().csv);
    EXPECT_EQ(elenco.alunni, GetParam().alunni);
    EXPECT_EQ(elenco.intestazione, GetParam().intestazione);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ElencoDellaClasse,
    ::testing::Values(
        CasoElenco{"una_colonna", L"Rossi\r\nBianchi\r\n", false, {L"Rossi", L"Bianchi"}, L""},
        CasoElenco{"cognome_e_nome_con_spazi",
                   L"  Rossi   Mario \r\n\r\n \t \r\nDe  Luca Giulia\n",
                   false,
                   {L"Rossi Mario", L"De Luca Giulia"},
                   L""},
        CasoElenco{"excel_italiano",
                   L"Cognome;Nome\r\nRossi;Mario\r\nDe Luca;Giulia\r\nForlì;Nicolò\r\n",
                   true,
                   {L"Rossi Mario", L"De Luca Giulia", L"Forlì Nicolò"},
                   L"Cognome;Nome"},
        CasoElenco{"excel_inglese_con_virgolette",
                   L"Cognome,Nome\r\n\"Rossi, detto Bob\",Mario\r\n\"D\"\"Amico\",\"Anna\"\r\n",
                   true,
                   {L"Rossi, detto Bob Mario", L"D\"Amico Anna"},
                   L"Cognome,Nome"},
        CasoElenco{"numero_di_registro",
                   L"N.;Cognome;Nome\r\n1;Rossi;Mario\r\n2.;Bianchi;Anna\r\n;;\r\n",
                   true,
                   {L"Rossi Mario", L"Bianchi Anna"},
                   L"N.;Cognome;Nome"},
        CasoElenco{"una_classe_non_e_un_numero", L"3B;Rossi\r\n", true, {L"3B Rossi"}, L""},
        CasoElenco{"colonne_a_tabulazione",
                   L"Numero\tAlunno\n1\tRossi Mario\n2\tBianchi Anna\n",
                   false,
                   {L"Rossi Mario", L"Bianchi Anna"},
                   L"Numero Alunno"},
        CasoElenco{"intestazione_in_maiuscolo",
                   L"COGNOME E NOME\nRossi Mario\n",
                   false,
                   {L"Rossi Mario"},
                   L"COGNOME E NOME"},
        CasoElenco{"intestazione_dopo_righe_vuote",
                   L"\r\n\r\nCognome\r\nRossi",
                   false,
                   {L"Rossi"},
                   L"Cognome"},
        CasoElenco{"intestazione_solo_in_prima_riga",
                   L"Rossi\nCognome\n",
                   false,
                   {L"Rossi", L"Cognome"},
                   L""},
        CasoElenco{
            "una_parola_che_non_intesta", L"Cognome Rossi\n", false, {L"Cognome Rossi"}, L""},
        CasoElenco{"stop_finisce", L"Rossi\n STOP \nBianchi\n", false, {L"Rossi"}, L""},
        CasoElenco{"stop_in_un_csv",
                   L"Rossi;Mario\r\nSTOP;\r\nBianchi;Anna\r\n",
                   true,
                   {L"Rossi Mario"},
                   L""},
        CasoElenco{"quasi_stop_sono_alunni",
                   L"stop\nStop\nSTOP STOP\nSTOPPA\n",
                   false,
                   {L"stop", L"Stop", L"STOP STOP", L"STOPPA"},
                   L""},
        CasoElenco{"ctrl_z_finisce", L"Rossi\r\n\x1a\r\nBianchi", false, {L"Rossi"}, L""},
        CasoElenco{"a_capo_tra_virgolette",
                   L"\"Rossi\r\nMario\";x\r\nBianchi;y\r\n",
                   true,
                   {L"Rossi Mario x", L"Bianchi y"},
                   L""},
        CasoElenco{"solo_numeri", L"1\n2\n", false, {}, L""},
        CasoElenco{"a_capo_del_vecchio_mac", L"Rossi\rBianchi", false, {L"Rossi", L"Bianchi"}, L""},
        CasoElenco{"spazio_non_separabile", L"Rossi\u00A0Mario\n", false, {L"Rossi Mario"}, L""},
        CasoElenco{"un_txt_non_ha_separatori",
                   L"Rossi;Mario\n\"Bianchi\"\n",
                   false,
                   {L"Rossi;Mario", L"\"Bianchi\""},
                   L""},
        CasoElenco{"lo_stesso_due_volte",
                   L"Rossi Mario\nRossi Mario\n",
                   false,
                   {L"Rossi Mario", L"Rossi Mario"},
                   L""},
        CasoElenco{"vuoto", L"", true, {}, L""}),
    NomeDelCaso());

// A line typed by hand: no heading to leave out, and STOP left for the
// caller to see.
TEST(ElencoDellaClasse, UnaRigaScrittaAMano) {
    EXPECT_EQ(alunnoDellaRiga(L"  De   Luca Giulia \r\n"), L"De Luca Giulia");
    EXPECT_EQ(alunnoDellaRiga(L"Cognome\r\n"), L"Cognome");
    EXPECT_EQ(alunnoDellaRiga(L"STOP\r\n"), L"STOP");
    EXPECT_EQ(alunnoDellaRiga(L"De\tLuca\r\n"), L"De Luca");
    EXPECT_EQ(alunnoDellaRiga(L"12\r\n"), L"");
    EXPECT_EQ(alunnoDellaRiga(L"\r\n"), L"");
}

TEST(Estrazione, IlProgrammaLeggeINumeriDiRegistro) {
    EXPECT_EQ(ingressoDelProgramma(3), "1\n2\n3\nSTOP\n");
    EXPECT_EQ(ingressoDelProgramma(0), "STOP\n");
}

struct Uscita {
    const char* nome;
    std::string uscita;
    std::optional<std::vector<std::size_t>> numeri;
};

void PrintTo(const Uscita& caso, std::ostream* os) {
    *os << caso.nome;
}

const std::string PROMPT = "Cognome ('STOP' PER FINIRE): ";

class Estratti : public ::testing::TestWithParam<Uscita> {};

// What the program wrote for a list of twelve pupils.
TEST_P(Estratti, SoloINumeriDati) {
    EXPECT_EQ(estratti(GetParam().uscita, 12), GetParam().numeri);
}

const std::string DIECI_PROMPT = [] {
    std::string p;
    for (int k = 0; k < 10; ++k) {
        p += PROMPT;
    }
    return p;
}();

INSTANTIATE_TEST_SUITE_P(
    Casi, Estratti,
    ::testing::Values(
        Uscita{"due_di_dodici", DIECI_PROMPT + "2\r\n10\r\n", std::vector<std::size_t>{2, 10}},
        Uscita{"lo_stesso_due_volte", PROMPT + "1\r\n1\r\n", std::vector<std::size_t>{1, 1}},
        Uscita{"a_capo_di_linux", PROMPT + "12\n3\n", std::vector<std::size_t>{12, 3}},
        Uscita{"senza_a_capo_finale", PROMPT + "4\r\n5", std::vector<std::size_t>{4, 5}},
        Uscita{"solo_i_prompt", DIECI_PROMPT, std::nullopt}, Uscita{"niente", "", std::nullopt},
        Uscita{"zero", PROMPT + "0\r\n1\r\n", std::nullopt},
        Uscita{"oltre_l_elenco", PROMPT + "13\r\n1\r\n", std::nullopt},
        Uscita{"zero_davanti", PROMPT + "01\r\n1\r\n", std::nullopt},
        Uscita{"una_parola", PROMPT + "Rossi\r\n1\r\n", std::nullopt},
        Uscita{"riga_vuota", PROMPT + "\r\n1\r\n", std::nullopt},
        Uscita{"spazio_dopo", PROMPT + "1 \r\n1\r\n", std::nullopt},
        Uscita{"enorme", PROMPT + "99999999999999999999999999\r\n", std::nullopt}),
    NomeDelCaso());

TEST(Estrazione, RigheConIlNumeroAllineato) {
    std::vector<std::wstring> dodici;
    for (int k = 1; k <= 12; ++k) {
        dodici.push_back(L"Alunno " + std::to_wstring(k));
    }
    dodici[1] = L"De Luca Giulia";
    EXPECT_EQ(testi::estratti(dodici, {2, 12}),
              L"\nEstratti:\n   2  De Luca Giulia\n  12  Alunno 12\n");
    EXPECT_EQ(testi::estratti({L"Rossi"}, {1, 1}), L"\nEstratti:\n  1  Rossi\n  1  Rossi\n");
}

TEST(Percorsi, FormaEstesa) {
    EXPECT_EQ(percorsoEsteso(L"C:\\Users\\Maria\\Documents\\3B.txt"),
              L"\\\\?\\C:\\Users\\Maria\\Documents\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"c:/scuola/3B.txt"), L"\\\\?\\c:\\scuola\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\server\\classi\\3B.txt"), L"\\\\?\\UNC\\server\\classi\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\?\\C:\\3B.txt"), L"\\\\?\\C:\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\?\\UNC\\server\\3B.txt"), L"\\\\?\\UNC\\server\\3B.txt");
    EXPECT_EQ(percorsoEsteso(L"\\\\.\\CON"), L"\\\\.\\CON");
    EXPECT_EQ(percorsoEsteso(L"classi\\3B.txt"), L"classi\\3B.txt");
    const std::wstring profondo = L"C:\\" + std::wstring(300, L'a') + L"\\3B.txt";
    EXPECT_EQ(percorsoEsteso(profondo), L"\\\\?\\" + profondo);
}

// What Windows counts against MAX_PATH, where no form helps.
TEST(Percorsi, FormaSemplice) {
    for (const std::wstring& semplice :
         {L"C:\\Scuola\\programma\\sorteggio.exe"s, L"\\\\server\\classi\\3B.txt"s,
          L"C:\\" + std::wstring(300, L'a')}) {
        EXPECT_EQ(percorsoSemplice(percorsoEsteso(semplice)), semplice);
    }
    EXPECT_EQ(percorsoSemplice(L"classi\\3B.txt"), L"classi\\3B.txt");
}

TEST(Percorsi, NomeECartella) {
    EXPECT_EQ(nomeDelFile(L"C:\\Scuola\\classe 3B.txt", Sistema::windows), L"classe 3B.txt");
    EXPECT_EQ(cartellaDi(L"C:\\Scuola\\classe 3B.txt", Sistema::windows), L"C:\\Scuola");
    EXPECT_EQ(nomeDelFile(L"Z:/tmp/x&md,PWNED.txt", Sistema::windows), L"x&md,PWNED.txt");
    EXPECT_EQ(nomeDelFile(L"3B.txt", Sistema::windows), L"3B.txt");
    EXPECT_EQ(cartellaDi(L"3B.txt", Sistema::windows), L"");
    // On Linux a backslash is a character of the name.
    EXPECT_EQ(nomeDelFile(L"/home/maria/3B\\vecchio.txt", Sistema::posix), L"3B\\vecchio.txt");
    EXPECT_EQ(cartellaDi(L"/home/maria/3B.txt", Sistema::posix), L"/home/maria");
    EXPECT_EQ(cartellaDi(L"/avvia-sorteggio", Sistema::posix), L"/");
    EXPECT_EQ(unisci(L"/", L"sorteggio", Sistema::posix), L"/sorteggio");
    EXPECT_EQ(unisci(L"/home/maria", L"Classi", Sistema::posix), L"/home/maria/Classi");
    EXPECT_EQ(unisci(L"C:\\", L"Classi", Sistema::windows), L"C:\\Classi");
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
        Impaginazione{"a_capo_tenuti", L"uno\n\ndue tre quattro", L"uno\n\ndue tre\nquattro"},
        Impaginazione{"rientro_tenuto", L"  Rossi\n  Bianchi", L"  Rossi\n  Bianchi"},
        Impaginazione{"spazio_finale_tenuto", L"Scrivete: ", L"Scrivete: "},
        Impaginazione{"accenti", L"è già più là", L"è già più\nlà"},
        // A word wider than a line stays where it is, for the window to
        // break: moved on, it would leave a line of blanks, or a number
        // without its name.
        Impaginazione{"parola_oltre_la_riga", L"a lunghissima b", L"a lunghissima\nb"},
        Impaginazione{"estratto_oltre_la_riga", L"Estratti:\n   1  Lunghissimoo",
                      L"Estratti:\n   1  Lunghissimoo"},
        Impaginazione{"rientro_poi_parola", L"    abcdefgh", L"    abcdefgh"}),
    NomeDelCaso());

} // namespace

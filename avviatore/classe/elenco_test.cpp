// The class of a list's records: its heading, titles and footers, the words
// of names, the register numbers.
#include "casi.h"
#include "csv.h"
#include "elenco.h"
#include "unicode.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct CasoElenco {
    const char* nome;
    std::wstring testo;
    std::vector<std::wstring> alunni;
    // The register numbers; 1 to the last, where none is given.
    std::vector<std::size_t> numeri;
    std::wstring intestazione;
};

void PrintTo(const CasoElenco& caso, std::ostream* os) {
    *os << caso.nome;
}

class ElencoDellaClasse : public ::testing::TestWithParam<CasoElenco> {};

TEST_P(ElencoDellaClasse, UnAlunnoPerRiga) {
    const CasoElenco& caso = GetParam();
    const Elenco elenco = elencoDi(caso.testo);
    std::vector<std::wstring> alunni;
    std::vector<std::size_t> numeri;
    for (const Alunno& alunno : elenco.alunni) {
        alunni.push_back(alunno.nome);
        numeri.push_back(alunno.numero);
    }
    std::vector<std::size_t> attesi = caso.numeri;
    for (std::size_t k = attesi.size(); k < caso.alunni.size(); ++k) {
        attesi.push_back(k + 1);
    }
    EXPECT_EQ(alunni, caso.alunni);
    EXPECT_EQ(numeri, attesi);
    EXPECT_EQ(elenco.intestazione.riga, caso.intestazione);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ElencoDellaClasse,
    ::testing::Values(
        CasoElenco{"una_colonna", L"Rossi\r\nBianchi\r\n", {L"Rossi", L"Bianchi"}, {}, L""},
        // What shows nothing, copied into a name from a page or a word
        // processor: left out, the name kept whole.
        CasoElenco{"invisibili_nei_nomi",
                   L"Cognome;Nome\r\nBar\u200Bbieri;Luca\r\n\uFEFFBianchi;An\u00ADna\r\n"
                   L"\u202EVerdi\u202C;Ugo\u2066\r\nRos\u009Bsi;Mario\r\n",
                   {L"Barbieri Luca", L"Bianchi Anna", L"Verdi Ugo", L"Rossi Mario"},
                   {},
                   L"Cognome;Nome"},
        CasoElenco{"cognome_e_nome_con_spazi",
                   L"  Rossi   Mario \r\n\r\n \t \r\nDe  Luca Giulia\n",
                   {L"Rossi Mario", L"De Luca Giulia"},
                   {},
                   L""},
        CasoElenco{"excel_italiano",
                   L"Cognome;Nome\r\nRossi;Mario\r\nDe Luca;Giulia\r\nForlì;Nicolò\r\n",
                   {L"Rossi Mario", L"De Luca Giulia", L"Forlì Nicolò"},
                   {},
                   L"Cognome;Nome"},
        CasoElenco{"excel_inglese_con_virgolette",
                   L"Cognome,Nome\r\n\"Rossi, detto Bob\",Mario\r\n\"D\"\"Amico\",\"Anna\"\r\n",
                   {L"Rossi, detto Bob Mario", L"D\"Amico Anna"},
                   {},
                   L"Cognome,Nome"},
        // More commas inside quotes than semicolons outside them: the
        // separator is the one outside.
        CasoElenco{"piu_virgole_tra_virgolette_che_punti_e_virgola",
                   L"Cognome;Nome\r\n\"Rossi, Jr, III\";\"Mario, Bob\"\r\n",
                   {L"Rossi, Jr, III Mario, Bob"},
                   {},
                   L"Cognome;Nome"},
        // A doubled quote inside quotes is one quote, and leaves them
        // open: the semicolon after it is the field's.
        CasoElenco{"virgolette_doppie_e_punto_e_virgola",
                   L"Alunno;Classe\r\n\"D\"\"Amico; Anna\";3B\r\n",
                   {L"D\"Amico Anna"},
                   {},
                   L"Alunno;Classe"},
        // A quote inside a field is a character of it.
        CasoElenco{"virgolette_dentro",
                   L"Cognome;Nome\r\nD\"Amico;Anna\r\n",
                   {L"D\"Amico Anna"},
                   {},
                   L"Cognome;Nome"},
        // As many ';' as ',': Excel's Italian separator.
        CasoElenco{"tanti_punti_e_virgola_quante_virgole",
                   L"Rossi;Mario,Jr\r\nBianchi,Anna;B\r\n",
                   {L"Rossi Mario,Jr", L"Bianchi,Anna B"},
                   {},
                   L""},
        // Commas inside quotes do not count for the choice; a class is no
        // name.
        CasoElenco{"virgole_tra_virgolette",
                   L"\"Rossi, Mario, Jr\";3B\r\n\"Bianchi, Anna\";3B\r\n",
                   {L"Rossi, Mario, Jr", L"Bianchi, Anna"},
                   {},
                   L""},
        CasoElenco{"numero_di_registro",
                   L"N.;Cognome;Nome\r\n1;Rossi;Mario\r\n2.;Bianchi;Anna\r\n;;\r\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {1, 2},
                   L"N.;Cognome;Nome"},
        // The register's own numbers, gaps and all.
        CasoElenco{"numeri_con_salti",
                   L"N°;Cognome;Nome\r\n1;A;a\r\n2;B;b\r\n4;C;c\r\n5;D;d\r\n7;E;e\r\n",
                   {L"A a", L"B b", L"C c", L"D d", L"E e"},
                   {1, 2, 4, 5, 7},
                   L"N°;Cognome;Nome"},
        // A number twice keeps those that are the register's, and gives the
        // second pupil one past the highest; a column where half the pupils
        // have none is no register's, and the places count.
        CasoElenco{"numeri_ripetuti",
                   L"Nr;Alunno\r\n1;A\r\n1;B\r\n3;C\r\n",
                   {L"A", L"B", L"C"},
                   {1, 4, 3},
                   L"Nr;Alunno"},
        CasoElenco{"numero_mancante",
                   L"Numero;Alunno\r\n1;A\r\n;B\r\n",
                   {L"A", L"B"},
                   {},
                   L"Numero;Alunno"},
        // What the heading does not head as a name is left out.
        CasoElenco{"data_di_nascita",
                   L"N.;Cognome;Nome;Data di nascita\r\n3;Barbieri;Luca;14/05/2013\r\n",
                   {L"Barbieri Luca"},
                   {3},
                   L"N.;Cognome;Nome;Data di nascita"},
        CasoElenco{"codice_fiscale",
                   L"Cognome;Nome;Data di nascita;Codice fiscale\r\nRossi;Mario;12/05/2012;"
                   L"RSSMRA12E12H501X\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome;Nome;Data di nascita;Codice fiscale"},
        CasoElenco{"nominativo",
                   L"Nominativo;Sesso;Classe\r\nRossi Mario;M;3B\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Nominativo;Sesso;Classe"},
        CasoElenco{"alunno_e_data",
                   L"Alunno,Data di nascita\r\nRossi Mario,12/05/2012\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Alunno,Data di nascita"},
        // In their order, whatever it is.
        CasoElenco{"nome_prima_del_cognome",
                   L"\"NOME\";\"COGNOME\"\r\n\"Mario\";\"Rossi\"\r\n",
                   {L"Mario Rossi"},
                   {},
                   L"\"NOME\";\"COGNOME\""},
        CasoElenco{"plurali_e_maiuscole",
                   L"STUDENTI\r\nRossi Mario\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"STUDENTI"},
        CasoElenco{"colonne_a_tabulazione",
                   L"Numero\tAlunna\n1\tRossi Maria\n2\tBianchi Anna\n",
                   {L"Rossi Maria", L"Bianchi Anna"},
                   {1, 2},
                   L"Numero Alunna"},
        CasoElenco{"intestazione_in_maiuscolo",
                   L"COGNOME E NOME\nRossi Mario\n",
                   {L"Rossi Mario"},
                   {},
                   L"COGNOME E NOME"},
        CasoElenco{"intestazione_dopo_righe_vuote",
                   L"\r\n\r\nCognome\r\nRossi",
                   {L"Rossi"},
                   {},
                   L"Cognome"},
        // Titles above the heading are no pupils.
        CasoElenco{"titolo_e_riga_vuota",
                   L"Classe 3B - a.s. 2026/27;;\r\n;;\r\nCognome;Nome\r\nRossi;Mario\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome;Nome"},
        // A title of one heading word gives way to the heading below it.
        CasoElenco{"titolo_alunni",
                   L"ALUNNI\r\nN.;Cognome;Nome\r\n1;Rossi;Mario\r\n",
                   {L"Rossi Mario"},
                   {1},
                   L"N.;Cognome;Nome"},
        CasoElenco{"intestazione_oltre_le_prime_righe",
                   L"A\nB\nC\nD\nE\nCognome\nF\n",
                   {L"A", L"B", L"C", L"D", L"E", L"Cognome", L"F"},
                   {},
                   L""},
        CasoElenco{"una_parola_che_non_intesta", L"Cognome Rossi\n", {L"Cognome Rossi"}, {}, L""},
        // With no heading, numbers, dates and tax codes are no names.
        CasoElenco{"senza_intestazione",
                   L"1;Rossi;Mario;12/05/2012;RSSMRA12E12H501X\r\n2;Bianchi;Anna;2013-01-31;"
                   L"bncnna13a71h501q\r\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {},
                   L""},
        CasoElenco{"una_classe_non_e_un_nome", L"3B;Rossi\r\n", {L"Rossi"}, {}, L""},
        // A quote that never closes ends its field at its line.
        CasoElenco{"virgolette_aperte",
                   L"Rossi;\"Mario\r\nBianchi;Anna\r\nVerdi;Ugo\r\n",
                   {L"Rossi Mario", L"Bianchi Anna", L"Verdi Ugo"},
                   {},
                   L""},
        CasoElenco{"a_capo_tra_virgolette",
                   L"\"Rossi\r\nMario\";x\r\nBianchi;y\r\n",
                   {L"Rossi Mario x", L"Bianchi y"},
                   {},
                   L""},
        CasoElenco{"stop_finisce", L"Rossi\n STOP \nBianchi\n", {L"Rossi"}, {}, L""},
        CasoElenco{"stop_in_un_csv",
                   L"Rossi;Mario\r\nSTOP;\r\nBianchi;Anna\r\n",
                   {L"Rossi Mario"},
                   {},
                   L""},
        CasoElenco{"quasi_stop_sono_alunni",
                   L"stop\nStop\nSTOP STOP\nSTOPPA\n",
                   {L"stop", L"Stop", L"STOP STOP", L"STOPPA"},
                   {},
                   L""},
        CasoElenco{"ctrl_z_finisce", L"Rossi\r\n\x1a\r\nBianchi", {L"Rossi"}, {}, L""},
        CasoElenco{"solo_numeri", L"1\n2\n", {}, {}, L""},
        CasoElenco{"a_capo_del_vecchio_mac", L"Rossi\rBianchi", {L"Rossi", L"Bianchi"}, {}, L""},
        CasoElenco{"spazio_non_separabile", L"Rossi\u00A0Mario\n", {L"Rossi Mario"}, {}, L""},
        // A .txt has no separators, but no name holds a semicolon or
        // quotes around it.
        CasoElenco{"un_txt_non_ha_separatori",
                   L"Rossi;Mario\n\"Bianchi\"\n",
                   {L"Rossi Mario", L"Bianchi"},
                   {},
                   L""},
        CasoElenco{"lo_stesso_due_volte",
                   L"Rossi Mario\nRossi Mario\n",
                   {L"Rossi Mario", L"Rossi Mario"},
                   {},
                   L""},
        CasoElenco{"vuoto", L"", {}, {}, L""}),
    NomeDelCaso());

// What a pupil's name is, and what reaches the screen of it: only its words,
// as written, with the register's own numbers.
INSTANTIATE_TEST_SUITE_P(
    SoloINomi, ElencoDellaClasse,
    ::testing::Values(
        // Lines copied from the register's PDF: the number the line begins
        // with is the register's, and the date and tax code after the name
        // are left out.
        CasoElenco{"copiato_dal_pdf",
                   L"1 ROSSI MARIO 12/05/2012\n2 BIANCHI GIULIA 03/11/2012 BNCGLI12S43H501X\n4 "
                   L"VERDI UGO 01/01/2012\n",
                   {L"ROSSI MARIO", L"BIANCHI GIULIA", L"VERDI UGO"},
                   {1, 2, 4},
                   L""},
        // "5." on the second line, ")" after a number: the line's number is
        // the register's, not its place.
        CasoElenco{"numeri_con_punto_e_parentesi",
                   L"1) Rossi\n5. Bianchi\n7 - Verdi\n",
                   {L"Rossi", L"Bianchi", L"Verdi"},
                   {1, 5, 7},
                   L""},
        // A number of five digits is a postcode or a school's code, and 0
        // no register's number: the places count, or the next past the
        // highest.
        CasoElenco{"numeri_di_cinque_cifre",
                   L"10001 Rossi\n10002 Bianchi\n10003 Verdi\n",
                   {L"Rossi", L"Bianchi", L"Verdi"},
                   {},
                   L""},
        CasoElenco{"numero_zero",
                   L"0 Rossi\n1 Bianchi\n2 Verdi\n",
                   {L"Rossi", L"Bianchi", L"Verdi"},
                   {3, 1, 2},
                   L""},
        // "n." and "c." abbreviate words, and are no initials.
        CasoElenco{"abbreviazioni",
                   L"Rossi Mario n. 3\nVerdi Ugo c. Bianchi\n",
                   {L"Rossi Mario", L"Verdi Ugo"},
                   {},
                   L""},
        CasoElenco{"numeri_senza_intestazione",
                   L"3;Rossi;Mario\r\n7;Verdi;Ugo\r\n",
                   {L"Rossi Mario", L"Verdi Ugo"},
                   {3, 7},
                   L""},
        // Without a heading, a surname and a name: what follows them is no
        // name, though it reads as one.
        CasoElenco{"email_e_telefono",
                   L"Rossi;Mario;mario.rossi@gmail.com;333 1234567\r\n",
                   {L"Rossi Mario"},
                   {},
                   L""},
        CasoElenco{"sesso_citta_e_indirizzo",
                   L"Rossi;Mario;M;Roma;Via Garibaldi 3\r\nBianchi;Anna;Roma;Via Po 1\r\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {},
                   L""},
        CasoElenco{"sesso_e_classe_con_gli_spazi",
                   L"AMATO GIORGIA F 3B\nBRUNO LUCA M 3B\n",
                   {L"AMATO GIORGIA", L"BRUNO LUCA"},
                   {},
                   L""},
        CasoElenco{"data_e_codice_in_un_txt",
                   L"Rossi Mario 12/03/2010 RSSMRA10C12H501X\n",
                   {L"Rossi Mario"},
                   {},
                   L""},
        // A tax code of letters alone, as a code made to differ from
        // another's is.
        CasoElenco{"codice_fiscale_di_sole_lettere",
                   L"Rossi Mario RSSMRAMNEMNHRLMX\n",
                   {L"Rossi Mario"},
                   {},
                   L""},
        CasoElenco{"nato_il",
                   L"Rossi Mario nato il 12/05/2012 a Roma\nBianchi Anna nata a Bari\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {},
                   L""},
        // Apostrophes, hyphens, initials, accents and case, as written.
        CasoElenco{"come_scritti",
                   L"D’Amico Anna-Maria\ndell'Orto G.B.\nMÜLLER Zoë\n",
                   {L"D’Amico Anna-Maria", L"dell'Orto G.B.", L"MÜLLER Zoë"},
                   {},
                   L""},
        // What a name column holds that is no name stays out too.
        CasoElenco{"colonna_dei_nomi_con_altro",
                   L"Alunno;Classe\r\nRossi Mario 3B;3B\r\nwww.scuola.it Bianchi Anna;3B\r\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {},
                   L"Alunno;Classe"}),
    NomeDelCaso());

// The heading, in a register's words, wherever its titles put it.
INSTANTIATE_TEST_SUITE_P(
    Intestazioni, ElencoDellaClasse,
    ::testing::Values(
        CasoElenco{"alunno_barra_a",
                   L"N.;Alunno/a;Data di nascita\r\n1;Rossi Mario;12/05/2012\r\n",
                   {L"Rossi Mario"},
                   {1},
                   L"N.;Alunno/a;Data di nascita"},
        CasoElenco{"allievo_e_studentessa",
                   L"N.;Allievo(a);Studente/ssa\r\n1;Rossi;Mario\r\n",
                   {L"Rossi Mario"},
                   {1},
                   L"N.;Allievo(a);Studente/ssa"},
        CasoElenco{"cognome_virgola_nome",
                   L"\"Cognome, Nome\";Data di nascita;Telefono\r\n\"Rossi, "
                   L"Mario\";12/05/2012;333 1234567\r\n",
                   {L"Rossi, Mario"},
                   {},
                   L"\"Cognome, Nome\";Data di nascita;Telefono"},
        CasoElenco{"cognome_barra_nome",
                   L"Cognome/Nome\r\nRossi Mario\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome/Nome"},
        // A title that is a heading's word gives way to the heading whose
        // fields line up with the rows.
        CasoElenco{"titolo_alunni_sopra_alunno",
                   L"Alunni\r\nAlunno;Data di nascita;Codice fiscale\r\nRossi "
                   L"Mario;12/05/2012;RSSMRA12E12H501X\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Alunno;Data di nascita;Codice fiscale"},
        CasoElenco{"sei_titoli",
                   L"Istituto Comprensivo Dante Alighieri;;\r\nAnno scolastico 2026/2027;;\r\n"
                   L"Classe 3B;;\r\nCoordinatore: prof. Neri;;\r\nElenco degli alunni;;\r\n"
                   L"Stampato il 12/09/2026;;\r\n;;\r\nCognome;Nome;Email\r\n"
                   L"Verdi;Ugo;u.verdi@scuola.it\r\n",
                   {L"Verdi Ugo"},
                   {},
                   L"Cognome;Nome;Email"},
        CasoElenco{"sotto_quattro_titoli",
                   L"Classe 3B\nA.S. 2026/27\nProf. Neri\nElenco\nCognome e nome\nRossi Mario\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome e nome"},
        // Pupils above it are no titles: a one-column list keeps a pupil
        // whose surname is a heading's word.
        CasoElenco{"un_cognome_come_alunni",
                   L"Rossi\nBianchi\nAlunni\nVerdi\n",
                   {L"Rossi", L"Bianchi", L"Alunni", L"Verdi"},
                   {},
                   L""},
        CasoElenco{"un_nome_come_nome",
                   L"Rossi\nBianchi\nNome\nCognome\nVerdi\n",
                   {L"Rossi", L"Bianchi", L"Nome", L"Cognome", L"Verdi"},
                   {},
                   L""},
        // Of two rows above the class that head as many columns, the first
        // heads them: the second goes on with it.
        CasoElenco{"la_prima_di_due_che_intestano",
                   L"Alunni:\r\nCognome\r\nRossi\r\n",
                   {L"Rossi"},
                   {},
                   L"Alunni: / Cognome"},
        // Two rows of headings are one heading, the lower row's words
        // heading its columns.
        CasoElenco{"due_righe_di_intestazione",
                   L"Cognome;Nome\r\nNome;Cognome\r\nRossi;Mario\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome;Nome / Nome;Cognome"},
        CasoElenco{"solo_il_numero_non_intesta",
                   L"N.;Data\r\nRossi;12/05/2012\r\n",
                   {L"N. Data", L"Rossi"},
                   {},
                   L""},
        // Excel's note of the separator wins over the count of them.
        CasoElenco{"sep_di_excel",
                   L"sep=;\r\nCognome;Nome\r\nRossi;Mario, Bob, Jr, III, IV\r\n",
                   {L"Rossi Mario, Bob, Jr, III, IV"},
                   {},
                   L"Cognome;Nome"}),
    NomeDelCaso());

// The register's numbers, never claimed where they are not.
INSTANTIATE_TEST_SUITE_P(
    NumeriDiRegistro, ElencoDellaClasse,
    ::testing::Values(
        // A pupil added late, with no number: the others keep theirs.
        CasoElenco{"uno_senza_numero",
                   L"N.;Cognome;Nome\r\n1;Rossi;Mario\r\n2;Bianchi;Anna\r\n;Verdi;Ugo\r\n"
                   L"4;Neri;Ida\r\n",
                   {L"Rossi Mario", L"Bianchi Anna", L"Verdi Ugo", L"Neri Ida"},
                   {1, 2, 5, 4},
                   L"N.;Cognome;Nome"},
        CasoElenco{"riga_dei_totali",
                   L"N.;Cognome;Nome\r\n4;Rossi;Mario\r\n7;Verdi;Ugo\r\n9;Neri;Ida\r\n"
                   L"Totale alunni;3;\r\n",
                   {L"Rossi Mario", L"Verdi Ugo", L"Neri Ida"},
                   {4, 7, 9},
                   L"N.;Cognome;Nome"},
        CasoElenco{"totale_nella_colonna_dei_nomi",
                   L"Cognome;Nome\r\nRossi;Mario\r\nTotale: 1;\r\nStampato il 12/09/2026;\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome;Nome"},
        CasoElenco{"riga_di_soli_numeri",
                   L"N.;Cognome;Nome\r\n1;Rossi;Mario\r\n2;Verdi;Ugo\r\n;3;2026\r\n",
                   {L"Rossi Mario", L"Verdi Ugo"},
                   {1, 2},
                   L"N.;Cognome;Nome"}),
    NomeDelCaso());

// Where a heading is, and where none is: only among the first ten records
// that hold something, and only where its fields line up with most of the
// records below it.
INSTANTIATE_TEST_SUITE_P(
    DoveLIntestazione, ElencoDellaClasse,
    ::testing::Values(
        // Pupils named Nome and Cognome, on the 11th and the 15th line of a
        // numbered list with no heading: pupils, the lines above them too.
        CasoElenco{"alunni_di_nome_nome_e_cognome",
                   [] {
                       std::wstring testo;
                       for (int k = 1; k <= 16; ++k) {
                           const wchar_t* cognome = k == 11   ? L"Nome"
                                                    : k == 15 ? L"Cognome"
                                                              : L"Rossi";
                           testo += std::to_wstring(k) + L";" + cognome + L";Anna\r\n";
                       }
                       return testo;
                   }(),
                   [] {
                       std::vector<std::wstring> alunni;
                       for (int k = 1; k <= 16; ++k) {
                           alunni.push_back(std::wstring(k == 11   ? L"Nome"
                                                         : k == 15 ? L"Cognome"
                                                                   : L"Rossi") +
                                            L" Anna");
                       }
                       return alunni;
                   }(),
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                   L""},
        // Blank lines are no records: ten of them above the heading leave
        // it among the first ten.
        CasoElenco{"dieci_righe_vuote_sopra",
                   L"Classe 3B\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nCognome;Nome\r\n"
                   L"Rossi;Mario\r\n",
                   {L"Rossi Mario"},
                   {},
                   L"Cognome;Nome"},
        // A short record just below the heading: it still lines up with the
        // records further down, and heads the class rather than the title
        // above it, which lines up with that short record alone.
        CasoElenco{"un_record_corto_sotto",
                   L"Alunni;;3B\r\nCognome;Nome;Data di nascita\r\nRossi;Mario\r\n"
                   L"Bianchi;Anna;01/02/2012\r\nVerdi;Ugo;03/04/2012\r\n",
                   {L"Rossi Mario", L"Bianchi Anna", L"Verdi Ugo"},
                   {},
                   L"Cognome;Nome;Data di nascita"},
        // Of two number columns, the first is the register's.
        CasoElenco{"due_colonne_di_numeri",
                   L"N.;Cognome;Nome;Numero\r\n1;Rossi;Mario;101\r\n2;Bianchi;Anna;102\r\n",
                   {L"Rossi Mario", L"Bianchi Anna"},
                   {1, 2},
                   L"N.;Cognome;Nome;Numero"}),
    NomeDelCaso());

// A table copied from a PDF a cell a line is read back only where its
// lines show the pattern: numbers rising, three at least, the cells after
// most of them as many.
INSTANTIATE_TEST_SUITE_P(
    UnaCellaPerRiga, ElencoDellaClasse,
    ::testing::Values(
        CasoElenco{"due_numeri_non_bastano",
                   L"Classe 3B\n1\nRossi\nBianchi\n2\nVerdi\nNeri\n",
                   {L"Rossi", L"Bianchi", L"Verdi", L"Neri"},
                   {},
                   L""},
        CasoElenco{"numeri_che_non_crescono",
                   L"Classe 3B\n8\nRossi\n6\nBianchi\n7\nVerdi\n9\nNeri\n",
                   {L"Rossi", L"Bianchi", L"Verdi", L"Neri"},
                   {},
                   L""},
        CasoElenco{"celle_di_ogni_numero",
                   L"Classe 3B\n1\nRossi\nMario\n2\nBianchi\n3\nVerdi\nUgo\nLuigi\n4\nNeri\n",
                   {L"Rossi", L"Mario", L"Bianchi", L"Verdi", L"Ugo", L"Luigi", L"Neri"},
                   {},
                   L""}),
    NomeDelCaso());

// Lines with no register number, where most have one, and pupils marked
// as no longer in the class, with no heading.
INSTANTIATE_TEST_SUITE_P(
    SenzaIntestazione, ElencoDellaClasse,
    ::testing::Values(
        // Three words are no end of a name wrapped onto the next line.
        CasoElenco{"tre_parole_sotto",
                   L"1 ROSSI MARIO\n2 BIANCHI\nANNA MARIA LUISA\n3 VERDI UGO\n4 NERI LUCA\n",
                   {L"ROSSI MARIO", L"BIANCHI", L"VERDI UGO", L"NERI LUCA"},
                   {1, 2, 3, 4},
                   L""},
        CasoElenco{"ritirati_e_trasferiti",
                   L"Rossi Mario\nBianchi Anna (ritirata)\nGialli Eva rit.\n"
                   L"Verdi Ugo (trasferito da Milano)\nNeri Ida trasferita\n",
                   {L"Rossi Mario", L"Verdi Ugo"},
                   {},
                   L""}),
    NomeDelCaso());

// What the screen may quote of a record left out: only a record of a few
// fields, none a pupil's datum, and never one that may be a pupil's.
TEST(ElencoDellaClasse, CitatoSoloCioCheNonEDiNessuno) {
    for (const std::wstring sopra :
         {L"Classe;3B;Sezione;A;Anno;2026", L"Contatti segreteria@scuola.it",
          L"Aggiornato 12/05/2013", L"Telefono 010 123456"}) {
        const Elenco elenco = elencoDi(sopra + L"\r\nCognome;Nome\r\nRossi;Mario\r\n");
        ASSERT_EQ(elenco.escluse.size(), 1U) << inUtf8Esatto(sopra);
        EXPECT_EQ(elenco.escluse[0].tipo, Esclusa::Tipo::titolo) << inUtf8Esatto(sopra);
        EXPECT_FALSE(elenco.escluse[0].testo) << inUtf8Esatto(sopra);
    }
    // A line among the pupils that gives none, a pupil's perhaps.
    const Elenco elenco = elencoDi(L"1 Rossi Mario\n2 Bianchi Anna\n3 Verdi Ugo\n???\n");
    ASSERT_EQ(elenco.escluse.size(), 1U);
    EXPECT_EQ(elenco.escluse[0].tipo, Esclusa::Tipo::nonAlunno);
    EXPECT_FALSE(elenco.escluse[0].testo);
}

// What a reading says it left out, and what it gave new numbers to.
TEST(ElencoDellaClasse, ComeSonoNumerati) {
    const Elenco colonna = elencoDi(
        L"N.;Cognome;Nome\r\n1;Rossi;Mario\r\n1;Neri;Ida\r\n;Verdi;Ugo\r\n3;Bianchi;Anna\r\n"
        L"4;Gialli;Eva\r\n");
    EXPECT_EQ(colonna.numerazione, Numerazione::colonna);
    EXPECT_EQ(colonna.intestazione.numero, L"N.");
    ASSERT_EQ(colonna.rinumerati.size(), 2U);
    EXPECT_EQ(colonna.rinumerati[0].nome, L"Neri Ida");
    EXPECT_EQ(colonna.rinumerati[0].riga, 3U);
    EXPECT_EQ(colonna.rinumerati[0].numero, 5U);
    EXPECT_EQ(colonna.rinumerati[0].ripetuto, std::optional<std::size_t>(1));
    EXPECT_EQ(colonna.rinumerati[0].di, L"Rossi Mario");
    EXPECT_EQ(colonna.rinumerati[1].nome, L"Verdi Ugo");
    EXPECT_EQ(colonna.rinumerati[1].numero, 6U);
    EXPECT_EQ(colonna.rinumerati[1].ripetuto, std::nullopt);

    // A column where half the pupils have no number gives none: it is
    // left out, as any other column.
    const Elenco vuota = elencoDi(L"N.;Cognome\r\n1;Rossi\r\n;Verdi\r\n");
    EXPECT_EQ(vuota.numerazione, Numerazione::posto);
    EXPECT_EQ(vuota.intestazione.numero, L"");
    EXPECT_EQ(vuota.intestazione.escluse, (std::vector<std::wstring>{L"N."}));
    EXPECT_TRUE(vuota.rinumerati.empty());

    EXPECT_EQ(elencoDi(L"3;Rossi\r\n7;Verdi\r\n").numerazione, Numerazione::inizioRiga);
    EXPECT_EQ(elencoDi(L"Rossi\r\nVerdi\r\n").numerazione, Numerazione::posto);
    const Elenco piedi = elencoDi(L"Rossi\r\nTotale alunni: 1\r\n");
    ASSERT_EQ(piedi.escluse.size(), 1U);
    EXPECT_EQ(piedi.escluse[0].tipo, Esclusa::Tipo::servizio);
    EXPECT_EQ(piedi.escluse[0].riga, 2U);
    EXPECT_EQ(piedi.escluse[0].testo, L"Totale alunni: 1");
}

TEST(ElencoDellaClasse, Omonimi) {
    const std::vector<Alunno> alunni = {{L"Rossi Mario", 3, 0},   {L"Bianchi Anna", 4, 0},
                                        {L"ROSSI MARIO", 7, 0},   {L"Bianchi Anna", 9, 0},
                                        {L"Forlì Nicolò", 10, 0}, {L"Forli Nicolo", 11, 0},
                                        {L"rossi mario", 12, 0}};
    const std::vector<std::vector<Alunno>> gruppi = omonimi(alunni);
    ASSERT_EQ(gruppi.size(), 2U);
    std::vector<std::size_t> primo(gruppi[0].size());
    std::transform(gruppi[0].begin(), gruppi[0].end(), primo.begin(),
                   [](const Alunno& alunno) { return alunno.numero; });
    EXPECT_EQ(primo, (std::vector<std::size_t>{3, 7, 12}));
    EXPECT_EQ(gruppi[1].size(), 2U);
    EXPECT_EQ(gruppi[1][1].numero, 9U);
}

// What the heading leaves out, and the titles above it, which the screen
// names.
TEST(ElencoDellaClasse, QuelloCheRestaFuori) {
    const Elenco elenco =
        elencoDi(L"Registro di classe\r\nClasse 3B;;;\r\nN.;Cognome;Nome;Data di nascita;Sesso\r\n"
                 L"1;Rossi;Mario;12/05/2012;M\r\n");
    ASSERT_EQ(elenco.escluse.size(), 2U);
    EXPECT_EQ(elenco.escluse[0].testo, L"Registro di classe");
    EXPECT_EQ(elenco.escluse[1].testo, L"Classe 3B");
    EXPECT_EQ(elenco.escluse[1].tipo, Esclusa::Tipo::titolo);
    EXPECT_EQ(elenco.intestazione.nomi, (std::vector<std::wstring>{L"Cognome", L"Nome"}));
    EXPECT_EQ(elenco.intestazione.numero, L"N.");
    EXPECT_EQ(elenco.intestazione.escluse,
              (std::vector<std::wstring>{L"Data di nascita", L"Sesso"}));
    EXPECT_FALSE(elenco.tagliati);
    EXPECT_TRUE(elencoDi(L"Rossi;12/05/2012\r\n").tagliati);
    EXPECT_FALSE(elencoDi(L"1;Rossi\r\n").tagliati);
}

// The line of the file each pupil is on, for a message that names it.
TEST(ElencoDellaClasse, LaRigaDiOgniAlunno) {
    const Elenco elenco = elencoDi(L"Cognome\r\n\r\nRossi\r\n\"De\r\nLuca\"\r\nBianchi\r\n");
    ASSERT_EQ(elenco.alunni.size(), 3U);
    EXPECT_EQ(elenco.alunni[0].riga, 3U);
    EXPECT_EQ(elenco.alunni[1].riga, 4U);
    EXPECT_EQ(elenco.alunni[2].riga, 6U);
}

// A line typed by hand is the pupil as typed, numbers and all: no
// heading to leave out, and STOP left for the caller to see.
TEST(ElencoDellaClasse, UnaRigaScrittaAMano) {
    EXPECT_EQ(alunnoDellaRiga(L"  De   Luca Giulia \r\n"), L"De Luca Giulia");
    EXPECT_EQ(alunnoDellaRiga(L"Cognome\r\n"), L"Cognome");
    EXPECT_EQ(alunnoDellaRiga(L"STOP\r\n"), L"STOP");
    EXPECT_EQ(alunnoDellaRiga(L"De\tLuca\r\n"), L"De Luca");
    EXPECT_EQ(alunnoDellaRiga(L"Alunno 01\r\n"), L"Alunno 01");
    EXPECT_EQ(alunnoDellaRiga(L"3B Verdi\r\n"), L"3B Verdi");
    EXPECT_EQ(alunnoDellaRiga(L"12\r\n"), L"12");
    EXPECT_EQ(alunnoDellaRiga(L"Ver\u200Bdi\u202E Ugo\r\n"), L"Verdi Ugo");
    EXPECT_EQ(alunnoDellaRiga(L"\r\n"), L"");
}

} // namespace

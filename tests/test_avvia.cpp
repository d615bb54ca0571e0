// The launcher's core in whole runs, against a made-up system: files and
// typed lines in, the program's output and status in; the screen and the
// launcher's status out.
#include "avvia.h"
#include "casi.h"
#include "finta.h"
#include "regole.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;
using namespace std::chrono_literals;

namespace {

const std::wstring QUI_WINDOWS = L"C:\\Scuola\\sorteggio";
const std::wstring QUI_LINUX = L"/home/maria/sorteggio";
const std::wstring DOCUMENTI_WINDOWS = L"C:\\Users\\Maria\\Documents";
const std::wstring DOCUMENTI_LINUX = L"/home/maria/Documenti";

// A list file as Notepad saves it with "UTF-8 con BOM": a line each.
std::string elenco(const std::vector<std::string>& righe) {
    std::string testo = "\xEF\xBB\xBF";
    for (const std::string& riga : righe) {
        testo += riga + "\r\n";
    }
    return testo;
}

const std::vector<std::string> DIECI = {"Rossi",   "Bianchi",  "Verdi",  "Neri",  "Gialli",
                                        "Ferrari", "Esposito", "Romano", "Russo", "Colombo"};

// What the program reads for `n` pupils.
std::string ingresso(std::size_t n) {
    std::string testo;
    for (std::size_t k = 1; k <= n; ++k) {
        testo += std::to_string(k) + "\n";
    }
    return testo + "STOP\n";
}

Tasto carattere(wchar_t c) {
    return {Tasto::Tipo::carattere, c};
}

struct Corsa {
    const char* nome;
    Sistema sistema;
    std::vector<std::wstring> argomenti;
    std::function<void(Finta&)> prepara;
    std::wstring schermo;
    int stato;
    // What the program was given at each run.
    std::vector<std::string> ingressi;
};

void PrintTo(const Corsa& corsa, std::ostream* os) {
    *os << corsa.nome;
}

class Avvio : public ::testing::TestWithParam<Corsa> {};

TEST_P(Avvio, LoSchermoELoStato) {
    const Corsa& corsa = GetParam();
    Finta finta(corsa.sistema, corsa.sistema == Sistema::windows ? QUI_WINDOWS : QUI_LINUX);
    corsa.prepara(finta);
    EXPECT_EQ(avvia(finta, corsa.sistema, corsa.argomenti), corsa.stato);
    EXPECT_EQ(finta.schermo, corsa.schermo);
    EXPECT_EQ(finta.ingressi, corsa.ingressi);
}

// A class file dropped on the launcher, drawn from, and the window closed.
Corsa daFile(const char* nome, const std::string& byte, std::size_t alunni,
             const std::vector<std::size_t>& estratti, std::wstring schermo,
             const wchar_t* file = L"C:\\Classi\\3B.txt") {
    return {nome,
            Sistema::windows,
            {file},
            [=](Finta& f) {
                f.aggiungiFile(file, byte);
                f.esecuzioni.push_back(f.estrae(alunni, estratti));
                f.tasti.push_back({carattere(L'x')});
            },
            std::move(schermo),
            0,
            {ingresso(alunni)}};
}

// A file dropped on the launcher that it refuses.
Corsa rifiutato(const char* nome, const wchar_t* file, const std::string& byte,
                std::wstring schermo) {
    return {nome,
            Sistema::windows,
            {file},
            [=](Finta& f) {
                f.aggiungiFile(file, byte);
                f.tasti.push_back({carattere(L'x')});
            },
            std::move(schermo) + L"\n\nPremete un tasto per chiudere la finestra.\n",
            ERRORE_DELL_AVVIATORE,
            {}};
}

const std::wstring ANCORA =
    L"\nPremete N per estrarre di nuovo, un altro tasto per chiudere la finestra.\n";
const std::wstring CHIUDI = L"\nPremete un tasto per chiudere la finestra.\n";

INSTANTIATE_TEST_SUITE_P(
    Elenchi, Avvio,
    ::testing::Values(
        daFile("dieci", elenco(DIECI), 10, {3, 9},
               L"Elenco: 3B.txt\n"
               L"Nell'elenco ci sono 10 alunni.\n"
               L"\n"
               L"Estratti:\n"
               L"   3  Verdi\n"
               L"   9  Russo\n" +
                   ANCORA),
        daFile("undici_tra_i_primi_dieci",
               elenco({"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M"}), 11, {10, 1},
               L"Elenco: 3B.txt\n"
               L"Attenzione: l'elenco ha 11 alunni, ma il programma ne legge al massimo 10: "
               L"l'estrazione è tra i primi 10.\n"
               L"\n"
               L"Estratti:\n"
               L"  10  L\n"
               L"   1  A\n" +
                   ANCORA),
        daFile("excel_italiano_ansi", "Cognome;Nome\r\nRossi;Mario\r\nForl\xEC;Nicol\xF2\r\n", 2,
               {2, 2},
               L"Elenco: 3B.csv\n"
               L"La prima riga, «Cognome;Nome», è l'intestazione delle colonne: non è un "
               L"alunno.\n"
               L"Nell'elenco ci sono 2 alunni.\n"
               L"\n"
               L"Estratti:\n"
               L"  2  Forlì Nicolò\n"
               L"  2  Forlì Nicolò\n" +
                   ANCORA,
               L"C:\\Classi\\3B.csv"),
        daFile("utf16_blocco_note", "\xFF\xFEP\0e\0r\0\xF2\0\r\0\n\0"s, 1, {1, 1},
               L"Elenco: 3B.txt\n"
               L"Nell'elenco c'è un alunno.\n"
               L"\n"
               L"Estratti:\n"
               L"  1  Però\n"
               L"  1  Però\n" +
                   ANCORA)),
    NomeDelCaso());

INSTANTIATE_TEST_SUITE_P(
    NonElenchi, Avvio,
    ::testing::Values(
        rifiutato("xlsx", L"C:\\Classi\\3B.xlsx", "PK\x03\x04\x14\0\x06\0"s,
                  L"Il file «3B.xlsx» non è un elenco ma un documento di Excel, di Word o di "
                  L"LibreOffice (.xlsx, .docx, .ods).\n"
                  L"Da Excel, un elenco si salva così: \"File\", \"Salva con nome\", e come tipo "
                  L"\"CSV UTF-8 (delimitato da virgole)\".\n"
                  L"Trascinate poi sopra Avvia sorteggio il file .csv."),
        rifiutato("pdf", L"C:\\Classi\\3B.pdf", "%PDF-1.7\n",
                  L"Il file «3B.pdf» non è un elenco ma un PDF.\n"
                  L"Da Excel, un elenco si salva così: \"File\", \"Salva con nome\", e come tipo "
                  L"\"CSV UTF-8 (delimitato da virgole)\".\n"
                  L"Trascinate poi sopra Avvia sorteggio il file .csv."),
        rifiutato("nul_senza_marca", L"C:\\Classi\\3B.txt", "Rossi\0Bianchi"s,
                  L"Il file «3B.txt» non è un elenco: non contiene testo.\n"
                  L"Da Excel, un elenco si salva così: \"File\", \"Salva con nome\", e come tipo "
                  L"\"CSV UTF-8 (delimitato da virgole)\".\n"
                  L"Trascinate poi sopra Avvia sorteggio il file .csv."),
        // Decoded, a UTF-16 file may hold NUL, which no list does.
        rifiutato("nul_in_utf16", L"C:\\Classi\\3B.txt", "\xFF\xFER\0\0\0"s,
                  L"Il file «3B.txt» non è un elenco: non contiene testo.\n"
                  L"Da Excel, un elenco si salva così: \"File\", \"Salva con nome\", e come tipo "
                  L"\"CSV UTF-8 (delimitato da virgole)\".\n"
                  L"Trascinate poi sopra Avvia sorteggio il file .csv."),
        rifiutato("oltre_il_limite", L"C:\\Classi\\3B.txt", std::string((8 << 20) + 1, ' '),
                  L"Il file «3B.txt» è troppo grande per essere l'elenco di una classe.")),
    NomeDelCaso());

// A run of the program that ended as `fine` sets, after a list of ten.
Corsa finisce(const char* nome, const std::function<void(Esecuzione&)>& fine, std::wstring schermo,
              int stato) {
    return {nome,
            Sistema::windows,
            {L"C:\\Classi\\3B.txt"},
            [=](Finta& f) {
                f.aggiungiFile(L"C:\\Classi\\3B.txt", elenco(DIECI));
                Esecuzione esecuzione = f.estrae(10, {1, 2});
                fine(esecuzione);
                f.esecuzioni.push_back(esecuzione);
                f.tasti.push_back({carattere(L'x')});
            },
            L"Elenco: 3B.txt\nNell'elenco ci sono 10 alunni.\n" + std::move(schermo) + CHIUDI,
            stato,
            {ingresso(10)}};
}

INSTANTIATE_TEST_SUITE_P(
    FineDelProgramma, Avvio,
    ::testing::Values(
        // Its own failure it has explained, on its standard error.
        finisce(
            "esce_con_uno",
            [](Esecuzione& e) {
                e = Esecuzione{{}, 1, 0, ""};
            },
            L"", regole::SPIEGATO),
        finisce(
            "crolla",
            [](Esecuzione& e) {
                e = Esecuzione{{}, 0xC0000005, 0, ""};
            },
            L"\nsorteggio.exe si è fermato in modo anomalo (codice 0xC0000005): nessuno è stato "
            L"estratto.\n",
            ERRORE_DELL_AVVIATORE),
        finisce(
            "scrive_altro",
            [](Esecuzione& e) { e.uscita = std::string(regole::PROMPT) + "Pippo\r\nPluto\r\n"; },
            L"\nsorteggio.exe si è fermato in modo anomalo (codice 0x00000000): nessuno è stato "
            L"estratto.\n",
            ERRORE_DELL_AVVIATORE),
        // What it printed may be cut short: with no clean end, it is no draw.
        finisce(
            "estrae_poi_crolla", [](Esecuzione& e) { e.stato = 0xC0000005; },
            L"\nsorteggio.exe si è fermato in modo anomalo (codice 0xC0000005): nessuno è stato "
            L"estratto.\n",
            ERRORE_DELL_AVVIATORE),
        finisce(
            "non_parte",
            [](Esecuzione& e) {
                e = Esecuzione{};
                e.guasto = Guasto{Guasto::Tipo::accessoNegato, {}};
            },
            L"\nNon riesco ad avviare sorteggio.exe: accesso negato.\n", ERRORE_DELL_AVVIATORE),
        finisce(
            "tubo_guasto",
            [](Esecuzione& e) {
                e.guasto = Guasto{Guasto::Tipo::altro, L"La pipe è stata chiusa (errore 232)"};
            },
            L"\nNon riesco ad avviare sorteggio.exe: La pipe è stata chiusa (errore 232).\n",
            ERRORE_DELL_AVVIATORE)),
    NomeDelCaso());

// The launcher as the zip leaves it, with `prepara` done to it, started
// with `argomenti`.
Corsa finestra(const char* nome, std::vector<std::wstring> argomenti,
               std::function<void(Finta&)> prepara, std::wstring schermo, int stato,
               std::vector<std::string> ingressi = {}) {
    return {nome,  Sistema::windows,   std::move(argomenti), std::move(prepara), std::move(schermo),
            stato, std::move(ingressi)};
}

const std::wstring CLASSI = QUI_WINDOWS + L"\\Classi";

INSTANTIATE_TEST_SUITE_P(
    Finestra, Avvio,
    ::testing::Values(
        finestra(
            "manca_il_programma", {L"C:\\Classi\\3B.txt"},
            [](Finta& f) {
                f.togliFile(QUI_WINDOWS + L"\\programma\\sorteggio.exe");
                f.tasti.push_back({carattere(L'x')});
            },
            L"Manca sorteggio.exe, che fa l'estrazione, nella cartella «programma» accanto ad "
            L"Avvia sorteggio.\n"
            L"Se avete aperto lo zip con un doppio clic, estraetelo prima: clic destro sul file "
            L"zip, \"Estrai tutto...\", \"Estrai\";\n"
            L"poi, nella cartella estratta, aprite di nuovo Avvia sorteggio.\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        finestra(
            "due_file", {L"C:\\Classi\\3B.txt", L"C:\\Classi\\4A.txt"},
            [](Finta& f) { f.tasti.push_back({carattere(L'x')}); },
            L"Avete trascinato 2 file sopra Avvia sorteggio: trascinatene uno solo, quello della "
            L"classe.\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        finestra(
            "una_cartella", {L"C:\\Classi\\Classe 3B"},
            [](Finta& f) {
                f.aggiungiCartella(L"C:\\Classi\\Classe 3B");
                f.tasti.push_back({carattere(L'x')});
            },
            L"«Classe 3B» è una cartella. Trascinate sopra Avvia sorteggio il file di una classe "
            L"(.txt o .csv).\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        // From a command prompt, whose window stays, nothing waits.
        finestra(
            "dal_prompt_non_attende", {L"C:\\Classi\\Classe 3B"},
            [](Finta& f) {
                f.aggiungiCartella(L"C:\\Classi\\Classe 3B");
                f.propria = false;
            },
            L"«Classe 3B» è una cartella. Trascinate sopra Avvia sorteggio il file di una classe "
            L"(.txt o .csv).\n",
            ERRORE_DELL_AVVIATORE),
        finestra(
            "non_si_apre", {L"C:\\Classi\\3B.txt"},
            [](Finta& f) {
                Contenuto inUso;
                inUso.guasto = Guasto{Guasto::Tipo::inUso, {}};
                f.aggiungiFile(L"C:\\Classi\\3B.txt", inUso);
                f.tasti.push_back({carattere(L'x')});
            },
            L"Il file «3B.txt» non si può aprire: è aperto in un altro programma, che non lo "
            L"lascia leggere: chiudetelo e riprovate.\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        // A read that the system cut short.
        finestra(
            "letto_in_parte", {L"C:\\Classi\\3B.txt"},
            [](Finta& f) {
                Contenuto corto;
                corto.guasto = Guasto{Guasto::Tipo::incompleto, {}};
                f.aggiungiFile(L"C:\\Classi\\3B.txt", corto);
                f.tasti.push_back({carattere(L'x')});
            },
            L"Il file «3B.txt» non si può aprire: si è potuto leggere solo in parte: riprovate.\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        // A file of just its byte order mark: a list saved empty.
        finestra(
            "solo_la_marca", {L"C:\\Classi\\3B.txt"},
            [](Finta& f) {
                f.aggiungiFile(L"C:\\Classi\\3B.txt", "\xEF\xBB\xBF");
                f.tasti.push_back({carattere(L'x')});
            },
            L"Elenco: 3B.txt\n\nNell'elenco non c'è nessun alunno: nessuno da estrarre.\n" + CHIUDI,
            0),
        finestra(
            "solo_la_marca_utf16", {L"C:\\Classi\\3B.txt"},
            [](Finta& f) {
                f.aggiungiFile(L"C:\\Classi\\3B.txt", "\xFF\xFE");
                f.tasti.push_back({carattere(L'x')});
            },
            L"Elenco: 3B.txt\n\nNell'elenco non c'è nessun alunno: nessuno da estrarre.\n" + CHIUDI,
            0),
        // The limit itself is no class list's, but a file of that size is
        // still read.
        finestra(
            "al_limite", {L"C:\\Classi\\3B.txt"},
            [](Finta& f) {
                std::string testo = "Rossi";
                testo.resize(std::size_t{8} << 20, '\n');
                f.aggiungiFile(L"C:\\Classi\\3B.txt", testo);
                f.esecuzioni.push_back(f.estrae(1, {1, 1}));
                f.tasti.push_back({carattere(L'x')});
            },
            L"Elenco: 3B.txt\nNell'elenco c'è un alunno.\n\nEstratti:\n  1  Rossi\n  1  Rossi\n" +
                ANCORA,
            0, {ingresso(1)}),
        // A path longer than MAX_PATH reaches the file calls in the form that
        // takes any length.
        finestra(
            "percorso_lungo", {L"C:\\" + std::wstring(300, L'a') + L"\\3B.txt"},
            [](Finta& f) {
                f.aggiungiFile(L"C:\\" + std::wstring(300, L'a') + L"\\3B.txt", elenco({"Rossi"}));
                f.esecuzioni.push_back(f.estrae(1, {1, 1}));
                f.tasti.push_back({carattere(L'x')});
            },
            L"Elenco: 3B.txt\nNell'elenco c'è un alunno.\n\nEstratti:\n  1  Rossi\n  1  Rossi\n" +
                ANCORA,
            0, {ingresso(1)}),
        // N draws again, in a later second than the last run's, since the
        // program seeds its draw with the second it starts in.
        finestra("ancora", {L"C:\\Classi\\3B.txt"},
                 [](Finta& f) {
                     f.aggiungiFile(L"C:\\Classi\\3B.txt", elenco(DIECI));
                     f.esecuzioni.push_back(f.estrae(10, {1, 2}));
                     f.esecuzioni.push_back(f.estrae(10, {4, 4}));
                     f.tasti.push_back({carattere(L'N'), 10ms});
                     f.tasti.push_back({carattere(L'x')});
                 },
                 L"Elenco: 3B.txt\nNell'elenco ci sono 10 alunni.\n\nEstratti:\n   1  Rossi\n   2  "
                 L"Bianchi\n" +
                     ANCORA + L"\nEstratti:\n   4  Neri\n   4  Neri\n" + ANCORA,
                 0, {ingresso(10), ingresso(10)})),
    NomeDelCaso());

INSTANTIATE_TEST_SUITE_P(
    Menu, Avvio,
    ::testing::Values(
        finestra(
            "una_classe_dal_menu", {},
            [](Finta& f) {
                f.elenca(CLASSI, {L"2B.txt", L"10C.csv", L"leggimi.md"});
                f.aggiungiFile(CLASSI + L"\\10C.csv", elenco({"Cognome;Nome", "Rossi;Mario"}));
                f.righe = {L"7", L"2"};
                f.esecuzioni.push_back(f.estrae(1, {1, 1}));
                f.tasti.push_back({carattere(L'x')});
            },
            L"Classi nella cartella C:\\Scuola\\sorteggio\\Classi:\n"
            L"  1  2B.txt\n"
            L"  2  10C.csv\n"
            L"  0  scrivo gli alunni a mano\n"
            L"\n"
            L"Quale classe? Scrivete il numero e premete Invio: 7\n"
            L"Scrivete un numero da 0 a 2 e premete Invio: 2\n"
            L"\n"
            L"Elenco: 10C.csv\n"
            L"La prima riga, «Cognome;Nome», è l'intestazione delle colonne: non è un alunno.\n"
            L"Nell'elenco c'è un alunno.\n"
            L"\n"
            L"Estratti:\n"
            L"  1  Rossi Mario\n"
            L"  1  Rossi Mario\n" +
                ANCORA,
            0, {ingresso(1)}),
        finestra(
            "a_mano_dal_menu", {},
            [](Finta& f) {
                f.elenca(CLASSI, {L"2B.txt"});
                f.righe = {L"0", L"De Luca Giulia", L"  Forlì   Nicolò ", L"", L"STOP"};
                f.esecuzioni.push_back(f.estrae(2, {2, 1}));
                f.tasti.push_back({carattere(L'x')});
            },
            L"Classi nella cartella C:\\Scuola\\sorteggio\\Classi:\n"
            L"  1  2B.txt\n"
            L"  0  scrivo gli alunni a mano\n"
            L"\n"
            L"Quale classe? Scrivete il numero e premete Invio: 0\n"
            L"\n"
            L"Scrivete gli alunni uno per riga, come volete vederli estratti (per esempio De Luca "
            L"Giulia), e Invio dopo ciascuno.\n"
            L"STOP finisce l'elenco, che tiene al massimo 10 alunni.\n"
            L"   1  De Luca Giulia\n"
            L"   2    Forlì   Nicolò \n"
            L"   3  \n"
            L"   3  STOP\n"
            L"\n"
            L"Estratti:\n"
            L"  2  Forlì Nicolò\n"
            L"  1  De Luca Giulia\n" +
                ANCORA,
            0, {ingresso(2)}),
        // No Classi beside it, as installed: the teacher's own is made, and named.
        finestra(
            "classi_nei_documenti", {},
            [](Finta& f) {
                f.cartellaDocumenti = DOCUMENTI_WINDOWS;
                f.righe = {L"STOP"};
                f.tasti.push_back({carattere(L'x')});
            },
            L"Per i file delle classi ho creato la cartella C:\\Users\\Maria\\Documents\\Classi.\n"
            L"\n"
            L"Per scegliere una classe da un menu, mettete i file delle classi (.txt o .csv) "
            L"nella cartella\nC:\\Users\\Maria\\Documents\\Classi.\n"
            L"\n"
            L"Scrivete gli alunni uno per riga, come volete vederli estratti (per esempio De Luca "
            L"Giulia), e Invio dopo ciascuno.\n"
            L"STOP finisce l'elenco, che tiene al massimo 10 alunni.\n"
            L"   1  STOP\n"
            L"\n"
            L"Nell'elenco non c'è nessun alunno: nessuno da estrarre.\n" +
                CHIUDI,
            0),
        finestra(
            "classi_impossibile", {},
            [](Finta& f) {
                f.cartellaDocumenti = DOCUMENTI_WINDOWS;
                f.impossibile(DOCUMENTI_WINDOWS + L"\\Classi",
                              Guasto{Guasto::Tipo::accessoNegato, {}});
                f.righe = {std::nullopt};
            },
            L"Non riesco a creare la cartella C:\\Users\\Maria\\Documents\\Classi per i file delle "
            L"classi: accesso negato.\n"
            L"\n"
            L"Scrivete gli alunni uno per riga, come volete vederli estratti (per esempio De Luca "
            L"Giulia), e Invio dopo ciascuno.\n"
            L"STOP finisce l'elenco, che tiene al massimo 10 alunni.\n"
            L"   1  \n"
            L"\n"
            L"Nell'elenco non c'è nessun alunno: nessuno da estrarre.\n" +
                CHIUDI,
            0),
        finestra(
            "dieci_a_mano", {},
            [](Finta& f) {
                f.cartellaDocumenti = DOCUMENTI_WINDOWS;
                f.aggiungiCartella(DOCUMENTI_WINDOWS + L"\\Classi");
                f.righe = {L"Però Anna",     L"Carè Luca", L"Niccolò Ugo",  L"Perù Ida",
                           L"Mazzà Eva",     L"Cantù Ada", L"Forlì Nicolò", L"Gesù Noè",
                           L"Dell'Orto Zoè", L"Zoè Lucà",  L"Bianchi"};
                f.esecuzioni.push_back(f.estrae(10, {10, 7}));
                f.tasti.push_back({carattere(L'x')});
            },
            L"Per scegliere una classe da un menu, mettete i file delle classi (.txt o .csv) "
            L"nella cartella\nC:\\Users\\Maria\\Documents\\Classi.\n"
            L"\n"
            L"Scrivete gli alunni uno per riga, come volete vederli estratti (per esempio De Luca "
            L"Giulia), e Invio dopo ciascuno.\n"
            L"STOP finisce l'elenco, che tiene al massimo 10 alunni.\n"
            L"   1  Però Anna\n   2  Carè Luca\n   3  Niccolò Ugo\n   4  Perù Ida\n"
            L"   5  Mazzà Eva\n   6  Cantù Ada\n   7  Forlì Nicolò\n   8  Gesù Noè\n"
            L"   9  Dell'Orto Zoè\n  10  Zoè Lucà\n"
            L"L'elenco è pieno: 10 alunni, quanti il programma ne legge.\n"
            L"\n"
            L"Estratti:\n"
            L"  10  Zoè Lucà\n"
            L"   7  Forlì Nicolò\n" +
                ANCORA,
            0, {ingresso(10)})),
    NomeDelCaso());

// On Linux, the same core in a terminal.
INSTANTIATE_TEST_SUITE_P(
    Linux, Avvio,
    ::testing::Values(
        Corsa{"un_file",
              Sistema::posix,
              {L"/home/maria/Documenti/3B.csv"},
              [](Finta& f) {
                  f.aggiungiFile(L"/home/maria/Documenti/3B.csv",
                                 "Cognome,Nome\n\"De Luca\",Giulia\nForl\xC3\xAC,Nicol\xC3\xB2\n");
                  f.esecuzioni.push_back(f.estrae(2, {1, 2}));
                  f.tasti.push_back({carattere(L'x')});
              },
              L"Elenco: 3B.csv\n"
              L"La prima riga, «Cognome,Nome», è l'intestazione delle colonne: non è un alunno.\n"
              L"Nell'elenco ci sono 2 alunni.\n"
              L"\n"
              L"Estratti:\n"
              L"  1  De Luca Giulia\n"
              L"  2  Forlì Nicolò\n"
              L"\n"
              L"Premete N per estrarre di nuovo, un altro tasto per chiudere la finestra.\n",
              0,
              {ingresso(2)}},
        Corsa{"manca_il_programma",
              Sistema::posix,
              {},
              [](Finta& f) {
                  f.togliFile(QUI_LINUX + L"/sorteggio");
                  f.propria = false;
              },
              L"Manca sorteggio, che fa l'estrazione, nella cartella di avvia-sorteggio.\n"
              L"Estraete di nuovo l'archivio, o installate di nuovo il pacchetto.\n",
              ERRORE_DELL_AVVIATORE,
              {}},
        Corsa{"una_cartella",
              Sistema::posix,
              {L"/home/maria/Documenti"},
              [](Finta& f) {
                  f.aggiungiCartella(L"/home/maria/Documenti");
                  f.propria = false;
              },
              L"«Documenti» è una cartella. Date ad avvia-sorteggio il file di una classe (.txt\n"
              L"o .csv).\n",
              ERRORE_DELL_AVVIATORE,
              {}},
        Corsa{"interrotto",
              Sistema::posix,
              {L"/home/maria/Documenti/3B.txt"},
              [](Finta& f) {
                  f.aggiungiFile(L"/home/maria/Documenti/3B.txt", "Rossi\nBianchi\n");
                  Esecuzione e;
                  e.segnale = 2;
                  f.esecuzioni.push_back(e);
                  f.propria = false;
              },
              L"Elenco: 3B.txt\n"
              L"Nell'elenco ci sono 2 alunni.\n"
              L"\n"
              L"sorteggio si è fermato in modo anomalo (segnale 2): nessuno è stato estratto.\n",
              ERRORE_DELL_AVVIATORE,
              {ingresso(2)}},
        Corsa{"menu_nei_documenti",
              Sistema::posix,
              {},
              [](Finta& f) {
                  f.cartellaDocumenti = DOCUMENTI_LINUX;
                  f.elenca(DOCUMENTI_LINUX + L"/Classi", {L"3B.txt"});
                  f.aggiungiFile(DOCUMENTI_LINUX + L"/Classi/3B.txt", "Rossi\n");
                  f.righe = {L"1"};
                  f.esecuzioni.push_back(f.estrae(1, {1, 1}));
                  f.tasti.push_back({carattere(L'x')});
              },
              L"Classi nella cartella /home/maria/Documenti/Classi:\n"
              L"  1  3B.txt\n"
              L"  0  scrivo gli alunni a mano\n"
              L"\n"
              L"Quale classe? Scrivete il numero e premete Invio: 1\n"
              L"\n"
              L"Elenco: 3B.txt\n"
              L"Nell'elenco c'è un alunno.\n"
              L"\n"
              L"Estratti:\n"
              L"  1  Rossi\n"
              L"  1  Rossi\n"
              L"\n"
              L"Premete N per estrarre di nuovo, un altro tasto per chiudere la finestra.\n",
              0,
              {ingresso(1)}}),
    NomeDelCaso());

// N never starts the program in the second that the last run ended in, and
// so started in, however quickly it is pressed.
TEST(Avvio, AncoraInUnSecondoSuccessivo) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(L"C:\\Classi\\3B.txt", elenco(DIECI));
    for (const wchar_t tasto : {L'n', L'n', L'x'}) {
        finta.esecuzioni.push_back(finta.estrae(10, {1, 2}));
        finta.tasti.push_back({carattere(tasto), 1ms});
    }
    // Each run ends in the second it started in, and N comes at once.
    finta.durata = 10ms;
    ASSERT_EQ(avvia(finta, Sistema::windows, {L"C:\\Classi\\3B.txt"}), 0);
    ASSERT_EQ(finta.avvii.size(), 3U);
    for (std::size_t k = 1; k < finta.avvii.size(); ++k) {
        EXPECT_GT(finta.avvii[k], finta.avvii[k - 1]);
    }
    EXPECT_EQ(finta.programmaAvviato, L"\\\\?\\C:\\Scuola\\sorteggio\\programma\\sorteggio.exe");
}

} // namespace

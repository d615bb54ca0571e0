// The launcher's core in whole runs, against a made-up system: files, typed
// lines and keys in, the program's output and status in; the screen and
// the launcher's status out.
#include "avvia.h"
#include "casi.h"
#include "dialogo.h"
#include "finta.h"
#include "giro.h"
#include "regole.h"
#include "testo.h"
#include "zip_di_prova.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;
using namespace std::chrono_literals;

namespace {

// The launcher's folder for a run that leaves `qui` empty. On Windows the program is looked for in
// the subfolder `programma`, on Linux right beside the launcher, as the cases that take it away
// show. The expected screens spell this path out in full, and so does the check on the path of the
// started program, so a change here has to be made in them too.
const std::wstring QUI_WINDOWS = L"C:\\Scuola\\sorteggio";
const std::wstring QUI_LINUX = L"/home/maria/sorteggio";
// The folder of classes beside the launcher. It is not there until a case adds it, empty with
// aggiungiCartella or filled with elenca. A case that leaves it out sends the launcher on to the
// Documents folder, whose sentences are different.
const std::wstring CLASSI = QUI_WINDOWS + L"\\Classi";
// This folder counts in a case that sets `cartellaDocumenti` to it. The launcher then looks for
// `Classi` inside it, and in a menu run makes that folder where it is missing.
const std::wstring DOCUMENTI_WINDOWS = L"C:\\Users\\Maria\\Documents";
const std::wstring DOCUMENTI_LINUX = L"/home/maria/Documenti";
// A pointer to a literal rather than a string object: rifiutato takes and captures the bare
// pointer, so what it points to must outlive the case, as a literal does. The path holds no file
// until a case adds one, which con3B does; manca_il_programma leaves it missing, because the
// launcher stops before it opens the class.
const wchar_t* const FILE_3B = L"C:\\Classi\\3B.txt";

// Lines the launcher writes again and again.
const std::wstring ASSENTI =
    L"Chi è assente? Scrivete i numeri (come 3 7 12-14), o solo Invio se nessuno.\nAssenti: ";
// Ends the screen of a draw, and is shown again for a key that asks for nothing. Esc adds no text
// after it, so a run closed after a draw ends its expected screen right here, with no CHIUDI and
// with status 0.
const std::wstring TASTI =
    L"N estrae di nuovo, R estrae tra chi non è ancora uscito, Esc chiude.\n";
// Expected where a run in a window of its own ends with no draw on the screen: a failure, an empty
// list, or a class with everybody absent. Such a case queues one more key to answer it. With
// `propria` false the line is not shown, and no key is needed.
const std::wstring CHIUDI = L"Premete un tasto per chiudere la finestra.\n";

// A list file as Notepad saves it with "UTF-8 con BOM": a line each.
std::string elenco(const std::vector<std::string>& righe) {
    // These three bytes are the UTF-8 byte order mark, so the lines passed in must be UTF-8 as
    // well: an accented letter is written as its two bytes, as in `Forl\xC3\xAC`. Cases about
    // other encodings build their bytes by hand instead of calling this.
    std::string testo = "\xEF\xBB\xBF";
    for (const std::string& riga : righe) {
        // The last line gets its line end too, so the file ends in an empty line. No expected
        // class counts that line as a pupil.
        testo += riga + "\r\n";
    }
    return testo;
}

// Ten is the most that the program draws among, so this class goes straight from the question of
// who is absent to the draw. With one more pupil the launcher also asks who takes part, as
// undici_senza_intestazione shows.
const std::vector<std::string> DIECI = {"Rossi",   "Bianchi",  "Verdi",  "Neri",  "Gialli",
                                        "Ferrari", "Esposito", "Romano", "Russo", "Colombo"};

// An Excel export of a class of 24, with its register numbers and the
// pupils' birth dates.
std::string ventiquattro() {
    // Surname and name are already parted by a semicolon, so that each entry fills two columns of
    // the export. `\xEC` and `\xF2` are single bytes of the Windows code page and not valid UTF-8
    // where they stand: the launcher has to fall back to the ANSI reading for pupil 9 to come out
    // with the right accents.
    const std::vector<std::string> alunni = {
        "Barbieri;Luca",      "Bianchi;Anna",   "Colombo;Marco",  "Conti;Sara",
        "De Luca;Giulia",     "Esposito;Paolo", "Ferrari;Elena",  "Fontana;Luigi",
        "Forl\xEC;Nicol\xF2", "Gallo;Chiara",   "Greco;Matteo",   "Lombardi;Sofia",
        "Mancini;Davide",     "Marino;Alice",   "Moretti;Pietro", "Ricci;Giorgia",
        "Romano;Andrea",      "Rossi;Mario",    "Russo;Irene",    "Santoro;Luca",
        "Bruno;Emma",         "Costa;Tommaso",  "Rizzi;Viola",    "Verdi;Ugo"};
    std::string testo = "N.;Cognome;Nome;Data di nascita\r\n";
    for (std::size_t k = 0; k < alunni.size(); ++k) {
        // Builds the four columns that the heading names. For k = 8 the line is
        // `9;Forl\xEC;Nicol\xF2;14/05/2013`. The number goes on to the screen as the register's
        // own, while the date is there to be left out.
        testo += std::to_string(k + 1) + ";" + alunni[k] + ";14/05/2013\r\n";
    }
    return testo;
}

// What the program reads for pupils of these register numbers, in the
// order the launcher gives them.
std::string ingressoDi(const std::vector<std::size_t>& numeri) {
    // One number a line, ended by a bare newline on both systems, then STOP. For {2} this gives
    // "2\nSTOP\n". The order counts: the program's draws are places in this list, so a case must
    // give the numbers in the order in which the launcher sends them, which need not be ascending.
    std::string testo;
    for (const std::size_t numero : numeri) {
        testo += std::to_string(numero) + "\n";
    }
    return testo + "STOP\n";
}

// The same, for pupils 1 to `n`.
std::string ingresso(std::size_t n) {
    // Right only where those who take part are numbered 1 to n without gaps: ingresso(2) is
    // "1\n2\nSTOP\n". It serves a class of three too, when the absent pupil is the last one. Where
    // the numbers have gaps, or somebody else is absent, a case names them with ingressoDi.
    std::vector<std::size_t> numeri(n);
    for (std::size_t k = 0; k < n; ++k) {
        numeri[k] = k + 1;
    }
    return ingressoDi(numeri);
}

// A key with the time that passes before it is pressed. The default of 1500 ms is past the first
// second after a draw or a closing question, in which keys are ignored. A case that wants its key
// ignored passes a shorter time, such as 300 ms.
Finta::Pressione carattere(wchar_t c, std::chrono::milliseconds dopo = 1500ms) {
    return {{Tasto::Tipo::carattere, c}, dopo};
}

// For the keys that give no character, whose character is left as NUL. The wait follows the same
// rule as in `carattere`.
Finta::Pressione tasto(Tasto::Tipo tipo, std::chrono::milliseconds dopo = 1500ms) {
    return {{tipo, L'\0'}, dopo};
}

// The key that ends most runs, queued last. With its default wait it is past the second in which
// keys are ignored, so it takes effect at once.
const Finta::Pressione ESC = tasto(Tasto::Tipo::esc);

// One whole run and what must come of it. It is an aggregate filled by position in `windows`,
// `linux`, `finisce` and cartella_profonda, so a field added or moved here shifts the values in
// all of them. Only `qui` has a default, and it stays last for the helpers to leave it out.
struct Corsa {
    const char* nome;
    // Given both to the made-up system and to avvia, which must agree: it sets the launcher's
    // folder, the form of the paths and the wording of the sentences.
    Sistema sistema;
    std::vector<std::wstring> argomenti;
    // Runs on the fresh made-up system, before the launcher starts: here a case adds or takes away
    // files and queues the typed lines, the keys and the program's draws. What it builds exists
    // only while its own case runs.
    std::function<void(Finta&)> prepara;
    // The whole screen, compared character by character. What the teacher types is part of it,
    // just after its question: an empty answer shows as a lone line end, which is why ASSENTI is
    // so often followed by L"\n".
    std::wstring schermo;
    // What avvia returns: 0 also where nobody could be drawn because the list was empty or all
    // were absent, ERRORE_DELL_AVVIATORE where the launcher gave up, and regole::SPIEGATO where
    // the program had already explained its own failure.
    int stato;
    // What the program was given at each run.
    std::vector<std::string> ingressi;
    // The launcher's folder, where it is not the usual one.
    std::wstring qui{};
};

// GoogleTest finds this overload through the namespace of Corsa, so it must stay in the same one.
// Without it, a failed case would be printed as the raw bytes of the struct instead of by its
// name.
void PrintTo(const Corsa& corsa, std::ostream* os) {
    *os << corsa.nome;
}

// The fixture holds nothing: each case builds its own made-up system, so the cases cannot affect
// one another. The plain TEST cases further down that also bear the name Avvio do not derive from
// this class. GoogleTest keeps them apart, since it puts the name of the instantiation before that
// of a parameterised suite.
class Avvio : public ::testing::TestWithParam<Corsa> {};

// Takes one Corsa through the launcher and checks what can be seen from outside: status, screen,
// and what the program was given. All three checks are EXPECT, so a failing case reports every
// difference at once; a wrong status is much easier to understand with the screen beside it.
TEST_P(Avvio, LoSchermoELoStato) {
    const Corsa& corsa = GetParam();
    // A folder given by the case wins; otherwise the system decides. Only cartella_profonda gives
    // one: 253 characters long, and 277 with `\programma\sorteggio.exe` after it, beyond the 260
    // of MAX_PATH.
    Finta finta(corsa.sistema, !corsa.qui.empty()                  ? corsa.qui
                               : corsa.sistema == Sistema::windows ? QUI_WINDOWS
                                                                   : QUI_LINUX);
    // Must come before avvia, which reads the made-up system as it finds it: at this point the
    // files, answers, keys and draws are all in place.
    corsa.prepara(finta);
    EXPECT_EQ(avvia(finta, corsa.sistema, corsa.argomenti), corsa.stato);
    EXPECT_EQ(finta.schermo, corsa.schermo);
    // Checks how many times the program was run and in what order, besides the numbers it was
    // given each time. A case that leaves `ingressi` empty therefore states that the program was
    // not run at all.
    EXPECT_EQ(finta.ingressi, corsa.ingressi);
}

// The screen of 3B.txt, a class of one, Rossi, drawn, and closed.
const std::wstring SOLO_ROSSI = L"Elenco: 3B.txt\n\nLa classe ha un alunno:\n  1  Rossi\n\n" +
                                ASSENTI + L"\n\nEstratti:\n  1  Rossi\n  1  Rossi\n\n" + TASTI;

// How a typed list is asked for.
const std::wstring A_MANO = L"Scrivete gli alunni uno per riga, come volete vederli estratti (per "
                            L"esempio De Luca Giulia), e Invio dopo ciascuno.\nSTOP finisce "
                            L"l'elenco, che tiene al massimo 10 alunni.\n";

// A run on Windows, with the launcher in a window of its own.
Corsa windows(const char* nome, std::vector<std::wstring> argomenti,
              std::function<void(Finta&)> prepara, std::wstring schermo, int stato,
              std::vector<std::string> ingressi = {}) {
    // Filled in the order of the fields of Corsa, with `qui` left empty. A case that passes no
    // `ingressi` expects the launcher to finish without running the program.
    return {nome,  Sistema::windows,   std::move(argomenti), std::move(prepara), std::move(schermo),
            stato, std::move(ingressi)};
}

// The file 3B.txt holding `byte`, dropped on the launcher.
std::function<void(Finta&)> con3B(std::string byte, std::function<void(Finta&)> poi) {
    // Both values are moved into the closure, since the case runs long after this call has
    // returned. The file is added first and `poi` runs after it, so `poi` finds it in place and
    // needs to set only the answers, the draws and the keys.
    return [byte = std::move(byte), poi = std::move(poi)](Finta& f) {
        f.aggiungiFile(FILE_3B, byte);
        poi(f);
    };
}

// A file dropped on the launcher that it refuses, its bytes made by
// `byte` when its case runs: a large one is made only then.
Corsa rifiutato(const char* nome, const wchar_t* file, std::function<std::string()> byte,
                std::wstring schermo) {
    // Says in one place what all refusals share: the file is the only argument, a single Esc
    // answers the closing question, the status is ERRORE_DELL_AVVIATORE, and the program is not
    // run. Only the bytes and the sentences differ from case to case.
    return windows(
        nome, {file},
        [file, byte = std::move(byte)](Finta& f) {
            // The bytes are made here, within the run, and not while the list of cases is put
            // together. For oltre_il_limite that means 8 MiB that exist during that case alone.
            f.aggiungiFile(file, byte());
            f.tasti.push_back(ESC);
        },
        std::move(schermo), ERRORE_DELL_AVVIATORE);
}

// For bytes short enough to be kept in the case. A string is not callable and a lambda is no
// string, so the argument alone picks the overload. In byte_a_caso the lambda is called on the
// spot, and what arrives here is its string.
Corsa rifiutato(const char* nome, const wchar_t* file, std::string byte, std::wstring schermo) {
    return rifiutato(
        nome, file, [byte = std::move(byte)] { return byte; }, std::move(schermo));
}

// The screen of 3B.txt refused as no text.
const std::wstring NON_TESTO =
    L"Il file «3B.txt» non è un elenco: non è un file di testo.\n"
    L"Un elenco è un file di testo del Blocco note, o una cartella di lavoro di Excel o di "
    L"LibreOffice (.xlsx, .ods).\n"
    L"Trascinate sopra Avvia sorteggio il file salvato.\n"
    L"\n"
    L"Premete un tasto per chiudere la finestra.\n";

} // namespace

namespace {

// Class files dropped on the launcher, from the list shown to the draw: with and without a
// heading, with a title above it, in several encodings, with gaps in the register numbers. The
// last two cases end with no draw, one because all are absent and the other because the input ends
// at the question.
INSTANTIATE_TEST_SUITE_P(
    Elenchi, Avvio,
    ::testing::Values(
        windows("dieci", {FILE_3B},
                con3B(elenco(DIECI),
                      [](Finta& f) {
                          // The answers in the order in which the launcher asks for them. An empty
                          // string is a bare Enter, here for nobody absent. A question more or
                          // less in the flow shifts all that follow, so a case that fails on its
                          // screen may only have its answers out of step.
                          f.righe = {L""};
                          // The draw the made-up program will give, as places in the list it is
                          // sent and not as register numbers. Here the two agree, since the list
                          // is 1 to 10; the cases with somebody absent or with gaps in the numbers
                          // tell them apart.
                          f.estrae({3, 9});
                          f.tasti.push_back(ESC);
                      }),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 10 alunni:\n"
                L"   1  Rossi      3  Verdi      5  Gialli     7  Esposito   9  Russo\n"
                L"   2  Bianchi    4  Neri       6  Ferrari    8  Romano    10  Colombo\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"   3  Verdi\n"
                    L"   9  Russo\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(10)}),
        // The class of 24 from the register: who is absent, then who of
        // those left takes part, then a draw and a round.
        windows(
            "ventiquattro_con_la_data_di_nascita", {L"C:\\Classi\\3B.csv"},
            [](Finta& f) {
                f.aggiungiFile(L"C:\\Classi\\3B.csv", ventiquattro());
                // The first answer leaves 21 of 24 present. The empty one is refused, as somebody
                // must take part. 1-14 covers 14 numbers, three of them absent, so 11 are left,
                // one too many. 1-12 loses 5 and 12 and gives exactly ten. The last answer belongs
                // to the round, where 1 and 11 are already out and the same range gives eight.
                f.righe = {L"5 12-13", L"", L"1-14", L"1-12", L"1-12"};
                // Places in 1, 2, 3, 4, 6, 7, 8, 9, 10, 11: the first is pupil 1 and the tenth is
                // pupil 11, not pupil 10.
                f.estrae({1, 10});
                // Places in the list of the round, 2, 3, 4, 6, 7, 8, 9, 10: the eighth is pupil 10
                // and the third is pupil 4. The screen keeps the order of the draw and does not
                // sort it.
                f.estrae({8, 3});
                // R draws among the 19 present and not yet drawn, not only among the ten chosen
                // the first time. As 19 are more than the program takes, it asks again who takes
                // part before the second draw.
                f.tasti = {carattere(L'r'), ESC};
            },
            L"Elenco: 3B.csv\n"
            L"L'intestazione delle colonne, «N.;Cognome;Nome;Data di nascita», non è un alunno. Di "
            L"ogni alunno si mostrano Cognome e\n"
            L"Nome, con il numero di registro della colonna «N.»; «Data di nascita» resta fuori.\n"
            L"\n"
            L"La classe ha 24 alunni:\n"
            L"   1  Barbieri Luca    6  Esposito Paolo  11  Greco Matteo    16  Ricci Giorgia   21 "
            L" Bruno Emma\n"
            L"   2  Bianchi Anna     7  Ferrari Elena   12  Lombardi Sofia  17  Romano Andrea   22 "
            L" Costa Tommaso\n"
            L"   3  Colombo Marco    8  Fontana Luigi   13  Mancini Davide  18  Rossi Mario     23 "
            L" Rizzi Viola\n"
            L"   4  Conti Sara       9  Forlì Nicolò    14  Marino Alice    19  Russo Irene     24 "
            L" Verdi Ugo\n"
            L"   5  De Luca Giulia  10  Gallo Chiara    15  Moretti Pietro  20  Santoro Luca\n"
            L"\n" +
                ASSENTI +
                L"5 12-13\n"
                L"Sono assenti i numeri 5, 12, 13.\n"
                L"\n"
                L"Ci sono 21 presenti, ma il programma estrae tra 10 al massimo: scegliete voi chi "
                L"partecipa, con i numeri di 10 alunni\n"
                L"al massimo (come 1-10).\n"
                L"Chi partecipa? \n"
                L"Scrivete i numeri di almeno un alunno presente.\n"
                L"Chi partecipa? 1-14\n"
                L"Ne avete scelti 11: al massimo 10.\n"
                L"Chi partecipa? 1-12\n"
                L"Partecipano i numeri 1-4, 6-11.\n"
                L"\n"
                L"Estratti:\n"
                L"   1  Barbieri Luca\n"
                L"  11  Greco Matteo\n"
                L"\n" +
                TASTI +
                // The round, among all those present not yet drawn: of
                // them, those the teacher chooses.
                L"\n"
                L"Non sono ancora usciti 19 alunni:\n"
                L"   2  Bianchi Anna     7  Ferrari Elena   14  Marino Alice    18  Rossi Mario    "
                L" 22 "
                L" Costa Tommaso\n"
                L"   3  Colombo Marco    8  Fontana Luigi   15  Moretti Pietro  19  Russo Irene    "
                L" 23 "
                L" Rizzi Viola\n"
                L"   4  Conti Sara       9  Forlì Nicolò    16  Ricci Giorgia   20  Santoro Luca   "
                L" 24 "
                L" Verdi Ugo\n"
                L"   6  Esposito Paolo  10  Gallo Chiara    17  Romano Andrea   21  Bruno Emma\n"
                L"Il programma estrae tra 10 al massimo: scegliete chi partecipa tra questi 19, "
                L"con i "
                L"numeri di 10 alunni al massimo.\n"
                L"Chi partecipa? 1-12\n"
                L"Partecipano i numeri 2-4, 6-10.\n"
                L"\n"
                L"Estratti tra chi non è ancora uscito (8 alunni):\n"
                L"  10  Gallo Chiara\n"
                L"   4  Conti Sara\n"
                L"\n" +
                TASTI,
            0,
            {ingressoDi({1, 2, 3, 4, 6, 7, 8, 9, 10, 11}), ingressoDi({2, 3, 4, 6, 7, 8, 9, 10})}),
        windows(
            "titolo_del_registro", {L"C:\\Classi\\3B.csv"},
            [](Finta& f) {
                // The title and the blank row both stand above the heading. The title is quoted on
                // the screen without its trailing semicolons, and the blank row is passed over
                // without a word. Both must be left out of the numbering, so that the first pupil
                // is number 1.
                f.aggiungiFile(L"C:\\Classi\\3B.csv",
                               elenco({"Classe 3B - a.s. 2026/27;;", ";;", "Cognome;Nome",
                                       "Rossi;Mario", "Bianchi;Anna"}));
                f.righe = {L""};
                f.estrae({2, 1});
                f.tasti.push_back(ESC);
            },
            L"Elenco: 3B.csv\n"
            L"La riga «Classe 3B - a.s. 2026/27», sopra l'intestazione, è un titolo: resta fuori.\n"
            L"L'intestazione delle colonne, «Cognome;Nome», non è un alunno.\n"
            L"\n"
            L"La classe ha 2 alunni:\n"
            L"  1  Rossi Mario   2  Bianchi Anna\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"Estratti:\n"
                L"  2  Bianchi Anna\n"
                L"  1  Rossi Mario\n"
                L"\n" +
                TASTI,
            0, {ingresso(2)}),
        windows(
            "undici_senza_intestazione", {FILE_3B},
            con3B(elenco({"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M"}),
                  [](Finta& f) {
                      // Eleven is the smallest class that makes the launcher ask who takes part.
                      // The answer leaves out pupil 1, so that places and numbers differ in the
                      // draw that follows.
                      f.righe = {L"", L"2-11"};
                      // Places in 2 to 11: the tenth is pupil 11 and the first is pupil 2.
                      f.estrae({10, 1});
                      f.tasti.push_back(ESC);
                  }),
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 11 alunni:\n"
            L"   1  A   2  B   3  C   4  D   5  E   6  F   7  G   8  H   9  I  10  L  11  M\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"Ci sono 11 presenti, ma il programma estrae tra 10 al massimo: scegliete voi chi "
                L"partecipa, con i numeri di 10 alunni\n"
                L"al massimo (come 1-10).\n"
                L"Chi partecipa? 2-11\n"
                L"Partecipano i numeri 2-11.\n"
                L"\n"
                L"Estratti:\n"
                L"  11  M\n"
                L"   2  B\n"
                L"\n" +
                TASTI,
            0, {ingressoDi({2, 3, 4, 5, 6, 7, 8, 9, 10, 11})}),
        windows("excel_italiano_ansi", {L"C:\\Classi\\3B.csv"},
                [](Finta& f) {
                    // No byte order mark, and accented letters of one byte, each followed by a
                    // byte that cannot continue a UTF-8 sequence. The text is therefore not UTF-8
                    // and is read in the system's ANSI code page.
                    f.aggiungiFile(L"C:\\Classi\\3B.csv",
                                   "Cognome;Nome\r\nRossi;Mario\r\nForl\xEC;Nicol\xF2\r\n");
                    f.righe = {L""};
                    f.estrae({2, 1});
                    f.tasti.push_back(ESC);
                },
                L"Elenco: 3B.csv\n"
                L"L'intestazione delle colonne, «Cognome;Nome», non è un alunno.\n"
                L"\n"
                L"La classe ha 2 alunni:\n"
                L"  1  Rossi Mario   2  Forlì Nicolò\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  2  Forlì Nicolò\n"
                    L"  1  Rossi Mario\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(2)}),
        windows("utf16_senza_marca", {FILE_3B},
                con3B("P\0e\0r\0\xF2\0\r\0\n\0C\0a\0r\0\xE8\0\r\0\n\0"s,
                      [](Finta& f) {
                          // With pupil 1 absent a single pupil is left, who fills both places of
                          // the draw. The screen does not add that the same pupil was drawn twice:
                          // that sentence appears only where more than one could have been drawn.
                          f.righe = {L"1"};
                          f.estrae({1, 1});
                          f.tasti.push_back(ESC);
                      }),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 2 alunni:\n"
                L"  1  Però  2  Carè\n"
                L"\n" +
                    ASSENTI +
                    L"1\n"
                    L"È assente il numero 1.\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  2  Carè\n"
                    L"  2  Carè\n"
                    L"\n" +
                    TASTI,
                0, {ingressoDi({2})}),
        // The register's own numbers, 4 and 7 among them, beside the pupils.
        windows("numeri_con_salti", {L"C:\\Classi\\3B.csv"},
                [](Finta& f) {
                    // The register skips 3 and 6. The program is sent the register's own numbers,
                    // 1, 2, 4 and 7 once 5 is absent, and not a fresh count from 1 to 4.
                    f.aggiungiFile(L"C:\\Classi\\3B.csv",
                                   elenco({"N.;Cognome;Nome", "1;Rossi;Mario", "2;Bianchi;Anna",
                                           "4;Verdi;Ugo", "5;Neri;Ida", "7;Gialli;Eva"}));
                    // 3 falls in a gap of the register, so it is refused by name and the question
                    // asked again, instead of being taken for the third pupil. The 5 that follows
                    // is accepted.
                    f.righe = {L"3", L"5"};
                    // Places in 1, 2, 4, 7: the third is pupil 4 and the fourth is pupil 7.
                    f.estrae({3, 4});
                    f.tasti.push_back(ESC);
                },
                L"Elenco: 3B.csv\n"
                L"L'intestazione delle colonne, «N.;Cognome;Nome», non è un alunno. Di ogni alunno "
                L"si "
                L"mostrano Cognome e Nome, con il\n"
                L"numero di registro della colonna «N.».\n"
                L"\n"
                L"La classe ha 5 alunni:\n"
                L"  1  Rossi Mario   2  Bianchi Anna  4  Verdi Ugo     5  Neri Ida      7  Gialli "
                L"Eva\n"
                L"\n" +
                    ASSENTI +
                    L"3\n"
                    L"Nell'elenco non c'è il numero 3.\n"
                    L"Assenti: 5\n"
                    L"È assente il numero 5.\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  4  Verdi Ugo\n"
                    L"  7  Gialli Eva\n"
                    L"\n" +
                    TASTI,
                0, {ingressoDi({1, 2, 4, 7})}),
        windows("tutti_assenti", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi"}),
                      [](Finta& f) {
                          // With everybody absent there is nothing to draw. No draw is queued, the
                          // program is not run, and the status is still 0, because this is an
                          // answer of the teacher's and not a failure.
                          f.righe = {L"1-2"};
                          f.tasti.push_back(ESC);
                      }),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 2 alunni:\n"
                L"  1  Rossi    2  Bianchi\n"
                L"\n" +
                    ASSENTI +
                    L"1-2\n"
                    L"Sono assenti i numeri 1, 2.\n"
                    L"Sono tutti assenti: nessuno da estrarre.\n"
                    L"\n" +
                    CHIUDI,
                0),
        windows("fine_alla_domanda", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi"}), [](Finta& /*f*/) {}),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 2 alunni:\n"
                L"  1  Rossi    2  Bianchi\n"
                L"\n" +
                    ASSENTI + L"\nL'input è finito: nessuna estrazione.\n\n" + CHIUDI,
                ERRORE_DELL_AVVIATORE)),
    NomeDelCaso());

// Files as teachers have them, whatever they hold besides the names: only
// names reach the screen, with the register's own numbers or a sentence
// that says which a pupil was given.
INSTANTIATE_TEST_SUITE_P(
    SoloINomi, Avvio,
    ::testing::Values(
        // Lines copied from the register's PDF.
        windows(
            "copiato_dal_pdf", {FILE_3B},
            con3B(elenco({"1 ROSSI MARIO 12/05/2012",
                          "2 BIANCHI GIULIA 03/11/2012 BNCGLI12S43H501X",
                          "4 VERDI UGO 01/01/2012"}),
                  [](Finta& f) {
                      // Leaves pupils 1 and 2. The gap between 2 and 4 shows that the number at
                      // the start of each line is taken as the register's: the third line is
                      // called 4, and 4 is the number that marks it absent.
                      f.righe = {L"4"};
                      f.estrae({2, 1});
                      f.tasti.push_back(ESC);
                  }),
            L"Elenco: 3B.txt\n"
            L"Il numero all'inizio di ogni riga è il numero di registro.\n"
            L"Di ogni riga si mostrano solo il cognome e il nome: il resto, come numeri, date e "
            L"codici fiscali, resta fuori.\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  ROSSI MARIO     2  BIANCHI GIULIA  4  VERDI UGO\n"
            L"\n" +
                ASSENTI +
                L"4\n"
                L"È assente il numero 4.\n"
                L"\n"
                L"Estratti:\n"
                L"  2  BIANCHI GIULIA\n"
                L"  1  ROSSI MARIO\n"
                L"\n" +
                TASTI,
            0, {ingresso(2)}),
        // A pupil added late, with no number, and a total below the class.
        windows(
            "numero_mancante_e_totale", {L"C:\\Classi\\3B.csv"},
            [](Finta& f) {
                // The pupil without a number gets 5, one past the highest in the file, and not the
                // 2 that the register leaves free. The last row is shown with its cells joined by
                // a blank and is not counted, although its first cell is text as a surname would
                // be.
                f.aggiungiFile(L"C:\\Classi\\3B.csv",
                               elenco({"N.;Cognome;Nome", "1;Rossi;Mario", "3;Bianchi;Anna",
                                       ";Verdi;Ugo", "4;Neri;Ida", "Totale alunni;4;"}));
                f.righe = {L"3"};
                // Places in 1, 5, 4, the order of the file once 3 is absent: the third is pupil 4
                // and the first is pupil 1. Were the list sorted by number, the third place would
                // be pupil 5.
                f.estrae({3, 1});
                f.tasti.push_back(ESC);
            },
            L"Elenco: 3B.csv\n"
            L"L'intestazione delle colonne, «N.;Cognome;Nome», non è un alunno. Di ogni alunno si "
            L"mostrano Cognome e Nome, con il\n"
            L"numero di registro della colonna «N.».\n"
            L"La riga «Totale alunni 4» non è un alunno: resta fuori.\n"
            L"Verdi Ugo, alla riga 4, non ha un numero di registro: qui ha il 5.\n"
            L"\n"
            L"La classe ha 4 alunni:\n"
            L"  1  Rossi Mario   3  Bianchi Anna  5  Verdi Ugo     4  Neri Ida\n"
            L"\n" +
                ASSENTI +
                L"3\n"
                L"È assente il numero 3.\n"
                L"\n"
                L"Estratti:\n"
                L"  4  Neri Ida\n"
                L"  1  Rossi Mario\n"
                L"\n" +
                TASTI,
            0, {ingressoDi({1, 5, 4})}),
        // Two pupils of one name, told apart by their numbers.
        windows("stesso_nome", {FILE_3B},
                con3B(elenco({"3 Rossi Mario", "5 Bianchi Anna", "7 ROSSI MARIO"}),
                      [](Finta& f) {
                          // Nobody is absent, so the program is sent 3, 5 and 7. The two equal
                          // names differ only in their capitals, which the comparison ignores.
                          f.righe = {L""};
                          f.estrae({3, 1});
                          f.tasti.push_back(ESC);
                      }),
                L"Elenco: 3B.txt\n"
                L"Il numero all'inizio di ogni riga è il numero di registro.\n"
                L"\n"
                L"La classe ha 3 alunni:\n"
                L"  3  Rossi Mario   5  Bianchi Anna  7  ROSSI MARIO\n"
                L"Hanno lo stesso nome, Rossi Mario, i numeri 3 e 7.\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  7  ROSSI MARIO\n"
                    L"  3  Rossi Mario\n"
                    L"\n" +
                    TASTI,
                0, {ingressoDi({3, 5, 7})}),
        // A damaged file: bytes with no NUL among them, which no person's
        // text holds.
        rifiutato(
            "byte_a_caso", FILE_3B,
            [] {
                std::string byte;
                // A fixed start, so the bytes are the same at every run and a failure can be
                // repeated. The arithmetic is unsigned, where overflow wraps around by definition.
                unsigned stato = 12345;
                while (byte.size() < 300) {
                    stato = stato * 1103515245 + 12345;
                    // Takes eight of the upper bits of the state as the next byte. A NUL is
                    // skipped, so that the refusal has to come from the other bytes; the cases
                    // binario and nul_in_utf16 hold the NULs.
                    if (const auto c = static_cast<char>(stato >> 16); c != '\0') {
                        byte += c;
                    }
                }
                return byte;
            }(),
            NON_TESTO),
        // Typed, a name is what a file's line gives, under the same limits;
        // a blank line adds no pupil, and STOP in any case ends the list.
        windows(
            "scritti_come_in_un_file", {},
            [](Finta& f) {
                // The folder is there but empty, so the launcher offers no menu: it says where
                // class files go and asks for the list to be typed.
                f.aggiungiCartella(CLASSI);
                // In turn: a name; a blank, which leaves the counter at 2; 101 characters, one
                // more than a name may have, refused and asked for again; a name whose date is
                // dropped; STOP in small letters and with blanks around it. The last, empty line
                // is no longer part of the list: it answers the question of who is absent.
                f.righe = {L"Rossi",  L"", std::wstring(101, L'x'), L"Bianchi 12/05/2012",
                           L" stop ", L""};
                f.estrae({2, 1});
                f.tasti.push_back(ESC);
            },
            L"Per scegliere una classe da un menu, mettete i file delle classi (.txt, .csv, "
            L".xlsx o .ods) nella cartella\n"
            L"C:\\Scuola\\sorteggio\\Classi.\n"
            L"\n" +
                A_MANO +
                L"   1  Rossi\n"
                L"   2  \n"
                L"   2  " +
                std::wstring(101, L'x') +
                L"\n"
                L"Questo nome è lungo 101 caratteri: non sembra un alunno. Scrivetelo di nuovo.\n"
                L"   2  Bianchi 12/05/2012\n"
                L"   3   stop \n"
                L"\n"
                L"La classe ha 2 alunni:\n"
                L"  1  Rossi    2  Bianchi\n"
                L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"Estratti:\n"
                L"  2  Bianchi\n"
                L"  1  Rossi\n"
                L"\n" +
                TASTI,
            0, {ingresso(2)}),
        rifiutato("un_carattere_di_controllo", FILE_3B, "Rossi\r\nBianchi\x01\r\n", NON_TESTO),
        rifiutato("un_controllo_c1_in_utf8", FILE_3B, "Rossi\r\nBianchi\xC2\x85\r\n", NON_TESTO)),
    NomeDelCaso());

// What the teacher can do once a draw is on the screen: draw again, go on with the round, or
// close. The last case is about typing instead, where a name too many runs on into the next
// question.
INSTANTIATE_TEST_SUITE_P(
    DopoLEstrazione, Avvio,
    ::testing::Values(
        windows("estratto_due_volte", {FILE_3B},
                con3B(elenco({"Rossi", "Forl\xC3\xAC Nicol\xC3\xB2"}),
                      [](Finta& f) {
                          f.righe = {L""};
                          // The program may draw the same pupil for both places. The launcher
                          // takes that as a good draw and only adds a sentence saying so.
                          f.estrae({2, 2});
                          f.tasti.push_back(ESC);
                      }),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 2 alunni:\n"
                L"  1  Rossi         2  Forlì Nicolò\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  2  Forlì Nicolò\n"
                    L"  2  Forlì Nicolò\n"
                    L"Lo stesso alunno è stato estratto due volte.\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(2)}),
        // A key in the draw's first second is ignored; N, Space, Page Down
        // and the right arrow draw again; any other key shows the keys.
        windows("i_tasti", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi", "Verdi"}),
                      [](Finta& f) {
                          f.righe = {L""};
                          // Five runs: the first draw, then one each for N, Space, Page Down and
                          // the right arrow. The keys that draw nothing must not use up a run, or
                          // the expected count of five inputs would not hold.
                          for (int k = 0; k < 5; ++k) {
                              f.estrae({1, 2});
                          }
                          // The first N comes 300 ms after the draw and is ignored without a word.
                          // Enter and the unknown key each show the line of keys once more. The
                          // other four draw, and N works as a capital as well as in small.
                          f.tasti = {carattere(L'n', 300ms),
                                     tasto(Tasto::Tipo::invio),
                                     carattere(L'N'),
                                     carattere(L' '),
                                     tasto(Tasto::Tipo::paginaGiu),
                                     tasto(Tasto::Tipo::altro),
                                     tasto(Tasto::Tipo::destra),
                                     ESC};
                      }),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 3 alunni:\n"
                L"  1  Rossi    2  Bianchi  3  Verdi\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  1  Rossi\n"
                    L"  2  Bianchi\n"
                    L"\n" +
                    TASTI + L"\n" + TASTI +
                    L"\n"
                    L"Estratti:\n"
                    L"  1  Rossi\n"
                    L"  2  Bianchi\n"
                    L"\n" +
                    TASTI +
                    L"\n"
                    L"Estratti:\n"
                    L"  1  Rossi\n"
                    L"  2  Bianchi\n"
                    L"\n" +
                    TASTI +
                    L"\n"
                    L"Estratti:\n"
                    L"  1  Rossi\n"
                    L"  2  Bianchi\n"
                    L"\n" +
                    TASTI + L"\n" + TASTI +
                    L"\n"
                    L"Estratti:\n"
                    L"  1  Rossi\n"
                    L"  2  Bianchi\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(3), ingresso(3), ingresso(3), ingresso(3), ingresso(3)}),
        // The round: among those not yet drawn, until nobody is left.
        windows("il_giro", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi", "Verdi"}),
                      [](Finta& f) {
                          f.righe = {L""};
                          // Draws pupils 1 and 3, so only 2 is left in the round. The next run is
                          // sent the single number 2, for which place 1 is the only one there is.
                          f.estrae({1, 3});
                          f.estrae({1, 1});
                          // By now all three are out, so the round starts again with the full
                          // list, and places and numbers agree once more: pupil 2, then pupil 1.
                          f.estrae({2, 1});
                          // R is taken in either case. The first leaves one pupil to draw among;
                          // the second finds nobody left and begins the round again in the same
                          // step, without asking.
                          f.tasti = {carattere(L'R'), carattere(L'r'), ESC};
                      }),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 3 alunni:\n"
                L"  1  Rossi    2  Bianchi  3  Verdi\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  1  Rossi\n"
                    L"  3  Verdi\n"
                    L"\n" +
                    TASTI +
                    L"\n"
                    L"Resta solo chi non è ancora uscito:\n"
                    L"  2  Bianchi\n"
                    L"\n" +
                    TASTI +
                    L"\n"
                    L"Sono usciti tutti: si ricomincia da capo.\n"
                    L"\n"
                    L"Estratti tra chi non è ancora uscito (3 alunni):\n"
                    L"  2  Bianchi\n"
                    L"  1  Rossi\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(3), ingressoDi({2}), ingresso(3)}),
        // Typed on past a full list, an eleventh name answers the question of
        // who is absent, which takes no name.
        windows("undicesimo_scritto_di_seguito", {},
                [](Finta& f) {
                    f.aggiungiCartella(CLASSI);
                    // The tenth name fills the list, which ends there without STOP. The eleventh
                    // is then read by the next question, who is absent, and refused because it is
                    // not a number. The empty line after it is the real answer.
                    f.righe = {L"Però Anna",     L"Carè Luca", L"Niccolò Ugo",  L"Perù Ida",
                               L"Mazzà Eva",     L"Cantù Ada", L"Forlì Nicolò", L"Gesù Noè",
                               L"Dell'Orto Zoè", L"Zoè Lucà",  L"Nardi Lia",    L""};
                    // Places in the numbers 1 to 10 as typed: the tenth name, then the seventh.
                    f.estrae({10, 7});
                    f.tasti.push_back(ESC);
                },
                L"Per scegliere una classe da un menu, mettete i file delle classi (.txt, .csv, "
                L".xlsx o .ods) nella cartella\n"
                L"C:\\Scuola\\sorteggio\\Classi.\n"
                L"\n"
                L"Scrivete gli alunni uno per riga, come volete vederli estratti (per esempio De "
                L"Luca Giulia), e Invio dopo ciascuno.\n"
                L"STOP finisce l'elenco, che tiene al massimo 10 alunni.\n"
                L"   1  Però Anna\n"
                L"   2  Carè Luca\n"
                L"   3  Niccolò Ugo\n"
                L"   4  Perù Ida\n"
                L"   5  Mazzà Eva\n"
                L"   6  Cantù Ada\n"
                L"   7  Forlì Nicolò\n"
                L"   8  Gesù Noè\n"
                L"   9  Dell'Orto Zoè\n"
                L"  10  Zoè Lucà\n"
                L"L'elenco è pieno: 10 alunni, quanti il programma ne legge.\n"
                L"\n"
                L"La classe ha 10 alunni:\n"
                L"   1  Però Anna       3  Niccolò Ugo     5  Mazzà Eva       7  Forlì Nicolò    9 "
                L" Dell'Orto Zoè\n"
                L"   2  Carè Luca       4  Perù Ida        6  Cantù Ada       8  Gesù Noè       10 "
                L" Zoè Lucà\n"
                L"\n" +
                    ASSENTI +
                    L"Nardi Lia\n"
                    L"«Nardi» non è un numero: scrivete i numeri degli alunni, come 3 7 12-14.\n"
                    L"Assenti: \n"
                    L"\n"
                    L"Estratti:\n"
                    L"  10  Zoè Lucà\n"
                    L"   7  Forlì Nicolò\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(10)})),
    NomeDelCaso());

// A minutes' text: lines of prose, as long as prose's.
std::string verbale(std::size_t righe, std::size_t lunghezza) {
    // Each line is exactly `lunghezza` characters long: `Questo ` takes seven and the rest is
    // filled with one letter. For 101 that is 7 + 94. The length must be at least 7, since the
    // subtraction is unsigned and would wrap around below that.
    std::string testo;
    for (std::size_t k = 0; k < righe; ++k) {
        testo += "Questo " + std::string(lunghezza - 7, 'e') + "\r\n";
    }
    return testo;
}

// Files that are no class list, each refused with its reason and, where there is one, a way to get
// a good file. The bytes decide as well as the name: two files named .xls get different sentences,
// one for an old workbook and one for a web page. None of them reaches the program.
INSTANTIATE_TEST_SUITE_P(
    NonElenchi, Avvio,
    ::testing::Values(
        // A workbook cut short, the first bytes of one and no more.
        rifiutato("xlsx_rotto", L"C:\\Classi\\3B.xlsx", "PK\x03\x04\x14\0\x06\0xl/workbook.xml"s,
                  L"Il file «3B.xlsx» è danneggiato: non se ne riescono a leggere i fogli.\n"
                  L"Apritelo con Excel e salvatelo di nuovo.\n"
                  L"Trascinate sopra Avvia sorteggio il file salvato.\n"
                  L"\n"
                  L"Premete un tasto per chiudere la finestra.\n"),
        rifiutato("ods_rotto", L"C:\\Classi\\3B.ods",
                  "PK\x03\x04\x14\0\0\0mimetypeapplication/vnd.oasis.opendocument.spreadsheet"s,
                  L"Il file «3B.ods» è danneggiato: non se ne riescono a leggere i fogli.\n"
                  L"Apritelo con LibreOffice Calc e salvatelo di nuovo.\n"
                  L"Trascinate sopra Avvia sorteggio il file salvato.\n"
                  L"\n"
                  L"Premete un tasto per chiudere la finestra.\n"),
        rifiutato("xlsx_senza_fogli", L"C:\\Classi\\3B.xlsx",
                  zipDi({{"[Content_Types].xml", "<Types/>", true}}),
                  L"Il file «3B.xlsx» è una cartella di lavoro senza nessun foglio.\n"
                  L"Apritelo con Excel e salvatelo di nuovo.\n"
                  L"Trascinate sopra Avvia sorteggio il file salvato.\n"
                  L"\n"
                  L"Premete un tasto per chiudere la finestra.\n"),
        // 64 MiB of blanks in a few dozen KiB, which no class list is.
        rifiutato(
            "bomba", L"C:\\Classi\\3B.xlsx",
            [] {
                // The parts lead from one to the next: the workbook names a sheet with the
                // relation r, and the relations give f.xml for it. The reader thus gets as far as
                // opening the large part. With a link missing, the file would be refused for
                // another reason and the limit on the unpacked size would go untested.
                return zipDi(
                    {{"xl/workbook.xml",
                      "<workbook><sheets><sheet name=\"F\" r:id=\"r\"/></sheets></workbook>", true},
                     {"xl/_rels/workbook.xml.rels",
                      "<Relationships><Relationship Id=\"r\" Type=\"x/worksheet\" "
                      "Target=\"f.xml\"/></Relationships>",
                      true},
                     {"xl/f.xml", spaziDellaBomba(), true}});
            },
            L"Il file «3B.xlsx», aperto, è troppo grande per essere l'elenco di una classe.\n"
            L"\n"
            L"Premete un tasto per chiudere la finestra.\n"),
        rifiutato(
            "protetto", L"C:\\Classi\\3B.xlsx",
            "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0"s,
            L"Il file «3B.xlsx» è protetto da una password, e qui non si legge.\n"
            L"Apritelo con il programma che l'ha creato, togliete la password e salvatelo di "
            L"nuovo.\n"
            L"Trascinate sopra Avvia sorteggio il file salvato.\n"
            L"\n"
            L"Premete un tasto per chiudere la finestra.\n"),
        // Excel 97-2003's binary workbook, which no reader here takes.
        rifiutato("xls_vecchio", L"C:\\Classi\\3B.xls",
                  "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0W\0o\0r\0k\0b\0o\0o\0k\0"s,
                  L"Il file «3B.xls» è una cartella di lavoro di un vecchio formato di Excel, che "
                  L"qui non si legge.\n"
                  L"Da Excel, salvatelo così: \"File\", \"Salva con nome\", e come tipo \"Cartella "
                  L"di lavoro di Excel (*.xlsx)\"; da LibreOffice\n"
                  L"Calc, come \"Foglio elettronico ODF (.ods)\".\n"
                  L"Trascinate sopra Avvia sorteggio il file salvato.\n"
                  L"\n"
                  L"Premete un tasto per chiudere la finestra.\n"),
        rifiutato("xlsx_finto", L"C:\\Classi\\3B.xlsx", "\x01\x02\x03\x04",
                  L"Il file «3B.xlsx» ha il nome di una cartella di lavoro, ma non lo è.\n"
                  L"Forse è danneggiato, o è un file di un altro tipo a cui è stato cambiato nome: "
                  L"salvatelo di nuovo dal programma che\n"
                  L"l'ha creato.\n"
                  L"Trascinate sopra Avvia sorteggio il file salvato.\n"
                  L"\n"
                  L"Premete un tasto per chiudere la finestra.\n"),
        rifiutato("rtf_di_wordpad", L"C:\\Classi\\3B.rtf", "{\\rtf1\\ansi Rossi\\par }",
                  L"Il file «3B.rtf» è un documento, non un elenco.\n"
                  L"Salvatelo come testo: da Word con \"File\", \"Salva con nome\" e come tipo "
                  L"\"Testo normale\"; da WordPad come \"Documento di\n"
                  L"testo\"; da LibreOffice Writer come \"Testo\".\n"
                  L"Trascinate sopra Avvia sorteggio il file salvato.\n"
                  L"\n"
                  L"Premete un tasto per chiudere la finestra.\n"),
        // A page of the register that holds no class in its tables.
        rifiutato(
            "pagina_senza_classe", L"C:\\Classi\\3B.xls",
            "<!DOCTYPE html>\r\n<html><body><p>Circolare</p><table><tr><td>2026/27</td></tr>",
            L"Il file «3B.xls» è una pagina web, come la salva il browser o il registro "
            L"elettronico, senza nessuna tabella di alunni.\n"
            L"Dal registro elettronico, esportate l'elenco della classe come foglio di Excel o "
            L"come CSV.\n"
            L"Trascinate sopra Avvia sorteggio il file salvato.\n"
            L"\n"
            L"Premete un tasto per chiudere la finestra.\n"),
        rifiutato("pdf", L"C:\\Classi\\3B.pdf", "%PDF-1.7\n",
                  L"Il file «3B.pdf» è un PDF, non un elenco.\n"
                  L"Copiate i nomi in un file di testo, un alunno per riga, o esportate dal "
                  L"registro elettronico l'elenco della classe come\n"
                  L"foglio di Excel o come CSV.\n"
                  L"Trascinate sopra Avvia sorteggio il file salvato.\n"
                  L"\n"
                  L"Premete un tasto per chiudere la finestra.\n"),
        rifiutato("binario", L"C:\\Classi\\3B.txt", "\x01\x02\0\xFF\0\0\x10\x7F"s, NON_TESTO),
        // Decoded, a UTF-16 file may hold NUL, which no list does.
        rifiutato("nul_in_utf16", L"C:\\Classi\\3B.txt", "\xFF\xFER\0\0\0o\0"s, NON_TESTO),
        rifiutato(
            "oltre_il_limite", FILE_3B, [] { return std::string((8 << 20) + 1, ' '); },
            L"Il file «3B.txt» è troppo grande per essere l'elenco di una classe.\n"
            L"\n"
            L"Premete un tasto per chiudere la finestra.\n"),
        rifiutato("troppe_righe", FILE_3B, verbale(101, 20),
                  L"Il file «3B.txt» non sembra l'elenco di una classe: ha 101 righe di testo. Un "
                  L"elenco ha un alunno per riga.\n"
                  L"\n"
                  L"Premete un tasto per chiudere la finestra.\n"),
        rifiutato("riga_lunga", L"C:\\Classi\\verbale.txt",
                  "Verbale\r\n\r\n" + verbale(1, 101) + verbale(3, 20),
                  L"Il file «verbale.txt» non sembra l'elenco di una classe: la riga 3 è lunga 101 "
                  L"caratteri. Un elenco ha un alunno per\n"
                  L"riga.\n"
                  L"\n"
                  L"Premete un tasto per chiudere la finestra.\n")),
    NomeDelCaso());

// The folder the launcher tries to make where there is no `Classi` beside it. The case
// classi_impossibile makes that very path fail, so it must be spelled as the launcher builds it.
const std::wstring DOCUMENTI_CLASSI = DOCUMENTI_WINDOWS + L"\\Classi";

// Runs with no argument and no redirected input, which go to the menu. They cover a choice among
// files, a folder with nothing to choose, and the search for the folder itself: beside the
// launcher, then in Documents, with the failures on that way.
INSTANTIATE_TEST_SUITE_P(
    Menu, Avvio,
    ::testing::Values(
        windows("una_classe_dal_menu", {},
                [](Finta& f) {
                    // Only the names are listed here; the content is added for the one file that
                    // gets chosen. The menu keeps the order in which the system gives the names,
                    // with 10C before 3B, as the launcher does not sort them. The .md file is no
                    // choice and is named below the menu.
                    f.elenca(CLASSI, {L"2B.txt", L"4A - Foglio1.tsv", L"10C.csv", L"3B.xlsx",
                                      L"3B.ods", L"leggimi.md"});
                    f.aggiungiFile(CLASSI + L"\\4A - Foglio1.tsv",
                                   elenco({"Cognome\tNome", "Rossi\tMario", "Bianchi\tAnna"}));
                    // 9 is beyond the five files and `tre` is not a number, so both are asked for
                    // again with the range allowed. 2 opens the second file. The empty line then
                    // answers the question of who is absent.
                    f.righe = {L"9", L"tre", L"2", L""};
                    f.estrae({1, 1});
                    f.tasti.push_back(ESC);
                },
                L"Classi nella cartella C:\\Scuola\\sorteggio\\Classi:\n"
                L"  1  2B.txt\n"
                L"  2  4A - Foglio1.tsv\n"
                L"  3  10C.csv\n"
                L"  4  3B.xlsx\n"
                L"  5  3B.ods\n"
                L"  0  scrivo gli alunni a mano\n"
                L"\n"
                L"Questi file della cartella non sono elenchi:\n"
                L"  leggimi.md: non è un elenco (.txt, .csv, .xlsx, .ods)\n"
                L"\n"
                L"Quale classe? Scrivete il numero e premete Invio: 9\n"
                L"Scrivete un numero da 0 a 5 e premete Invio: tre\n"
                L"Scrivete un numero da 0 a 5 e premete Invio: 2\n"
                L"\n"
                L"Elenco: 4A - Foglio1.tsv\n"
                L"L'intestazione delle colonne, «Cognome Nome», non è un alunno.\n"
                L"\n"
                L"La classe ha 2 alunni:\n"
                L"  1  Rossi Mario   2  Bianchi Anna\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  1  Rossi Mario\n"
                    L"  1  Rossi Mario\n"
                    L"Lo stesso alunno è stato estratto due volte.\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(2)}),
        // Where no list is but other files are, they are named all the same.
        windows("solo_altri_file", {},
                [](Finta& f) {
                    f.elenca(CLASSI, {L"3B.xlsb", L"3B.pdf", L"verbale.docx"});
                    // The folder holds no file the launcher can read, so there is no menu to
                    // answer: the first line typed is already a pupil.
                    f.righe = {L"Rossi", L"STOP", L""};
                    f.estrae({1, 1});
                    f.tasti.push_back(ESC);
                },
                L"Per scegliere una classe da un menu, mettete i file delle classi (.txt, .csv, "
                L".xlsx o .ods) nella cartella\n"
                L"C:\\Scuola\\sorteggio\\Classi.\n"
                L"\n"
                L"Questi file della cartella non sono elenchi:\n"
                L"  3B.xlsb: da Excel, salvatelo come \"Cartella di lavoro di Excel\" (.xlsx)\n"
                L"  3B.pdf: copiate i nomi in un file di testo\n"
                L"  verbale.docx: salvatelo come testo (\"Testo normale\")\n"
                L"\n"
                L"Scrivete gli alunni uno per riga, come volete vederli estratti (per esempio De "
                L"Luca Giulia), e Invio dopo ciascuno.\n"
                L"STOP finisce l'elenco, che tiene al massimo 10 alunni.\n"
                L"   1  Rossi\n"
                L"   2  STOP\n"
                L"\n"
                L"La classe ha un alunno:\n"
                L"  1  Rossi\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  1  Rossi\n"
                    L"  1  Rossi\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(1)}),
        // No Classi beside it, as installed: the teacher's own is made, and named.
        windows(
            "classi_nei_documenti", {},
            [](Finta& f) {
                // With no `Classi` beside the launcher, the one in Documents is made and
                // announced. It is new and so empty, and the flow goes on to a typed list.
                f.cartellaDocumenti = DOCUMENTI_WINDOWS;
                // STOP as the first line gives an empty list. The launcher says that there is
                // nobody to draw and does not ask who is absent. The status is 0.
                f.righe = {L"STOP"};
                f.tasti.push_back(ESC);
            },
            L"Per i file delle classi ho creato la cartella C:\\Users\\Maria\\Documents\\Classi.\n"
            L"\n"
            L"Per scegliere una classe da un menu, mettete i file delle classi (.txt, .csv, .xlsx "
            L"o .ods) "
            L"nella cartella\n"
            L"C:\\Users\\Maria\\Documents\\Classi.\n"
            L"\n" +
                A_MANO +
                L"   1  STOP\n"
                L"\n"
                L"Nell'elenco non c'è nessun alunno: nessuno da estrarre.\n"
                L"\n" +
                CHIUDI,
            0),
        windows(
            "classi_impossibile", {},
            [](Finta& f) {
                f.cartellaDocumenti = DOCUMENTI_WINDOWS;
                // The folder cannot be made. This does not stop the launcher, which gives the
                // reason and goes on to a typed list, since that needs no folder.
                f.impossibile(DOCUMENTI_CLASSI, Guasto{Guasto::Tipo::accessoNegato, {}});
                // Where an empty string is a bare Enter, std::nullopt is the end of the input. The
                // first adds no pupil and the list goes on; the second ends the run with
                // ERRORE_DELL_AVVIATORE.
                f.righe = {std::nullopt};
                f.tasti.push_back(ESC);
            },
            L"Non riesco a creare la cartella C:\\Users\\Maria\\Documents\\Classi per i file delle "
            L"classi: accesso negato.\n"
            L"\n" +
                A_MANO +
                L"   1  \n"
                L"L'input è finito: nessuna estrazione.\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        windows(
            "senza_documenti", {},
            [](Finta& f) {
                // The system's own words for a failure that has no sentence of its own. The full
                // stop at their end is dropped and the code put after them in brackets: `Elemento
                // non trovato (errore 1168).`
                f.guastoDocumenti = Guasto{Guasto::Tipo::altro, L"Elemento non trovato.", 1168};
                f.righe = {std::nullopt};
                f.tasti.push_back(ESC);
            },
            L"Non trovo la vostra cartella Documenti, dove tenere i file delle classi: Elemento "
            L"non trovato (errore 1168).\n"
            L"\n" +
                A_MANO +
                L"   1  \n"
                L"L'input è finito: nessuna estrazione.\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        // Too deep for Windows to start the program: said before anything
        // is chosen.
        Corsa{"cartella_profonda",
              Sistema::windows,
              {},
              [](Finta& f) { f.tasti.push_back(ESC); },
              L"Windows non riesce ad avviare sorteggio.exe da una cartella così in profondità.\n"
              L"Spostate la cartella di Avvia sorteggio più in alto, per esempio sul Desktop, e "
              L"riprovate.\n"
              L"\n" +
                  CHIUDI,
              ERRORE_DELL_AVVIATORE,
              {},
              L"C:\\" + std::wstring(240, L'p') + L"\\sorteggio"}),
    NomeDelCaso());

// A run of the program that ends as `fine` sets, after a list of three.
Corsa finisce(const char* nome, const std::function<void(Esecuzione&)>& fine, std::wstring schermo,
              int stato, Sistema sistema = Sistema::windows) {
    const std::wstring file = sistema == Sistema::windows ? FILE_3B : L"/home/maria/3B.txt";
    // The closure captures by copy, `fine` included, although it is a reference here: the case
    // runs after this call is over and the caller's function may be gone by then.
    return {nome,
            sistema,
            {file},
            [=](Finta& f) {
                f.aggiungiFile(file, elenco({"Rossi", "Bianchi", "Verdi"}));
                f.righe = {L""};
                // Queues a run that would draw 1 and 2, then lets `fine` change how it ended. A
                // `fine` that touches nothing but the ending leaves the draw in the output, as in
                // estrae_poi_crolla.
                f.estrae({1, 2}, fine);
                f.tasti.push_back(ESC);
            },
            std::move(schermo),
            stato,
            {ingresso(3)}};
}

// A run that did not start, for `guasto`.
std::function<void(Esecuzione&)> nonParte(Guasto guasto) {
    return [guasto = std::move(guasto)](Esecuzione& e) {
        // Starts from an empty result, so that neither the output nor the code of the queued draw
        // is left in a run that did not start. The made-up system still notes the numbers the
        // program was to be given, so these cases too expect one input.
        e = Esecuzione{};
        e.fine = Esecuzione::Fine::nonPartito;
        e.guasto = guasto;
    };
}

// The ways in which a run of the program can go wrong, after the same class and the same answer.
// The launcher must show nobody as drawn in any of them, and name the reason. The status is
// ERRORE_DELL_AVVIATORE, except where the program has explained its failure itself.
INSTANTIATE_TEST_SUITE_P(
    FineDelProgramma, Avvio,
    ::testing::Values(
        // Its own failure it has explained, on its standard error.
        finisce(
            "esce_con_uno",
            [](Esecuzione& e) {
                // The program has told the teacher what went wrong on its own standard error,
                // which is not part of this screen. The launcher adds no sentence of its own, only
                // the closing question, and passes on the program's status.
                e.fine = Esecuzione::Fine::spiegato;
                e.uscita = std::string(regole::PROMPT) + "\r\n";
            },
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  Rossi    2  Bianchi  3  Verdi\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n" +
                CHIUDI,
            regole::SPIEGATO),
        finisce(
            "crolla",
            [](Esecuzione& e) {
                e.fine = Esecuzione::Fine::crollato;
                // On Windows the code is shown in hexadecimal, with eight digits; on Linux the
                // same field holds the number of a signal and is shown in decimal, as in
                // crolla_su_linux.
                e.codice = 0xC0000005;
                // Nothing was printed before the end. The next case leaves a complete draw in the
                // output and expects the same screen, so the way the run ended weighs more than
                // what it wrote.
                e.uscita.clear();
            },
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  Rossi    2  Bianchi  3  Verdi\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"sorteggio.exe si è fermato in modo anomalo (codice 0xC0000005): nessuno è stato "
                L"estratto.\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        // What it printed may be cut short: with no clean end, it is no draw.
        finisce(
            "estrae_poi_crolla",
            [](Esecuzione& e) {
                e.fine = Esecuzione::Fine::crollato;
                e.codice = 0xC0000005;
            },
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  Rossi    2  Bianchi  3  Verdi\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"sorteggio.exe si è fermato in modo anomalo (codice 0xC0000005): nessuno è stato "
                L"estratto.\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        finisce(
            "ctrl_c", [](Esecuzione& e) { e.fine = Esecuzione::Fine::interrotto; },
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  Rossi    2  Bianchi  3  Verdi\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"sorteggio.exe è stato interrotto: nessuno è stato estratto.\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        finisce(
            "un_altro_stato",
            [](Esecuzione& e) {
                e.fine = Esecuzione::Fine::stato;
                // An ordinary exit with a status outside those the program uses. The launcher
                // cannot tell what it means, so it names the number and takes no draw from the
                // output.
                e.codice = 3;
            },
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  Rossi    2  Bianchi  3  Verdi\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"sorteggio.exe si è fermato con il codice 3, che non usa: nessuno è stato "
                L"estratto.\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        finisce(
            "scrive_altro",
            [](Esecuzione& e) { e.uscita = std::string(regole::PROMPT) + "Pippo\r\nPluto\r\n"; },
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  Rossi    2  Bianchi  3  Verdi\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"sorteggio.exe ha scritto qualcosa che non è un'estrazione: nessuno è stato "
                L"estratto.\n"
                L"Forse non è quello di questa versione di Avvia sorteggio: estraete di nuovo lo "
                L"zip, "
                L"o, se il programma è installato,\n"
                L"chiedete al tecnico di installarlo di nuovo.\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        finisce("non_parte", nonParte({Guasto::Tipo::accessoNegato, {}}),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 3 alunni:\n"
                L"  1  Rossi    2  Bianchi  3  Verdi\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Non riesco ad avviare sorteggio.exe: accesso negato.\n"
                    L"\n" +
                    CHIUDI,
                ERRORE_DELL_AVVIATORE),
        // A broken sorteggio.exe, as Windows reports ERROR_BAD_EXE_FORMAT.
        finisce("guasto", nonParte({Guasto::Tipo::nonEseguibile, {}}),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 3 alunni:\n"
                L"  1  Rossi    2  Bianchi  3  Verdi\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"sorteggio.exe è guasto: estraete di nuovo lo zip, o, se il programma è "
                    L"installato, chiedete al tecnico di installarlo\n"
                    L"di nuovo.\n"
                    L"\n" +
                    CHIUDI,
                ERRORE_DELL_AVVIATORE),
        finisce("di_un_altro_motivo",
                nonParte({Guasto::Tipo::altro, L"Memoria insufficiente.\r\n", 8}),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 3 alunni:\n"
                L"  1  Rossi    2  Bianchi  3  Verdi\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Non riesco ad avviare sorteggio.exe: Memoria insufficiente (errore 8).\n"
                    L"\n" +
                    CHIUDI,
                ERRORE_DELL_AVVIATORE),
        finisce(
            "tubo_guasto",
            [](Esecuzione& e) {
                // The run could not be read to its end, so whatever did arrive is not used. The
                // reason is given in the system's words, with the code in brackets.
                e.fine = Esecuzione::Fine::nonLeggibile;
                e.guasto = Guasto{Guasto::Tipo::altro, L"La pipe è stata chiusa.", 232};
            },
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  Rossi    2  Bianchi  3  Verdi\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"Non riesco a leggere l'estrazione di sorteggio.exe: La pipe è stata chiusa "
                L"(errore "
                L"232).\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        finisce(
            "interrotto_su_linux", [](Esecuzione& e) { e.fine = Esecuzione::Fine::interrotto; },
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  Rossi    2  Bianchi  3  Verdi\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"sorteggio è stato interrotto: nessuno è stato estratto.\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE, Sistema::posix),
        finisce(
            "crolla_su_linux",
            [](Esecuzione& e) {
                e.fine = Esecuzione::Fine::crollato;
                // Read as a signal on this system, and so shown as `segnale 11`. The name of the
                // program changes as well, without .exe.
                e.codice = 11;
            },
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 3 alunni:\n"
            L"  1  Rossi    2  Bianchi  3  Verdi\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"sorteggio si è fermato in modo anomalo (segnale 11): nessuno è stato estratto.\n"
                L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE, Sistema::posix),
        finisce("guasto_su_linux", nonParte({Guasto::Tipo::nonEseguibile, {}}),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 3 alunni:\n"
                L"  1  Rossi    2  Bianchi  3  Verdi\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"sorteggio è guasto: estraete di nuovo l'archivio, o installate di nuovo il\n"
                    L"pacchetto.\n"
                    L"\n" +
                    CHIUDI,
                ERRORE_DELL_AVVIATORE, Sistema::posix)),
    NomeDelCaso());

// The surroundings of a run: a missing program, a wrong argument, a file that cannot be opened or
// is cut short, and sizes and paths at their limits. Most of these cases stop before any question
// is asked.
INSTANTIATE_TEST_SUITE_P(
    Sistema, Avvio,
    ::testing::Values(
        windows(
            "manca_il_programma", {FILE_3B},
            [](Finta& f) {
                // The program is there by default, so the case has to take it away. The class file
                // is deliberately not added: the launcher looks for the program first, and the
                // teacher hears of that and not of the file.
                f.togliFile(QUI_WINDOWS + L"\\programma\\sorteggio.exe");
                f.tasti.push_back(ESC);
            },
            L"Manca sorteggio.exe, che fa l'estrazione, nella cartella «programma» accanto ad "
            L"Avvia sorteggio.\n"
            L"Se avete aperto lo zip con un doppio clic, estraetelo prima: clic destro sul file "
            L"zip, \"Estrai tutto...\", \"Estrai\";\n"
            L"poi, nella cartella estratta, aprite di nuovo Avvia sorteggio.\n"
            L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        windows(
            "due_file", {FILE_3B, L"C:\\Classi\\4A.txt"}, [](Finta& f) { f.tasti.push_back(ESC); },
            L"Avete trascinato 2 file sopra Avvia sorteggio: trascinatene uno solo, quello della "
            L"classe.\n"
            L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        windows(
            "una_cartella", {L"C:\\Classi\\Classe 3B"},
            [](Finta& f) {
                f.aggiungiCartella(L"C:\\Classi\\Classe 3B");
                f.tasti.push_back(ESC);
            },
            L"«Classe 3B» è una cartella. Trascinate sopra Avvia sorteggio il file di una classe "
            L"(.txt, .csv, .xlsx o .ods).\n"
            L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        // From a command prompt, whose window stays, nothing waits.
        windows(
            "dal_prompt_non_attende", {L"C:\\Classi\\Classe 3B"},
            [](Finta& f) {
                f.aggiungiCartella(L"C:\\Classi\\Classe 3B");
                // The launcher runs in a window that was there before it and stays after it. The
                // message can still be read there, so nothing waits for a key: the case queues
                // none and expects no CHIUDI.
                f.propria = false;
            },
            L"«Classe 3B» è una cartella. Trascinate sopra Avvia sorteggio il file di una classe "
            L"(.txt, .csv, .xlsx o .ods).\n",
            ERRORE_DELL_AVVIATORE),
        windows(
            "non_si_apre", {FILE_3B},
            [](Finta& f) {
                // In place of bytes the file has a failure, given to whoever reads it. With no
                // text from the system and the code 0, the sentence comes from the kind of failure
                // alone.
                f.aggiungiFile(FILE_3B, Guasto{Guasto::Tipo::inUso, {}, 0});
                f.tasti.push_back(ESC);
            },
            L"Il file «3B.txt» non si può aprire: è aperto in un altro programma, che non lo "
            L"lascia usare: chiudetelo e riprovate.\n"
            L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        // A read that the system cut short.
        windows(
            "letto_in_parte", {FILE_3B},
            [](Finta& f) {
                // A file read only in part is refused as a whole. Taken as it came, it could pass
                // for a smaller class, and the pupils after the cut could not be drawn.
                f.aggiungiFile(FILE_3B, Guasto{Guasto::Tipo::incompleto, {}, 0});
                f.tasti.push_back(ESC);
            },
            L"Il file «3B.txt» non si può aprire: si è potuto leggere solo in parte: riprovate.\n"
            L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE),
        // A list saved empty, with "UTF-8 con BOM" or as "Unicode".
        windows("solo_la_marca", {FILE_3B},
                con3B("\xEF\xBB\xBF", [](Finta& f) { f.tasti.push_back(ESC); }),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"Nell'elenco non c'è nessun alunno: nessuno da estrarre.\n"
                L"\n" +
                    CHIUDI,
                0),
        windows("solo_la_marca_utf16", {FILE_3B},
                con3B("\xFF\xFE", [](Finta& f) { f.tasti.push_back(ESC); }),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"Nell'elenco non c'è nessun alunno: nessuno da estrarre.\n"
                L"\n" +
                    CHIUDI,
                0),
        // The limit itself is no class list's, but a file of that size is
        // still read.
        windows("al_limite", {FILE_3B},
                [](Finta& f) {
                    std::string testo = "Rossi";
                    // Exactly 8 MiB: the name and 8,388,603 line ends. One byte more is refused,
                    // in oltre_il_limite. The blank lines do not count towards the limit on lines
                    // of text either, so the class is read as one pupil.
                    testo.resize(std::size_t{8} << 20, '\n');
                    f.aggiungiFile(FILE_3B, testo);
                    f.righe = {L""};
                    f.estrae({1, 1});
                    f.tasti.push_back(ESC);
                },
                SOLO_ROSSI, 0, {ingresso(1)}),
        // A path longer than MAX_PATH reaches the file calls in the form
        // that takes any length.
        windows("percorso_lungo", {L"C:\\" + std::wstring(300, L'a') + L"\\3B.txt"},
                [](Finta& f) {
                    // The path is 310 characters long, beyond the 260 of MAX_PATH. The file is
                    // added under its plain path, the same as the argument, and must be found from
                    // there. The screen shows the file name alone, so it is the same as for a
                    // short path.
                    f.aggiungiFile(L"C:\\" + std::wstring(300, L'a') + L"\\3B.txt",
                                   elenco({"Rossi"}));
                    f.righe = {L""};
                    f.estrae({1, 1});
                    f.tasti.push_back(ESC);
                },
                SOLO_ROSSI, 0, {ingresso(1)})),
    NomeDelCaso());

// On Linux, the same core in a terminal.
Corsa linux(const char* nome, std::vector<std::wstring> argomenti,
            std::function<void(Finta&)> prepara, std::wstring schermo, int stato,
            std::vector<std::string> ingressi = {}) {
    // The twin of `windows`, with the same order of fields. The same texts are expected in
    // narrower lines: the class of classe12 fills three columns here and four on Windows, so an
    // expected screen cannot be copied from one system to the other.
    return {nome,  Sistema::posix,     std::move(argomenti), std::move(prepara), std::move(schermo),
            stato, std::move(ingressi)};
}

INSTANTIATE_TEST_SUITE_P(
    Linux, Avvio,
    ::testing::Values(
        // LibreOffice's "Testo CSV" of a class, with its heading and two
        // columns, opened with "Apri con".
        linux("libreoffice", {L"/home/maria/Documenti/3B.csv"},
              [](Finta& f) {
                  // Commas part the columns, quotes surround the surname with a blank in it, lines
                  // end in a bare newline, and the UTF-8 has no byte order mark. The heading must
                  // be recognised and the quotes taken off before a pupil is shown.
                  f.aggiungiFile(
                      L"/home/maria/Documenti/3B.csv",
                      "Cognome,Nome\n\"De Luca\",Giulia\nForl\xC3\xAC,Nicol\xC3\xB2\nRossi,"
                      "Mario\n");
                  f.righe = {L"3"};
                  // Pupil 3 is absent, so the places are those of 1 and 2, the second drawn first.
                  f.estrae({2, 1});
                  f.tasti.push_back(ESC);
              },
              L"Elenco: 3B.csv\n"
              L"L'intestazione delle colonne, «Cognome,Nome», non è un alunno.\n"
              L"\n"
              L"La classe ha 3 alunni:\n"
              L"  1  De Luca Giulia  2  Forlì Nicolò    3  Rossi Mario\n"
              L"\n" +
                  ASSENTI +
                  L"3\n"
                  L"È assente il numero 3.\n"
                  L"\n"
                  L"Estratti:\n"
                  L"  2  Forlì Nicolò\n"
                  L"  1  De Luca Giulia\n"
                  L"\n" +
                  TASTI,
              0, {ingresso(2)}),
        linux(
            "manca_il_programma_su_linux", {},
            [](Finta& f) {
                // Here the program stands right beside the launcher and not in a subfolder, and
                // the sentence on the screen says so.
                f.togliFile(QUI_LINUX + L"/sorteggio");
                f.propria = false;
            },
            L"Manca sorteggio, che fa l'estrazione, nella cartella di avvia-sorteggio:\n"
            L"estraete di nuovo l'archivio, o installate di nuovo il pacchetto.\n",
            ERRORE_DELL_AVVIATORE),
        linux(
            "una_cartella_su_linux", {L"/home/maria/Documenti"},
            [](Finta& f) {
                f.aggiungiCartella(L"/home/maria/Documenti");
                f.propria = false;
            },
            L"«Documenti» è una cartella. Date ad avvia-sorteggio il file di una classe\n"
            L"(.txt, .csv, .xlsx o .ods).\n",
            ERRORE_DELL_AVVIATORE),
        linux("menu_nei_documenti", {},
              [](Finta& f) {
                  f.cartellaDocumenti = DOCUMENTI_LINUX;
                  // The folder is already there, so nothing is said of making one and the menu
                  // comes at once.
                  f.elenca(DOCUMENTI_LINUX + L"/Classi", {L"3B.txt", L"3B.ods"});
                  f.aggiungiFile(DOCUMENTI_LINUX + L"/Classi/3B.txt", "Rossi\nBianchi\n");
                  f.righe = {L"1", L""};
                  f.estrae({1, 2});
                  f.tasti.push_back(ESC);
              },
              L"Classi nella cartella /home/maria/Documenti/Classi:\n"
              L"  1  3B.txt\n"
              L"  2  3B.ods\n"
              L"  0  scrivo gli alunni a mano\n"
              L"\n"
              L"Quale classe? Scrivete il numero e premete Invio: 1\n"
              L"\n"
              L"Elenco: 3B.txt\n"
              L"\n"
              L"La classe ha 2 alunni:\n"
              L"  1  Rossi    2  Bianchi\n"
              L"\n" +
                  ASSENTI +
                  L"\n"
                  L"\n"
                  L"Estratti:\n"
                  L"  1  Rossi\n"
                  L"  2  Bianchi\n"
                  L"\n" +
                  TASTI,
              0, {ingresso(2)})),
    NomeDelCaso());

// Workbooks and a register's web page, as teachers have them.
INSTANTIATE_TEST_SUITE_P(
    CartelleDiLavoro, Avvio,
    ::testing::Values(
        // Saved by LibreOffice as Excel's: twelve pupils, numbers with
        // gaps, birth dates and tax codes.
        windows(
            "xlsx", {L"C:\\Classi\\classe12.xlsx"},
            [](Finta& f) {
                f.aggiungiFile(L"C:\\Classi\\classe12.xlsx", datoDiProva("classe12.xlsx"));
                // Twelve are present, two more than the program takes. 1-12 is a range of register
                // numbers: it passes over 4 and 10, which no pupil has, and stops before 13 and
                // 14, which leaves exactly ten. A missing number typed alone is refused instead,
                // as in numeri_con_salti.
                f.righe = {L"", L"1-12"};
                // Places in 1, 2, 3, 5, 6, 7, 8, 9, 11, 12: the fourth is pupil 5 and the tenth is
                // pupil 12.
                f.estrae({4, 10});
                f.tasti.push_back(ESC);
            },
            L"Elenco: classe12.xlsx, foglio «classe12»\n"
            L"L'intestazione delle colonne, «N. Cognome Nome Data di nascita Codice fiscale», "
            L"non è un alunno. Di ogni alunno si\n"
            L"mostrano Cognome e Nome, con il numero di registro della colonna «N.»; «Data di "
            L"nascita» e «Codice fiscale» restano\n"
            L"fuori.\n"
            L"\n"
            L"La classe ha 12 alunni:\n"
            L"   1  Barbieri Luca    5  Conti Sara       8  Ferrari Elena   12  Greco Matteo\n"
            L"   2  Bianchi Anna     6  De Luca Giulia   9  Forlì Nicolò    13  D'Amico Sofia\n"
            L"   3  Colombo Marco    7  Esposito Paolo  11  Gallo Chiara    14  Rossi Mario\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"Ci sono 12 presenti, ma il programma estrae tra 10 al massimo: scegliete voi chi "
                L"partecipa, con i numeri di 10 alunni\n"
                L"al massimo (come 1-10).\n"
                L"Chi partecipa? 1-12\n"
                L"Partecipano i numeri 1-3, 5-9, 11, 12.\n"
                L"\n"
                L"Estratti:\n"
                L"   5  Conti Sara\n"
                L"  12  Greco Matteo\n"
                L"\n" +
                TASTI,
            0, {ingressoDi({1, 2, 3, 5, 6, 7, 8, 9, 11, 12})}),
        // Written as Excel writes it: a merged title, shared strings with
        // rich text, a second sheet of marks.
        windows("come_excel", {L"C:\\Classi\\3B.xlsx"},
                [](Finta& f) {
                    f.aggiungiFile(L"C:\\Classi\\3B.xlsx", datoDiProva("excel.xlsx"));
                    f.righe = {L"4"};
                    // With 4 absent the list is 1, 2, 5, 6, 8, 9, 10, whose seventh place is pupil
                    // 10. Seven could have been drawn, so the screen adds that the same one came
                    // out twice.
                    f.estrae({7, 7});
                    f.tasti.push_back(ESC);
                },
                L"Elenco: 3B.xlsx, foglio «Classe 3B»\n"
                L"La riga «Istituto Comprensivo \"Dante Alighieri\" - Classe 3B», sopra "
                L"l'intestazione, è un titolo: resta fuori.\n"
                L"L'intestazione delle colonne, «N. Cognome Nome Data di nascita Codice fiscale», "
                L"non è un alunno. Di ogni alunno si\n"
                L"mostrano Cognome e Nome, con il numero di registro della colonna «N.»; «Data di "
                L"nascita» e «Codice fiscale» restano\n"
                L"fuori.\n"
                L"\n"
                L"La classe ha 8 alunni:\n"
                L"   1  Barbieri Luca    4  Colombo Marco    6  De Luca Giulia   9  Forlì Nicolò\n"
                L"   2  Bianchi Anna     5  Conti Sara       8  Ferrari Elena   10  D'Amico Sofia\n"
                L"\n" +
                    ASSENTI +
                    L"4\n"
                    L"È assente il numero 4.\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  10  D'Amico Sofia\n"
                    L"  10  D'Amico Sofia\n"
                    L"Lo stesso alunno è stato estratto due volte.\n"
                    L"\n" +
                    TASTI,
                0, {ingressoDi({1, 2, 5, 6, 8, 9, 10})}),
        // A register's "Esporta in Excel": a web page's table named .xls.
        windows("registro", {L"C:\\Classi\\Elenco alunni 3B.xls"},
                [](Finta& f) {
                    // The name says workbook, the content is a web page, and the content decides
                    // how it is read. No sheet is named on the screen, unlike in the cases of real
                    // workbooks.
                    f.aggiungiFile(L"C:\\Classi\\Elenco alunni 3B.xls",
                                   datoDiProva("registro.xls"));
                    f.righe = {L""};
                    f.estrae({1, 3});
                    f.tasti.push_back(ESC);
                },
                L"Elenco: Elenco alunni 3B.xls\n"
                L"La riga «Classe 3B – a.s. 2026/2027», sopra l'intestazione, è un titolo: resta "
                L"fuori.\n"
                L"L'intestazione delle colonne, «N. Alunno Data di nascita Sesso», non è un "
                L"alunno. Di ogni alunno si mostra Alunno, con\n"
                L"il numero di registro della colonna «N.»; «Data di nascita» e «Sesso» restano "
                L"fuori.\n"
                L"\n"
                L"La classe ha 6 alunni:\n"
                L"  1  BARBIERI LUCA  2  BIANCHI ANNA   3  FORLÌ NICOLÒ   5  D'AMICO SOFIA  6  "
                L"PÈRO ANNA      7  ROSSI MARIO\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  1  BARBIERI LUCA\n"
                    L"  3  FORLÌ NICOLÒ\n"
                    L"\n" +
                    TASTI,
                0, {ingressoDi({1, 2, 3, 5, 6, 7})}),
        // A first sheet that holds no class, as a cover: the next one is
        // read, and named. Saved as one XML file (.fods).
        windows("il_secondo_foglio", {L"C:\\Classi\\3B.fods"},
                [](Finta& f) {
                    // The first sheet holds one cell with a school year, which is no pupil. Had
                    // the reader stopped there, the class would be empty. The screen names the
                    // sheet that was used, so that the teacher can see which one it was.
                    f.aggiungiFile(
                        L"C:\\Classi\\3B.fods",
                        "<?xml version=\"1.0\"?><office:document "
                        "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">"
                        "<office:body><office:spreadsheet><table:table table:name=\"Copertina\">"
                        "<table:table-row><table:table-cell><text:p>2026/2027</text:p>"
                        "</table:table-cell></table:table-row></table:table><table:table "
                        "table:name=\"Alunni\"><table:table-row><table:table-cell><text:p>Rossi "
                        "Mario</text:p></table:table-cell></table:table-row><table:table-row>"
                        "<table:table-cell><text:p>Bianchi Anna</text:p></table:table-cell>"
                        "</table:table-row></table:table></office:spreadsheet></office:body>"
                        "</office:document>");
                    f.righe = {L""};
                    f.estrae({2, 1});
                    f.tasti.push_back(ESC);
                },
                L"Elenco: 3B.fods, foglio «Alunni»\n"
                L"\n"
                L"La classe ha 2 alunni:\n"
                L"  1  Rossi Mario   2  Bianchi Anna\n"
                L"\n" +
                    ASSENTI +
                    L"\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  2  Bianchi Anna\n"
                    L"  1  Rossi Mario\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(2)}),
        // Chosen from the menu, LibreOffice's own.
        linux("ods_dal_menu", {},
              [](Finta& f) {
                  f.cartellaDocumenti = DOCUMENTI_LINUX;
                  f.elenca(DOCUMENTI_LINUX + L"/Classi", {L"3B.txt", L"classe12.ods"});
                  f.aggiungiFile(DOCUMENTI_LINUX + L"/Classi/classe12.ods",
                                 datoDiProva("classe12.ods"));
                  // 2 picks the second file of the menu. With 13 and 14 absent exactly ten of the
                  // twelve are left, so the launcher does not ask who takes part, as it does in
                  // the case `xlsx` on the same twelve.
                  f.righe = {L"2", L"13 14"};
                  // The tenth place is pupil 12, as the register skips 4 and 10; the first is
                  // pupil 1.
                  f.estrae({10, 1});
                  f.tasti.push_back(ESC);
              },
              L"Classi nella cartella /home/maria/Documenti/Classi:\n"
              L"  1  3B.txt\n"
              L"  2  classe12.ods\n"
              L"  0  scrivo gli alunni a mano\n"
              L"\n"
              L"Quale classe? Scrivete il numero e premete Invio: 2\n"
              L"\n"
              L"Elenco: classe12.ods, foglio «classe12»\n"
              L"L'intestazione delle colonne, «N. Cognome Nome Data di nascita Codice fiscale»,\n"
              L"non è un alunno. Di ogni alunno si mostrano Cognome e Nome, con il numero di\n"
              L"registro della colonna «N.»; «Data di nascita» e «Codice fiscale» restano\n"
              L"fuori.\n"
              L"\n"
              L"La classe ha 12 alunni:\n"
              L"   1  Barbieri Luca    6  De Luca Giulia  11  Gallo Chiara\n"
              L"   2  Bianchi Anna     7  Esposito Paolo  12  Greco Matteo\n"
              L"   3  Colombo Marco    8  Ferrari Elena   13  D'Amico Sofia\n"
              L"   5  Conti Sara       9  Forlì Nicolò    14  Rossi Mario\n"
              L"\n" +
                  ASSENTI +
                  L"13 14\n"
                  L"Sono assenti i numeri 13, 14.\n"
                  L"\n"
                  L"Estratti:\n"
                  L"  12  Greco Matteo\n"
                  L"   1  Barbieri Luca\n"
                  L"\n" +
                  TASTI,
              0, {ingressoDi({1, 2, 3, 5, 6, 7, 8, 9, 11, 12})})),
    NomeDelCaso());

// The folder of classes beside the launcher, the Linux twin of CLASSI. Like that one, it exists
// only where a case adds it.
const std::wstring CLASSI_LINUX = QUI_LINUX + L"/Classi";

// The usage, as --help shows it, with the folder of the classes.
std::wstring aiutoSuLinux(const std::wstring& classi) {
    // The line breaks are written out by hand around the folder, which begins a line of its own.
    // They fit the two paths used below; with a much longer one, the expected breaks would have to
    // be looked at again.
    return L"Uso: avvia-sorteggio [FILE]\n\nEstrae a sorte due alunni di una classe: dal FILE "
           L"della "
           L"classe (.txt, .csv,\n.xlsx o .ods), o, senza FILE, da una delle classi della "
           L"cartella\n" +
           classi +
           L", o tra gli alunni scritti a mano.\n\n  avvia-sorteggio 3B.csv\n  avvia-sorteggio "
           L"\"Classe 3B.csv\"   (un nome con uno spazio va tra virgolette)\n  avvia-sorteggio "
           L"--help      questo aiuto\n  avvia-sorteggio --version   la versione\n\nLa guida: man "
           L"avvia-sorteggio.\n";
}

// What the command line asks for but a class, said at once, in a shell
// whose window stays: nothing waits.
INSTANTIATE_TEST_SUITE_P(
    RigaDiComando, Avvio,
    ::testing::Values(
        linux(
            "help", {L"--help"}, [](Finta& f) { f.aggiungiCartella(CLASSI_LINUX); },
            aiutoSuLinux(CLASSI_LINUX), 0),
        // Where no Classi is beside it, the one in the Documents folder,
        // named but not made.
        linux(
            "h_senza_classi", {L"-h"}, [](Finta& f) { f.cartellaDocumenti = DOCUMENTI_LINUX; },
            aiutoSuLinux(L"/home/maria/Documenti/Classi"), 0),
        // Asked for, help needs no program beside it.
        windows(
            "punto_di_domanda", {L"/?"},
            [](Finta& f) {
                f.aggiungiCartella(CLASSI);
                // Without this the case would pass even if the program were looked for first. The
                // help has to come before that check, since a teacher whose program is missing may
                // well ask for it.
                f.togliFile(QUI_WINDOWS + L"\\programma\\sorteggio.exe");
                f.propria = false;
            },
            L"Uso: \"Avvia sorteggio.exe\" [FILE]\n\nEstrae a sorte due alunni di una classe: "
            L"dal FILE della classe (.txt, .csv, .xlsx o .ods), o, senza FILE, da una delle\n"
            L"classi della cartella C:\\Scuola\\sorteggio\\Classi, o tra gli alunni scritti a "
            L"mano.\n\n  \"Avvia sorteggio.exe\" 3B.csv\n  \"Avvia sorteggio.exe\" \"Classe "
            L"3B.csv\"   (un nome con uno spazio va tra virgolette)\n  \"Avvia sorteggio.exe\" "
            L"/?   questo aiuto\n\nLa guida è LEGGIMI.txt, accanto ad Avvia sorteggio.\n",
            0),
        linux(
            "version", {L"--version"}, [](Finta& /*f*/) {},
            L"avvia-sorteggio " + largo(SORTEGGIO_VERSIONE) + L"\n", 0),
        // A name with a blank, without its quotes.
        linux(
            "senza_virgolette", {L"Classe", L"3B.csv"},
            [](Finta& f) {
                // The file whose name is the two words joined by a blank does exist, which is how
                // the launcher knows that the quotes were forgotten. In due_file_su_linux no such
                // file is added, and the same two words are taken for two files.
                f.aggiungiFile(L"Classe 3B.csv", "Rossi\n");
                f.propria = false;
            },
            L"Avete dato 2 parole ad avvia-sorteggio, ma il file «Classe 3B.csv» è uno solo:\nun "
            L"nome con uno spazio va tra virgolette, così:\n  avvia-sorteggio \"Classe 3B.csv\"\n",
            ERRORE_DELL_AVVIATORE),
        linux(
            "due_file_su_linux", {L"3B.csv", L"4A.csv"}, [](Finta& f) { f.propria = false; },
            L"Avete dato 2 file ad avvia-sorteggio: datene uno solo, quello della classe.\n",
            ERRORE_DELL_AVVIATORE),
        linux(
            "opzione_ignota", {L"-x"}, [](Finta& f) { f.propria = false; },
            L"avvia-sorteggio non conosce l'opzione «-x»: avvia-sorteggio --help dice come si\n"
            L"usa.\n",
            ERRORE_DELL_AVVIATORE),
        // A file whose name begins with a hyphen is no option.
        linux("file_col_trattino", {L"-3B.txt"},
              [](Finta& f) {
                  // The file is there under that very name, so the word is read as a class. In
                  // opzione_ignota no file is added, and a word with a hyphen is refused as an
                  // option the launcher does not know.
                  f.aggiungiFile(L"-3B.txt", "Rossi\n");
                  f.righe = {L""};
                  f.estrae({1, 1});
                  f.tasti.push_back(ESC);
              },
              L"Elenco: -3B.txt\n\nLa classe ha un alunno:\n  1  Rossi\n\n" + ASSENTI +
                  L"\n\nEstratti:\n  1  Rossi\n  1  Rossi\n\n" + TASTI,
              0, {ingresso(1)}),
        // A bare name not in the current folder, found in Classi.
        linux("nome_nudo_in_classi", {L"3B.txt"},
              [](Finta& f) {
                  f.aggiungiCartella(CLASSI_LINUX);
                  // Added in the folder of classes alone, not under the bare name given as the
                  // argument. The launcher has to look there as a second step for the class to be
                  // found.
                  f.aggiungiFile(CLASSI_LINUX + L"/3B.txt", "Rossi\n");
                  f.righe = {L""};
                  f.estrae({1, 1});
                  f.tasti.push_back(ESC);
              },
              L"Elenco: 3B.txt\n\nLa classe ha un alunno:\n  1  Rossi\n\n" + ASSENTI +
                  L"\n\nEstratti:\n  1  Rossi\n  1  Rossi\n\n" + TASTI,
              0, {ingresso(1)})),
    NomeDelCaso());

// Standard input that is no keyboard: the class, as a file would be, drawn
// once with no question; and what is typed, bounded.
INSTANTIATE_TEST_SUITE_P(
    Ingresso, Avvio,
    ::testing::Values(
        linux("classe_data_con_il_minore", {},
              [](Finta& f) {
                  // Setting `rediretto` sends the run to dallIngresso. No answers and no keys are
                  // queued: nothing may be asked. The screen has no line with a file name, no
                  // question of who is absent and no TASTI, and it ends after a single draw.
                  f.rediretto = "Cognome;Nome\nRossi;Mario\nBianchi;Anna\nVerdi;Ugo\n";
                  f.estrae({3, 1});
                  f.propria = false;
              },
              L"L'intestazione delle colonne, «Cognome;Nome», non è un alunno.\n"
              L"\n"
              L"La classe ha 3 alunni:\n"
              L"  1  Rossi Mario   2  Bianchi Anna  3  Verdi Ugo\n"
              L"\n"
              L"\n"
              L"Estratti:\n"
              L"  3  Verdi Ugo\n"
              L"  1  Rossi Mario\n",
              0, {ingresso(3)}),
        linux(
            "troppi_dati_con_il_minore", {},
            [](Finta& f) {
                // Eleven pupils, one too many, and nobody there to choose ten. The class is shown
                // first, then the run fails, without a draw and without picking the first ten by
                // itself.
                f.rediretto = "A\nB\nC\nD\nE\nF\nG\nH\nI\nL\nM\n";
                f.propria = false;
            },
            L"\n"
            L"La classe ha 11 alunni:\n"
            L"   1  A   2  B   3  C   4  D   5  E   6  F   7  G   8  H   9  I  10  L  11  M\n"
            L"\n"
            L"La classe ha 11 alunni, ma il programma estrae tra 10 al massimo, e qui nessuno\n"
            L"può scegliere chi partecipa. Date ad avvia-sorteggio il file della classe, che\n"
            L"chiede chi partecipa.\n",
            ERRORE_DELL_AVVIATORE),
        linux(
            "niente_con_il_minore", {},
            [](Finta& f) {
                // Input that is redirected and empty, which is not the same as no redirection: the
                // launcher does not turn to the menu. It is treated as a list with nobody in it,
                // with status 0.
                f.rediretto = "";
                f.propria = false;
            },
            L"\nNell'elenco non c'è nessun alunno: nessuno da estrarre.\n", 0),
        linux(
            "binario_con_il_minore", {},
            [](Finta& f) {
                // The literal is split in two because E and F are hexadecimal digits: written in
                // one piece, `\x7F` would go on into the letter after it and give another value.
                f.rediretto = "\x7F"
                              "ELF\x02\x01";
                f.propria = false;
            },
            L"Il file dato con < non è un elenco: non è un file di testo.\n"
            L"Un elenco è un file di testo, come lo salva un editor di testo, o un foglio di\n"
            L"LibreOffice Calc o di Excel (.ods, .xlsx).\n"
            L"Date ad avvia-sorteggio il file salvato.\n",
            ERRORE_DELL_AVVIATORE),
        // A line longer than any answer is asked for again.
        windows("riga_troppo_lunga", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi"}),
                      [](Finta& f) {
                          // All digits, so that the length alone is what makes the line refused.
                          // The question is asked again in full, and the empty line then answers
                          // it.
                          f.righe = {std::wstring(1001, L'1'), L""};
                          f.estrae({1, 2});
                          f.tasti.push_back(ESC);
                      }),
                L"Elenco: 3B.txt\n\nLa classe ha 2 alunni:\n  1  Rossi    2  Bianchi\n\n" +
                    ASSENTI + std::wstring(1001, L'1') +
                    L"\nQuesta riga è troppo lunga per una risposta.\n" + ASSENTI +
                    L"\n\nEstratti:\n  1  Rossi\n  2  Bianchi\n\n" + TASTI,
                0, {ingresso(2)}),
        // The end of the input at the menu.
        windows(
            "fine_al_menu", {},
            [](Finta& f) {
                f.elenca(CLASSI, {L"3B.txt"});
                // After this line the queue is empty, which the launcher sees as the end of the
                // input. The wrong answer comes first, to show that the end is noticed at the
                // repeated question too. No key is queued either: an empty queue does not hold up
                // the closing question.
                f.righe = {L"x"};
            },
            L"Classi nella cartella C:\\Scuola\\sorteggio\\Classi:\n"
            L"  1  3B.txt\n"
            L"  0  scrivo gli alunni a mano\n"
            L"\n"
            L"Quale classe? Scrivete il numero e premete Invio: x\n"
            L"Scrivete un numero da 0 a 1 e premete Invio: \n"
            L"L'input è finito: nessuna estrazione.\n"
            L"\n" +
                CHIUDI,
            ERRORE_DELL_AVVIATORE)),
    NomeDelCaso());

// A class chosen from the menu that cannot be drawn from: the reason said,
// and the menu again; a list typed from the menu, too.
INSTANTIATE_TEST_SUITE_P(
    DiNuovoIlMenu, Avvio,
    ::testing::Values(windows(
        "finche_una_classe_si_estrae", {},
        [](Finta& f) {
            f.elenca(CLASSI, {L"1A.txt", L"2B.txt", L"3C.txt"});
            // Control bytes, so the first file is no text. When the same kind of file is dropped
            // on the launcher the run fails; chosen from the menu, it leads back to the menu.
            f.aggiungiFile(CLASSI + L"\\1A.txt", "\x01\x02");
            f.aggiungiFile(CLASSI + L"\\2B.txt", elenco({"Rossi"}));
            f.aggiungiFile(CLASSI + L"\\3C.txt", elenco({"Verdi"}));
            // 1 opens the file that is no text. 2 opens the next, and 1 marks its only pupil
            // absent. 0 asks for a typed list, and STOP leaves it empty. Each of the three brings
            // the menu back, so it is shown four times. 3 opens the last file, and the empty line
            // says that nobody is absent.
            f.righe = {L"1", L"2", L"1", L"0", L"STOP", L"3", L""};
            // One run only: the three earlier choices must not reach the program. Esc after this
            // draw ends the run, where a class without a draw went back to the menu.
            f.estrae({1, 1});
            f.tasti.push_back(ESC);
        },
        L"Classi nella cartella C:\\Scuola\\sorteggio\\Classi:\n"
        L"  1  1A.txt\n"
        L"  2  2B.txt\n"
        L"  3  3C.txt\n"
        L"  0  scrivo gli alunni a mano\n"
        L"\n"
        L"Quale classe? Scrivete il numero e premete Invio: 1\n"
        L"\n"
        L"Il file «1A.txt» non è un elenco: non è un file di testo.\n"
        L"Un elenco è un file di testo del Blocco note, o una cartella di lavoro di Excel o di "
        L"LibreOffice (.xlsx, .ods).\n"
        L"Trascinate sopra Avvia sorteggio il file salvato.\n"
        L"\n"
        L"Classi nella cartella C:\\Scuola\\sorteggio\\Classi:\n"
        L"  1  1A.txt\n"
        L"  2  2B.txt\n"
        L"  3  3C.txt\n"
        L"  0  scrivo gli alunni a mano\n"
        L"\n"
        L"Quale classe? Scrivete il numero e premete Invio: 2\n"
        L"\n"
        L"Elenco: 2B.txt\n"
        L"\n"
        L"La classe ha un alunno:\n"
        L"  1  Rossi\n"
        L"\n" +
            ASSENTI +
            L"1\n"
            L"È assente il numero 1.\n"
            L"Sono tutti assenti: nessuno da estrarre.\n"
            L"\n"
            L"Classi nella cartella C:\\Scuola\\sorteggio\\Classi:\n"
            L"  1  1A.txt\n"
            L"  2  2B.txt\n"
            L"  3  3C.txt\n"
            L"  0  scrivo gli alunni a mano\n"
            L"\n"
            L"Quale classe? Scrivete il numero e premete Invio: 0\n"
            L"\n" +
            A_MANO +
            L"   1  STOP\n"
            L"\n"
            L"Nell'elenco non c'è nessun alunno: nessuno da estrarre.\n"
            L"\n"
            L"Classi nella cartella C:\\Scuola\\sorteggio\\Classi:\n"
            L"  1  1A.txt\n"
            L"  2  2B.txt\n"
            L"  3  3C.txt\n"
            L"  0  scrivo gli alunni a mano\n"
            L"\n"
            L"Quale classe? Scrivete il numero e premete Invio: 3\n"
            L"\n"
            L"Elenco: 3C.txt\n"
            L"\n"
            L"La classe ha un alunno:\n"
            L"  1  Verdi\n"
            L"\n" +
            ASSENTI +
            L"\n"
            L"\n"
            L"Estratti:\n"
            L"  1  Verdi\n"
            L"  1  Verdi\n"
            L"\n" +
            TASTI,
        0, {ingresso(1)})),
    NomeDelCaso());

// All that is typed is bounded: what goes on past any teacher's typing,
// as /dev/zero would, is taken as the end of the input.
TEST(Avvio, TuttoIlTestoScrittoHaUnLimite) {
    // A run that is never given a good answer. Without a bound the launcher would go on asking for
    // as long as something kept coming in.
    Finta finta(Sistema::posix, QUI_LINUX);
    finta.aggiungiFile(L"/home/maria/3B.txt", "Rossi\n");
    finta.propria = false;
    const std::wstring riga(5000, L'\0');
    // A thousand lines of 5,000 characters are about five times the 1 MiB allowed. The limit
    // divided by the length of a line is 209, and one more for the line that crosses it makes 210:
    // at least 790 lines must still be in the queue at the end. An empty queue would mean that
    // only the lack of lines had stopped the launcher.
    for (int k = 0; k < 1000; ++k) {
        finta.righe.emplace_back(riga);
    }
    EXPECT_EQ(avvia(finta, Sistema::posix, {L"/home/maria/3B.txt"}), ERRORE_DELL_AVVIATORE);
    const std::wstring fine = L"\nL'input è finito: nessuna estrazione.\n";
    // Compares the end of the screen alone, as what comes before holds the question and the
    // refused lines many times over. No CHIUDI follows, since the window is not the launcher's
    // own.
    EXPECT_EQ(finta.schermo.substr(finta.schermo.size() - fine.size()), fine);
    // A line read on, in pieces, to its end, where it is dropped; past 1 MiB
    // of them, nothing more is read.
    EXPECT_GE(finta.righe.size(), 1000U - ((std::size_t{1} << 20) / riga.size() + 1));
    // Input cut off at the limit is no answer, so nobody may be drawn on the strength of it.
    EXPECT_TRUE(finta.ingressi.empty());
}

// N never starts the program in the second that the last run ended in, and
// so started in, however quickly it is pressed.
TEST(Avvio, AncoraInUnSecondoSuccessivo) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco(DIECI));
    finta.righe = {L""};
    for (int k = 0; k < 3; ++k) {
        finta.estrae({1, 2});
    }
    // Each N comes exactly 1000 ms after the draw is shown, the earliest moment at which a key is
    // no longer ignored. With runs of 10 ms this puts the starts as close together as the launcher
    // lets them be.
    finta.tasti = {carattere(L'n', 1000ms), carattere(L'n', 1000ms), ESC};
    // Each run ends in the second it started in.
    finta.durata = 10ms;
    ASSERT_EQ(avvia(finta, Sistema::windows, {FILE_3B}), 0);
    // Must hold before the loop, which would otherwise compare nothing and pass if only one run
    // had been made.
    ASSERT_EQ(finta.avvii.size(), 3U);
    for (std::size_t k = 1; k < finta.avvii.size(); ++k) {
        // Strictly greater: two runs that began at the same moment of the clock fail the test,
        // however the keys were timed.
        EXPECT_GT(finta.avvii[k], finta.avvii[k - 1]);
    }
    // The program is started by its path in the `\\?\` form, the one that Windows takes without
    // the limit of MAX_PATH.
    EXPECT_EQ(finta.programmaAvviato, L"\\\\?\\C:\\Scuola\\sorteggio\\programma\\sorteggio.exe");
}

// A key pressed as the question to close the window is shown, or before,
// was meant for what came before it: the window waits for the next.
TEST(Avvio, UnTastoPrimaDellaDomandaNonChiude) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiCartella(L"C:\\Classi\\Classe 3B");
    // The first key comes 300 ms after the question and is ignored; the second, after 1500 ms,
    // closes the window. Any key would do, not only Esc.
    finta.tasti = {carattere(L'x', 300ms), carattere(L'y', 1500ms)};
    EXPECT_EQ(avvia(finta, Sistema::windows, {L"C:\\Classi\\Classe 3B"}), ERRORE_DELL_AVVIATORE);
    // Both keys were taken from the queue. Had the first one closed the window, the second would
    // still be there.
    EXPECT_TRUE(finta.tasti.empty());
    EXPECT_EQ(finta.schermo.substr(finta.schermo.size() - CHIUDI.size()), CHIUDI);
}

// The program may write no more than a draw could.
TEST(Avvio, LUscitaDelProgrammaHaUnLimite) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco({"Rossi"}));
    finta.righe = {L""};
    finta.estrae({1, 1});
    finta.tasti.push_back(ESC);
    ASSERT_EQ(avvia(finta, Sistema::windows, {FILE_3B}), 0);
    // 64 << 10 is 65,536 bytes, the limit the launcher hands over when it runs the program. The
    // test checks the limit that was asked for; the output of this run is far shorter.
    EXPECT_EQ(finta.massimaUscita, std::size_t{64} << 10);
}

// Who takes part and the keys, where only the core decides.
INSTANTIATE_TEST_SUITE_P(
    Partecipanti, Avvio,
    ::testing::Values(
        // Eleven, one absent: ten are left, whom the program takes all.
        windows("dieci_presenti_su_undici", {FILE_3B},
                con3B(elenco({"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M"}),
                      [](Finta& f) {
                          // Eleven pupils are too many, but the absent are taken off before the
                          // count: ten are left, and the launcher does not ask who takes part.
                          f.righe = {L"11"};
                          f.estrae({10, 1});
                          f.tasti.push_back(ESC);
                      }),
                L"Elenco: 3B.txt\n"
                L"\n"
                L"La classe ha 11 alunni:\n"
                L"   1  A   2  B   3  C   4  D   5  E   6  F   7  G   8  H   9  I  10  L  11  M\n"
                L"\n" +
                    ASSENTI +
                    L"11\n"
                    L"È assente il numero 11.\n"
                    L"\n"
                    L"Estratti:\n"
                    L"  10  L\n"
                    L"   1  A\n"
                    L"\n" +
                    TASTI,
                0, {ingresso(10)}),
        // Esc in the draw's first second is a key meant for before, as any.
        windows("esc_nel_primo_secondo", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi"}),
                      [](Finta& f) {
                          f.righe = {L""};
                          f.estrae({1, 2});
                          f.estrae({2, 1});
                          // Were the early Esc obeyed, the run would end after one draw. That N
                          // still draws afterwards shows that the key was dropped and not put
                          // aside for later. The last Esc has the usual wait and closes.
                          f.tasti = {tasto(Tasto::Tipo::esc, 300ms), carattere(L'n'), ESC};
                      }),
                L"Elenco: 3B.txt\n\nLa classe ha 2 alunni:\n  1  Rossi    2  Bianchi\n\n" +
                    ASSENTI + L"\n\nEstratti:\n  1  Rossi\n  2  Bianchi\n\n" + TASTI +
                    L"\nEstratti:\n  2  Bianchi\n  1  Rossi\n\n" + TASTI,
                0, {ingresso(2), ingresso(2)}),
        // The program is given the numbers in an order of the system's
        // randomness, and its draws are of places in that order: 5 % 3
        // leaves the third where it is, 4 % 2 swaps the first two.
        windows(
            "in_un_ordine_nuovo", {FILE_3B},
            con3B(elenco({"Rossi", "Bianchi", "Verdi"}),
                  [](Finta& f) {
                      f.righe = {L""};
                      // The numbers the system gives when asked for randomness. The list becomes
                      // 2, 1, 3, so the places 1 and 3 drawn below are pupils 2 and 3. The cases
                      // that leave `casuali` alone expect the numbers in the order of the class.
                      f.casuali = {5, 4};
                      f.estrae({1, 3});
                      f.tasti.push_back(ESC);
                  }),
            L"Elenco: 3B.txt\n\nLa classe ha 3 alunni:\n  1  Rossi    2  Bianchi  3  Verdi\n\n" +
                ASSENTI + L"\n\nEstratti:\n  2  Bianchi\n  3  Verdi\n\n" + TASTI,
            0, {ingressoDi({2, 1, 3})})),
    NomeDelCaso());

// The class of 14 whose first draws were among the first ten: the round
// goes on past them, among all those present not yet drawn.
INSTANTIATE_TEST_SUITE_P(
    Giro, Avvio,
    ::testing::Values(
        windows(
            "oltre_i_dieci_scelti", {FILE_3B},
            con3B(elenco({"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M", "N", "O", "P"}),
                  [](Finta& f) {
                      // Nobody is absent, ten are chosen for the first draw, and four for the
                      // round. There is no fourth answer, because the later draws of the round
                      // must not ask again: a further question would meet the end of the input.
                      f.righe = {L"", L"1-10", L"11-14"};
                      // The four draws, each as places in its own list: pupil 1 of 1-10; pupil 12
                      // of 11-14; pupils 11 and 13 of 11, 13, 14; pupils 2 and 14 of 2-10 and 14.
                      f.estrae({1, 1});
                      f.estrae({2, 2});
                      f.estrae({1, 2});
                      f.estrae({1, 10});
                      // Before the first R thirteen are left, so the launcher asks who takes part.
                      // Before the second twelve are left, still too many, so it goes on with
                      // those already chosen. Before the third ten are left, as many as the
                      // program takes, and the choice no longer counts.
                      f.tasti = {carattere(L'r'), carattere(L'r'), carattere(L'r'), ESC};
                  }),
            L"Elenco: 3B.txt\n"
            L"\n"
            L"La classe ha 14 alunni:\n"
            L"   1  A   2  B   3  C   4  D   5  E   6  F   7  G   8  H   9  I  10  L  11  M  "
            L"12  N  13  O  14  P\n"
            L"\n" +
                ASSENTI +
                L"\n"
                L"\n"
                L"Ci sono 14 presenti, ma il programma estrae tra 10 al massimo: scegliete voi "
                L"chi partecipa, con i numeri di 10 alunni\n"
                L"al massimo (come 1-10).\n"
                L"Chi partecipa? 1-10\n"
                L"Partecipano i numeri 1-10.\n"
                L"\n"
                L"Estratti:\n"
                L"   1  A\n"
                L"   1  A\n"
                L"Lo stesso alunno è stato estratto due volte.\n"
                L"\n" +
                TASTI +
                L"\n"
                L"Non sono ancora usciti 13 alunni:\n"
                L"   2  B   3  C   4  D   5  E   6  F   7  G   8  H   9  I  10  L  11  M  12  N  "
                L"13  O  14  P\n"
                L"Il programma estrae tra 10 al massimo: scegliete chi partecipa tra questi 13, "
                L"con i numeri di 10 alunni al massimo.\n"
                L"Chi partecipa? 11-14\n"
                L"Partecipano i numeri 11-14.\n"
                L"\n"
                L"Estratti tra chi non è ancora uscito (4 alunni):\n"
                L"  12  N\n"
                L"  12  N\n"
                L"Lo stesso alunno è stato estratto due volte.\n"
                L"\n" +
                TASTI +
                // Those chosen for the round, while more are left than
                // the program reads.
                L"\n"
                L"Estratti tra chi non è ancora uscito (3 alunni):\n"
                L"  11  M\n"
                L"  13  O\n"
                L"\n" +
                TASTI +
                // Then among all those present not yet drawn.
                L"\n"
                L"Estratti tra chi non è ancora uscito (10 alunni):\n"
                L"   2  B\n"
                L"  14  P\n"
                L"\n" +
                TASTI,
            0,
            {ingresso(10), ingressoDi({11, 12, 13, 14}), ingressoDi({11, 13, 14}),
             ingressoDi({2, 3, 4, 5, 6, 7, 8, 9, 10, 14})}),
        // Those absent stay in the round: when everyone present is drawn,
        // it starts again for them, and the absent keep their place.
        windows(
            "gli_assenti_restano", {FILE_3B},
            con3B(elenco({"Rossi", "Bianchi", "Verdi"}),
                  [](Finta& f) {
                      // Pupil 3 is absent throughout, so the round is over once 1 and 2 are out.
                      // It then begins again for those two alone, and the screen says that 3 keeps
                      // a place in it.
                      f.righe = {L"3"};
                      f.estrae({1, 1});
                      f.estrae({1, 1});
                      f.estrae({2, 2});
                      // The first R finds only pupil 2 left and the second finds nobody. In the
                      // restarted round the places are again those of 1 and 2, so the {2, 2}
                      // queued above is pupil 2 twice.
                      f.tasti = {carattere(L'r'), carattere(L'r'), ESC};
                  }),
            L"Elenco: 3B.txt\n\nLa classe ha 3 alunni:\n  1  Rossi    2  Bianchi  3  Verdi\n\n" +
                ASSENTI +
                L"3\n"
                L"È assente il numero 3.\n"
                L"\n"
                L"Estratti:\n"
                L"  1  Rossi\n"
                L"  1  Rossi\n"
                L"Lo stesso alunno è stato estratto due volte.\n"
                L"\n" +
                TASTI +
                L"\n"
                L"Resta solo chi non è ancora uscito:\n"
                L"  2  Bianchi\n"
                L"\n" +
                TASTI +
                L"\n"
                L"Sono usciti tutti i presenti: si ricomincia da capo. L'assente che non è "
                L"ancora uscito, il numero 3, resta nel giro per\n"
                L"un altro giorno.\n"
                L"\n"
                L"Estratti tra chi non è ancora uscito (2 alunni):\n"
                L"  2  Bianchi\n"
                L"  2  Bianchi\n"
                L"Lo stesso alunno è stato estratto due volte.\n"
                L"\n" +
                TASTI,
            0, {ingressoDi({1, 2}), ingressoDi({2}), ingressoDi({1, 2})})),
    NomeDelCaso());

// Must be the state folder that the made-up system starts with. The launcher writes the round
// there by itself, and the tests build the path from this constant to put a round in place and to
// read it back.
const std::wstring STATO_WINDOWS = L"C:\\Users\\Maria\\AppData\\Local\\sorteggio";

// The file that keeps the round of 3B.txt.
std::wstring giroDi3B() {
    // The name of the file comes from the path of the class and the system, through the launcher's
    // own function, so the tests do not depend on how it is made up. The path must be the one
    // given on the command line.
    return STATO_WINDOWS + L"\\" + fileDelGiro(FILE_3B, Sistema::windows);
}

// A run on 3B.txt, a class of three, after `prima`, drawing `posti` and
// ending at Esc, the round kept as `giro` left it.
struct Apertura {
    std::wstring schermo;
    // Empty where no file was left, as after a write that failed. Tests check it before they read
    // what it holds.
    std::optional<std::string> giro;
    std::optional<std::string> storico;
};

// Opens the class once in a made-up system of its own. Nothing is left over from one call to the
// next but what the test passes on, so giving the `giro` of one opening to another stands for
// closing the launcher and starting it again.
Apertura apri3B(const std::optional<std::string>& giro, std::vector<std::wstring> righe,
                std::vector<std::vector<std::size_t>> posti, std::vector<Finta::Pressione> tasti,
                const std::function<void(Finta&)>& prima = {}) {
    Finta finta(Sistema::windows, QUI_WINDOWS);
    finta.aggiungiFile(FILE_3B, elenco({"Rossi", "Bianchi", "Verdi"}));
    if (giro) {
        finta.aggiungiFile(giroDi3B(), *giro);
    }
    // Filled through a range because the queue also takes std::nullopt for the end of the input:
    // its elements are of another type than these strings, and each one is converted on the way
    // in.
    finta.righe.assign(righe.begin(), righe.end());
    for (std::vector<std::size_t>& estratti : posti) {
        finta.estrae(std::move(estratti));
    }
    finta.tasti.assign(tasti.begin(), tasti.end());
    // The default is an empty function, and calling that would throw, hence the check. It runs
    // last, after the files and queues are set, so that it can make a path fail or take the state
    // folder away from a system that is otherwise ready.
    if (prima) {
        prima(finta);
    }
    // An opening that ends at Esc gives 0 even when the round or the record could not be written.
    // As an EXPECT, it still lets the screen go back to the test, which can then show what
    // happened.
    EXPECT_EQ(avvia(finta, Sistema::windows, {FILE_3B}), 0);
    return {finta.schermo, finta.scritto(giroDi3B()),
            finta.scritto(L"C:\\Classi\\Estrazioni\\3B.csv")};
}

// What the screen shows before the first word about the round. Sentences about an earlier round,
// or about one that cannot be kept, come between this and the question of who is absent.
const std::wstring CLASSE_DI_TRE =
    L"Elenco: 3B.txt\n\nLa classe ha 3 alunni:\n  1  Rossi    2  Bianchi  3  Verdi\n\n";

// The round lasts from one opening of the class to the next.
TEST(GiroDellaClasse, DaUnaVoltaAllAltra) {
    // The first opening finds no round: one answer is enough, and pupils 1 and 2 are drawn. Esc
    // then ends the run, and the file must already hold both of them.
    const Apertura prima = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC});
    // An ASSERT, because the file is dereferenced just below: without it a missing round would be
    // undefined behaviour and not a failed test.
    ASSERT_TRUE(prima.giro);
    // As its file keeps it: the class file, the mark of the class, and those
    // drawn.
    EXPECT_EQ(*prima.giro,
              "sorteggio: il giro di una classe\nC:\\Classi\\3B.txt\n" +
                  improntaDi({{L"Rossi", 1, 0}, {L"Bianchi", 2, 0}, {L"Verdi", 3, 0}}) +
                  "\n1\tRossi\n2\tBianchi\n");

    // Opened again and gone on with: the first draw is among those not yet
    // drawn, only Verdi; then R starts the round again.
    const Apertura dopo = apri3B(prima.giro, {L"", L""}, {{1, 1}, {3, 3}}, {carattere(L'r'), ESC});
    // The first empty answer goes on with the round, the second says that nobody is absent. Place
    // 1 of the first draw is then pupil 3, the only one left. After R the list is whole again, so
    // place 3 is pupil 3 once more.
    EXPECT_EQ(dopo.schermo,
              CLASSE_DI_TRE +
                  L"Nel giro di questa classe sono già usciti 2 alunni su 3: 1, 2.\n"
                  L"Invio continua il giro, N ne comincia uno nuovo: \n" +
                  ASSENTI + L"\n\nResta solo chi non è ancora uscito:\n  3  Verdi\n\n" + TASTI +
                  L"\nSono usciti tutti: si ricomincia da capo.\n\nEstratti tra chi non è ancora "
                  L"uscito (3 alunni):\n  3  Verdi\n  3  Verdi\nLo stesso alunno è stato estratto "
                  L"due volte.\n\n" +
                  TASTI);
}

TEST(GiroDellaClasse, UnGiroNuovo) {
    const Apertura prima = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC});
    // `sì` is neither N nor a bare Enter, so the question is put in other words; `n` begins a new
    // round, in small letters too. The last answer is for the absent.
    const Apertura dopo =
        apri3B(prima.giro, {L"sì", L"n", L""}, {{3, 3}, {1, 2}}, {carattere(L'r'), ESC});
    // The first draw is headed as an ordinary one and made among all three: pupils 1 and 2, out in
    // the old round, are in again. R then draws among 1 and 2, since the new round has only pupil
    // 3 out.
    EXPECT_EQ(dopo.schermo,
              CLASSE_DI_TRE +
                  L"Nel giro di questa classe sono già usciti 2 alunni su 3: 1, 2.\n"
                  L"Invio continua il giro, N ne comincia uno nuovo: sì\n"
                  L"Scrivete N per un giro nuovo, o solo Invio per continuare: n\n"
                  L"Si comincia un giro nuovo.\n" +
                  ASSENTI +
                  L"\n\nEstratti:\n  3  Verdi\n  3  Verdi\nLo stesso alunno è stato estratto due "
                  L"volte.\n\n" +
                  TASTI +
                  L"\nEstratti tra chi non è ancora uscito (2 alunni):\n  1  Rossi\n  2  "
                  L"Bianchi\n\n" +
                  TASTI);
}

// A class file that changed keeps the round for those it still holds, by
// number and name.
TEST(GiroDellaClasse, LElencoCambiato) {
    // A round written by hand. Its mark does not match that of the class, so the list is known to
    // have changed. Pupil 1 still has the same number and name and stays out of the draw. Number 2
    // now belongs to another name, so that entry is dropped, and one pupil counts as drawn, not
    // two.
    const std::string giro = "sorteggio: il giro di una classe\nC:\\Classi\\3B.txt\n0\n1\tRossi\n"
                             "2\tNeri\n";
    // The round goes on with pupils 2 and 3, whose places are 1 and 2. Both answers are empty: one
    // to go on with the round, one for nobody absent.
    const Apertura dopo = apri3B(giro, {L"", L""}, {{1, 2}}, {ESC});
    EXPECT_EQ(
        dopo.schermo,
        CLASSE_DI_TRE +
            L"L'elenco della classe è cambiato dall'ultima volta: nel giro restano gli alunni "
            L"già usciti che ci sono ancora.\n"
            L"Nel giro di questa classe è già uscito un alunno su 3: 1.\n"
            L"Invio continua il giro, N ne comincia uno nuovo: \n" +
            ASSENTI +
            L"\n\nEstratti tra chi non è ancora uscito (2 alunni):\n  2  Bianchi\n  3  "
            L"Verdi\n\n" +
            TASTI);
}

// The round is a help and not a condition: whether it cannot be read, cannot be written, or has no
// folder to be kept in, the launcher says so and still draws. Each opening here ends with status
// 0, which apri3B checks.
TEST(GiroDellaClasse, CheNonSiLeggeONonSiScrive) {
    // Unreadable: a round of another file, or no round at all.
    const std::wstring illeggibile = CLASSE_DI_TRE +
                                     L"Non riesco a leggere il giro di questa classe dall'ultima "
                                     L"volta: ne comincia uno nuovo.\n" +
                                     ASSENTI;
    // Three files that must not be trusted: a well-formed round that names another class file, one
    // without its first lines, and one whose pupil has no number. A single bad line is enough to
    // drop the whole round.
    for (const std::string& giro :
         {"sorteggio: il giro di una classe\nC:\\Classi\\4A.txt\n0\n"s, "1\tRossi\n"s,
          "sorteggio: il giro di una classe\nC:\\Classi\\3B.txt\n0\nx\tRossi\n"s}) {
        const Apertura dopo = apri3B(giro, {L""}, {{1, 2}}, {ESC});
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the screen begins with the text. What follows is the ordinary draw, which other
        // tests cover. The round and the screen are printed on failure, since the loop does not
        // say which file was being read.
        EXPECT_EQ(dopo.schermo.rfind(illeggibile, 0), 0U) << giro << dopo.schermo;
    }
    // Not written, said once, however many draws.
    const Apertura fallita =
        apri3B(std::nullopt, {L""}, {{1, 2}, {2, 3}}, {carattere(L'n'), ESC}, [](Finta& f) {
            // Makes each write of the round fail. Two draws are made, so there are two occasions
            // to complain.
            f.nonScrivibile(giroDi3B(), {Guasto::Tipo::altro, L"Disco pieno.", 112});
        });
    const std::wstring detto = L"Non riesco a tenere il giro di questa classe per la prossima "
                               L"volta: Disco pieno (errore 112).\n";
    EXPECT_NE(fallita.schermo.find(detto), std::wstring::npos) << fallita.schermo;
    // The first and the last place where the sentence is found are the same, so it is there once.
    // The check before this one makes sure that it is there at all, as two searches that find
    // nothing would be equal too.
    EXPECT_EQ(fallita.schermo.find(detto), fallita.schermo.rfind(detto));
    EXPECT_FALSE(fallita.giro);
    // No state folder: said, and the draws go on.
    const Apertura senzaStato = apri3B(std::nullopt, {L""}, {{1, 2}}, {ESC}, [](Finta& f) {
        // Without a state folder there is no path for the round, and `guastoStato` says why. The
        // launcher says so before it asks who is absent, and only once.
        f.cartellaStato.reset();
        f.guastoStato = {Guasto::Tipo::senzaCasa, {}, 0};
    });
    EXPECT_EQ(senzaStato.schermo,
              CLASSE_DI_TRE +
                  L"Non riesco a tenere il giro di questa classe per la prossima volta: la "
                  L"variabile HOME non dice quale sia la vostra\ncartella personale.\n" +
                  ASSENTI + L"\n\nEstratti:\n  1  Rossi\n  2  Bianchi\n\n" + TASTI);
}

// The record of the draws beside the class file, as Excel opens it.
TEST(StoricoDelleEstrazioni, UnaRigaPerEstrazione) {
    // Each draw adds one row, with number and name for each of the two places; a pupil drawn twice
    // is written twice. The record goes to the folder `Estrazioni` beside the class file and takes
    // its name, with .csv in place of .txt.
    const Apertura aperta = apri3B(std::nullopt, {L""}, {{1, 2}, {3, 3}}, {carattere(L'n'), ESC});
    // The made-up clock's second, 1798000000, is 23/12/2026 at 04:26 UTC.
    EXPECT_EQ(aperta.storico, "\xEF\xBB\xBF"
                              "Data;Ora;N.;Primo estratto;N.;Secondo estratto\r\n"
                              "23/12/2026;04:26;1;Rossi;2;Bianchi\r\n"
                              "23/12/2026;04:26;3;Verdi;3;Verdi\r\n");
}

// A record that cannot be written keeps the draws, and writes them with the
// next one it can.
TEST(StoricoDelleEstrazioni, NessunaEstrazionePersa) {
    const Apertura aperta = apri3B(
        std::nullopt, {L""}, {{1, 2}, {3, 3}, {2, 1}}, {carattere(L'n'), carattere(L'n'), ESC},
        [](Finta& f) {
            // The last argument is how many writes fail: those after the first and the second
            // draw. The third finds the file free again and must bring all three rows with it.
            f.nonScrivibile(L"C:\\Classi\\Estrazioni\\3B.csv", {Guasto::Tipo::inUso, {}, 0}, 2);
        });
    const std::wstring fallito =
        L"Non riesco a scrivere le estrazioni in C:\\Classi\\Estrazioni\\3B.csv: è aperto in un "
        L"altro programma, che non lo lascia\nusare: chiudetelo e riprovate. Le tengo da parte, e "
        L"riprovo alla prossima.\n";
    EXPECT_NE(aperta.schermo.find(fallito), std::wstring::npos) << aperta.schermo;
    // Two writes fail, but the sentence comes once: the second failure tells the teacher nothing
    // new. It says that the draws are being kept, so the teacher knows that nothing has to be done
    // over.
    EXPECT_EQ(aperta.schermo.find(fallito), aperta.schermo.rfind(fallito));
    // Once a write succeeds, the launcher says so, since the last thing the teacher had read was
    // that the draws were not written.
    EXPECT_NE(
        aperta.schermo.find(L"Ora le estrazioni sono scritte in "
                            L"C:\\Classi\\Estrazioni\\3B.csv, anche quelle tenute da parte.\n"),
        std::wstring::npos);
    // One heading and three rows, in the order in which the draws were made: the two kept aside
    // come before the one that got the file written, and none is lost or written twice.
    EXPECT_EQ(aperta.storico, "\xEF\xBB\xBF"
                              "Data;Ora;N.;Primo estratto;N.;Secondo estratto\r\n"
                              "23/12/2026;04:26;1;Rossi;2;Bianchi\r\n"
                              "23/12/2026;04:26;3;Verdi;3;Verdi\r\n"
                              "23/12/2026;04:26;2;Bianchi;1;Rossi\r\n");
}

} // namespace

/*
 * Turns the rows of the launcher's test tables into whole runs and checks what comes of them. The
 * row builders fill a Corsa, whose `prepara` is called only when its case runs; the one test then
 * sets up a Finta, runs avvia on it and compares status, screen and program inputs. The expected
 * screen is found from the name of the running test, so a row carries no path to it. With an
 * environment variable set, the screen is written instead of compared.
 */
#include "corsa.h"

#include "avvia.h"
#include "dialogo.h"
#include "testo.h"
#include "unicode.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

// The list opens with the three bytes of a UTF-8 byte order mark, so no lines at all still give
// those three bytes.
std::string elenco(const std::vector<std::string>& righe) {
    std::string testo = "\xEF\xBB\xBF";
    for (const std::string& riga : righe) {
        testo += riga + "\r\n";
    }
    return testo;
}

std::string ventiquattro() {
    // Each entry fills two columns, surname and name. The accented letters are single bytes, EC
    // and F2, so the text is not valid UTF-8 and has no byte order mark.
    const std::vector<std::string> alunni = {
        "Barbieri;Luca",      "Bianchi;Anna",   "Colombo;Marco",  "Conti;Sara",
        "De Luca;Giulia",     "Esposito;Paolo", "Ferrari;Elena",  "Fontana;Luigi",
        "Forl\xEC;Nicol\xF2", "Gallo;Chiara",   "Greco;Matteo",   "Lombardi;Sofia",
        "Mancini;Davide",     "Marino;Alice",   "Moretti;Pietro", "Ricci;Giorgia",
        "Romano;Andrea",      "Rossi;Mario",    "Russo;Irene",    "Santoro;Luca",
        "Bruno;Emma",         "Costa;Tommaso",  "Rizzi;Viola",    "Verdi;Ugo"};
    std::string testo = "N.;Cognome;Nome;Data di nascita\r\n";
    for (std::size_t k = 0; k < alunni.size(); ++k) {
        testo += std::to_string(k + 1) + ";" + alunni[k] + ";14/05/2013\r\n";
    }
    return testo;
}

// Numbers 3 and 9 give "3\n9\nSTOP\n"; no numbers give STOP alone.
std::string ingressoDi(const std::vector<std::size_t>& numeri) {
    std::string testo;
    for (const std::size_t numero : numeri) {
        testo += std::to_string(numero) + "\n";
    }
    return testo + "STOP\n";
}

std::string ingresso(std::size_t n) {
    std::vector<std::size_t> numeri(n);
    for (std::size_t k = 0; k < n; ++k) {
        numeri[k] = k + 1;
    }
    return ingressoDi(numeri);
}

Finta::Pressione carattere(wchar_t c, std::chrono::milliseconds dopo) {
    return {{Tasto::Tipo::carattere, c}, dopo};
}

Finta::Pressione tasto(Tasto::Tipo tipo, std::chrono::milliseconds dopo) {
    return {{tipo, L'\0'}, dopo};
}

// GoogleTest finds this overload by its name and prints the row's name in its messages, not the
// bytes of the whole struct.
void PrintTo(const Corsa& corsa, std::ostream* os) {
    *os << corsa.nome;
}

namespace {

constexpr std::wstring_view VERSIONE = L"<versione>";
std::wstring questaVersione() {
    return largo(SORTEGGIO_VERSIONE);
}

// The search goes on after the text just put in, so a `con` that contains `da` is not replaced
// again. `da` must not be empty, as an empty text is found everywhere.
std::wstring sostituito(std::wstring testo, std::wstring_view da, std::wstring_view con) {
    for (std::size_t k = testo.find(da); k != std::wstring::npos;
         k = testo.find(da, k + con.size())) {
        testo.replace(k, da.size(), con);
    }
    return testo;
}

// The lines of a text, each without its end.
std::vector<std::wstring> righeDi(const std::wstring& testo) {
    // Starting with one line, an empty text is one empty line, and "a\n" is "a" and an empty one:
    // a missing last line end shows as a difference.
    std::vector<std::wstring> righe(1);
    for (const wchar_t c : testo) {
        if (c == L'\n') {
            righe.emplace_back();
        } else {
            righe.back() += c;
        }
    }
    return righe;
}

// The lines in which two texts differ, as UTF-8, each with its number:
// those of the longest run of lines the two share in order are left out.
std::string righeDiverse(const std::wstring& prima, const std::wstring& dopo) {
    const std::vector<std::wstring> a = righeDi(prima);
    const std::vector<std::wstring> b = righeDi(dopo);
    // comuni[i][j]: how many lines a[i..] and b[j..] share in order.
    std::vector<std::vector<std::size_t>> comuni(a.size() + 1,
                                                 std::vector<std::size_t>(b.size() + 1, 0));
    // Filled from the end, since each cell needs those after it; the extra row and column stay 0,
    // for a text that has run out.
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            comuni[i][j] = a[i] == b[j] ? comuni[i + 1][j + 1] + 1
                                        : std::max(comuni[i + 1][j], comuni[i][j + 1]);
        }
    }
    std::string diverse;
    // Numbers are shown from 1, and the bars make blanks at a line's end visible.
    const auto riga = [&diverse](char segno, std::size_t numero, const std::wstring& testo) {
        diverse += segno + std::to_string(numero + 1) + " |" + inUtf8Esatto(testo) + "|\n";
    };
    std::size_t i = 0;
    std::size_t j = 0;
    // On a tie the file's line goes first: X, Y against X, Z gives "-2 |Y|" and then "+2 |Z|".
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i;
            ++j;
        } else if (j == b.size() || (i < a.size() && comuni[i + 1][j] >= comuni[i][j + 1])) {
            riga('-', i, a[i]);
            ++i;
        } else {
            riga('+', j, b[j]);
            ++j;
        }
    }
    return diverse;
}

} // namespace

std::wstring conQuestaVersione(std::wstring testo) {
    return sostituito(std::move(testo), VERSIONE, questaVersione());
}

std::wstring schermoAtteso(const std::string& caso) {
    const std::string percorso = std::string(SORTEGGIO_SCHERMI) + "/" + caso + ".txt";
    // Read as binary, so that line ends reach the comparison as they are in the file.
    std::ifstream file(percorso, std::ios::binary);
    if (!file) {
        throw std::runtime_error("no screen schermi/" + caso + ".txt");
    }
    const std::string byte{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return conQuestaVersione(daUtf8Esatto(byte));
}

std::string casoDellaTabella() {
    // The table is the instantiation's name, "Elenchi/Avvio"; the row is
    // the case's, "LoSchermoELoStato/dieci".
    const ::testing::TestInfo* const caso = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string tabella = caso->test_suite_name();
    const std::string riga = caso->name();
    // Without a slash, find gives npos: the table's name is then taken whole, and npos + 1 wraps
    // to 0, which keeps the whole case name too.
    return tabella.substr(0, tabella.find('/')) + "/" + riga.substr(riga.find('/') + 1);
}

void confrontaLoSchermo(const std::wstring& schermo, const std::string& caso) {
    // A deliberate change of the screens: they are written anew from what
    // the launcher shows, for the change to be read in their diff.
    if (std::getenv("SORTEGGIO_SCRIVI_SCHERMI") != nullptr) {
        // The variable counts as set even when empty, and the case then compares no screen.
        const std::string percorso = std::string(SORTEGGIO_SCHERMI) + "/" + caso + ".txt";
        // Opening a file for writing makes no folders, so a new table's folder must exist first.
        std::filesystem::create_directories(std::filesystem::path(percorso).parent_path());
        // The version goes back to its placeholder, the reverse of what schermoAtteso does on
        // reading.
        std::ofstream(percorso, std::ios::binary)
            << inUtf8Esatto(sostituito(schermo, questaVersione(), VERSIONE));
        return;
    }
    const std::wstring atteso = schermoAtteso(caso);
    if (schermo != atteso) {
        ADD_FAILURE() << "the screen differs from schermi/" << caso << ".txt ("
                      << std::string(SORTEGGIO_SCHERMI) << "/" << caso
                      << ".txt), at these lines (- the file's, + the launcher's):\n"
                      << righeDiverse(atteso, schermo);
    }
}

TEST_P(Avvio, LoSchermoELoStato) {
    const Corsa& corsa = GetParam();
    Finta finta(corsa.sistema, !corsa.qui.empty()                  ? corsa.qui
                               : corsa.sistema == Sistema::windows ? QUI_WINDOWS
                                                                   : QUI_LINUX);
    corsa.prepara(finta);
    // A wrong status does not stop the test, so the screen and the inputs are still checked and
    // reported.
    EXPECT_EQ(avvia(finta, corsa.sistema, corsa.argomenti), corsa.stato);
    confrontaLoSchermo(finta.schermo, casoDellaTabella());
    EXPECT_EQ(finta.ingressi, corsa.ingressi);
}

Corsa windows(const char* nome, std::vector<std::wstring> argomenti,
              std::function<void(Finta&)> prepara, int stato, std::vector<std::string> ingressi) {
    // `qui` is left empty, which makes the test use the system's usual folder.
    return {nome,  Sistema::windows,   std::move(argomenti), std::move(prepara),
            stato, std::move(ingressi)};
}

Corsa linux(const char* nome, std::vector<std::wstring> argomenti,
            std::function<void(Finta&)> prepara, int stato, std::vector<std::string> ingressi) {
    return {nome,  Sistema::posix,     std::move(argomenti), std::move(prepara),
            stato, std::move(ingressi)};
}

std::function<void(Finta&)> con3B(std::string byte, std::function<void(Finta&)> poi) {
    // The file is added before `poi` runs, so `poi` can build on it; it must hold a function, as
    // calling an empty one throws.
    return [byte = std::move(byte), poi = std::move(poi)](Finta& f) {
        f.aggiungiFile(FILE_3B, byte);
        poi(f);
    };
}

Corsa rifiutato(const char* nome, const wchar_t* file, std::function<std::string()> byte) {
    // With no inputs given, the row also expects that the program was never run. The lambda keeps
    // only the pointer `file`, so the path must outlive the table, as a literal does.
    return windows(
        nome, {file},
        [file, byte = std::move(byte)](Finta& f) {
            f.aggiungiFile(file, byte());
            f.tasti.push_back(ESC);
        },
        ERRORE_DELL_AVVIATORE);
}

Corsa rifiutato(const char* nome, const wchar_t* file, std::string byte) {
    return rifiutato(nome, file, [byte = std::move(byte)] { return byte; });
}

#ifndef AVVIATORE_FLUSSO_CORSA_H
#define AVVIATORE_FLUSSO_CORSA_H

// The launcher's flow in whole runs, against a made-up system (finta.h):
// files, typed lines and keys in, the program's output and status in; the
// screen, the launcher's status and what each run of the program was given
// out. A row of a table is a run; the screen it must show is a text file,
// schermi/TABLE/ROW.txt, as the class sees it.
#include "finta.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Where the made-up system has the launcher, the class files and the
// teacher's folders.
inline const std::wstring QUI_WINDOWS = L"C:\\Scuola\\sorteggio";
inline const std::wstring QUI_LINUX = L"/home/maria/sorteggio";
inline const std::wstring CLASSI = QUI_WINDOWS + L"\\Classi";
inline const std::wstring CLASSI_LINUX = QUI_LINUX + L"/Classi";
inline const std::wstring DOCUMENTI_WINDOWS = L"C:\\Users\\Maria\\Documents";
inline const std::wstring DOCUMENTI_CLASSI = DOCUMENTI_WINDOWS + L"\\Classi";
inline const std::wstring DOCUMENTI_LINUX = L"/home/maria/Documenti";
inline const std::wstring STATO_WINDOWS = L"C:\\Users\\Maria\\AppData\\Local\\sorteggio";
inline const wchar_t* const FILE_3B = L"C:\\Classi\\3B.txt";

// Lines the launcher writes again and again.
inline const std::wstring ASSENTI =
    L"Chi è assente? Scrivete i numeri (come 3 7 12-14), o solo Invio se nessuno.\nAssenti: ";
inline const std::wstring TASTI = L"N estrae di nuovo, R estrae tra chi non è ancora uscito, G "
                                  L"nomi grandi o piccoli, Esc chiude.\n";
inline const std::wstring CHIUDI = L"Premete un tasto per chiudere la finestra.\n";

// A list file as Notepad saves it with "UTF-8 con BOM": a line each.
std::string elenco(const std::vector<std::string>& righe);

inline const std::vector<std::string> DIECI = {"Rossi",   "Bianchi",  "Verdi",  "Neri",  "Gialli",
                                               "Ferrari", "Esposito", "Romano", "Russo", "Colombo"};

// An Excel export of a class of 24, with its register numbers and the
// pupils' birth dates.
std::string ventiquattro();

// What the program reads for pupils of these register numbers, in the
// order the launcher gives them; and for pupils 1 to `n`.
std::string ingressoDi(const std::vector<std::size_t>& numeri);
std::string ingresso(std::size_t n);

// A key pressed, `dopo` its question was shown.
Finta::Pressione carattere(wchar_t c,
                           std::chrono::milliseconds dopo = std::chrono::milliseconds{1500});
Finta::Pressione tasto(Tasto::Tipo tipo,
                       std::chrono::milliseconds dopo = std::chrono::milliseconds{1500});
inline const Finta::Pressione ESC = tasto(Tasto::Tipo::esc);

// A whole run: the system made up as `prepara` makes it, the command line,
// and what must come of them.
struct Corsa {
    const char* nome;
    Sistema sistema;
    std::vector<std::wstring> argomenti;
    std::function<void(Finta&)> prepara;
    int stato;
    // What the program was given at each run.
    std::vector<std::string> ingressi;
    // The launcher's folder, where it is not the usual one.
    std::wstring qui{};
};

void PrintTo(const Corsa& corsa, std::ostream* os);

// The rows of a table, each checked against its screen.
class Avvio : public ::testing::TestWithParam<Corsa> {};

// The screen of `caso`, "TABLE/NAME"; the case of a table that runs,
// "TABLE/ROW". `schermo` checked against a case's screen, or, with
// SORTEGGIO_SCRIVI_SCHERMI set, written as it.
std::wstring schermoAtteso(const std::string& caso);
std::string casoDellaTabella();
void confrontaLoSchermo(const std::wstring& schermo, const std::string& caso);

// `testo` with this version where it says "<versione>", as the screens and
// the guide do, so that a new version changes none of them.
std::wstring conQuestaVersione(std::wstring testo);

// A run on Windows, with the launcher in a window of its own; and on Linux,
// in a terminal.
Corsa windows(const char* nome, std::vector<std::wstring> argomenti,
              std::function<void(Finta&)> prepara, int stato,
              std::vector<std::string> ingressi = {});
Corsa linux(const char* nome, std::vector<std::wstring> argomenti,
            std::function<void(Finta&)> prepara, int stato, std::vector<std::string> ingressi = {});

// The file 3B.txt holding `byte`, dropped on the launcher, and then what
// `poi` prepares.
std::function<void(Finta&)> con3B(std::string byte, std::function<void(Finta&)> poi);

// A file dropped on the launcher that it refuses; its bytes, where they
// are made by `byte`, are made when its case runs: a large one only then.
Corsa rifiutato(const char* nome, const wchar_t* file, std::function<std::string()> byte);
Corsa rifiutato(const char* nome, const wchar_t* file, std::string byte);

#endif

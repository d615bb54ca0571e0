// What no console can show: a short read, a folder or a file that cannot be
// written, a pipe that fails, a path that reaches the system in its long
// form.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

INSTANTIATE_TEST_SUITE_P(
    Sistema, Avvio,
    ::testing::Values(windows(
                          "manca_il_programma", {FILE_3B},
                          [](Finta& f) {
                              f.togliFile(QUI_WINDOWS + L"\\programma\\sorteggio.exe");
                              f.tasti.push_back(ESC);
                          },
                          ERRORE_DELL_AVVIATORE),
                      windows(
                          "due_file", {FILE_3B, L"C:\\Classi\\4A.txt"},
                          [](Finta& f) { f.tasti.push_back(ESC); }, ERRORE_DELL_AVVIATORE),
                      windows(
                          "una_cartella", {L"C:\\Classi\\Classe 3B"},
                          [](Finta& f) {
                              f.aggiungiCartella(L"C:\\Classi\\Classe 3B");
                              f.tasti.push_back(ESC);
                          },
                          ERRORE_DELL_AVVIATORE),
                      // From a command prompt, whose window stays, nothing waits.
                      windows(
                          "dal_prompt_non_attende", {L"C:\\Classi\\Classe 3B"},
                          [](Finta& f) {
                              f.aggiungiCartella(L"C:\\Classi\\Classe 3B");
                              f.propria = false;
                          },
                          ERRORE_DELL_AVVIATORE),
                      windows(
                          "non_si_apre", {FILE_3B},
                          [](Finta& f) {
                              f.aggiungiFile(FILE_3B, Guasto{Guasto::Tipo::inUso, {}, 0});
                              f.tasti.push_back(ESC);
                          },
                          ERRORE_DELL_AVVIATORE),
                      // A read that the system cut short.
                      windows(
                          "letto_in_parte", {FILE_3B},
                          [](Finta& f) {
                              f.aggiungiFile(FILE_3B, Guasto{Guasto::Tipo::incompleto, {}, 0});
                              f.tasti.push_back(ESC);
                          },
                          ERRORE_DELL_AVVIATORE),
                      // A list saved empty, with "UTF-8 con BOM" or as "Unicode".
                      windows("solo_la_marca", {FILE_3B},
                              con3B("\xEF\xBB\xBF", [](Finta& f) { f.tasti.push_back(ESC); }), 0),
                      windows("solo_la_marca_utf16", {FILE_3B},
                              con3B("\xFF\xFE", [](Finta& f) { f.tasti.push_back(ESC); }), 0),
                      // The limit itself is no class list's, but a file of that size is
                      // still read.
                      windows("al_limite", {FILE_3B},
                              [](Finta& f) {
                                  std::string testo = "Rossi";
                                  testo.resize(std::size_t{8} << 20, '\n');
                                  f.aggiungiFile(FILE_3B, testo);
                                  f.righe = {L""};
                                  f.estrae({1, 1});
                                  f.tasti.push_back(ESC);
                              },
                              0, {ingresso(1)}),
                      // A path longer than MAX_PATH reaches the file calls in the form
                      // that takes any length.
                      windows("percorso_lungo", {L"C:\\" + std::wstring(300, L'a') + L"\\3B.txt"},
                              [](Finta& f) {
                                  f.aggiungiFile(L"C:\\" + std::wstring(300, L'a') + L"\\3B.txt",
                                                 elenco({"Rossi"}));
                                  f.righe = {L""};
                                  f.estrae({1, 1});
                                  f.tasti.push_back(ESC);
                              },
                              0, {ingresso(1)})),
    NomeDelCaso());

} // namespace

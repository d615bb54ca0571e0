// The keys after a draw: again, among those not yet drawn, the end.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

INSTANTIATE_TEST_SUITE_P(
    DopoLEstrazione, Avvio,
    ::testing::Values(windows("estratto_due_volte", {FILE_3B},
                              con3B(elenco({"Rossi", "Forl\xC3\xAC Nicol\xC3\xB2"}),
                                    [](Finta& f) {
                                        f.righe = {L""};
                                        f.estrae({2, 2});
                                        f.tasti.push_back(ESC);
                                    }),
                              0, {ingresso(2)}),
                      // A key in the draw's first second is ignored; N, Space, Page Down
                      // and the right arrow draw again; any other key shows the keys.
                      windows("i_tasti", {FILE_3B},
                              con3B(elenco({"Rossi", "Bianchi", "Verdi"}),
                                    [](Finta& f) {
                                        f.righe = {L""};
                                        for (int k = 0; k < 5; ++k) {
                                            f.estrae({1, 2});
                                        }
                                        f.tasti = {carattere(L'n', 300ms),
                                                   tasto(Tasto::Tipo::invio),
                                                   carattere(L'N'),
                                                   carattere(L' '),
                                                   tasto(Tasto::Tipo::paginaGiu),
                                                   tasto(Tasto::Tipo::altro),
                                                   tasto(Tasto::Tipo::destra),
                                                   ESC};
                                    }),
                              0, {ingresso(3), ingresso(3), ingresso(3), ingresso(3), ingresso(3)}),
                      // The round: among those not yet drawn, until nobody is left.
                      windows("il_giro", {FILE_3B},
                              con3B(elenco({"Rossi", "Bianchi", "Verdi"}),
                                    [](Finta& f) {
                                        f.righe = {L""};
                                        f.estrae({1, 3});
                                        f.estrae({1, 1});
                                        f.estrae({2, 1});
                                        f.tasti = {carattere(L'R'), carattere(L'r'), ESC};
                                    }),
                              0, {ingresso(3), ingressoDi({2}), ingresso(3)}),
                      // Typed on past a full list, an eleventh name answers the question of
                      // who is absent, which takes no name.
                      windows("undicesimo_scritto_di_seguito", {},
                              [](Finta& f) {
                                  f.aggiungiCartella(CLASSI);
                                  f.righe = {L"Però Anna",    L"Carè Luca", L"Niccolò Ugo",
                                             L"Perù Ida",     L"Mazzà Eva", L"Cantù Ada",
                                             L"Forlì Nicolò", L"Gesù Noè",  L"Dell'Orto Zoè",
                                             L"Zoè Lucà",     L"Nardi Lia", L""};
                                  f.estrae({10, 7});
                                  f.tasti.push_back(ESC);
                              },
                              0, {ingresso(10)})),
    NomeDelCaso());

} // namespace

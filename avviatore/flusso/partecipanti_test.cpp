// Who is absent, and who takes part, where only the core decides.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Who takes part and the keys, where only the core decides.
INSTANTIATE_TEST_SUITE_P(
    Partecipanti, Avvio,
    ::testing::Values(
        // Eleven, one absent: ten are left, whom the program takes all.
        windows("dieci_presenti_su_undici", {FILE_3B},
                con3B(elenco({"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M"}),
                      [](Finta& f) {
                          f.righe = {L"11"};
                          f.estrae({10, 1});
                          f.tasti.push_back(ESC);
                      }),
                0, {ingresso(10)}),
        // Esc in the draw's first second is a key meant for before, as any.
        windows("esc_nel_primo_secondo", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi"}),
                      [](Finta& f) {
                          f.righe = {L""};
                          f.estrae({1, 2});
                          f.estrae({2, 1});
                          f.tasti = {tasto(Tasto::Tipo::esc, 300ms), carattere(L'n'), ESC};
                      }),
                0, {ingresso(2), ingresso(2)}),
        // The program is given the numbers in an order of the system's
        // randomness, and its draws are of places in that order: 5 % 3
        // leaves the third where it is, 4 % 2 swaps the first two.
        windows("in_un_ordine_nuovo", {FILE_3B},
                con3B(elenco({"Rossi", "Bianchi", "Verdi"}),
                      [](Finta& f) {
                          f.righe = {L""};
                          f.casuali = {5, 4};
                          f.estrae({1, 3});
                          f.tasti.push_back(ESC);
                      }),
                0, {ingressoDi({2, 1, 3})})),
    NomeDelCaso());

} // namespace

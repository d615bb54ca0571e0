// Who is absent, and who takes part, where only the core decides.
#include "casi.h"
#include "corsa.h"
#include "dialogo.h"

#include <cstdint>
#include <deque>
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
                0, {ingressoDi({2, 1, 3})}),
        // Enter alone at the question who takes part: ten of the fourteen
        // present chosen by the system's randomness, said, then put in an
        // order of their own. 0 % 14 ... 0 % 2 swap each last place with the
        // first: the first ten of that order are 2-11, and their order 3-11, 2.
        windows("dieci_a_caso", {FILE_3B},
                con3B(elenco({"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M", "N", "O",
                              "P"}),
                      [](Finta& f) {
                          f.righe = {L"", L""};
                          f.casuali = std::deque<std::uint64_t>(13 + 9, 0);
                          f.estrae({1, 2});
                          f.tasti.push_back(ESC);
                      }),
                0, {ingressoDi({3, 4, 5, 6, 7, 8, 9, 10, 11, 2})})),
    NomeDelCaso());

} // namespace

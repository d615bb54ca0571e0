#ifndef SORTEGGIO_REGOLE_H
#define SORTEGGIO_REGOLE_H

#include <cstdint>
#include <string_view>

// What the program promises those who run it: the words it writes and
// reads, how many pupils it takes, how many it draws and what its exit
// status means. The program is built from these, and the launcher and the
// tests take them from here.
namespace regole {

// Written before every read of a surname, with no line end.
inline constexpr std::string_view PROMPT = "Cognome ('STOP' PER FINIRE): ";
// The word that ends the list.
inline constexpr std::string_view FINE_ELENCO = "STOP";
// The most surnames a run reads: the tenth ends the list.
inline constexpr std::int32_t MAX = 10;
// How many pupils a run draws, each independently of the others.
inline constexpr std::int32_t ESTRAZIONI = 2;

// Exit statuses.
// The draw was written, or the list was empty and nobody was drawn.
inline constexpr int ESTRATTI = 0;
// The list could not be read, or the draw could not be written: the program
// has said why, on a line of standard error that begins "sorteggio: ".
inline constexpr int SPIEGATO = 1;

} // namespace regole

#endif

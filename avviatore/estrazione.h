#ifndef AVVIATORE_ESTRAZIONE_H
#define AVVIATORE_ESTRAZIONE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// sorteggio.exe makes the draw, by its own rules, but reads one word per
// pupil: it is given the pupils' register numbers, which its reading can
// neither split nor take for STOP, and what it prints is mapped back to the
// pupils as the list holds them.

// What sorteggio.exe reads for a list of `alunni` pupils: 1 to `alunni`, a
// word a line, then STOP.
std::string ingressoDelProgramma(std::size_t alunni);

// The register numbers drawn, from what sorteggio.exe wrote: its prompts,
// which nobody answers here, then a number a line, one for each of its
// draws. Nothing when it wrote anything else.
std::optional<std::vector<std::size_t>> estratti(std::string_view uscita, std::size_t alunni);

#endif

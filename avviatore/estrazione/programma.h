#ifndef AVVIATORE_ESTRAZIONE_PROGRAMMA_H
#define AVVIATORE_ESTRAZIONE_PROGRAMMA_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// sorteggio makes the draw, by its own rules, but reads one word per pupil:
// it is given the pupils' register numbers, which its reading can neither
// split nor take for STOP, and what it prints names the pupils drawn.

// What sorteggio reads for the pupils of register numbers `numeri`: each
// number, a word a line, in the order given, then STOP.
std::string ingressoDelProgramma(const std::vector<std::size_t>& numeri);

// The register numbers drawn, from what sorteggio wrote: its prompts,
// which nobody answers here, then a line for each of its draws, each one of
// `numeri` as it was given. Nothing when it wrote anything else.
std::optional<std::vector<std::size_t>> estratti(std::string_view uscita,
                                                 const std::vector<std::size_t>& numeri);

// `numeri` in an order drawn from `casuale`, which gives a number of 64
// bits, each as likely as any other, at each call: every order is as likely
// as any other. Where `casuale` gives nothing, they stay as they are.
std::vector<std::size_t> mescolati(std::vector<std::size_t> numeri,
                                   const std::function<std::optional<std::uint64_t>()>& casuale);

// `quanti` of `numeri`, drawn from `casuale` as mescolati draws, in their
// order: every choice as likely as any other. Nothing where `casuale`
// gives nothing.
std::optional<std::vector<std::size_t>>
sceltiACaso(const std::vector<std::size_t>& numeri, std::size_t quanti,
            const std::function<std::optional<std::uint64_t>()>& casuale);

#endif

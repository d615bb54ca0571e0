/*
 * Turns register numbers into the text the draw program reads, checks its printed answer against
 * those numbers, and puts numbers in random order from a source the caller passes in. Nothing is
 * kept between calls: a failure comes back as an empty optional, except in mescolati, whose
 * fallback is the input order.
 */
#include "programma.h"

#include "regole.h"

#include <algorithm>
#include <limits>

std::string ingressoDelProgramma(const std::vector<std::size_t>& numeri) {
    std::string ingresso;
    for (const std::size_t numero : numeri) {
        ingresso += std::to_string(numero) + "\n";
    }
    return ingresso + std::string(regole::FINE_ELENCO) + "\n";
}

std::optional<std::vector<std::size_t>> estratti(std::string_view uscita,
                                                 const std::vector<std::size_t>& numeri) {
    while (uscita.substr(0, regole::PROMPT.size()) == regole::PROMPT) {
        uscita.remove_prefix(regole::PROMPT.size());
    }
    std::vector<std::size_t> usciti;
    while (!uscita.empty()) {
        const std::size_t fine = uscita.find('\n');
        // With no newline left, fine is npos and substr takes the rest, so an unfinished last line
        // still counts.
        std::string_view riga = uscita.substr(0, fine);
        if (!riga.empty() && riga.back() == '\r') {
            riga.remove_suffix(1);
        }
        // Only the words it was given, as written.
        const auto dato = std::find_if(numeri.begin(), numeri.end(), [&](std::size_t numero) {
            // Compared as text, never parsed: "01", "1 " or a number too long for size_t simply
            // match nothing, and no overflow can arise.
            return riga == std::to_string(numero);
        });
        if (dato == numeri.end()) {
            return std::nullopt;
        }
        usciti.push_back(*dato);
        uscita.remove_prefix(fine == std::string_view::npos ? uscita.size() : fine + 1);
    }
    // The same number twice passes; only the count of lines is checked here.
    if (usciti.size() != static_cast<std::size_t>(regole::ESTRAZIONI)) {
        return std::nullopt;
    }
    return usciti;
}

std::vector<std::size_t> mescolati(std::vector<std::size_t> numeri,
                                   const std::function<std::optional<std::uint64_t>()>& casuale) {
    std::vector<std::size_t> ordine = numeri;
    // Fisher and Yates: each place, from the last, takes one of those up to
    // it, chosen alike among them; a number past the largest multiple of
    // their count is drawn again, so that none is more likely.
    for (std::size_t k = ordine.size(); k > 1; --k) {
        const std::uint64_t quanti = k;
        // With quanti 4 the maximum leaves 3, so limite is 2^64 - 4 and the top four values are
        // redrawn.
        const std::uint64_t limite = std::numeric_limits<std::uint64_t>::max() -
                                     std::numeric_limits<std::uint64_t>::max() % quanti;
        std::optional<std::uint64_t> valore = casuale();
        while (valore && *valore >= limite) {
            valore = casuale();
        }
        if (!valore) {
            // The untouched argument, not the half-shuffled ordine. A caller can't tell this from
            // a real draw, hence the flag in sceltiACaso.
            return numeri;
        }
        std::swap(ordine[k - 1], ordine[static_cast<std::size_t>(*valore % quanti)]);
    }
    return ordine;
}

std::optional<std::vector<std::size_t>>
sceltiACaso(const std::vector<std::size_t>& numeri, std::size_t quanti,
            const std::function<std::optional<std::uint64_t>()>& casuale) {
    // The first of an order drawn; an order left as it was drew nothing.
    bool dato = true;
    // With fewer than two numbers casuale is never called, so dato stays true and the list comes
    // back whole.
    const std::vector<std::size_t> ordine = mescolati(numeri, [&]() {
        const std::optional<std::uint64_t> numero = casuale();
        dato = dato && numero.has_value();
        return numero;
    });
    if (!dato) {
        return std::nullopt;
    }
    std::vector<std::size_t> scelti(
        ordine.begin(),
        ordine.begin() + static_cast<std::ptrdiff_t>(std::min(quanti, ordine.size())));
    // Sorted by place in numeri, not by value: from {3, 1, 2}, a choice of 2 and 3 comes back as
    // {3, 2}.
    std::sort(scelti.begin(), scelti.end(), [&](std::size_t a, std::size_t b) {
        return std::find(numeri.begin(), numeri.end(), a) <
               std::find(numeri.begin(), numeri.end(), b);
    });
    return scelti;
}

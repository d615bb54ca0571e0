/*
 * Settles numbers in two passes: the first finds the highest given, so that those the second hands
 * out for repeated or missing ones never clash with a later record's.
 */
#include "numerazione.h"

#include <algorithm>
#include <map>

std::optional<std::vector<Rinumerato>> numera(std::vector<Candidato>& candidati) {
    std::size_t massimo = 0;
    for (const Candidato& letto : candidati) {
        massimo = std::max(massimo, letto.numero.value_or(0));
    }
    std::vector<Rinumerato> rinumerati;
    std::map<std::size_t, const Alunno*> dati;
    for (Candidato& letto : candidati) {
        Alunno& alunno = letto.alunno;
        const auto gia = letto.numero ? dati.find(*letto.numero) : dati.end();
        if (letto.numero && gia == dati.end()) {
            alunno.numero = *letto.numero;
            dati[alunno.numero] = &alunno;
            continue;
        }
        alunno.numero = ++massimo;
        Rinumerato rinumerato{alunno.nome, alunno.riga, alunno.numero, std::nullopt, {}};
        if (gia != dati.end()) {
            rinumerato.ripetuto = gia->first;
            rinumerato.di = gia->second->nome;
        }
        rinumerati.push_back(std::move(rinumerato));
    }
    // For 1, 2, 2, 4, 5 the second 2 becomes 6, and 1 * 2 < 5 keeps the result. An empty list
    // gives nothing; numbers already written in `candidati` stay there either way.
    if (rinumerati.size() * 2 >= candidati.size()) {
        return std::nullopt;
    }
    return rinumerati;
}

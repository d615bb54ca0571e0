/*
 * Counts words across pieces cut at any byte, by keeping the unfinished word and the undecided
 * first bytes between calls. The total closes the last word, so it must be asked for after the
 * final piece.
 */
#include "contenuto.h"

#include <algorithm>

namespace {

const std::string_view MARCA_UTF8 = "\xEF\xBB\xBF";
const std::string_view FINE_ELENCO = "STOP";
constexpr char FINE_TESTO = '\x1A';

bool spazio(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

bool marcaUtf16(std::string_view inizio) {
    return inizio.substr(0, 2) == "\xFF\xFE" || inizio.substr(0, 2) == "\xFE\xFF";
}

void ContaCognomi::aggiungi(std::string_view pezzo) {
    if (!inizioLetto_) {
        // With "Ro" then "ssi", the first call holds 2 bytes and returns; the second takes "s",
        // reads "Ros", then "si".
        const std::size_t mancano = MARCA_UTF8.size() - inizio_.size();
        inizio_ += pezzo.substr(0, mancano);
        pezzo.remove_prefix(std::min(mancano, pezzo.size()));
        if (inizio_.size() < MARCA_UTF8.size()) {
            return;
        }
        inizioLetto_ = true;
        leggi(inizio_ == MARCA_UTF8 ? std::string_view() : std::string_view(inizio_));
    }
    leggi(pezzo);
}

std::size_t ContaCognomi::totale() {
    // A file under three bytes is still held back here.
    if (!inizioLetto_) {
        inizioLetto_ = true;
        leggi(inizio_);
    }
    chiudiParola();
    return cognomi_;
}

void ContaCognomi::leggi(std::string_view byte) {
    for (const char c : byte) {
        if (finito_) {
            return;
        }
        if (c == FINE_TESTO) {
            chiudiParola();
            finito_ = true;
        } else if (spazio(c)) {
            chiudiParola();
        } else {
            inParola_ = true;
            // One character beyond STOP is enough: "STOPPA" is kept as "STOPP", which differs.
            if (parola_.size() <= FINE_ELENCO.size()) {
                parola_ += c;
            }
        }
    }
}

void ContaCognomi::chiudiParola() {
    if (finito_ || !inParola_) {
        return;
    }
    if (parola_ == FINE_ELENCO) {
        finito_ = true;
    } else {
        ++cognomi_;
    }
    parola_.clear();
    inParola_ = false;
}

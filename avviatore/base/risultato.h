#ifndef AVVIATORE_BASE_RISULTATO_H
#define AVVIATORE_BASE_RISULTATO_H

#include <utility>
#include <variant>

// What a call that can fail gives, in every layer: its value, or why it
// gave none, in the words of the layer's own kind of reason (a system's
// Guasto, a reader's problem). A lookup that may find nothing gives an
// optional instead; a call that gives nothing but its success gives Fatto.
struct Fatto {};

template <class T, class Perche> class Risultato {
  public:
    // Made from what a call returns, the value or the reason, as it is.
    // cppcheck-suppress noExplicitConstructor
    Risultato(T valore) : stato_(std::in_place_index<0>, std::move(valore)) {}
    // cppcheck-suppress noExplicitConstructor
    Risultato(Perche perche) : stato_(std::in_place_index<1>, std::move(perche)) {}

    explicit operator bool() const {
        return stato_.index() == 0;
    }
    const T& operator*() const {
        return std::get<0>(stato_);
    }
    T& operator*() {
        return std::get<0>(stato_);
    }
    const T* operator->() const {
        return &std::get<0>(stato_);
    }
    T* operator->() {
        return &std::get<0>(stato_);
    }
    // Why it failed; only where it did.
    const Perche& perche() const {
        return std::get<1>(stato_);
    }

  private:
    std::variant<T, Perche> stato_;
};

#endif

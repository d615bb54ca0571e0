#ifndef AVVIATORE_WIN32_MANIGLIA_H
#define AVVIATORE_WIN32_MANIGLIA_H

#include <type_traits>
#include <utility>
#include <windows.h>
// After windows.h, which it needs.
#include <objbase.h>

// Owns what a Win32 call gave (a handle, a search, memory the system
// allocated) and gives it back once, with `Rilascia`, the function that
// the call's documentation names. A handle call that failed gives
// INVALID_HANDLE_VALUE, which is held as nothing.
template <class T, auto Rilascia> class Possesso {
  public:
    Possesso() = default;
    explicit Possesso(T valore) : valore_(valore) {
        if constexpr (std::is_same_v<T, HANDLE>) {
            if (valore_ == INVALID_HANDLE_VALUE) {
                valore_ = nullptr;
            }
        }
    }
    ~Possesso() {
        rilascia();
    }
    Possesso(Possesso&& altro) noexcept : valore_(std::exchange(altro.valore_, T{})) {}
    Possesso& operator=(Possesso&& altro) noexcept {
        if (this != &altro) {
            rilascia();
            valore_ = std::exchange(altro.valore_, T{});
        }
        return *this;
    }
    Possesso(const Possesso&) = delete;
    Possesso& operator=(const Possesso&) = delete;

    T get() const {
        return valore_;
    }
    explicit operator bool() const {
        return valore_ != T{};
    }
    // Where a call that gives its result through a pointer writes it.
    T* ricevi() {
        rilascia();
        return &valore_;
    }
    void rilascia() {
        if (valore_ != T{}) {
            Rilascia(valore_);
            valore_ = T{};
        }
    }

  private:
    T valore_{};
};

using Maniglia = Possesso<HANDLE, &CloseHandle>;
using Ricerca = Possesso<HANDLE, &FindClose>;
using TestoCom = Possesso<wchar_t*, &CoTaskMemFree>;
using TestoLocale = Possesso<wchar_t*, &LocalFree>;

#endif

#ifndef AVVIATORE_MANIGLIA_H
#define AVVIATORE_MANIGLIA_H

#include <windows.h>

// Owns a Win32 handle and closes it.
class Maniglia {
  public:
    Maniglia() = default;
    explicit Maniglia(HANDLE h) : h_(h) {}
    ~Maniglia() {
        chiudi();
    }
    Maniglia(const Maniglia&) = delete;
    Maniglia& operator=(const Maniglia&) = delete;

    HANDLE get() const {
        return h_;
    }
    bool valida() const {
        return h_ != nullptr && h_ != INVALID_HANDLE_VALUE;
    }
    void chiudi() {
        if (valida()) {
            CloseHandle(h_);
        }
        h_ = nullptr;
    }

  private:
    HANDLE h_ = nullptr;
};

#endif

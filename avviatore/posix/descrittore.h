#ifndef AVVIATORE_POSIX_DESCRITTORE_H
#define AVVIATORE_POSIX_DESCRITTORE_H

#include <unistd.h>
#include <utility>

// Owns a file descriptor and closes it once, as the Win32 layer's Possesso
// owns a handle; -1 is none. `chiudi` says whether closing went well, which
// for a file written is where a full disk may show.
class Descrittore {
  public:
    Descrittore() = default;
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore() {
        chiudi();
    }
    Descrittore(Descrittore&& altro) noexcept : fd_(std::exchange(altro.fd_, -1)) {}
    Descrittore& operator=(Descrittore&& altro) noexcept {
        if (this != &altro) {
            chiudi();
            fd_ = std::exchange(altro.fd_, -1);
        }
        return *this;
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;

    int get() const {
        return fd_;
    }
    explicit operator bool() const {
        return fd_ >= 0;
    }
    // The descriptor, which it no longer closes.
    int lascia() {
        return std::exchange(fd_, -1);
    }
    bool chiudi() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_ = -1;
};

#endif

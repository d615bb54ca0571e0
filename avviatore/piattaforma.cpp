#include "piattaforma.h"

#include <thread>

std::time_t Piattaforma::secondo() {
    return std::time(nullptr);
}

std::chrono::milliseconds Piattaforma::ora() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void Piattaforma::attendi(std::chrono::milliseconds durata) {
    std::this_thread::sleep_for(durata);
}

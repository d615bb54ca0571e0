#include "piattaforma.h"

#include <thread>

std::time_t Orologio::secondo() {
    return std::time(nullptr);
}

DataEOra Orologio::dataEOra(std::time_t secondo) {
    // The launcher has one thread, which alone uses the C library's copy.
    const std::tm* const locale = std::localtime(&secondo);
    if (locale == nullptr) {
        return {};
    }
    return {locale->tm_year + 1900, locale->tm_mon + 1, locale->tm_mday, locale->tm_hour,
            locale->tm_min};
}

std::chrono::milliseconds Orologio::ora() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void Orologio::attendi(std::chrono::milliseconds durata) {
    std::this_thread::sleep_for(durata);
}

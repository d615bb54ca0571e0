#ifndef AVVIATORE_FORMATI_BYTE_H
#define AVVIATORE_FORMATI_BYTE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The little-endian number of `n` bytes (at most 8) at `k` of `byte`, as
// the binary formats of archives and Office files store them; nothing where
// it would run past their end.
inline std::optional<std::uint64_t> numeroInByte(std::string_view byte, std::size_t k,
                                                 std::size_t n) {
    if (k > byte.size() || byte.size() - k < n) {
        return std::nullopt;
    }
    std::uint64_t valore = 0;
    for (std::size_t i = n; i > 0; --i) {
        valore = (valore << 8) | static_cast<unsigned char>(byte[k + i - 1]);
    }
    return valore;
}

// The same, of 2 and of 4 bytes, where the caller knows they are there.
inline std::uint16_t due(std::string_view byte, std::size_t k) {
    return static_cast<std::uint16_t>(numeroInByte(byte, k, 2).value_or(0));
}
inline std::uint32_t quattro(std::string_view byte, std::size_t k) {
    return static_cast<std::uint32_t>(numeroInByte(byte, k, 4).value_or(0));
}

#endif

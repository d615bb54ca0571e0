/*
 * Computes MD5 and SHA-2 digests, RC4, and AES in CBC mode over byte strings held in memory. The
 * digests pad their message with `riempito`, mix it block by block into a running state, and write
 * that state out with `aggiungi`. Both AES directions expand the key once through `chiaviDeiGiri`,
 * then chain 16-byte blocks through `decifraBlocco` or `cifraBlocco`. Results are raw bytes, not
 * hexadecimal text. Nothing is kept between calls: the only shared data are constant tables.
 */
#include "cifre.h"

#include <array>
#include <cstdint>
#include <vector>

// The four primitives the standard security handler of a PDF uses, written
// after their standards (RFC 1321, FIPS 180-4, FIPS 197; RC4 as the PDF
// Reference describes it), each checked against their vectors: what they
// decrypt is a document whose password is empty, which keeps no secret.

namespace {

// Rotates left. `n` must lie between 1 and 31, since 0 would shift by the full 32 bits, which C++
// leaves undefined. SHA-256 is defined with right rotations, so `sha256` passes 32 minus the
// amount.
std::uint32_t ruota32(std::uint32_t x, unsigned n) {
    return (x << n) | (x >> (32 - n));
}

// Rotates right, the opposite way to `ruota32`, so the amounts in `sha512Da` stand as the standard
// gives them. `n` must lie between 1 and 63.
std::uint64_t ruota64(std::uint64_t x, unsigned n) {
    return (x >> n) | (x << (64 - n));
}

// The message padded as MD5 and the SHA family pad it: a 1 bit, zeros,
// then its length in bits in `lunghezza` bytes, big-endian or not, to a
// multiple of `blocco`.
std::string riempito(std::string_view dati, std::size_t blocco, std::size_t lunghezza,
                     bool grandeFinale) {
    std::string messaggio(dati);
    messaggio += static_cast<char>(0x80);
    // Zeros stop where just the length field is left in the block. With blocks of 64 and a length
    // of 8, a 3-byte message has 4 bytes after the marker and grows to 56, then 64 in all. One of
    // 56 bytes has 57 after the marker, already past the mark, so it runs on to 120 and ends at
    // 128.
    while (messaggio.size() % blocco != blocco - lunghezza) {
        messaggio += '\0';
    }
    const std::uint64_t bit = static_cast<std::uint64_t>(dati.size()) * 8;
    for (std::size_t k = 0; k < lunghezza; ++k) {
        const std::size_t spostamento = grandeFinale ? lunghezza - 1 - k : k;
        // `bit` has 64 bits, so in SHA-512's 16-byte length the upper 8 bytes are written as zero;
        // shifting by 64 or more would be undefined. For a 3-byte message `bit` is 24, and in
        // big-endian order that 24 is the last byte.
        messaggio += static_cast<char>(spostamento < 8 ? (bit >> (8 * spostamento)) & 0xFF : 0);
    }
    return messaggio;
}

// Reads 4 bytes at `k`, which the caller must know to be there. Bytes 01 02 03 04 give 0x01020304
// when `grandeFinale` is true and 0x04030201 otherwise.
std::uint32_t parola32(std::string_view dati, std::size_t k, bool grandeFinale) {
    std::uint32_t valore = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The cast through `unsigned char` matters where `char` is signed: a byte of 0x80 would
        // otherwise widen to 0xFFFFFF80 and its high bits would spill over the other bytes in the
        // OR.
        const auto b = static_cast<std::uint32_t>(static_cast<unsigned char>(dati[k + i]));
        valore |= b << (8 * (grandeFinale ? 3 - i : i));
    }
    return valore;
}

// The inverse of `parola32` for any width up to 8: appends the low `byte` bytes of `valore` in the
// order asked.
void aggiungi(std::string& uscita, std::uint64_t valore, std::size_t byte, bool grandeFinale) {
    for (std::size_t i = 0; i < byte; ++i) {
        uscita += static_cast<char>((valore >> (8 * (grandeFinale ? byte - 1 - i : i))) & 0xFF);
    }
}

// One constant for each of the 64 steps of `md5`, picked by step number, so the order counts as
// much as the values.
constexpr std::array<std::uint32_t, 64> MD5_K = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Rotation amounts, four for each group of 16 steps, used in turn. Step 17 reads index 4 * 1 + 1 =
// 5, which is 9.
constexpr std::array<unsigned, 16> MD5_R = {7, 12, 17, 22, 5, 9,  14, 20,
                                            4, 11, 16, 23, 6, 10, 15, 21};

// One constant for each round of `sha256`, picked by round number.
constexpr std::array<std::uint32_t, 64> SHA256_K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// One constant for each of the 80 rounds in `sha512Da`, so SHA-384 and SHA-512 share them.
constexpr std::array<std::uint64_t, 80> SHA512_K = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc,
    0x3956c25bf348b538, 0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118,
    0xd807aa98a3030242, 0x12835b0145706fbe, 0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2,
    0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235, 0xc19bf174cf692694,
    0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5,
    0x983e5152ee66dfab, 0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4,
    0xc6e00bf33da88fc2, 0xd5a79147930aa725, 0x06ca6351e003826f, 0x142929670a0e6e70,
    0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed, 0x53380d139d95b3df,
    0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30,
    0xd192e819d6ef5218, 0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8,
    0x19a4c116b8d2d0c8, 0x1e376c085141ab53, 0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8,
    0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373, 0x682e6ff3d6b2b8a3,
    0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b,
    0xca273eceea26619c, 0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178,
    0x06f067aa72176fba, 0x0a637dc5a2c898a6, 0x113f9804bef90dae, 0x1b710b35131c471b,
    0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc, 0x431d67c49c100d4c,
    0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817};

// The SHA-512 family's rounds over the padded message, from `stato`.
std::array<std::uint64_t, 8> sha512Da(std::string_view dati, std::array<std::uint64_t, 8> stato) {
    const std::string messaggio = riempito(dati, 128, 16, true);
    for (std::size_t blocco = 0; blocco < messaggio.size(); blocco += 128) {
        std::array<std::uint64_t, 80> w{};
        for (std::size_t t = 0; t < 16; ++t) {
            // A 64-bit big-endian word is put together from two 32-bit reads. The first half is
            // widened before the shift, as shifting a 32-bit value by 32 would be undefined.
            w[t] = (std::uint64_t{parola32(messaggio, blocco + 8 * t, true)} << 32) |
                   parola32(messaggio, blocco + 8 * t + 4, true);
        }
        // Each further word is made from the words 2, 7, 15 and 16 places back, so the loop must
        // run upwards from 16. Sums wrap modulo 2^64, as the algorithm requires.
        for (std::size_t t = 16; t < 80; ++t) {
            const std::uint64_t s0 =
                ruota64(w[t - 15], 1) ^ ruota64(w[t - 15], 8) ^ (w[t - 15] >> 7);
            const std::uint64_t s1 =
                ruota64(w[t - 2], 19) ^ ruota64(w[t - 2], 61) ^ (w[t - 2] >> 6);
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        std::array<std::uint64_t, 8> v = stato;
        for (std::size_t t = 0; t < 80; ++t) {
            const std::uint64_t s1 = ruota64(v[4], 14) ^ ruota64(v[4], 18) ^ ruota64(v[4], 41);
            const std::uint64_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint64_t t1 = v[7] + s1 + ch + SHA512_K[t] + w[t];
            const std::uint64_t s0 = ruota64(v[0], 28) ^ ruota64(v[0], 34) ^ ruota64(v[0], 39);
            const std::uint64_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            // The whole list is worked out from the old `v` before the assignment, so the eight
            // words move one place at once with no temporaries. Only two places take new values:
            // the first, and the fifth, which is the old fourth plus `t1`.
            v = {t1 + s0 + maj, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        // The state from before the block is added to the result of its rounds, and the sum is
        // where the next block starts; this ties the digest to the order of the blocks.
        for (std::size_t i = 0; i < 8; ++i) {
            stato[i] += v[i];
        }
    }
    return stato;
}

// The AES substitution table, used both to encrypt and to expand the key, so decryption needs it
// as well through `chiaviDeiGiri`.
constexpr std::array<std::uint8_t, 256> SBOX = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16};

// Undoes `SBOX` entry by entry: `SBOX[0x00]` is 0x63 and `SBOX_INVERSA[0x63]` is 0x00. If the two
// tables disagreed at one byte, blocks passing through it would not decrypt to what was encrypted.
constexpr std::array<std::uint8_t, 256> SBOX_INVERSA = {
    0x52, 0x09, 0x6a, 0xd5, 0x30, 0x36, 0xa5, 0x38, 0xbf, 0x40, 0xa3, 0x9e, 0x81, 0xf3, 0xd7, 0xfb,
    0x7c, 0xe3, 0x39, 0x82, 0x9b, 0x2f, 0xff, 0x87, 0x34, 0x8e, 0x43, 0x44, 0xc4, 0xde, 0xe9, 0xcb,
    0x54, 0x7b, 0x94, 0x32, 0xa6, 0xc2, 0x23, 0x3d, 0xee, 0x4c, 0x95, 0x0b, 0x42, 0xfa, 0xc3, 0x4e,
    0x08, 0x2e, 0xa1, 0x66, 0x28, 0xd9, 0x24, 0xb2, 0x76, 0x5b, 0xa2, 0x49, 0x6d, 0x8b, 0xd1, 0x25,
    0x72, 0xf8, 0xf6, 0x64, 0x86, 0x68, 0x98, 0x16, 0xd4, 0xa4, 0x5c, 0xcc, 0x5d, 0x65, 0xb6, 0x92,
    0x6c, 0x70, 0x48, 0x50, 0xfd, 0xed, 0xb9, 0xda, 0x5e, 0x15, 0x46, 0x57, 0xa7, 0x8d, 0x9d, 0x84,
    0x90, 0xd8, 0xab, 0x00, 0x8c, 0xbc, 0xd3, 0x0a, 0xf7, 0xe4, 0x58, 0x05, 0xb8, 0xb3, 0x45, 0x06,
    0xd0, 0x2c, 0x1e, 0x8f, 0xca, 0x3f, 0x0f, 0x02, 0xc1, 0xaf, 0xbd, 0x03, 0x01, 0x13, 0x8a, 0x6b,
    0x3a, 0x91, 0x11, 0x41, 0x4f, 0x67, 0xdc, 0xea, 0x97, 0xf2, 0xcf, 0xce, 0xf0, 0xb4, 0xe6, 0x73,
    0x96, 0xac, 0x74, 0x22, 0xe7, 0xad, 0x35, 0x85, 0xe2, 0xf9, 0x37, 0xe8, 0x1c, 0x75, 0xdf, 0x6e,
    0x47, 0xf1, 0x1a, 0x71, 0x1d, 0x29, 0xc5, 0x89, 0x6f, 0xb7, 0x62, 0x0e, 0xaa, 0x18, 0xbe, 0x1b,
    0xfc, 0x56, 0x3e, 0x4b, 0xc6, 0xd2, 0x79, 0x20, 0x9a, 0xdb, 0xc0, 0xfe, 0x78, 0xcd, 0x5a, 0xf4,
    0x1f, 0xdd, 0xa8, 0x33, 0x88, 0x07, 0xc7, 0x31, 0xb1, 0x12, 0x10, 0x59, 0x27, 0x80, 0xec, 0x5f,
    0x60, 0x51, 0x7f, 0xa9, 0x19, 0xb5, 0x4a, 0x0d, 0x2d, 0xe5, 0x7a, 0x9f, 0x93, 0xc9, 0x9c, 0xef,
    0xa0, 0xe0, 0x3b, 0x4d, 0xae, 0x2a, 0xf5, 0xb0, 0xc8, 0xeb, 0xbb, 0x3c, 0x83, 0x53, 0x99, 0x61,
    0x17, 0x2b, 0x04, 0x7e, 0xba, 0x77, 0xd6, 0x26, 0xe1, 0x69, 0x14, 0x63, 0x55, 0x21, 0x0c, 0x7d};

// Doubles a byte in the finite field of AES. The cast drops the bit shifted out of the top, and
// 0x1B is XORed in to make up for it: 0x57 becomes 0xAE, while 0xAE, whose top bit is set, becomes
// 0x5C ^ 0x1B = 0x47.
std::uint8_t perDue(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) != 0 ? 0x1B : 0));
}

// Multiplies in the same field by doubling and adding, where adding is XOR: `a` is doubled for
// each bit of `b` and joins the product where that bit is 1. For 0x57 times 3 that is 0x57 ^ 0xAE
// = 0xF9.
std::uint8_t moltiplica(std::uint8_t a, std::uint8_t b) {
    std::uint8_t prodotto = 0;
    for (; b != 0; b = static_cast<std::uint8_t>(b >> 1)) {
        if ((b & 1) != 0) {
            prodotto ^= a;
        }
        a = perDue(a);
    }
    return prodotto;
}

// The round keys of AES-128 or AES-256, 16 bytes each, from the key.
std::vector<std::array<std::uint8_t, 16>> chiaviDeiGiri(std::string_view chiave) {
    // `nk` is the key's length in 4-byte words. 16 bytes give 4 words, 10 rounds and 44 words of
    // `w`; 32 bytes give 8, 14 and 60. Other lengths are refused by `aesCbc` and `aesCbcCifra`
    // before they call this.
    const std::size_t nk = chiave.size() / 4;
    const std::size_t giri = nk + 6;
    std::vector<std::array<std::uint8_t, 4>> w(4 * (giri + 1));
    for (std::size_t i = 0; i < nk; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            w[i][j] = static_cast<std::uint8_t>(chiave[4 * i + j]);
        }
    }
    std::uint8_t rcon = 1;
    // Past the key itself, each word is the one `nk` places back XORed with `t`, the preceding
    // word, which is transformed first at certain positions.
    for (std::size_t i = nk; i < w.size(); ++i) {
        std::array<std::uint8_t, 4> t = w[i - 1];
        if (i % nk == 0) {
            // The word is rotated by one byte, substituted, and its first byte XORed with the
            // round constant. The right side is built in full before `t` is overwritten, so it
            // reads the old bytes.
            t = {static_cast<std::uint8_t>(SBOX[t[1]] ^ rcon), SBOX[t[2]], SBOX[t[3]], SBOX[t[0]]};
            // The constant doubles in the field, not as an integer: after 0x80 come 0x1B and 0x36,
            // which AES-128 reaches in its last two uses.
            rcon = perDue(rcon);
        } else if (nk > 6 && i % nk == 4) {
            // For 32-byte keys only: halfway between two rotated words, one more is substituted,
            // with neither rotation nor constant.
            t = {SBOX[t[0]], SBOX[t[1]], SBOX[t[2]], SBOX[t[3]]};
        }
        for (std::size_t j = 0; j < 4; ++j) {
            w[i][j] = static_cast<std::uint8_t>(w[i - nk][j] ^ t[j]);
        }
    }
    // Four consecutive words make one round key, in the same column order as a block: byte 5 of
    // key 1 is byte 1 of word 5. There is one key more than there are rounds, as one is added
    // before the first.
    std::vector<std::array<std::uint8_t, 16>> chiavi(giri + 1);
    for (std::size_t r = 0; r <= giri; ++r) {
        for (std::size_t i = 0; i < 16; ++i) {
            chiavi[r][i] = w[4 * r + i / 4][i % 4];
        }
    }
    return chiavi;
}

// One block of 16 bytes decrypted, a column of 4 bytes after another.
std::array<std::uint8_t, 16>
decifraBlocco(std::array<std::uint8_t, 16> s,
              const std::vector<std::array<std::uint8_t, 16>>& chiavi) {
    const std::size_t giri = chiavi.size() - 1;
    const auto aggiungiChiave = [&s](const std::array<std::uint8_t, 16>& chiave) {
        for (std::size_t i = 0; i < 16; ++i) {
            s[i] ^= chiave[i];
        }
    };
    // Decryption undoes `cifraBlocco` from its end, so it starts with the last round key and works
    // down to key 0.
    aggiungiChiave(chiavi[giri]);
    // The decrement sits in the condition, so the body sees `giri - 1` down to 0 and the unsigned
    // counter is never compared with a negative number.
    for (std::size_t r = giri; r-- > 0;) {
        // The rows shifted back, each byte back through the S-box.
        std::array<std::uint8_t, 16> t{};
        for (std::size_t c = 0; c < 4; ++c) {
            for (std::size_t riga = 0; riga < 4; ++riga) {
                // Row `riga` moves right by `riga` columns, wrapping around: the byte in column 3
                // of row 1 lands in column 0. Writing to `t` keeps bytes still to be moved from
                // being overwritten.
                t[4 * ((c + riga) % 4) + riga] = SBOX_INVERSA[s[4 * c + riga]];
            }
        }
        s = t;
        // The key comes off before the columns are unmixed, because encryption mixes them first
        // and adds the key after.
        aggiungiChiave(chiavi[r]);
        // This undoes the first round of encryption, ahead of which only key 0 was added, so no
        // column mixing is left to undo.
        if (r == 0) {
            break;
        }
        for (std::size_t c = 0; c < 4; ++c) {
            // The four bytes are copied first because each new byte of the column depends on all
            // the old ones.
            const std::uint8_t a0 = s[4 * c];
            const std::uint8_t a1 = s[4 * c + 1];
            const std::uint8_t a2 = s[4 * c + 2];
            const std::uint8_t a3 = s[4 * c + 3];
            // The factors 14, 11, 13 and 9, turned by one place for each row, form the inverse of
            // the 2, 3, 1, 1 matrix in `cifraBlocco`.
            s[4 * c] =
                moltiplica(a0, 14) ^ moltiplica(a1, 11) ^ moltiplica(a2, 13) ^ moltiplica(a3, 9);
            s[4 * c + 1] =
                moltiplica(a0, 9) ^ moltiplica(a1, 14) ^ moltiplica(a2, 11) ^ moltiplica(a3, 13);
            s[4 * c + 2] =
                moltiplica(a0, 13) ^ moltiplica(a1, 9) ^ moltiplica(a2, 14) ^ moltiplica(a3, 11);
            s[4 * c + 3] =
                moltiplica(a0, 11) ^ moltiplica(a1, 13) ^ moltiplica(a2, 9) ^ moltiplica(a3, 14);
        }
    }
    return s;
}

// One block of 16 bytes encrypted.
std::array<std::uint8_t, 16> cifraBlocco(std::array<std::uint8_t, 16> s,
                                         const std::vector<std::array<std::uint8_t, 16>>& chiavi) {
    const std::size_t giri = chiavi.size() - 1;
    const auto aggiungiChiave = [&s](const std::array<std::uint8_t, 16>& chiave) {
        for (std::size_t i = 0; i < 16; ++i) {
            s[i] ^= chiave[i];
        }
    };
    // Key 0 is added before any round, which is why the loop starts at key 1.
    aggiungiChiave(chiavi[0]);
    for (std::size_t r = 1; r <= giri; ++r) {
        // Each byte through the S-box, the rows shifted.
        std::array<std::uint8_t, 16> t{};
        for (std::size_t c = 0; c < 4; ++c) {
            for (std::size_t riga = 0; riga < 4; ++riga) {
                // Here the shift is done on the reading side: row `riga` takes its byte from
                // `riga` columns to the right, so `t[1]` comes from `s[5]`. `decifraBlocco` sends
                // it back from 1 to 5.
                t[4 * c + riga] = SBOX[s[4 * ((c + riga) % 4) + riga]];
            }
        }
        s = t;
        // The last round leaves the columns unmixed, matching the rounds in `decifraBlocco`, where
        // the first one undone has no unmixing before it.
        if (r < giri) {
            for (std::size_t c = 0; c < 4; ++c) {
                const std::uint8_t a0 = s[4 * c];
                const std::uint8_t a1 = s[4 * c + 1];
                const std::uint8_t a2 = s[4 * c + 2];
                const std::uint8_t a3 = s[4 * c + 3];
                // Each new byte is 2, 3, 1 and 1 times the column's old bytes, the factors turning
                // by one place for each row; addition is XOR.
                s[4 * c] = perDue(a0) ^ moltiplica(a1, 3) ^ a2 ^ a3;
                s[4 * c + 1] = a0 ^ perDue(a1) ^ moltiplica(a2, 3) ^ a3;
                s[4 * c + 2] = a0 ^ a1 ^ perDue(a2) ^ moltiplica(a3, 3);
                s[4 * c + 3] = moltiplica(a0, 3) ^ a1 ^ a2 ^ perDue(a3);
            }
        }
        aggiungiChiave(chiavi[r]);
    }
    return s;
}

} // namespace

// Gives 16 raw bytes. Unlike the SHA functions here, it reads words, writes the length and writes
// the digest in little-endian order.
std::string md5(std::string_view dati) {
    const std::string messaggio = riempito(dati, 64, 8, false);
    std::array<std::uint32_t, 4> stato = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t blocco = 0; blocco < messaggio.size(); blocco += 64) {
        std::array<std::uint32_t, 4> v = stato;
        for (std::size_t i = 0; i < 64; ++i) {
            std::uint32_t f = 0;
            std::size_t g = 0;
            // Each group of 16 steps has its own mixing function `f` and its own order `g` of
            // reading the block's 16 words. Step 17, for one, reads word (5 * 17 + 1) % 16 = 6. In
            // each group every word is read once.
            if (i < 16) {
                f = (v[1] & v[2]) | (~v[1] & v[3]);
                g = i;
            } else if (i < 32) {
                f = (v[3] & v[1]) | (~v[3] & v[2]);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = v[1] ^ v[2] ^ v[3];
                g = (3 * i + 5) % 16;
            } else {
                f = v[2] ^ (v[1] | ~v[3]);
                g = (7 * i) % 16;
            }
            // The order of these moves matters: the old fourth word is saved before it is
            // overwritten, and `v[1]` is updated while `v[0]` still holds its old value. Only then
            // does the saved word go into `v[0]`.
            const std::uint32_t d = v[3];
            v[3] = v[2];
            v[2] = v[1];
            v[1] += ruota32(v[0] + f + MD5_K[i] + parola32(messaggio, blocco + 4 * g, false),
                            MD5_R[4 * (i / 16) + i % 4]);
            v[0] = d;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            stato[i] += v[i];
        }
    }
    std::string impronta;
    for (const std::uint32_t parola : stato) {
        aggiungi(impronta, parola, 4, false);
    }
    return impronta;
}

// Gives 32 raw bytes. Its rounds have the same shape as those in `sha512Da`, but with 32-bit
// words, 64 rounds and other rotations.
std::string sha256(std::string_view dati) {
    const std::string messaggio = riempito(dati, 64, 8, true);
    std::array<std::uint32_t, 8> stato = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    for (std::size_t blocco = 0; blocco < messaggio.size(); blocco += 64) {
        std::array<std::uint32_t, 64> w{};
        for (std::size_t t = 0; t < 16; ++t) {
            w[t] = parola32(messaggio, blocco + 4 * t, true);
        }
        for (std::size_t t = 16; t < 64; ++t) {
            // `ruota32` turns left, so 25 and 14 are the standard's right rotations by 7 and 18,
            // and 15 and 13 below are those by 17 and 19. The last term is a plain shift, whose
            // bits are lost.
            const std::uint32_t s0 =
                ruota32(w[t - 15], 25) ^ ruota32(w[t - 15], 14) ^ (w[t - 15] >> 3);
            const std::uint32_t s1 =
                ruota32(w[t - 2], 15) ^ ruota32(w[t - 2], 13) ^ (w[t - 2] >> 10);
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        std::array<std::uint32_t, 8> v = stato;
        for (std::size_t t = 0; t < 64; ++t) {
            // Left by 26, 21 and 7 is right by 6, 11 and 25; in the second sum, 30, 19 and 10
            // stand for right by 2, 13 and 22.
            const std::uint32_t s1 = ruota32(v[4], 26) ^ ruota32(v[4], 21) ^ ruota32(v[4], 7);
            const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + ch + SHA256_K[t] + w[t];
            const std::uint32_t s0 = ruota32(v[0], 30) ^ ruota32(v[0], 19) ^ ruota32(v[0], 10);
            const std::uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            v = {t1 + s0 + maj, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        for (std::size_t i = 0; i < 8; ++i) {
            stato[i] += v[i];
        }
    }
    std::string impronta;
    for (const std::uint32_t parola : stato) {
        aggiungi(impronta, parola, 4, true);
    }
    return impronta;
}

// The computation of `sha512` from other starting values, so its digest is not merely a shortened
// SHA-512.
std::string sha384(std::string_view dati) {
    const std::array<std::uint64_t, 8> stato = sha512Da(
        dati, {0xcbbb9d5dc1059ed8, 0x629a292a367cd507, 0x9159015a3070dd17, 0x152fecd8f70e5939,
               0x67332667ffc00b31, 0x8eb44a8768581511, 0xdb0c2e0d64f98fa7, 0x47b5481dbefa4fa4});
    std::string impronta;
    // Only the first six of the eight words are written, which makes 48 bytes.
    for (std::size_t i = 0; i < 6; ++i) {
        aggiungi(impronta, stato[i], 8, true);
    }
    return impronta;
}

// Writes all eight words of the state, 64 bytes.
std::string sha512(std::string_view dati) {
    const std::array<std::uint64_t, 8> stato = sha512Da(
        dati, {0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
               0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179});
    std::string impronta;
    for (const std::uint64_t parola : stato) {
        aggiungi(impronta, parola, 8, true);
    }
    return impronta;
}

// XORs the data with a stream of bytes drawn from the key, so the same call with the same key both
// encrypts and decrypts, and the result is as long as `dati`.
std::string rc4(std::string_view chiave, std::string_view dati) {
    std::array<std::uint8_t, 256> s{};
    for (std::size_t i = 0; i < 256; ++i) {
        s[i] = static_cast<std::uint8_t>(i);
    }
    // With an empty key, `i % chiave.size()` would divide by zero; the table then stays in
    // counting order.
    if (!chiave.empty()) {
        std::size_t j = 0;
        for (std::size_t i = 0; i < 256; ++i) {
            // A key shorter than 256 bytes is repeated: with 5 bytes, step 5 uses the first again.
            j = (j + s[i] + static_cast<unsigned char>(chiave[i % chiave.size()])) & 0xFF;
            std::swap(s[i], s[j]);
        }
    }
    std::string uscita(dati);
    std::size_t i = 0;
    std::size_t j = 0;
    for (char& c : uscita) {
        // `i` moves before it is used, so the first byte of data works with `s[1]`. The swap comes
        // before the lookup; the other order would give a different stream.
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        c = static_cast<char>(static_cast<unsigned char>(c) ^ s[(s[i] + s[j]) & 0xFF]);
    }
    return uscita;
}

// Decrypts; with `riempimento` it also takes off the padding at the end. Nothing is returned where
// a length is wrong or the padding count cannot be right. Empty data passes the length check: it
// gives an empty string without `riempimento`, and nothing with it.
std::optional<std::string> aesCbc(std::string_view chiave, std::string_view iv,
                                  std::string_view dati, bool riempimento) {
    if ((chiave.size() != 16 && chiave.size() != 32) || iv.size() != 16 || dati.size() % 16 != 0) {
        return std::nullopt;
    }
    const std::vector<std::array<std::uint8_t, 16>> chiavi = chiaviDeiGiri(chiave);
    std::string chiaro;
    chiaro.reserve(dati.size());
    std::string_view prima = iv;
    for (std::size_t k = 0; k < dati.size(); k += 16) {
        std::array<std::uint8_t, 16> blocco{};
        for (std::size_t i = 0; i < 16; ++i) {
            blocco[i] = static_cast<std::uint8_t>(dati[k + i]);
        }
        blocco = decifraBlocco(blocco, chiavi);
        for (std::size_t i = 0; i < 16; ++i) {
            chiaro += static_cast<char>(blocco[i] ^ static_cast<unsigned char>(prima[i]));
        }
        // The next block is XORed with this one as encrypted, not as decrypted. `prima` is a view
        // into `dati`, so the input must stay in place until the loop ends.
        prima = dati.substr(k, 16);
    }
    if (riempimento) {
        // The last byte tells how many to take off: 32 bytes ending in 5 leave 27, and 16 takes
        // off a whole block. Values outside 1 to 16 are refused.
        const std::size_t tolti = chiaro.empty() ? 0 : static_cast<unsigned char>(chiaro.back());
        if (tolti == 0 || tolti > 16 || tolti > chiaro.size()) {
            return std::nullopt;
        }
        chiaro.resize(chiaro.size() - tolti);
    }
    return chiaro;
}

// Encrypts what `aesCbc` with the same key and `iv` turns back, with `riempimento` false. It adds
// no padding, so `dati` must already be a multiple of 16 bytes; the result is as long as `dati`.
std::optional<std::string> aesCbcCifra(std::string_view chiave, std::string_view iv,
                                       std::string_view dati) {
    if ((chiave.size() != 16 && chiave.size() != 32) || iv.size() != 16 || dati.size() % 16 != 0) {
        return std::nullopt;
    }
    const std::vector<std::array<std::uint8_t, 16>> chiavi = chiaviDeiGiri(chiave);
    std::string cifrato;
    cifrato.reserve(dati.size());
    // Holds the previous encrypted block, at first the `iv`. Each block of data is XORed into it
    // before it is encrypted in place, and the outcome is both appended and carried into the next
    // turn.
    std::array<std::uint8_t, 16> prima{};
    for (std::size_t i = 0; i < 16; ++i) {
        prima[i] = static_cast<std::uint8_t>(iv[i]);
    }
    for (std::size_t k = 0; k < dati.size(); k += 16) {
        for (std::size_t i = 0; i < 16; ++i) {
            prima[i] ^= static_cast<std::uint8_t>(dati[k + i]);
        }
        prima = cifraBlocco(prima, chiavi);
        cifrato.append(prima.begin(), prima.end());
    }
    return cifrato;
}

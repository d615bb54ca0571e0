// The primitives a PDF with an empty password is decrypted with, against
// their standards' vectors: one block, several, and none.
#include "cifre.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string esadecimale(const std::string& byte) {
    static const char cifre[] = "0123456789abcdef";
    std::string testo;
    for (const char c : byte) {
        // Without the cast, a platform whose char is signed would give a negative index for bytes
        // from 0x80 up; with it, 0xd4 gives index 13, then 4, so "d4".
        const auto b = static_cast<unsigned char>(c);
        testo += cifre[b >> 4];
        testo += cifre[b & 15];
    }
    return testo;
}

// The inverse of `esadecimale`, two digits to a byte: "69c4" gives 0x69 and 0xc4. A last digit
// with no partner is dropped, and stoi throws on a pair that does not begin with a hex digit.
std::string byte(const std::string& esadecimali) {
    std::string dati;
    for (std::size_t k = 0; k + 1 < esadecimali.size(); k += 2) {
        dati += static_cast<char>(std::stoi(esadecimali.substr(k, 2), nullptr, 16));
    }
    return dati;
}

// Eighty characters are more than the 64-byte block of MD5 and SHA-256, so those must carry their
// state from one block to a second. SHA-512 works on blocks of 128 bytes, and here still needs
// only one.
const std::string OTTANTA =
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890";

TEST(Cifre, Impronte) {
    EXPECT_EQ(esadecimale(md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(esadecimale(md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(esadecimale(md5(OTTANTA)), "57edf4a22be3c955ac49da2e2107b67a");
    EXPECT_EQ(esadecimale(sha256("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(esadecimale(sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(esadecimale(sha256(OTTANTA)),
              "f371bc4a311f2b009eef952dd83ca80e2b60026c8e935592d0f9c308453c813e");
    EXPECT_EQ(esadecimale(sha384("abc")),
              "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358ba"
              "eca134c825a7");
    // With a block of 128 bytes, it takes 200 characters to make SHA-384 go through two.
    EXPECT_EQ(esadecimale(sha384(std::string(200, 'a'))),
              "0691b6e978614b67d60557b2a2cddd53406508522efa21c624dbbfa8ab6e726d5c586b489c7c09f24109"
              "a64c10211d48");
    EXPECT_EQ(esadecimale(sha512("")),
              "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff83"
              "18d2877eec2f63b931bd47417a81a538327af927da3e");
    EXPECT_EQ(esadecimale(sha512(OTTANTA)),
              "72ec1ef1124a45b047e8b7c75a932195135bb61de24ec0d1914042246e0aec3a2354e093d76f3048b456"
              "764346900cb130d2a4fd5dd16abb5e30bcb850dee843");
}

TEST(Cifre, Rc4) {
    EXPECT_EQ(esadecimale(rc4("Key", "Plaintext")), "bbf316e8d940af0ad3");
    EXPECT_EQ(esadecimale(rc4("Wiki", "pedia")), "1021bf0420");
    // RC4 XORs the data with a stream that depends on the key alone, so a second pass with the
    // same key restores the text.
    EXPECT_EQ(rc4("Key", rc4("Key", "Rossi Mario")), "Rossi Mario");
}

TEST(Cifre, AesCbc) {
    const std::string zeri(16, '\0');
    // FIPS 197's examples, one block, with no vector to chain to.
    EXPECT_EQ(esadecimale(*aesCbc(byte("000102030405060708090a0b0c0d0e0f"), zeri,
                                  byte("69c4e0d86a7b0430d8cdb78070b4c55a"), false)),
              "00112233445566778899aabbccddeeff");
    // The key's length alone selects the cipher: these 64 digits make 32 bytes, so AES-256.
    EXPECT_EQ(esadecimale(
                  *aesCbc(byte("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"),
                          zeri, byte("8ea2b7ca516745bfeafc49904b496089"), false)),
              "00112233445566778899aabbccddeeff");
    // SP 800-38A's CBC example: two blocks chained.
    EXPECT_EQ(
        esadecimale(*aesCbc(
            byte("2b7e151628aed2a6abf7158809cf4f3c"), byte("000102030405060708090a0b0c0d0e0f"),
            byte("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"), false)),
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    // The same key, vector and blocks as the decryption above, the other way round. The result is
    // as long as its input, 32 bytes, since no padding is added.
    EXPECT_EQ(
        esadecimale(*aesCbcCifra(
            byte("2b7e151628aed2a6abf7158809cf4f3c"), byte("000102030405060708090a0b0c0d0e0f"),
            byte("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"))),
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    EXPECT_EQ(esadecimale(*aesCbcCifra(
                  byte("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"), zeri,
                  byte("00112233445566778899aabbccddeeff"))),
              "8ea2b7ca516745bfeafc49904b496089");
    // PKCS #7's padding, taken off where asked for, refused where it is none.
    const std::string chiave = byte("2b7e151628aed2a6abf7158809cf4f3c");
    // The key and vector are valid ones, so each refusal below comes from the one argument that is
    // wrong.
    const std::string iv = byte("000102030405060708090a0b0c0d0e0f");
    // This block decrypts to the first one above, which ends in 0x2a. Read as padding that would
    // be 42 bytes, more than the 16 a block can hold.
    EXPECT_EQ(aesCbc(chiave, iv, byte("7649abac8119b246cee98e9b12e9197d"), true), std::nullopt);
    // Five bytes of data are no whole block, even with no padding asked for.
    EXPECT_EQ(aesCbc(chiave, iv, "short", false), std::nullopt);
    // Here the data is one whole block, so only the key of five bytes can be refused.
    EXPECT_EQ(aesCbc("corta", iv, zeri, false), std::nullopt);
}

} // namespace

#ifndef AVVIATORE_FORMATI_CIFRE_H
#define AVVIATORE_FORMATI_CIFRE_H

#include <optional>
#include <string>
#include <string_view>

// What a PDF with an empty password is decrypted with: its key derived by
// MD5 or the SHA-2 family, its objects by RC4 or AES, as the standard
// security handler of the PDF Reference and ISO 32000-2 says. Bytes in,
// bytes out.

std::string md5(std::string_view dati);
std::string sha256(std::string_view dati);
std::string sha384(std::string_view dati);
std::string sha512(std::string_view dati);

// RC4, which encrypts and decrypts alike, with a key of 1 to 256 bytes.
std::string rc4(std::string_view chiave, std::string_view dati);

// AES-128 or AES-256 in CBC mode, decrypted: the key 16 or 32 bytes, the
// initialisation vector 16, the data a multiple of 16, which, `riempimento`
// says, ends in PKCS #7's padding, taken off. Nothing where they are not.
std::optional<std::string> aesCbc(std::string_view chiave, std::string_view iv,
                                  std::string_view dati, bool riempimento);

// The same, encrypted, with no padding: what ISO 32000-2's hash of a
// password for AES-256 rounds on.
std::optional<std::string> aesCbcCifra(std::string_view chiave, std::string_view iv,
                                       std::string_view dati);

#endif

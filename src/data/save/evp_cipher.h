#pragma once
// One EVP block cipher run over a whole message, padding on. Shared by the AES and DES
// save ciphers so that both check lengths, padding and OpenSSL errors the same way.
#include <openssl/evp.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace data {

enum class CipherDirection { Encrypt, Decrypt };

// Enciphers or deciphers input as one PKCS #7 padded message. Empty when the key or vector
// has the wrong length for the cipher, when a ciphertext is empty or not a whole number of
// blocks, when its final-block fill is invalid, or when OpenSSL fails. Never leaves errors
// on OpenSSL's error queue.
std::optional<std::vector<std::uint8_t>> RunEvpCipher(const EVP_CIPHER* cipher, std::span<const std::uint8_t> key,
                                                      std::span<const std::uint8_t> iv,
                                                      std::span<const std::uint8_t> input, CipherDirection direction);

}  // namespace data

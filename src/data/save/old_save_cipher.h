#pragma once
// DES cipher of the older save format ("RealSaveData.Data" and old cloud snapshots).
//
// DES lives in OpenSSL 3's legacy provider. It is loaded once, on first use, into a library
// context of its own so that the rest of the process keeps OpenSSL's default providers.
// When it cannot be loaded, deciphering fails with a logged reason.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace data {

// DES-CBC with PKCS #7 padding; the 8 bytes of `key` are both the key and the vector. Empty
// when the key is not 8 bytes, DES is unavailable, the input is not a whole number of 8-byte
// blocks or the final-block fill is invalid.
std::optional<std::vector<std::uint8_t>> DESDecrypt(std::span<const std::uint8_t> Input, std::string_view key);

// The reverse of DESDecrypt. The game never writes the older format; tests and tools use
// this to make files in it.
std::optional<std::vector<std::uint8_t>> DESEncrypt(std::span<const std::uint8_t> Input, std::string_view key);

// DESDecrypt / DESEncrypt under the built-in key of the older format.
std::optional<std::vector<std::uint8_t>> DecryptOldSave(std::span<const std::uint8_t> bytesToBeDecrypted);
std::optional<std::vector<std::uint8_t>> EncryptOldSave(std::span<const std::uint8_t> bytesToBeEncrypted);

}  // namespace data

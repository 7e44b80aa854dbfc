#pragma once
// Key and initialisation vector derivations of the save ciphers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace data {

// A 256-bit AES key and its 128-bit CBC vector; wiped when it goes out of scope.
struct KeyAndVector {
  std::array<std::uint8_t, 32> key{};
  std::array<std::uint8_t, 16> iv{};

  KeyAndVector() = default;
  KeyAndVector(const KeyAndVector&) = default;
  KeyAndVector& operator=(const KeyAndVector&) = default;
  ~KeyAndVector();
};

// The first `count` bytes of the password's derived stream: PBKDF1 with SHA-1 and 100
// iterations, the salt being the password's length in characters as decimal digits, and
// extended past the 20-byte hash by blocks SHA-1(decimal k, T99) for k = 1..999. Empty when
// more than those 1000 blocks are asked for, or when OpenSSL fails.
std::optional<std::vector<std::uint8_t>> DerivePasswordBytes(std::string_view password, std::size_t count);

// Stream bytes 0-31 as the key, 32-47 as the vector: the key of the save files. Derived once
// per password and kept in memory for the rest of the run (never logged). Empty only when
// OpenSSL fails.
std::optional<KeyAndVector> DerivePasswordKey(std::string_view password);

// The first 48 bytes of PBKDF2-HMAC-SHA-1 with 1000 iterations, split as above. Empty only
// when OpenSSL fails.
std::optional<KeyAndVector> DerivePbkdf2Key(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt);

}  // namespace data

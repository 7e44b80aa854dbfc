#pragma once
// AES ciphers of the save files, cloud snapshot bodies and the coupon table.
//
// Every stored copy of the player's record is one AES-256-CBC message with PKCS #7 padding,
// its key and vector derived from the built-in data password. Deciphering answers empty for
// a wrong password or a damaged or truncated ciphertext; it never hands back unchecked bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// Resource path of the enciphered coupon table.
inline constexpr std::string_view CouponPath = "Data/Coupon";

// Enciphers Input under the key and vector derived from the password text `key`. The result
// is 16 x (floor(size / 16) + 1) bytes. Empty only when OpenSSL fails.
std::optional<std::vector<std::uint8_t>> AESEncrypt128(std::span<const std::uint8_t> Input, std::string_view key);

// Deciphers what AESEncrypt128 made under the same password: the plaintext, exactly as long
// as it was. Empty when Input is not a whole number of 16-byte blocks or its final-block
// fill is not valid PKCS #7 (what a wrong password or a damaged file gives).
std::optional<std::vector<std::uint8_t>> AESDecrypt128(std::span<const std::uint8_t> Input, std::string_view key);

// Enciphers the bytes under the data password and writes them to the path, creating or
// overwriting the file and flushing it to storage. False, with the reason when asked, when
// enciphering or writing fails; a half-written file is removed.
bool EncryptFile(const std::filesystem::path& fileEncrypted, std::span<const std::uint8_t> bytesToBeEncrypted,
                 std::string* error = nullptr);

// AESEncrypt128 of the bytes under the data password.
std::optional<std::vector<std::uint8_t>> EncryptData(std::span<const std::uint8_t> bytesToBeEncrypted);

// AESDecrypt128 of the bytes under the data password.
std::optional<std::vector<std::uint8_t>> DecryptFile(std::span<const std::uint8_t> bytesToBeDecrypted);

// The second AES pair: key and vector from PBKDF2-HMAC-SHA-1 over passwordBytes with the
// built-in salt. Nothing in the game uses it; it is kept so that files made with it stay
// readable by tools.
std::optional<std::vector<std::uint8_t>> AES_Encrypt(std::span<const std::uint8_t> bytesToBeEncrypted,
                                                     std::span<const std::uint8_t> passwordBytes);
std::optional<std::vector<std::uint8_t>> AES_Decrypt(std::span<const std::uint8_t> bytesToBeDecrypted,
                                                     std::span<const std::uint8_t> passwordBytes);

}  // namespace data

#include "data/save/save_cipher.h"

#include "data/save/evp_cipher.h"
#include "data/save/save_cipher_settings.h"
#include "data/save/save_key_derivation.h"
#include "engine/core/files.h"

namespace data {

namespace {

// The cipher looked up once, as the key is derived once: every save and load uses it.
const EVP_CIPHER* Aes256Cbc() {
  static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  return cipher != nullptr ? cipher : EVP_aes_256_cbc();
}

std::optional<std::vector<std::uint8_t>> RunAes(const std::optional<KeyAndVector>& kv,
                                                std::span<const std::uint8_t> input, CipherDirection direction) {
  if (!kv) return std::nullopt;
  return RunEvpCipher(Aes256Cbc(), kv->key, kv->iv, input, direction);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> AESEncrypt128(std::span<const std::uint8_t> Input, std::string_view key) {
  return RunAes(DerivePasswordKey(key), Input, CipherDirection::Encrypt);
}

std::optional<std::vector<std::uint8_t>> AESDecrypt128(std::span<const std::uint8_t> Input, std::string_view key) {
  return RunAes(DerivePasswordKey(key), Input, CipherDirection::Decrypt);
}

std::optional<std::vector<std::uint8_t>> EncryptData(std::span<const std::uint8_t> bytesToBeEncrypted) {
  return AESEncrypt128(bytesToBeEncrypted, save_settings::kDataPassword);
}

bool EncryptFile(const std::filesystem::path& fileEncrypted, std::span<const std::uint8_t> bytesToBeEncrypted,
                 std::string* error) {
  const std::optional<std::vector<std::uint8_t>> cipherText = EncryptData(bytesToBeEncrypted);
  if (!cipherText) {
    if (error) *error = "cannot encipher the record";
    return false;
  }
  if (engine::Files::WriteAll(fileEncrypted.string(), *cipherText, error)) return true;
  engine::Files::Delete(fileEncrypted.string());  // a half-written file is of no use to anyone
  return false;
}

std::optional<std::vector<std::uint8_t>> DecryptFile(std::span<const std::uint8_t> bytesToBeDecrypted) {
  return AESDecrypt128(bytesToBeDecrypted, save_settings::kDataPassword);
}

std::optional<std::vector<std::uint8_t>> AES_Encrypt(std::span<const std::uint8_t> bytesToBeEncrypted,
                                                     std::span<const std::uint8_t> passwordBytes) {
  return RunAes(DerivePbkdf2Key(passwordBytes, save_settings::kSaltBytes), bytesToBeEncrypted,
                CipherDirection::Encrypt);
}

std::optional<std::vector<std::uint8_t>> AES_Decrypt(std::span<const std::uint8_t> bytesToBeDecrypted,
                                                     std::span<const std::uint8_t> passwordBytes) {
  return RunAes(DerivePbkdf2Key(passwordBytes, save_settings::kSaltBytes), bytesToBeDecrypted,
                CipherDirection::Decrypt);
}

}  // namespace data

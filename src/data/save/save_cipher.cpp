#include "data/save/save_cipher.h"

#include <fstream>

#include "data/save/evp_cipher.h"
#include "data/save/save_cipher_settings.h"
#include "data/save/save_key_derivation.h"

namespace data {

namespace {

std::optional<std::vector<std::uint8_t>> RunAes(const std::optional<KeyAndVector>& kv,
                                                std::span<const std::uint8_t> input, CipherDirection direction) {
  if (!kv) return std::nullopt;
  return RunEvpCipher(EVP_aes_256_cbc(), kv->key, kv->iv, input, direction);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> AESEncrypt128(std::span<const std::uint8_t> Input, std::string_view key) {
  return RunAes(DerivePasswordKey(key), Input, CipherDirection::Encrypt);
}

std::optional<std::vector<std::uint8_t>> AESDecrypt128(std::span<const std::uint8_t> Input, std::string_view key) {
  return RunAes(DerivePasswordKey(key), Input, CipherDirection::Decrypt);
}

bool EncryptFile(const std::filesystem::path& fileEncrypted, std::span<const std::uint8_t> bytesToBeEncrypted) {
  const std::optional<std::vector<std::uint8_t>> cipherText =
      AESEncrypt128(bytesToBeEncrypted, save_settings::kDataPassword);
  if (!cipherText) return false;
  std::ofstream file(fileEncrypted, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(cipherText->data()), static_cast<std::streamsize>(cipherText->size()));
  file.close();  // the flush on close is where a full disk shows
  if (!file.fail()) return true;
  std::error_code ignored;  // a half-written file is of no use to anyone
  std::filesystem::remove(fileEncrypted, ignored);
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

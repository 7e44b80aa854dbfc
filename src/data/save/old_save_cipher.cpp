#include "data/save/old_save_cipher.h"

#include <openssl/err.h>
#include <openssl/provider.h>

#include <string>

#include "data/save/evp_cipher.h"
#include "data/save/save_cipher_settings.h"
#include "engine/core/log.h"

namespace data {

namespace {

std::string TakeOpenSslError() {
  const unsigned long code = ERR_peek_last_error();
  const char* reason = code != 0 ? ERR_reason_error_string(code) : nullptr;
  std::string text = reason != nullptr ? reason : "no detail";
  ERR_clear_error();
  return text;
}

// The legacy provider and the DES-CBC cipher fetched from it, held for the whole run.
class LegacyDes {
 public:
  static const LegacyDes& Instance() {
    static const LegacyDes des;  // loaded on first use, once, thread-safe
    return des;
  }

  LegacyDes(const LegacyDes&) = delete;
  LegacyDes& operator=(const LegacyDes&) = delete;

  const EVP_CIPHER* cipher() const { return m_cipher; }

 private:
  LegacyDes() {
    m_ctx = OSSL_LIB_CTX_new();
    if (m_ctx != nullptr) m_legacy = OSSL_PROVIDER_load(m_ctx, "legacy");
    if (m_legacy != nullptr) m_cipher = EVP_CIPHER_fetch(m_ctx, "DES-CBC", nullptr);
    if (m_cipher == nullptr) {
      const char* step = m_ctx == nullptr      ? "no library context"
                         : m_legacy == nullptr ? "legacy provider did not load"
                                               : "DES-CBC not found";
      engine::log::Warning(std::string("Older-format saves cannot be deciphered: OpenSSL ") + step + " (" +
                           TakeOpenSslError() + ")");
    }
  }

  ~LegacyDes() {
    EVP_CIPHER_free(m_cipher);
    if (m_legacy != nullptr) OSSL_PROVIDER_unload(m_legacy);
    OSSL_LIB_CTX_free(m_ctx);
  }

  OSSL_LIB_CTX* m_ctx = nullptr;
  OSSL_PROVIDER* m_legacy = nullptr;
  EVP_CIPHER* m_cipher = nullptr;
};

std::optional<std::vector<std::uint8_t>> RunDes(std::span<const std::uint8_t> input, std::string_view key,
                                                CipherDirection direction) {
  const EVP_CIPHER* cipher = LegacyDes::Instance().cipher();
  if (cipher == nullptr) {
    engine::log::Warning("Older-format save not deciphered: DES is unavailable");
    return std::nullopt;
  }
  const std::span<const std::uint8_t> keyBytes(reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
  return RunEvpCipher(cipher, keyBytes, keyBytes, input, direction);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DESDecrypt(std::span<const std::uint8_t> Input, std::string_view key) {
  return RunDes(Input, key, CipherDirection::Decrypt);
}

std::optional<std::vector<std::uint8_t>> DESEncrypt(std::span<const std::uint8_t> Input, std::string_view key) {
  return RunDes(Input, key, CipherDirection::Encrypt);
}

std::optional<std::vector<std::uint8_t>> DecryptOldSave(std::span<const std::uint8_t> bytesToBeDecrypted) {
  return DESDecrypt(bytesToBeDecrypted, save_settings::kOldFormatKey);
}

std::optional<std::vector<std::uint8_t>> EncryptOldSave(std::span<const std::uint8_t> bytesToBeEncrypted) {
  return DESEncrypt(bytesToBeEncrypted, save_settings::kOldFormatKey);
}

}  // namespace data

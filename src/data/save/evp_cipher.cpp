#include "data/save/evp_cipher.h"

#include <openssl/err.h>

#include <algorithm>
#include <memory>

namespace data {

namespace {

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// EVP takes int lengths; longer messages go through in chunks of this size.
constexpr std::size_t kChunk = std::size_t{1} << 30;

std::optional<std::vector<std::uint8_t>> Fail() {
  // A failed decipher is an expected outcome (wrong password, damaged file); its error must
  // not linger where the next OpenSSL user, such as the HTTPS client, would pick it up.
  ERR_clear_error();
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> RunEvpCipher(const EVP_CIPHER* cipher, std::span<const std::uint8_t> key,
                                                      std::span<const std::uint8_t> iv,
                                                      std::span<const std::uint8_t> input, CipherDirection direction) {
  if (cipher == nullptr) return Fail();
  if (key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher)) ||
      iv.size() != static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher)))
    return Fail();
  const auto block = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
  const bool encrypt = direction == CipherDirection::Encrypt;
  if (!encrypt && (input.empty() || input.size() % block != 0)) return Fail();

  const std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
    return Fail();

  std::vector<std::uint8_t> out(input.size() + block);
  std::size_t written = 0;
  for (std::size_t pos = 0; pos < input.size(); pos += kChunk) {
    const std::size_t len = std::min(kChunk, input.size() - pos);
    int n = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data() + written, &n, input.data() + pos, static_cast<int>(len)) != 1)
      return Fail();
    written += static_cast<std::size_t>(n);
  }
  int last = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return Fail();
  out.resize(written + static_cast<std::size_t>(last));
  return out;
}

}  // namespace data

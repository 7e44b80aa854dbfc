#include "data/save/save_key_derivation.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <string>

namespace data {

namespace {

constexpr std::size_t kSha1Length = 20;
constexpr int kPbkdf1Iterations = 100;
constexpr std::size_t kMaxStreamBlocks = 1000;  // block 0 and blocks 1..999
constexpr int kPbkdf2Iterations = 1000;

using Sha1Digest = std::array<std::uint8_t, kSha1Length>;

struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// digest = SHA-1 of a followed by b; false only when OpenSSL fails (out of memory).
bool Sha1(Sha1Digest& digest, std::span<const std::uint8_t> a, std::span<const std::uint8_t> b = {}) {
  const std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
  unsigned int length = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), a.data(), a.size()) != 1 || EVP_DigestUpdate(ctx.get(), b.data(), b.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1) {
    ERR_clear_error();
    return false;
  }
  return true;
}

// Characters of a UTF-8 text: every byte that does not continue a multi-byte sequence.
std::size_t CountCharacters(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void Split(std::span<const std::uint8_t> stream, KeyAndVector& out) {
  std::copy_n(stream.begin(), out.key.size(), out.key.begin());
  std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(out.key.size()), out.iv.size(), out.iv.begin());
}

}  // namespace

KeyAndVector::~KeyAndVector() {
  OPENSSL_cleanse(key.data(), key.size());
  OPENSSL_cleanse(iv.data(), iv.size());
}

std::optional<std::vector<std::uint8_t>> DerivePasswordBytes(std::string_view password, std::size_t count) {
  if (count > kMaxStreamBlocks * kSha1Length) return std::nullopt;

  const std::string salt = std::to_string(CountCharacters(password));
  Sha1Digest t{};
  bool ok = Sha1(t, AsBytes(password), AsBytes(salt));                // T1
  for (int i = 2; ok && i < kPbkdf1Iterations; ++i) ok = Sha1(t, t);  // up to T99

  std::vector<std::uint8_t> stream;
  stream.reserve(count + kSha1Length);
  Sha1Digest block{};
  for (std::size_t k = 0; ok && stream.size() < count; ++k) {
    ok = k == 0 ? Sha1(block, t) : Sha1(block, AsBytes(std::to_string(k)), t);
    stream.insert(stream.end(), block.begin(), block.end());
  }
  OPENSSL_cleanse(t.data(), t.size());
  OPENSSL_cleanse(block.data(), block.size());
  if (!ok) {
    OPENSSL_cleanse(stream.data(), stream.size());
    return std::nullopt;
  }
  if (stream.size() > count) {
    OPENSSL_cleanse(stream.data() + count, stream.size() - count);
    stream.resize(count);
  }
  return stream;
}

namespace {

std::optional<KeyAndVector> DerivePasswordKeyNow(std::string_view password) {
  KeyAndVector out;
  std::optional<std::vector<std::uint8_t>> stream = DerivePasswordBytes(password, out.key.size() + out.iv.size());
  if (!stream) return std::nullopt;
  Split(*stream, out);
  OPENSSL_cleanse(stream->data(), stream->size());
  return out;
}

// Keys already derived, by password: every save and load derives the same one or two, and
// the hundred hash rounds cost more than enciphering the save itself.
class DerivedKeys {
 public:
  ~DerivedKeys() {
    for (Entry& e : m_entries) OPENSSL_cleanse(e.password.data(), e.password.size());
  }
  std::optional<KeyAndVector> Get(std::string_view password) {
    const std::lock_guard<std::mutex> hold(m_lock);
    for (const Entry& e : m_entries)
      if (e.password == password) return e.key;
    std::optional<KeyAndVector> key = DerivePasswordKeyNow(password);
    if (key && m_entries.size() < kMaxEntries) m_entries.push_back({std::string(password), *key});
    return key;
  }

 private:
  static constexpr std::size_t kMaxEntries = 8;  // the game has a few fixed passwords
  struct Entry {
    std::string password;
    KeyAndVector key;
  };
  std::mutex m_lock;
  std::vector<Entry> m_entries;
};

}  // namespace

std::optional<KeyAndVector> DerivePasswordKey(std::string_view password) {
  static DerivedKeys keys;
  return keys.Get(password);
}

std::optional<KeyAndVector> DerivePbkdf2Key(std::span<const std::uint8_t> password,
                                            std::span<const std::uint8_t> salt) {
  if (password.size() > INT_MAX || salt.size() > INT_MAX) return std::nullopt;
  std::array<std::uint8_t, 48> stream{};
  if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), kPbkdf2Iterations, EVP_sha1(), static_cast<int>(stream.size()),
                        stream.data()) != 1) {
    ERR_clear_error();
    return std::nullopt;
  }
  KeyAndVector out;
  Split(stream, out);
  OPENSSL_cleanse(stream.data(), stream.size());
  return out;
}

}  // namespace data

// Save file ciphers against vectors made outside the game's code.
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/save/md5_digest.h"
#include "data/save/old_save_cipher.h"
#include "data/save/save_cipher.h"
#include "data/save/save_key_derivation.h"

namespace data {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reference vectors. Regenerate with `python3 tests/data/cipher_vectors.py` (hashlib for
// the derivation, the openssl command line for the ciphers) and paste its output here.
// password "abcd1234", plaintext "hello"
constexpr char kStream1[] =
    "ed4daa16ec440b2b512df9628bd2470f73beb349a9941ce7ccae3bf67f6f9f5b0bf57e52d56c1b6fecce7f509c7c95a234c51ae608001cb9a5"
    "571fe1";
constexpr char kKey1[] = "ed4daa16ec440b2b512df9628bd2470f73beb349a9941ce7ccae3bf67f6f9f5b";
constexpr char kIv1[] = "0bf57e52d56c1b6fecce7f509c7c95a2";
constexpr char kAes1[] = "693b591fb4b3e15a1f30ecfebdde81a6";
// password "pqrstuvwxy", plaintext "Quillbarrow save 715"
constexpr char kStream2[] =
    "c9da33760c5d5f3e8805809340d2ee8c2b97926d65d2574252e39274af46658ef03beeda4a01b7740fbb2d41c02be3ec4c754d48b2f0993032"
    "fc9e46";
constexpr char kKey2[] = "c9da33760c5d5f3e8805809340d2ee8c2b97926d65d2574252e39274af46658e";
constexpr char kIv2[] = "f03beeda4a01b7740fbb2d41c02be3ec";
constexpr char kAes2[] = "6725bdb17da238ff95128d7871698adbcd9f9d19915d6ba710c14e510dba05a8";
// PBKDF2-HMAC-SHA-1, password "second pair", salt 0102030405060708
constexpr char kPbkdf2Key[] = "af75e89e213b16c95fb9a7e062d0eabc2c7113078509ae7f34d912581ffa56f9";
constexpr char kPbkdf2Iv[] = "4825c5e559c81b23df679abfcd0b78a8";
// DES-CBC, key and vector "TestKeyA", plaintext "older save record!"
constexpr char kDes[] = "b8476708696a15e77defaa74cff5e77cc80597e42b1f36f8";

std::string Hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

Bytes FromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

struct AesVector {
  const char* password;
  const char* plaintext;
  const char* stream;
  const char* key;
  const char* iv;
  const char* cipherText;
};

// The second password has ten characters, so its salt is the two digits "10".
const AesVector kAesVectors[] = {
    {"abcd1234", "hello", kStream1, kKey1, kIv1, kAes1},
    {"pqrstuvwxy", "Quillbarrow save 715", kStream2, kKey2, kIv2, kAes2},
};

TEST(SaveKeyDerivation, MatchesReferenceForBothPasswords) {
  for (const AesVector& v : kAesVectors) {
    SCOPED_TRACE(v.password);
    const auto stream = DerivePasswordBytes(v.password, 60);
    ASSERT_TRUE(stream);
    EXPECT_EQ(Hex(*stream), v.stream);
    const auto kv = DerivePasswordKey(v.password);
    ASSERT_TRUE(kv);
    EXPECT_EQ(Hex(kv->key), v.key);
    EXPECT_EQ(Hex(kv->iv), v.iv);
  }
}

TEST(SaveKeyDerivation, StreamEndsAfterBlock999) {
  const auto longest = DerivePasswordBytes("abcd1234", 1000 * 20);
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->size(), 20000u);
  EXPECT_EQ(Hex(std::span(*longest).first(60)), kStream1);  // longer streams extend, never change
  EXPECT_FALSE(DerivePasswordBytes("abcd1234", 1000 * 20 + 1));
}

TEST(SaveKeyDerivation, Pbkdf2MatchesReference) {
  const auto kv = DerivePbkdf2Key(FromText("second pair"), FromHex("0102030405060708"));
  ASSERT_TRUE(kv);
  EXPECT_EQ(Hex(kv->key), kPbkdf2Key);
  EXPECT_EQ(Hex(kv->iv), kPbkdf2Iv);
}

TEST(SaveCipher, MatchesOpenSslAndDeciphersToExactPlaintext) {
  for (const AesVector& v : kAesVectors) {
    SCOPED_TRACE(v.password);
    const auto cipherText = AESEncrypt128(FromText(v.plaintext), v.password);
    ASSERT_TRUE(cipherText);
    EXPECT_EQ(Hex(*cipherText), v.cipherText);
    const auto plain = AESDecrypt128(FromHex(v.cipherText), v.password);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, FromText(v.plaintext));
  }
}

TEST(SaveCipher, CipherTextIsWholeBlocksWithAlwaysOneFill) {
  const struct {
    std::size_t plain;
    std::size_t cipher;
  } cases[] = {{0, 16}, {5, 16}, {15, 16}, {16, 32}, {17, 32}, {64 * 1024, 64 * 1024 + 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    Bytes plain(c.plain);
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const auto cipherText = AESEncrypt128(plain, "abcd1234");
    ASSERT_TRUE(cipherText);
    EXPECT_EQ(cipherText->size(), c.cipher);
    EXPECT_EQ(AESDecrypt128(*cipherText, "abcd1234"), plain);
  }
}

TEST(SaveCipher, RefusesWrongPasswordAndDamagedCipherText) {
  const Bytes good = FromHex(kAes2);  // two blocks, the second holding 4 bytes and a fill of 12
  Bytes fillBroken = good;
  fillBroken[15] ^= 0xFF;  // the first block's last byte lands on the fill byte: 0x0c becomes 0xf3
  Bytes lastBlockHit = good;
  lastBlockHit[20] ^= 0x01;
  const struct {
    const char* what;
    Bytes cipherText;
    const char* password;
  } cases[] = {
      {"wrong password", good, "pqrstuvwxz"},
      {"other password of another length", good, "abcd1234"},
      {"fill byte damaged", fillBroken, "pqrstuvwxy"},
      {"last block damaged", lastBlockHit, "pqrstuvwxy"},
      {"17 bytes", Bytes(good.begin(), good.begin() + 17), "pqrstuvwxy"},
      {"one block cut off", Bytes(good.begin(), good.begin() + 16), "pqrstuvwxy"},
      {"empty", Bytes{}, "pqrstuvwxy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(AESDecrypt128(c.cipherText, c.password));
    EXPECT_EQ(ERR_peek_error(), 0u) << "a refused decipher left an OpenSSL error queued";
  }
}

TEST(SaveCipher, SecondPairRoundTripsAndRefusesOtherPassword) {
  const Bytes plain = FromText("kept for tools");
  const auto cipherText = AES_Encrypt(plain, FromText("second pair"));
  ASSERT_TRUE(cipherText);
  EXPECT_EQ(cipherText->size(), 16u);
  EXPECT_EQ(AES_Decrypt(*cipherText, FromText("second pair")), plain);
  EXPECT_FALSE(AES_Decrypt(*cipherText, FromText("second pain")));
  // Not the same cipher as the save files.
  EXPECT_NE(AESEncrypt128(plain, "second pair"), cipherText);
}

class SaveCipherFile : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() / ("qb_save_cipher_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  static Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path m_dir;
};

TEST_F(SaveCipherFile, WrittenFileDeciphersUnderTheDataPassword) {
  const Bytes record = FromText("a whole save record");
  const auto path = m_dir / "SaveData.Data";
  std::ofstream(path) << "an older, longer file that must be overwritten completely";
  ASSERT_TRUE(EncryptFile(path, record));
  const Bytes stored = ReadAll(path);
  EXPECT_EQ(stored.size(), 32u);
  EXPECT_EQ(DecryptFile(stored), record);
}

TEST_F(SaveCipherFile, WriteFailureIsReported) {
  EXPECT_FALSE(EncryptFile(m_dir / "missing" / "SaveData.Data", FromText("x")));
  EXPECT_FALSE(EncryptFile(m_dir, FromText("x")));  // a folder, not a file
}

TEST(OldSaveCipher, MatchesOpenSslBothWays) {
  const Bytes plain = FromText("older save record!");
  EXPECT_EQ(DESDecrypt(FromHex(kDes), "TestKeyA"), plain);
  const auto cipherText = DESEncrypt(plain, "TestKeyA");
  ASSERT_TRUE(cipherText);
  EXPECT_EQ(Hex(*cipherText), kDes);
}

TEST(OldSaveCipher, BuiltInKeyRoundTrips) {
  const Bytes plain = FromText("record in the older layout");
  const auto cipherText = EncryptOldSave(plain);
  ASSERT_TRUE(cipherText);
  EXPECT_EQ(cipherText->size(), 32u);
  EXPECT_EQ(DecryptOldSave(*cipherText), plain);
}

TEST(OldSaveCipher, RefusesBadInput) {
  const Bytes good = FromHex(kDes);
  const struct {
    const char* what;
    Bytes cipherText;
    std::string_view key;
  } cases[] = {
      {"wrong key", good, "TestKeyB"},
      {"key too short", good, "TestKey"},
      {"not whole blocks", Bytes(good.begin(), good.begin() + 17), "TestKeyA"},
      {"empty", Bytes{}, "TestKeyA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(DESDecrypt(c.cipherText, c.key));
    EXPECT_EQ(ERR_peek_error(), 0u);
  }
}

// Runs in a fresh process, so the provider is loaded there for the first time, from a folder
// that does not have it.
TEST(OldSaveCipherDeathTest, WithoutLegacyProviderFailsWithReason) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("OPENSSL_MODULES", "/nonexistent/qb-ossl-modules", 1);
        const bool refused = !DESDecrypt(FromHex(kDes), "TestKeyA") && !DecryptOldSave(FromHex(kDes));
        std::_Exit(refused ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "legacy provider did not load");
}

TEST(Md5Digest, MatchesRfc1321) {
  EXPECT_EQ(MD5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Hex(FromText("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace data

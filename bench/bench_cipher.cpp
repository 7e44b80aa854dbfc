// Save cipher throughput on a 64 KiB record, about the size a long-played save reaches, and
// the cost of enciphering one ordinary save.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/save/old_save_cipher.h"
#include "data/save/save_cipher.h"

namespace {

std::vector<std::uint8_t> Record(std::size_t size = 64 * 1024) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
  return bytes;
}

// Includes the key derivation, as every save and load does.
void BM_AESEncrypt128_64KiB(benchmark::State& state) {
  const auto record = Record();
  for (auto _ : state) benchmark::DoNotOptimize(data::AESEncrypt128(record, "abcd1234"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
}
BENCHMARK(BM_AESEncrypt128_64KiB);

// The cipher's own share of one save: a fresh game's record enciphers to 2,400 bytes.
void BM_AESEncrypt128_2400B(benchmark::State& state) {
  const auto record = Record(2384);
  for (auto _ : state) benchmark::DoNotOptimize(data::AESEncrypt128(record, "abcd1234"));
}
BENCHMARK(BM_AESEncrypt128_2400B);

void BM_AESDecrypt128_64KiB(benchmark::State& state) {
  const auto cipherText = data::AESEncrypt128(Record(), "abcd1234").value_or(std::vector<std::uint8_t>{});
  for (auto _ : state) benchmark::DoNotOptimize(data::AESDecrypt128(cipherText, "abcd1234"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cipherText.size()));
}
BENCHMARK(BM_AESDecrypt128_64KiB);

void BM_DecryptOldSave_64KiB(benchmark::State& state) {
  const auto cipherText = data::EncryptOldSave(Record()).value_or(std::vector<std::uint8_t>{});
  for (auto _ : state) benchmark::DoNotOptimize(data::DecryptOldSave(cipherText));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cipherText.size()));
}
BENCHMARK(BM_DecryptOldSave_64KiB);

}  // namespace

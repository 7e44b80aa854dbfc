// The ten-wave run from a fresh save with seed 24 must come out the same, to the coin and the
// frame, after any change that is not meant to alter play (an engine speed-up, a refactoring):
// its exit line, its ledger and its save are digested and compared with the value stored here.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "headless_run_fixture.h"

namespace battletest {
namespace {

// The digest of the run below. A change that is meant to alter the battle (a rule, a table,
// the order of the random draws) changes it: put the new value here, in a commit that says
// why the ten waves now play differently.
constexpr uint64_t kTenWaveDigest = 0x87681120019c85f7ull;

// FNV-1a, 64 bits: enough to tell two runs apart, and the same on every machine.
class Digest {
 public:
  void Add(const std::string& text) {
    for (const unsigned char c : text) m_value = (m_value ^ c) * 0x100000001b3ull;
    m_value = (m_value ^ 0xffu) * 0x100000001b3ull;  // ends the part, so "ab"+"c" is not "a"+"bc"
  }
  uint64_t value() const { return m_value; }

 private:
  uint64_t m_value = 0xcbf29ce484222325ull;
};

std::string Hex(uint64_t v) {
  char text[19];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
  return text;
}

// The ledger lines of the log, without the level prefix.
std::string LedgerOf(const std::string& path) {
  std::ifstream in(path);
  std::string ledger;
  for (std::string line; std::getline(in, line);)
    if (const size_t at = line.find("ledger: "); at != std::string::npos) ledger += line.substr(at) + "\n";
  return ledger;
}

TEST_F(HeadlessRunTest, TenWaveRunMatchesItsStoredDigest) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "too long under the sanitizers";
#endif
  const CommandResult r = RunTenWaves();
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const nlohmann::json save = DumpSave(SavePath());
  ASSERT_TRUE(save.is_object()) << "the save tool cannot read the save";

  Digest exitLine, ledger, saved, all;
  const std::string ledgerText = LedgerOf(LogFile().string());
  const std::string saveText = save.dump();
  exitLine.Add(r.out);
  ledger.Add(ledgerText);
  saved.Add(saveText);
  for (const std::string* part : {&r.out, &ledgerText, &saveText}) all.Add(*part);

  EXPECT_EQ(Hex(all.value()), Hex(kTenWaveDigest))
      << "The ten-wave run (seed 24) no longer plays as it did.\n"
      << "  exit line: " << r.out << "  exit line digest " << Hex(exitLine.value()) << ", ledger digest "
      << Hex(ledger.value()) << " (" << std::count(ledgerText.begin(), ledgerText.end(), '\n')
      << " lines), save digest " << Hex(saved.value()) << "\n"
      << "If the battle is meant to play differently now, set kTenWaveDigest in tests/battle/ten_wave_digest_test.cpp "
         "to "
      << Hex(all.value()) << " in a commit that says why. If not, the change altered play: compare\n"
      << "  quillbarrow --headless --until-wave 11 --seed 24 -v --log-file run.log\n"
      << "and `savetool dump` of its save before and after the change.";
}

}  // namespace
}  // namespace battletest

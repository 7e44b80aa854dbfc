#pragma once
// Shared by the save tests: a data folder of its own per test, a stand-in game state that
// records what the readers apply, and enciphered sample saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/save/save_cipher.h"
#include "data/save/save_codec.h"
#include "data/save/save_files.h"
#include "data/save/save_state_access.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "savetool/sample_records.h"

namespace qbtest {

using Bytes = std::vector<uint8_t>;

inline Bytes Enciphered(const data::SaveRecord& record) {
  const std::optional<Bytes> plain = data::Serialize(record);
  EXPECT_TRUE(plain.has_value());
  const std::optional<Bytes> cipherText = data::EncryptData(plain.value_or(Bytes{}));
  EXPECT_TRUE(cipherText.has_value());
  return cipherText.value_or(Bytes{});
}

inline Bytes SampleSave(int64_t n) { return Enciphered(savetool::SampleRecord(n)); }

// A stand-in for the game state: generous list sizes, and a log of what was applied.
class FakeSaveState : public data::SaveStateAccess {
 public:
  data::SaveFitLimits limits{1000, 1000, 1000, 1000};
  std::vector<std::pair<data::SaveRecord, data::SaveApplyMode>> applied;
  std::vector<std::pair<data::OlderSaveRecord, data::SaveApplyMode>> appliedOlder;

  data::SaveFitLimits FitLimits() const override { return limits; }
  void Apply(const data::SaveRecord& record, data::SaveApplyMode mode) override { applied.emplace_back(record, mode); }
  void ApplyOlder(const data::OlderSaveRecord& older, data::SaveApplyMode mode) override {
    appliedOlder.emplace_back(older, mode);
  }
  bool Untouched() const { return applied.empty() && appliedOlder.empty(); }
};

// An empty data root of the test's own, with the log captured, for the test's length.
class TempDataRoot {
 public:
  TempDataRoot()
      : root(std::filesystem::temp_directory_path() /
             ("qb_save_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    engine::Files::SetDataRoot(root.string());
    engine::Settings::Reload();
    engine::log::SetCapture(&logged);
  }
  ~TempDataRoot() {
    engine::log::SetCapture(nullptr);
    engine::Files::SetFaultInjector(nullptr);
    engine::Files::SetDataRoot("");
    engine::Settings::Reload();
    std::filesystem::remove_all(root);
  }
  TempDataRoot(const TempDataRoot&) = delete;
  TempDataRoot& operator=(const TempDataRoot&) = delete;

  const std::filesystem::path root;
  std::string logged;
};

class SaveFolderTest : public ::testing::Test {
 protected:
  static std::string P(const char* name) { return data::SavePath(name); }
  static std::optional<Bytes> Read(const std::string& path) {
    if (!engine::Files::Exists(path)) return std::nullopt;
    return engine::Files::ReadAll(path);
  }
  static void Write(const std::string& path, const Bytes& bytes) { ASSERT_TRUE(engine::Files::WriteAll(path, bytes)); }
  // The sample number a stored copy holds, or -1 when it is missing or does not read whole.
  static int64_t Holds(const std::string& path) {
    const std::optional<Bytes> bytes = Read(path);
    if (!bytes) return -1;
    const std::optional<Bytes> plain = data::DecryptFile(*bytes);
    if (!plain) return -1;
    const std::optional<data::SaveRecord> record = data::Deserialize(*plain);
    if (!record || *record != savetool::SampleRecord(record->m_nGold)) return -1;
    return record->m_nGold;
  }

  TempDataRoot temp;
  const std::filesystem::path& root = temp.root;
  std::string& logged = temp.logged;
};

}  // namespace qbtest

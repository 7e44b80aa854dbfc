#include "data/save/save_writer.h"

#include <optional>
#include <vector>

#include "data/save/save_cipher.h"
#include "data/save/save_codec.h"
#include "data/save/save_files.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace data {

namespace {

// Clears the running-save flag however the save ends.
class SavingScope {
 public:
  explicit SavingScope(bool& flag) : m_flag(flag) { m_flag = true; }
  ~SavingScope() { m_flag = false; }
  SavingScope(const SavingScope&) = delete;
  SavingScope& operator=(const SavingScope&) = delete;

 private:
  bool& m_flag;
};

SaveOutcome Failed(const std::string& why) {
  engine::log::Error("Save failed, the previous save stays current: " + why);
  return SaveOutcome::Failed;
}

}  // namespace

bool WriteCurrentSave(const std::string& folder, std::span<const uint8_t> cipherText, std::string* error) {
  const std::string staging = engine::JoinPath(folder, kSaveDataFile);
  const std::vector<uint8_t> bytes(cipherText.begin(), cipherText.end());
  bool ok = engine::Files::WriteAll(staging, bytes, error) &&
            engine::Files::MoveReplacingKeepPrevious(staging, engine::JoinPath(folder, kSuperSaveDataFile),
                                                     engine::JoinPath(folder, kSuperSaveDataBackFile), error);
  // Between saves there is no "SaveData.Data"; a torn one is of no use to anyone.
  engine::Files::Delete(staging);
  return ok;
}

SaveOutcome SaveDataFile(SaveBookkeeping& b, const std::function<SaveRecord()>& capture) {
  if (b.m_bNowSavingFlag || !b.LoadDataFileCompleteFlag || b.NotSaveFlag) return SaveOutcome::Skipped;
  const SavingScope saving(b.m_bNowSavingFlag);

  std::string error;
  const std::optional<std::vector<uint8_t>> plain = Serialize(capture(), &error);
  if (!plain) return Failed(error);
  const std::optional<std::vector<uint8_t>> cipherText = EncryptData(*plain);
  if (!cipherText) return Failed("cannot encipher the record");
  const std::string folder = SaveFolder();
  if (!WriteCurrentSave(folder, *cipherText, &error)) return Failed(error);

  if (b.SaveBackupDataCount >= kSavesPerBackup) {
    // Written from the bytes just saved, through a temporary file, so a failure here leaves the
    // previous backup whole. The count stays where it is, and the next save tries again.
    if (!engine::Files::WriteAtomic(engine::JoinPath(folder, kSuperSaveBackupFile), *cipherText, &error)) {
      engine::log::Error("Periodic backup failed, kept the previous one: " + error);
      return SaveOutcome::SavedWithoutBackup;
    }
    b.SaveBackupDataCount = 0;
  }
  ++b.SaveBackupDataCount;
  return SaveOutcome::Saved;
}

}  // namespace data

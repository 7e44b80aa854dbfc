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

SaveOutcome Failed(const std::string& why) {
  engine::log::Error("Save failed, the previous save stays current: " + why);
  return SaveOutcome::Failed;
}

}  // namespace

bool WriteCurrentSave(const std::string& folder, std::span<const uint8_t> cipherText, std::string* error) {
  const std::string staging = engine::JoinPath(folder, kSaveDataFile);
  const std::vector<uint8_t> bytes(cipherText.begin(), cipherText.end());
  // Written as a new file: a crash in the move may have left the name on the kept copy.
  engine::Files::Delete(staging);
  const bool ok = engine::Files::WriteAll(staging, bytes, error) &&
                  engine::Files::MoveReplacingKeepPrevious(staging, engine::JoinPath(folder, kSuperSaveDataFile),
                                                           engine::JoinPath(folder, kSuperSaveDataBackFile), error);
  // Between saves there is no "SaveData.Data" (the move took it); a torn one is of no use.
  if (!ok) engine::Files::Delete(staging);
  return ok;
}

SaveOutcome WriteSave(const SaveRecord& record, bool backupDue) {
  std::string error;
  const std::optional<std::vector<uint8_t>> plain = Serialize(record, &error);
  if (!plain) return Failed(error);
  const std::optional<std::vector<uint8_t>> cipherText = EncryptData(*plain);
  if (!cipherText) return Failed("cannot encipher the record");
  const std::string folder = SaveFolder();
  if (!WriteCurrentSave(folder, *cipherText, &error)) return Failed(error);
  // Written from the bytes just saved, through a temporary file, so a failure here leaves the
  // previous backup whole; the count stays due and the next save tries again.
  if (backupDue && !engine::Files::WriteAtomic(engine::JoinPath(folder, kSuperSaveBackupFile), *cipherText, &error)) {
    engine::log::Error("Periodic backup failed, kept the previous one: " + error);
    return SaveOutcome::SavedWithoutBackup;
  }
  return SaveOutcome::Saved;
}

}  // namespace data

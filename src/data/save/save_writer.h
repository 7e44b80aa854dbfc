#pragma once
// Writing the save: the guards, the file steps and the periodic backup.
//
// A save first keeps the current "SuperSaveData.Data" as "SuperSaveData.Data_Back" (a second
// name of the same file, so both stay whole), writes the whole enciphered record to
// "SaveData.Data" (reusing the file the old "SuperSaveData.Data_Back" was; flushed to
// storage), then moves it over "SuperSaveData.Data";
// the 7th save of a run and every 6th after it also renew "SuperSaveData.Back". Every step is
// checked: a save that fails leaves the previous "SuperSaveData.Data" in place and readable,
// is reported as failed and does not count toward the next backup.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "data/save/save_files.h"
#include "data/save/save_record.h"

namespace data {

// The save bookkeeping, under the names the game-state object gives these fields; the
// guarded operations below take the game-state object itself or, in tools and tests, this.
struct SaveBookkeeping {
  bool m_bNowSavingFlag = false;          // a save is running
  bool LoadDataFileCompleteFlag = false;  // the start-up load of this battle scene has ended
  bool NotSaveFlag = false;               // saving is switched off (cloud flows, developers' reset)
  int32_t SaveBackupDataCount = 0;        // saves since the last periodic backup, this run
  bool m_bBackupFileLoadFlag = false;     // the next start-up load reads the periodic backup
};

enum class SaveOutcome {
  Saved,
  // The save is in place, but the periodic backup could not be renewed; the next save tries again.
  SavedWithoutBackup,
  // A guard held: nothing was written and nothing counted.
  Skipped,
  // Nothing changed on disk that a reader opens; the previous save stays current.
  Failed,
};

// The file steps of one save after its guards, also renewing the periodic backup when
// backupDue. Failures are logged and returned.
SaveOutcome WriteSave(const SaveRecord& record, bool backupDue);

// One save request: dropped while another save runs, before the start-up load has ended and
// while saving is switched off; otherwise `capture` gives the record and it is written. Only
// a save in place counts toward the next periodic backup.
template <class Bookkeeping>
SaveOutcome SaveDataFile(Bookkeeping& b, const std::function<SaveRecord()>& capture) {
  if (b.m_bNowSavingFlag || !b.LoadDataFileCompleteFlag || b.NotSaveFlag) return SaveOutcome::Skipped;
  b.m_bNowSavingFlag = true;
  const bool backupDue = b.SaveBackupDataCount >= kSavesPerBackup;
  const SaveOutcome outcome = WriteSave(capture(), backupDue);
  if (outcome == SaveOutcome::Saved) b.SaveBackupDataCount = backupDue ? 1 : b.SaveBackupDataCount + 1;
  b.m_bNowSavingFlag = false;
  return outcome;
}

// The file steps of one save in `folder`: keeps "SuperSaveData.Data" as
// "SuperSaveData.Data_Back", writes the enciphered record to "SaveData.Data" and moves it over
// "SuperSaveData.Data".
// False when a step fails. "SuperSaveData.Data" is then the previous save untouched, or, when
// only the last flush of the folder failed, the new one with the previous kept beside it.
bool WriteCurrentSave(const std::string& folder, std::span<const uint8_t> cipherText, std::string* error);

}  // namespace data

#pragma once
// Writing the save: the guards, the file steps and the periodic backup.
//
// A save writes the whole enciphered record to "SaveData.Data" (flushed to storage), then
// moves it over "SuperSaveData.Data", keeping the replaced file as "SuperSaveData.Data_Back";
// the 7th save of a run and every 6th after it also renew "SuperSaveData.Back". Every step is
// checked: a save that fails leaves the previous "SuperSaveData.Data" in place and readable,
// is reported as failed and does not count toward the next backup.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "data/save/save_record.h"

namespace data {

// The game-state object's save bookkeeping (it holds one of these as part of itself).
struct SaveBookkeeping {
  bool m_bNowSavingFlag = false;            // a save is running
  bool LoadDataFileCompleteFlag = false;    // the start-up load of this battle scene has ended
  bool NotSaveFlag = false;                 // saving is switched off (cloud flows, developers' reset)
  int32_t SaveBackupDataCount = 0;          // saves since the last periodic backup, this run
  bool m_bBackupFileLoadFlag = false;       // the next start-up load reads the periodic backup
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

// One save request. `capture` is called only when no guard holds; it gives the record to write.
// Failures are logged and returned; no exception leaves here.
SaveOutcome SaveDataFile(SaveBookkeeping& bookkeeping, const std::function<SaveRecord()>& capture);

// The file steps of one save in `folder`: writes the enciphered record to "SaveData.Data"
// and moves it over "SuperSaveData.Data", keeping the previous as "SuperSaveData.Data_Back".
// False when a step fails. "SuperSaveData.Data" is then the previous save untouched, or, when
// only the last flush of the folder failed, the new one with the previous kept beside it.
bool WriteCurrentSave(const std::string& folder, std::span<const uint8_t> cipherText, std::string* error);

}  // namespace data

#pragma once
// Reading the save back: the start-up load with its fallbacks, and the cloud snapshot read.
//
// Every copy is read, deciphered and checked whole into a staging record before any of it
// reaches the game state, so a damaged copy changes nothing. A local copy that fails is
// moved aside (".bad-<n>") so no later save writes over it, and the next copy in line is
// tried: the current save, the previous one kept beside it, the periodic backup, the copy in
// the external folder, the older format, and last a new game.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/define_enum.h"
#include "data/save/save_state_access.h"
#include "data/save/save_writer.h"

namespace data {

enum class SaveSource { NewGame, Current, KeptPrevious, PeriodicBackup, External, Older };

struct StartupLoadReport {
  SaveSource eSource = SaveSource::NewGame;
  std::string strPath;                 // the file restored ("" for a new game)
  std::vector<std::string> vSetAside;  // where the copies that failed were moved
};

// The start-up load. A backup start (m_bBackupFileLoadFlag) reads "SuperSaveData.Back" first.
// DataPath is the external folder ("" for none); a copy found there is checked like any other,
// and copied into the data folder once it has been read whole. Always ends with
// LoadDataFileCompleteFlag set and m_bBackupFileLoadFlag cleared.
StartupLoadReport ReadDataFile(SaveBookkeeping& bookkeeping, const std::string& DataPath, SaveStateAccess& state);

// Reads a cloud snapshot body over the running state, in the format `type` names. True when
// it was read whole and applied; false (logged) leaves the state exactly as it was, so the
// caller must not replace anything local before it answers true. Sets LoadDataFileCompleteFlag.
bool ReadCloudSaveDataFile(DefineEnum::CloudDataType type, std::span<const uint8_t> DataBytes,
                           SaveBookkeeping& bookkeeping, SaveStateAccess& state);

// One stored copy in the current format, read whole and checked against the state, or the
// reason it cannot be restored.
struct StagedRead {
  std::optional<SaveRecord> record;
  std::string strError;
};
StagedRead ReadCurrentFormat(std::span<const uint8_t> cipherText, const SaveFitLimits& limits);

}  // namespace data

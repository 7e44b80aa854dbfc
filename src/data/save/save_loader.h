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

namespace data {

enum class SaveSource { NewGame, Current, KeptPrevious, PeriodicBackup, External, Older };

struct StartupLoadReport {
  SaveSource eSource = SaveSource::NewGame;
  std::string strPath;                 // the file restored ("" for a new game)
  std::vector<std::string> vFailed;    // every copy that could not be restored, in the order tried
  std::vector<std::string> vSetAside;  // where the local ones among them were moved
};

// One line for the log: the copy restored, or a new game, and the copies set aside, e.g.
// "start-up load: restored the kept previous save .../SuperSaveData.Data_Back; set aside
// .../SuperSaveData.Data.bad-1". Empty for a first start (nothing stored, nothing failed).
std::string DescribeStartupLoad(const StartupLoadReport& report);

// The chain of the start-up load. A backup start reads "SuperSaveData.Back" first. DataPath
// is the external folder ("" for none); a copy found there is checked like any other, and
// copied into the data folder once it has been read whole.
StartupLoadReport LoadStartupSave(bool backupStart, const std::string& DataPath, SaveStateAccess& state);

// Writes the description (if any) to the log at info level; when a copy was set aside the player
// should learn it even from a quiet log, so it reaches stderr then, once.
void ReportStartupLoad(const StartupLoadReport& report);

// The start-up load; always ends with LoadDataFileCompleteFlag set (saving may begin) and
// m_bBackupFileLoadFlag cleared (left set, a later scene load would read the old backup over
// newer progress).
template <class Bookkeeping>
StartupLoadReport ReadDataFile(Bookkeeping& b, const std::string& DataPath, SaveStateAccess& state) {
  StartupLoadReport report = LoadStartupSave(b.m_bBackupFileLoadFlag, DataPath, state);
  ReportStartupLoad(report);
  b.LoadDataFileCompleteFlag = true;
  b.m_bBackupFileLoadFlag = false;
  return report;
}

// Reads a cloud snapshot body over the running state, in the format `type` names. True when
// it was read whole and applied; false (logged) leaves the state exactly as it was, so the
// caller must not replace anything local before it answers true.
bool ReadCloudSnapshot(DefineEnum::CloudDataType type, std::span<const uint8_t> DataBytes, SaveStateAccess& state);

// ReadCloudSnapshot, then LoadDataFileCompleteFlag set for either known format.
template <class Bookkeeping>
bool ReadCloudSaveDataFile(DefineEnum::CloudDataType type, std::span<const uint8_t> DataBytes, Bookkeeping& b,
                           SaveStateAccess& state) {
  const bool applied = ReadCloudSnapshot(type, DataBytes, state);
  if (type == DefineEnum::CloudDataType::CSD || type == DefineEnum::CloudDataType::SaveData)
    b.LoadDataFileCompleteFlag = true;
  return applied;
}

// One stored copy in the current format, read whole and checked against the state, or the
// reason it cannot be restored.
struct StagedRead {
  std::optional<SaveRecord> record;
  std::string strError;
};
StagedRead ReadCurrentFormat(std::span<const uint8_t> cipherText, const SaveFitLimits& limits);

}  // namespace data

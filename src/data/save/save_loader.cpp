#include "data/save/save_loader.h"

#include <optional>

#include "data/save/old_save_cipher.h"
#include "data/save/save_cipher.h"
#include "data/save/save_codec.h"
#include "data/save/save_files.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace data {

namespace {

const std::string kStudio = "razedevaVovav ";

struct Candidate {
  std::string strPath;
  SaveSource eSource;
};

// The copies a start-up load tries, in order.
std::vector<Candidate> Candidates(bool backupStart, const std::string& DataPath) {
  std::vector<Candidate> out;
  if (backupStart) out.push_back({SavePath(kSuperSaveBackupFile), SaveSource::PeriodicBackup});
  out.push_back({SavePath(kSuperSaveDataFile), SaveSource::Current});
  out.push_back({SavePath(kSuperSaveDataBackFile), SaveSource::KeptPrevious});
  if (!backupStart) out.push_back({SavePath(kSuperSaveBackupFile), SaveSource::PeriodicBackup});
  if (!DataPath.empty()) out.push_back({engine::JoinPath(DataPath, kSuperSaveDataFile), SaveSource::External});
  return out;
}

std::optional<OlderSaveRecord> ReadOlderFormat(std::span<const uint8_t> cipherText, OlderSaveExtent extent,
                                               const SaveFitLimits& limits, std::string* error) {
  const std::optional<std::vector<uint8_t>> plain = DecryptOldSave(cipherText);
  if (!plain) {
    *error = "cannot decipher the older record";
    return std::nullopt;
  }
  std::optional<OlderSaveRecord> older = DeserializeOlder(*plain, extent, error);
  if (older && !RecordFits(older->record, limits, error)) older.reset();
  return older;
}

// The older file, read only when no current copy could be restored. It is never written, so a
// failure leaves it where it is.
bool TryOlderFile(SaveStateAccess& state, StartupLoadReport& report) {
  const std::string path = SavePath(kRealSaveDataFile);
  if (!engine::Files::Exists(path)) return false;
  std::string error;
  std::optional<OlderSaveRecord> older;
  if (const std::optional<std::vector<uint8_t>> bytes = ReadStoredFile(path, &error))
    older = ReadOlderFormat(*bytes, OlderSaveExtent::File, state.FitLimits(), &error);
  if (!older) {
    engine::log::Warning(error + " : End");
    report.vFailed.push_back(path);
    return false;
  }
  state.ApplyOlder(*older, SaveApplyMode::StartUp);
  report.eSource = SaveSource::Older;
  report.strPath = path;
  return true;
}

}  // namespace

StagedRead ReadCurrentFormat(std::span<const uint8_t> cipherText, const SaveFitLimits& limits) {
  StagedRead out;
  const std::optional<std::vector<uint8_t>> plain = DecryptFile(cipherText);
  if (!plain) {
    out.strError = "cannot decipher the record (damaged, truncated or not a save)";
    return out;
  }
  out.record = Deserialize(*plain, &out.strError);
  if (out.record && !RecordFits(*out.record, limits, &out.strError)) out.record.reset();
  return out;
}

StartupLoadReport LoadStartupSave(bool backupStart, const std::string& DataPath, SaveStateAccess& state) {
  StartupLoadReport report;
  bool restored = false;
  for (const Candidate& c : Candidates(backupStart, DataPath)) {
    if (!engine::Files::Exists(c.strPath)) continue;
    StagedRead read;
    if (const std::optional<std::vector<uint8_t>> bytes = ReadStoredFile(c.strPath, &read.strError))
      read = ReadCurrentFormat(*bytes, state.FitLimits());
    if (!read.record) {
      engine::log::Warning(kStudio + c.strPath + ": " + read.strError + " : Create file was fail");
      report.vFailed.push_back(c.strPath);
      // Nothing is ever written to the external folder; a bad copy there is only passed over.
      if (c.eSource != SaveSource::External) {
        const std::string aside = SetAsideStoredFile(c.strPath);
        if (!aside.empty()) report.vSetAside.push_back(aside);
      }
      continue;
    }
    if (c.eSource == SaveSource::External && !engine::Files::Exists(SavePath(kSuperSaveDataFile))) {
      // The import becomes the local current save; a failed copy is only a missed convenience,
      // the next save writes one.
      engine::Files::Copy(c.strPath, SavePath(kSuperSaveDataFile));
    }
    state.Apply(*read.record, SaveApplyMode::StartUp);
    report.eSource = c.eSource;
    report.strPath = c.strPath;
    restored = true;
    break;
  }
  if (!restored) TryOlderFile(state, report);
  return report;
}

std::string DescribeStartupLoad(const StartupLoadReport& report) {
  if (report.eSource == SaveSource::NewGame && report.vFailed.empty()) return {};
  std::string out = "start-up load: ";
  switch (report.eSource) {
    case SaveSource::NewGame:
      out += "every copy failed (";
      for (size_t i = 0; i < report.vFailed.size(); ++i) out += (i ? ", " : "") + report.vFailed[i];
      out += "), a new game";
      break;
    case SaveSource::Current: out += "restored the current save " + report.strPath; break;
    case SaveSource::KeptPrevious: out += "restored the kept previous save " + report.strPath; break;
    case SaveSource::PeriodicBackup: out += "restored the periodic backup " + report.strPath; break;
    case SaveSource::External: out += "restored the copy in the external folder " + report.strPath; break;
    case SaveSource::Older: out += "restored the older format " + report.strPath; break;
  }
  for (size_t i = 0; i < report.vSetAside.size(); ++i) out += (i ? ", " : "; set aside ") + report.vSetAside[i];
  return out;
}

void ReportStartupLoad(const StartupLoadReport& report) {
  const std::string line = DescribeStartupLoad(report);
  if (line.empty()) return;
  if (report.vSetAside.empty()) engine::log::Info(line);
  else engine::log::InfoAndTell(line);
}

bool ReadCloudSnapshot(DefineEnum::CloudDataType type, std::span<const uint8_t> DataBytes, SaveStateAccess& state) {
  bool applied = false;
  if (type == DefineEnum::CloudDataType::CSD) {
    const StagedRead read = ReadCurrentFormat(DataBytes, state.FitLimits());
    if (read.record) {
      state.Apply(*read.record, SaveApplyMode::Cloud);
      applied = true;
    } else {
      engine::log::Warning(kStudio + read.strError + " : Cloud Load Failed");
    }
  } else if (type == DefineEnum::CloudDataType::SaveData) {
    std::string error;
    const std::optional<OlderSaveRecord> older =
        ReadOlderFormat(DataBytes, OlderSaveExtent::CloudSnapshot, state.FitLimits(), &error);
    if (older) {
      state.ApplyOlder(*older, SaveApplyMode::Cloud);
      applied = true;
    } else {
      engine::log::Warning(error + " : Create file was fail");
    }
  }
  return applied;
}

}  // namespace data

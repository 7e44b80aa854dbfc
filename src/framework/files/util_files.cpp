#include "framework/files/util_files.h"

#include "data/data_manager.h"
#include "engine/core/binary.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace {

using engine::Files;

std::string InCache(const std::string& name) { return engine::JoinPath(Files::TemporaryCachePath(), name); }
std::string InData(const std::string& name) { return engine::JoinPath(Files::PersistentDataPath(), name); }

// The 7-bit variable-length count: low seven bits first, the high bit marks that more follow.
void WriteLength(std::vector<uint8_t>& out, uint32_t n) {
  while (n >= 0x80) {
    out.push_back(static_cast<uint8_t>(n | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<uint8_t>(n));
}

// At most five bytes, and no longer than what follows.
std::optional<std::string> ReadLengthPrefixed(const std::vector<uint8_t>& bytes) {
  uint64_t n = 0;
  std::size_t at = 0;
  for (int shift = 0;; shift += 7) {
    if (at >= bytes.size() || shift > 28) return std::nullopt;
    const uint8_t b = bytes[at++];
    n |= static_cast<uint64_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  if (n > bytes.size() - at) return std::nullopt;
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
}

}  // namespace

std::string UtilFiles::DataSavePath() { return InData("SaveFileVersion.Data"); }

bool UtilFiles::ExistsFileData(const std::string& FileName) { return Files::Exists(InCache(FileName)); }

bool UtilFiles::ExistsFileDataToDataPath(const std::string& FileName) { return Files::Exists(InData(FileName)); }

void UtilFiles::FileDelete(const std::string& FileName) { Files::Delete(InCache(FileName)); }

void UtilFiles::FileDeleteToDataPath(const std::string& FileName) { Files::Delete(InData(FileName)); }

bool UtilFiles::CopyFile(const std::string& FromFilePath, const std::string& ToFilePath) {
  return Files::MoveReplacingKeepPrevious(FromFilePath, ToFilePath, ToFilePath + "_Back");
}

bool UtilFiles::CopyFileEx(const std::string& FromFilePath, const std::string& ToFilePath) {
  if (!Files::Exists(FromFilePath)) {
    Files::Delete(ToFilePath);
    return false;
  }
  return Files::Copy(FromFilePath, ToFilePath);
}

namespace {
bool SaveText(const std::string& FileName, const std::string& Contents, bool logFailure) {
  std::vector<uint8_t> bytes;
  if (Contents.size() > INT32_MAX) {
    if (logFailure) engine::log::Warning("text too long : Create file was fail");
    return false;
  }
  WriteLength(bytes, static_cast<uint32_t>(Contents.size()));
  bytes.insert(bytes.end(), Contents.begin(), Contents.end());
  std::string error;
  if (Files::WriteAtomic(InCache(FileName), bytes, &error)) return true;
  if (logFailure) engine::log::Warning(error + " : Create file was fail");
  return false;
}
}  // namespace

bool UtilFiles::SaveFileData(const std::string& FileName, const std::string& Contents) {
  return SaveText(FileName, Contents, true);
}

bool UtilFiles::SaveFileDataQuietly(const std::string& FileName, const std::string& Contents) {
  return SaveText(FileName, Contents, false);
}

std::string UtilFiles::LoadFileData(const std::string& FlieName) {
  const std::string path = InCache(FlieName);
  if (!Files::Exists(path)) return {};
  std::string error;
  const auto bytes = Files::ReadAll(path, &error);
  const std::optional<std::string> text = bytes ? ReadLengthPrefixed(*bytes) : std::nullopt;
  if (!text) {
    engine::log::Warning((bytes ? path + ": damaged text" : error) + " : Create file was fail");
    return {};
  }
  return *text;
}

bool UtilFiles::SaveFileVersion(int64_t Version) {
  engine::BinaryWriter w;
  w.WriteInt64(Version);
  return Files::WriteAtomic(DataSavePath(), w.bytes());
}

std::optional<int64_t> UtilFiles::LoadFileVersion() {
  if (!Files::Exists(DataSavePath())) return 0;
  const auto bytes = Files::ReadAll(DataSavePath());
  if (!bytes) return std::nullopt;
  engine::BinaryReader r(*bytes);
  const int64_t version = r.ReadInt64();
  if (!r.ok()) return std::nullopt;
  return version;
}

std::string UtilFiles::GetUniqueID() {
  const DataManager* dm = DataManager::instance();
  return dm ? dm->UniqueID : std::string();
}

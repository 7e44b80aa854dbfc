#include "data/save/save_files.h"

#include <filesystem>
#include <system_error>

#include "data/save/save_codec.h"
#include "engine/core/files.h"

namespace data {

namespace {
// Enough to find a free name; a folder with more bad copies than this has worse trouble.
constexpr int kMaxSetAsideNumber = 1000;
}  // namespace

std::string SaveFolder() { return engine::Files::PersistentDataPath(); }

std::string SavePath(const char* fileName) { return engine::JoinPath(SaveFolder(), fileName); }

std::optional<std::vector<uint8_t>> ReadStoredFile(const std::string& path, std::string* error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxSaveFileBytes + 16) {  // one cipher block of fill on top of the largest record
    if (error) *error = path + " is " + std::to_string(size) + " bytes, larger than any save";
    return std::nullopt;
  }
  return engine::Files::ReadAll(path, error);
}

std::string SetAsideStoredFile(const std::string& path) {
  for (int n = 1; n <= kMaxSetAsideNumber; ++n) {
    const std::string aside = path + ".bad-" + std::to_string(n);
    if (std::filesystem::exists(aside)) continue;
    return engine::Files::Rename(path, aside) ? aside : std::string();
  }
  return {};
}

std::vector<std::string> DeleteStoredSaves() {
  std::vector<std::string> failures;
  for (const char* name :
       {kSaveDataFile, kSuperSaveDataFile, kSuperSaveDataBackFile, kSuperSaveBackupFile, kRealSaveDataFile}) {
    std::string why;
    if (!engine::Files::Delete(SavePath(name), &why)) failures.push_back(std::move(why));
  }
  return failures;
}

}  // namespace data

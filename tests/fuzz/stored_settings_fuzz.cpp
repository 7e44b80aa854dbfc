// The stored key-value settings file, read back from the data folder as at start-up.
#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  static const bool folder = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("qb_fuzz_settings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Files::SetDataRoot(dir.string());
    return true;
  }();
  static_cast<void>(folder);
  const std::string path = engine::JoinPath(engine::Files::PersistentDataPath(), "settings.json");
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  engine::Files::WriteAll(path, std::vector<uint8_t>(data, data + size));
  engine::Settings::Reload();
  static_cast<void>(engine::Settings::GetString("UUID"));
  static_cast<void>(engine::Settings::GetInt("nLanguage"));
  return 0;
}

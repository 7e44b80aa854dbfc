#pragma once
// A data folder of the benchmark's own, empty at the start and removed at the end, with
// flushing to storage off: the game saves every second or so, and flushing each would
// measure the disk (on a shared machine, most of the wall time), not the game.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"

namespace benchsupport {

class FreshDataFolder {
 public:
  explicit FreshDataFolder(const std::string& name)
      : m_root(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
    engine::Files::SetDataRoot(m_root.string());
    engine::Files::SetSyncEnabled(false);
  }
  ~FreshDataFolder() {
    engine::Files::SetSyncEnabled(true);
    std::filesystem::remove_all(m_root);
  }
  FreshDataFolder(const FreshDataFolder&) = delete;
  FreshDataFolder& operator=(const FreshDataFolder&) = delete;

 private:
  std::filesystem::path m_root;
};

}  // namespace benchsupport

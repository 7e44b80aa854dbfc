#include "engine/backend/sdl/sdl_runtime_dir.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {

void EnsureRuntimeDir() {
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return;
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "quillbarrow-runtime-XXXXXX").string();
  if (ec) pattern = "/tmp/quillbarrow-runtime-XXXXXX";
  // mkdtemp makes the folder with mode 0700, as the variable's owner-only rule asks.
  if (mkdtemp(pattern.data())) setenv("XDG_RUNTIME_DIR", pattern.c_str(), 0);
}

}  // namespace engine

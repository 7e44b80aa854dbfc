#include "engine/backend/sdl/sdl_runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/application.h"

namespace engine {

namespace {
// Ours alone: a real folder (not a link), owned by this user, closed to everyone else.
bool PrivateFolder(const std::string& dir) {
  struct stat st {};
  return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}
}  // namespace

void EnsureRuntimeDir() {
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return;
  std::error_code ec;
  std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  // One folder per user, reused across runs; when it cannot be trusted, a fresh one.
  const std::string name = Application::FolderName() + "-runtime-";
  const std::string dir = (tmp / (name + std::to_string(getuid()))).string();
  if (mkdir(dir.c_str(), 0700) == 0 || PrivateFolder(dir)) {
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
    return;
  }
  std::string fresh = (tmp / (name + "XXXXXX")).string();
  if (mkdtemp(fresh.data())) setenv("XDG_RUNTIME_DIR", fresh.c_str(), 0);
}

}  // namespace engine

#include "engine/core/resources.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

#ifndef QB_DEFAULT_ASSET_DIR
#define QB_DEFAULT_ASSET_DIR "assets"
#endif

namespace engine {

namespace {
std::string& RootRef() {
  static std::string root = QB_DEFAULT_ASSET_DIR;
  return root;
}
}  // namespace

void Resources::SetRoot(const std::string& root) { RootRef() = root; }
const std::string& Resources::Root() { return RootRef(); }

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == ".." || part == ".") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) {
    log::Warning("refused resource path: " + std::string(path.substr(0, 200)));
    return std::nullopt;
  }
  const std::string base = JoinPath(Root(), std::string(path));
  if (Files::Exists(base)) return base;
  for (const auto& ext : extensions)
    if (Files::Exists(base + ext)) return base + ext;
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
  auto file = Resolve(path, {".bytes", ".bin"});
  if (!file) return std::nullopt;
  return Files::ReadAll(*file);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Resolve(path, {".json", ".txt"});
  if (!file) return std::nullopt;
  auto bytes = Files::ReadAll(*file);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine

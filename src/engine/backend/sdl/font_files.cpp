#include "engine/backend/sdl/font_files.h"

#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/resources.h"

namespace engine {

namespace {
const std::vector<std::string> kExtensions{".ttf", ".otf", ".ttc"};
}

std::vector<std::string> FontFiles::SystemFolders() {
  std::vector<std::string> dirs{"/usr/share/fonts/truetype/nanum", "/usr/share/fonts/truetype",
                                "/usr/share/fonts/opentype", "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME"); home && *home) dirs.push_back(std::string(home) + "/.local/share/fonts");
  return dirs;
}

std::optional<std::string> FontFiles::Resolve(const std::string& resource) {
  if (auto shipped = Resources::Resolve(resource, kExtensions)) return shipped;
  if (!Resources::IsSafePath(resource)) return std::nullopt;
  const std::string name = resource.substr(resource.find_last_of('/') + 1);
  if (name.empty()) return std::nullopt;
  for (const auto& dir : SystemFolders())
    for (const auto& ext : kExtensions)
      if (const std::string file = dir + "/" + name + ext; Files::Exists(file)) return file;
  return std::nullopt;
}

std::optional<std::string> FontFiles::CjkFallback() {
  static const char* const kCandidates[] = {
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/noto/NotoSansCJK-Bold.ttc", "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"};
  for (const char* file : kCandidates)
    if (Files::Exists(file)) return std::string(file);
  return std::nullopt;
}

}  // namespace engine

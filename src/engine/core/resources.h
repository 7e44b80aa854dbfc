#pragma once
// Resources by path without extension ("Data/Hero", "Prefab/Popup/TextPopup") from the
// built asset folder. Paths are case-sensitive and confined to that folder; a missing
// resource is an empty result, never a crash.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  static void SetRoot(const std::string& root);
  static const std::string& Root();
  // True when the path is a safe resource path (no "..", not absolute, no NUL or '\').
  static bool IsSafePath(std::string_view path);
  // The file behind a resource path: the exact name, else the first of the extensions.
  static std::optional<std::string> Resolve(std::string_view path, const std::vector<std::string>& extensions);
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
  static std::optional<std::string> LoadText(std::string_view path);  // ".json", ".txt" or no extension
};

}  // namespace engine

#pragma once
// Where the font files are. A font resource ("Font/NanumGothicBold") is a file of the
// asset folder when the game ships one, else the installed font of that name (Debian's
// fonts-nanum). Glyphs it lacks (kana, simplified and traditional Chinese) come from the
// installed CJK font (fonts-noto-cjk).
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FontFiles {
 public:
  static constexpr const char* kDefaultFont = "Font/NanumGothicBold";

  // The file of a font resource, if any.
  static std::optional<std::string> Resolve(const std::string& resource);
  // The fallback font file for what the game's fonts lack, if installed.
  static std::optional<std::string> CjkFallback();
  // The folders searched for installed fonts, in order.
  static std::vector<std::string> SystemFolders();
};

}  // namespace engine

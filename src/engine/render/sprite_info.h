#pragma once
// Sprite pictures and their sizes. Atlas layout: an atlas is a folder and a sprite a PNG
// file in it, "Sprite/<atlas>/<sprite>.png" under the asset folder (no atlas: directly
// under "Sprite/"). Sizes come from the PNG header alone, so the headless and the window
// backends agree on "pixel-perfect" sizes without decoding a picture.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PixelSize {
  int w = 0, h = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

class SpriteInfo {
 public:
  // Size used for a sprite that has no picture yet.
  static constexpr PixelSize kDefaultSize{100, 100};

  // The picture file of a sprite, when it exists.
  static std::optional<std::string> PicturePath(const std::string& atlas, const std::string& sprite);
  // The sprites of an atlas folder ("Sprite/<atlas>", "Background/world1" for instance), by
  // name in order; empty for a missing folder or an unsafe path.
  static std::vector<std::string> ListAtlas(const std::string& atlas);
  // The picture's size in pixels, else kDefaultSize.
  static PixelSize NativeSize(const std::string& atlas, const std::string& sprite);
  // Width and height from the start of a PNG file (signature and IHDR chunk).
  static std::optional<PixelSize> ReadPngSize(const uint8_t* bytes, size_t size);
  static std::optional<PixelSize> ReadPngFileSize(const std::string& file);
};

// The stable colour of a placeholder for a sprite without a picture.
Color PlaceholderColor(const std::string& sprite);

}  // namespace engine

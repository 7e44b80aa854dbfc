#pragma once
// Native sizes of sprites (for pixel-perfect sizing): from an installed source, else the
// sprite's PNG header (engine/render/sprite_info.h, the same in every backend), else an
// optional atlas file "Sprite/<atlas>.json" ({"sprites": {"name": [w, h], ...}}), else 100 x 100.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine::ui {

class SpriteSizeSource {
 public:
  virtual ~SpriteSizeSource() = default;
  // Width and height in pixels, or nothing when the sprite is unknown to this source.
  virtual std::optional<Vec2> NativeSize(const std::string& atlas, const std::string& sprite) = 0;
};

inline constexpr float kDefaultSpriteSize = 100;

class SpriteSizes {
 public:
  // null restores the default lookup.
  static void SetSource(std::shared_ptr<SpriteSizeSource> source);
  static Vec2 NativeSize(const std::string& atlas, const std::string& sprite);
  // Forgets the atlas files read so far (after the asset folder changes).
  static void ClearCache();
};

}  // namespace engine::ui

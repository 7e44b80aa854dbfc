#pragma once
// The design-space rectangle inside the window's output, in output pixels.
#include "engine/core/math.h"

namespace engine {

struct SdlViewport {
  int x = 0, y = 0, w = 720, h = 1280;
  float scale = 1;
  // Pixels of a view point (origin at the design centre, y up).
  Vec2 ToPixel(Vec2 view) const {
    return {static_cast<float>(x) + (view.x + 360.0f) * scale, static_cast<float>(y) + (640.0f - view.y) * scale};
  }
};

}  // namespace engine

#include "engine/ui/ui_root.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_input.h"

namespace engine::ui {

void UIRoot::Awake() {
  const float s = 1.0f / kViewUnitsPerWorldUnit;
  gameObject()->SetLocalScale({s, s, s});
  RenderModule::Install();
  UIInputModule::Install();
}

Viewport LetterboxViewport(Vec2 screen) {
  // The same rounding as the window backend: whole-pixel size, centred.
  Viewport v;
  v.scale = std::min(screen.x / kDesignWidth, screen.y / kDesignHeight);
  if (v.scale <= 0) v.scale = 1;
  const int w = static_cast<int>(kDesignWidth * v.scale), h = static_cast<int>(kDesignHeight * v.scale);
  v.x = static_cast<float>((static_cast<int>(screen.x) - w) / 2);
  v.y = static_cast<float>((static_cast<int>(screen.y) - h) / 2);
  return v;
}

Viewport CurrentViewport() {
  Engine* e = Engine::Current();
  return LetterboxViewport(e ? e->backend().ScreenSize() : Vec2{kDesignWidth, kDesignHeight});
}

Vec2 ScreenToRoot(Vec2 px) {
  const Viewport v = CurrentViewport();
  return {(px.x - v.x) / v.scale - kDesignWidth / 2, kDesignHeight / 2 - (px.y - v.y) / v.scale};
}

Vec2 RootToScreen(Vec2 r) {
  const Viewport v = CurrentViewport();
  return {v.x + (r.x + kDesignWidth / 2) * v.scale, v.y + (kDesignHeight / 2 - r.y) * v.scale};
}

}  // namespace engine::ui

#include "framework/util/design_screen.h"

#include "engine/core/engine.h"

namespace framework {

float ScreenAspect() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return kDesignAspect;
  const engine::Vec2 px = e->backend().ScreenSize();
  // A window not sized yet would make every conversion infinite.
  if (px.x <= 0 || px.y <= 0) return kDesignAspect;
  return px.x / px.y;
}

}  // namespace framework

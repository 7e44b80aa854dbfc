#include "app/touch_by_path.h"

#include "engine/ui/ui_root.h"
#include "engine/ui/ui_test_driver.h"

namespace app {

std::optional<engine::Vec2> ScreenPointOf(std::string_view path) {
  const std::optional<engine::Vec2> at = engine::ui::UiTestDriver::CenterOf(path);
  if (!at) return std::nullopt;
  return engine::ui::RootToScreen(engine::ui::DesignToRoot(*at));
}

bool InView(std::string_view path) {
  const std::optional<engine::Vec2> at = engine::ui::UiTestDriver::CenterOf(path);
  return at && at->x >= 0 && at->x <= engine::ui::kDesignWidth && at->y >= 0 && at->y <= engine::ui::kDesignHeight;
}

void TouchAt(engine::Engine& engine, engine::Vec2 screen, engine::PointerPhase phase) {
  engine.input().Pointer({phase, screen});
}

bool PointerFree(engine::Engine& engine) {
  const engine::Input& in = engine.input();
  return !in.pointerHeld() && in.events().empty();
}

}  // namespace app

#pragma once
// The UI root: the top of an interface tree. Its children are laid out in view units
// (the 720 x 1280 design space centred on the screen, y up, 1280 units high); it scales
// itself to 640 units per world unit, matching the world camera's half-height of 1.
// Only what is under a UI root is drawn and touched as interface.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

inline constexpr float kDesignWidth = 720;
inline constexpr float kDesignHeight = 1280;

class UIRoot : public Component {
  QB_COMPONENT(UIRoot)
 public:
  // Installs the render and interface-input modules on the running engine.
  void Awake() override;
  int manualHeight() const { return 1280; }
};

// The letterboxed design rectangle inside a screen of the given pixel size.
struct Viewport {
  float x = 0, y = 0;  // top-left corner, pixels
  float scale = 1;     // pixels per design unit
};
Viewport LetterboxViewport(Vec2 screenPixels);
// The running backend's screen (720 x 1280 when there is no engine).
Viewport CurrentViewport();
// Screen pixels (top-left origin) to UI root units, and back.
Vec2 ScreenToRoot(Vec2 pixels);
Vec2 RootToScreen(Vec2 root);
// Design space (0..720 from the left, 0..1280 from the bottom) to UI root units, and back.
inline Vec2 DesignToRoot(Vec2 d) { return {d.x - kDesignWidth / 2, d.y - kDesignHeight / 2}; }
inline Vec2 RootToDesign(Vec2 r) { return {r.x + kDesignWidth / 2, r.y + kDesignHeight / 2}; }

}  // namespace engine::ui

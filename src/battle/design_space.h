#pragma once
// Design-space helpers of the battle: the 720 x 1280 design space (origin bottom left) to
// the battle world (world x = (design x / 640 - 0.5625) x FixedRatio, world y = design y /
// 640 - 1) and world points to the gauge panel. Stand-in for the framework's Util until it
// lands; the engine letterboxes the design space, so FixedRatio is 1.
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace battle::design {

inline constexpr float kFixedRatio = 1.0f;

inline float getResolutionX(float x) { return (x / 640.0f - 0.5625f) * kFixedRatio; }
inline float getResolutionY(float y) { return y / 640.0f - 1.0f; }
inline engine::Vec3 UserToWorldPosition(float x, float y, float z) { return {getResolutionX(x), getResolutionY(y), z}; }
// A world position in the gauge panel's units.
inline engine::Vec3 UbpToUsp(float x, float y, float z) {
  return {x == 0.f ? 0.f : x / 0.5625f * 360.0f, y == 0.f ? 0.f : y * 640.0f, z};
}
// A design-space point to the interface root (centred, view units).
inline engine::Vec3 UserToWidgetPosition(float x, float y, float z) { return {x - 360.0f, y - 640.0f, z}; }

// Local position from design coordinates, and local scale times FixedRatio.
void setPosition(engine::GameObject* obj, float x, float y, float z);
void setScale(engine::GameObject* obj, float x, float y, float z);

}  // namespace battle::design

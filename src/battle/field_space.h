#pragma once
// The battle field's coordinates. Placements are given in the 720 x 1280 design space
// (origin bottom left); the character layer is in world units (640 design units each,
// x centred, y from -1 at the bottom); the gauge panel is in design units centred on the
// screen. The window letterboxes the design space, so the fixed ratio is always 1.
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace field {

inline constexpr float kFixedRatio = 1.f;

// Design-space x (0 to 720) and y (0 to 1280) to the character layer's local units.
float DesignToLocalX(float x);
float DesignToLocalY(float y);
// Local position from a design-space point and a local depth.
void SetDesignPosition(engine::GameObject& object, float x, float y, float z);
// Local scale times the fixed ratio.
void SetFixedScale(engine::GameObject& object, engine::Vec3 scale);
// A world position in the gauge panel's units; an x or y of exactly 0 stays 0.
engine::Vec3 WorldToGauge(engine::Vec3 world);

}  // namespace field

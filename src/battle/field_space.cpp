/*
 * Converts points between the field's coordinate systems by scaling them and moving the origin.
 */
#include "battle/field_space.h"

#include "engine/core/object.h"

namespace field {

namespace {
constexpr float kDesignUnitsPerLocal = 640.f;
constexpr float kHalfWidthInLocal = 0.5625f;  // 360 / 640
}  // namespace

// The centre, x 360, gives 360 / 640 - 0.5625 = 0, and x 720 gives 0.5625.
float DesignToLocalX(float x) { return (x / kDesignUnitsPerLocal - kHalfWidthInLocal) * kFixedRatio; }

float DesignToLocalY(float y) { return y / kDesignUnitsPerLocal - 1.f; }

void SetDesignPosition(engine::GameObject& object, float x, float y, float z) {
  object.SetLocalPosition({DesignToLocalX(x), DesignToLocalY(y), z});
}

void SetFixedScale(engine::GameObject& object, engine::Vec3 scale) {
  object.SetLocalScale({scale.x * kFixedRatio, scale.y * kFixedRatio, scale.z * kFixedRatio});
}

engine::Vec3 WorldToGauge(engine::Vec3 world) {
  // World x 0.5625, the right edge, gives 360. The zero test also turns -0 into 0.
  const float x = world.x == 0.f ? 0.f : world.x / kHalfWidthInLocal * 360.f;
  const float y = world.y == 0.f ? 0.f : world.y * kDesignUnitsPerLocal;
  return {x, y, world.z};
}

}  // namespace field

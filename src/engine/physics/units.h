#pragma once
// World units <-> Box2D metres. The screen is 2 world units tall, which would put most
// bodies below Box2D's comfortable size range (0.1 to 10 m); 10 metres per world unit
// keeps coins, monsters and lane grounds inside it. Nothing outside the physics folder
// sees metres: positions, sizes, velocities, forces and gravity are all in world units.
// Box2D moves a body at most 2 m per step, so at the 50 Hz fixed step a body's speed
// tops out at 10 world units per second (five screen heights); moves by code are not capped.
#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace engine::physics_detail {

inline constexpr float kMetresPerUnit = 10.0f;
inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

inline b2Vec2 ToMetres(Vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
inline Vec2 ToUnits(b2Vec2 v) { return {v.x / kMetresPerUnit, v.y / kMetresPerUnit}; }

}  // namespace engine::physics_detail

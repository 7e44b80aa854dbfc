#pragma once
// What the physics world keeps per object and per collider. Box2D's user data points at
// these records; components reach them through PhysicsScene by pointer, so no component
// holds a Box2D pointer that could outlive the world.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace engine::physics_detail {

struct BodyRecord;

struct ColliderRecord {
  Collider2D* collider = nullptr;
  // New each time the collider joins the world, so a stale pair never matches a new entry.
  uint64_t id = 0;
  BodyRecord* body = nullptr;
  b2Fixture* fixture = nullptr;  // null while the shape is too small to simulate
  // Colliders this one ignores (Physics2D::IgnoreCollision); a handful at most.
  std::vector<ColliderRecord*> ignoring;
};

// One Box2D body per object that has an enabled collider or rigidbody.
struct BodyRecord {
  GameObject* object = nullptr;
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null: a static body following the transform
  std::vector<ColliderRecord*> colliders;
  // The poses last exchanged with the object and with Box2D, to tell a move by code from
  // a move by the step without float round trips between the two.
  Vec3 objectPosition;
  float objectAngle = 0;  // degrees
  b2Vec2 bodyPosition{0, 0};
  float bodyAngle = 0;  // radians
  Vec2 scale;
  int layer = 0;
};

inline ColliderRecord* RecordOf(b2Fixture* f) { return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer); }
inline BodyRecord* RecordOf(b2Body* b) { return reinterpret_cast<BodyRecord*>(b->GetUserData().pointer); }

// An unordered pair of collider ids.
struct PairKey {
  uint64_t lo = 0, hi = 0;
  static PairKey Of(uint64_t a, uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }
  bool operator==(const PairKey&) const = default;
  auto operator<=>(const PairKey&) const = default;
};

}  // namespace engine::physics_detail

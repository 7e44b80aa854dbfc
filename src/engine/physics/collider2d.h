#pragma once
// Colliders: the shapes of an object in the 2D physics world. A collider joins the world
// while it is enabled on an active object. It belongs to the Rigidbody2D of its own object,
// or, without one, to a static body that follows the object's transform. A collider on a
// child object has a body of its own; it does not join a Rigidbody2D of a parent.
//
// Trigger colliders (isTrigger) do not push; the physics step reports the start of each
// overlap through Component::OnTriggerEnter2D(other) to every component of both objects.
// A pair is reported only when at least one of the two has a kinematic or dynamic
// Rigidbody2D (two bodiless or static colliders never meet), when their layers may collide
// and when the pair is not ignored (Physics2D::IgnoreCollision).
//
// Sizes and offsets are in the object's local units: the object's scale applies.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Rigidbody2D;

// An axis-aligned box in world units.
struct Bounds2D {
  Vec2 min, max;
  Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  Vec2 size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Intersects(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

// A collider's shape in the space of its object, scaled, in world units.
struct ColliderShape {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 center;
  Vec2 halfExtents;  // box
  float radius = 0;  // circle
  // Too small for the physics engine: the collider then touches nothing.
  bool Degenerate() const;
};

class Collider2D : public Component {
 public:
  bool isTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool on);
  Vec2 offset() const { return m_offset; }
  void SetOffset(Vec2 o);
  float friction() const { return m_friction; }
  void SetFriction(float f);
  float bounciness() const { return m_bounciness; }
  void SetBounciness(float b);

  // World bounds from the object's transform now (also between physics steps).
  Bounds2D bounds() const;
  // The Rigidbody2D of this object, if any.
  Rigidbody2D* attachedRigidbody() const;
  // In the physics world now (enabled on an active object).
  bool simulated() const;

  // The shape for an object scale (x, y).
  virtual ColliderShape Shape(Vec2 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Settings changed: rebuild the shape in the physics world.
  void Changed();

 private:
  bool m_isTrigger = false;
  Vec2 m_offset;
  float m_friction = 0.4f;
  float m_bounciness = 0;
};

class BoxCollider2D : public Collider2D {
  QB_COMPONENT(BoxCollider2D)

 public:
  Vec2 size() const { return m_size; }
  void SetSize(Vec2 s);
  ColliderShape Shape(Vec2 scale) const override;

 private:
  Vec2 m_size{1, 1};
};

class CircleCollider2D : public Collider2D {
  QB_COMPONENT(CircleCollider2D)

 public:
  float radius() const { return m_radius; }
  void SetRadius(float r);
  // The larger of the x and y scales sizes the circle.
  ColliderShape Shape(Vec2 scale) const override;

 private:
  float m_radius = 0.5f;
};

}  // namespace engine

#pragma once
// The 2D physics world of the running engine, on Box2D. It joins the engine loop as a
// module when the first physics component is enabled (or a setting below is first used),
// and steps on every fixed step after the components' FixedUpdate:
//   move the bodies of objects moved by code, step, write dynamic and kinematic bodies
//   back to their objects, then deliver the trigger enters of the step.
// Enters are delivered after the step, never from inside Box2D, so a callback may destroy,
// hide or move anything; an enter whose collider has left the world meanwhile (hidden,
// disabled, destroyed) is not delivered.
//
// Everything is in world units; see engine/physics/units.h for the scale kept inside.
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

class Collider2D;

namespace physics_detail {
class PhysicsScene;
}

class Physics2D : public EngineModule {
 public:
  // The physics of the running engine, installed on first use; null without an engine.
  static Physics2D* Instance();
  // The physics of the running engine if installed, else null.
  static Physics2D* Current();
  ~Physics2D() override;

  // World units per second²; (0, -9.81) until set.
  static Vec2 gravity();
  static void SetGravity(Vec2 g);

  // Colliders on layers a and b (numbers from Layers::NameToLayer) never touch while ignored.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Two colliders never touch while ignored. Works on colliders in the world only, and
  // leaving the world (hidden, disabled) forgets it, so a pooled object starts clean.
  static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

  void FixedStep(float dt) override;

  physics_detail::PhysicsScene& scene() { return *m_scene; }
  const physics_detail::PhysicsScene& scene() const { return *m_scene; }

 private:
  Physics2D();
  std::unique_ptr<physics_detail::PhysicsScene> m_scene;
};

}  // namespace engine

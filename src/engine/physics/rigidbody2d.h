#pragma once
// A body in the 2D physics world for its object. Dynamic bodies fall under gravity and are
// pushed by forces and contacts; the step writes their position and rotation back to the
// object. Kinematic bodies move only by their velocity or by code; static ones only by code.
// Moving any object by code (its transform) moves its body at the next step.
// Units are world units: velocity in units per second, force in mass x units per second².
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
  Force,    // acts during the next physics step only
  Impulse,  // changes the velocity at once by impulse / mass
};

class Rigidbody2D : public Component {
  QB_COMPONENT(Rigidbody2D)

 public:
  RigidbodyType2D bodyType() const { return m_bodyType; }
  // A dynamic body made kinematic stops where it is; one made static loses its velocity too.
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }

  float gravityScale() const { return m_gravityScale; }
  void SetGravityScale(float scale);
  // Mass of a dynamic body, whatever the size of its colliders. Must be above 0.
  float mass() const { return m_mass; }
  void SetMass(float mass);
  bool freezeRotation() const { return m_freezeRotation; }
  void SetFreezeRotation(bool freeze);

  // Velocity in world units per second (see units.h for Box2D's speed cap); zero while
  // the body is not in the physics world.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // World position of the object; setting it moves the object and, at the next step, the body.
  Vec2 position() const;
  void SetPosition(Vec2 p);
  // Only dynamic bodies in the physics world are pushed.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  // In the physics world now (enabled on an active object).
  bool simulated() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();

  RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
  float m_gravityScale = 1;
  float m_mass = 1;
  bool m_freezeRotation = false;
};

}  // namespace engine

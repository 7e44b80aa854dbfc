#include "engine/physics/rigidbody2d.h"

#include <box2d/b2_body.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/units.h"

namespace engine {

using physics_detail::ToMetres;
using physics_detail::ToUnits;

namespace {
b2Body* BodyOf(const Rigidbody2D& rb) {
  Physics2D* p = Physics2D::Current();
  return p ? p->scene().BodyOf(rb) : nullptr;
}
}  // namespace

void Rigidbody2D::OnEnable() {
  if (Physics2D* p = Physics2D::Instance()) p->scene().AttachRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
  if (Physics2D* p = Physics2D::Current()) p->scene().DetachRigidbody(*this);
}

void Rigidbody2D::Changed() {
  if (Physics2D* p = Physics2D::Current()) p->scene().ApplyRigidbody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == m_bodyType) return;
  m_bodyType = type;
  Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
  m_gravityScale = scale;
  Changed();
}

void Rigidbody2D::SetMass(float mass) {
  if (!(mass > 0)) {
    log::Warning("Rigidbody2D mass must be above 0; kept " + std::to_string(m_mass));
    return;
  }
  m_mass = mass;
  Changed();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  m_freezeRotation = freeze;
  Changed();
}

bool Rigidbody2D::simulated() const { return BodyOf(*this) != nullptr; }

Vec2 Rigidbody2D::velocity() const {
  const b2Body* b = BodyOf(*this);
  return b ? ToUnits(b->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (b2Body* b = BodyOf(*this)) b->SetLinearVelocity(ToMetres(v));
}

Vec2 Rigidbody2D::position() const { return gameObject() ? gameObject()->position().xy() : Vec2{}; }

void Rigidbody2D::SetPosition(Vec2 p) {
  if (GameObject* o = gameObject()) o->SetPosition({p.x, p.y, o->position().z});
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  b2Body* b = BodyOf(*this);
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Box2D clears applied forces after every step, which makes a Force last one step.
  if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToMetres(force), true);
  else b->ApplyForceToCenter(ToMetres(force), true);
}

}  // namespace engine

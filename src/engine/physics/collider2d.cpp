#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/units.h"

namespace engine {

namespace {
// Half a thousandth of a Box2D metre: below this Box2D cannot build the shape.
constexpr float kMinExtent = 1e-4f;
}  // namespace

bool ColliderShape::Degenerate() const {
  if (kind == Kind::Circle) return !(radius >= kMinExtent);
  return !(halfExtents.x >= kMinExtent && halfExtents.y >= kMinExtent);
}

void Collider2D::SetIsTrigger(bool on) {
  if (on == m_isTrigger) return;
  m_isTrigger = on;
  Changed();
}

void Collider2D::SetOffset(Vec2 o) {
  if (o == m_offset) return;
  m_offset = o;
  Changed();
}

void Collider2D::SetFriction(float f) {
  m_friction = f;
  Changed();
}

void Collider2D::SetBounciness(float b) {
  m_bounciness = b;
  Changed();
}

void Collider2D::Changed() {
  if (Physics2D* p = Physics2D::Current()) p->scene().RebuildCollider(*this);
}

void Collider2D::OnEnable() {
  if (Physics2D* p = Physics2D::Instance()) p->scene().AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (Physics2D* p = Physics2D::Current()) p->scene().RemoveCollider(*this);
}

bool Collider2D::simulated() const {
  const Physics2D* p = Physics2D::Current();
  return p && p->scene().Find(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

Bounds2D Collider2D::bounds() const {
  const GameObject* o = gameObject();
  if (!o) return {};
  const Vec3 s = o->lossyScale();
  const ColliderShape shape = Shape({s.x, s.y});
  const float a = o->eulerAngles().z * physics_detail::kDegToRad;
  const float c = std::cos(a), sn = std::sin(a);
  const Vec3 p = o->position();
  const Vec2 centre{p.x + c * shape.center.x - sn * shape.center.y, p.y + sn * shape.center.x + c * shape.center.y};
  Vec2 extent{shape.radius, shape.radius};
  if (shape.kind == ColliderShape::Kind::Box)
    extent = {std::fabs(c) * shape.halfExtents.x + std::fabs(sn) * shape.halfExtents.y,
              std::fabs(sn) * shape.halfExtents.x + std::fabs(c) * shape.halfExtents.y};
  return {centre - extent, centre + extent};
}

void BoxCollider2D::SetSize(Vec2 s) {
  if (s == m_size) return;
  m_size = s;
  Changed();
}

ColliderShape BoxCollider2D::Shape(Vec2 scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = {offset().x * scale.x, offset().y * scale.y};
  shape.halfExtents = {std::fabs(m_size.x * scale.x) * 0.5f, std::fabs(m_size.y * scale.y) * 0.5f};
  return shape;
}

void CircleCollider2D::SetRadius(float r) {
  if (r == m_radius) return;
  m_radius = r;
  Changed();
}

ColliderShape CircleCollider2D::Shape(Vec2 scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Circle;
  shape.center = {offset().x * scale.x, offset().y * scale.y};
  shape.radius = std::fabs(m_radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return shape;
}

}  // namespace engine

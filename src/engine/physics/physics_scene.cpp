#include "engine/physics/physics_scene.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/units.h"

namespace engine::physics_detail {

namespace {
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_staticBody;
}

Vec2 PlanarScale(const GameObject& o) {
  const Vec3 s = o.lossyScale();
  return {s.x, s.y};
}
}  // namespace

PhysicsScene::PhysicsScene() : m_world(ToMetres({0, -9.81f})) {
  m_world.SetContactFilter(&m_filter);
  // Bodies are moved by code all the time (lane grounds, kinematic monsters); a sleeping
  // body would miss those moves, and the battle has too few bodies for sleep to pay.
  m_world.SetAllowSleeping(false);
}

PhysicsScene::~PhysicsScene() = default;

BodyRecord& PhysicsScene::BodyFor(GameObject& obj) {
  auto& slot = m_bodies[&obj];
  if (slot) return *slot;
  slot = std::make_unique<BodyRecord>();
  BodyRecord& rec = *slot;
  rec.object = &obj;
  rec.objectPosition = obj.position();
  rec.objectAngle = obj.eulerAngles().z;
  rec.scale = PlanarScale(obj);
  rec.layer = obj.layer();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = ToMetres(rec.objectPosition.xy());
  def.angle = rec.objectAngle * kDegToRad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
  rec.body = m_world.CreateBody(&def);
  rec.bodyPosition = rec.body->GetPosition();
  rec.bodyAngle = rec.body->GetAngle();
  return rec;
}

void PhysicsScene::ReleaseIfUnused(BodyRecord& rec) {
  if (rec.rigidbody || !rec.colliders.empty()) return;
  m_world.DestroyBody(rec.body);
  m_bodies.erase(rec.object);
}

void PhysicsScene::BuildFixture(ColliderRecord& rec) {
  const Collider2D& c = *rec.collider;
  const ColliderShape shape = c.Shape(rec.body->scale);
  if (shape.Degenerate()) return;
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (shape.kind == ColliderShape::Kind::Box) {
    box.SetAsBox(shape.halfExtents.x * kMetresPerUnit, shape.halfExtents.y * kMetresPerUnit, ToMetres(shape.center), 0);
    def.shape = &box;
  } else {
    circle.m_p = ToMetres(shape.center);
    circle.m_radius = shape.radius * kMetresPerUnit;
    def.shape = &circle;
  }
  def.density = 1;  // rescaled to the rigidbody's mass by ApplyMass
  def.friction = c.friction();
  def.restitution = c.bounciness();
  def.isSensor = c.isTrigger();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
  rec.fixture = rec.body->body->CreateFixture(&def);
  m_triggers.Add(rec);
}

void PhysicsScene::DropFixture(ColliderRecord& rec) {
  if (!rec.fixture) return;
  m_triggers.Remove(rec);
  rec.body->body->DestroyFixture(rec.fixture);
  rec.fixture = nullptr;
}

void PhysicsScene::ApplyMass(BodyRecord& rec) {
  b2Body* b = rec.body;
  if (!rec.rigidbody || b->GetType() != b2_dynamicBody) return;
  // Box2D derives mass from area; the game sets it per body, so keep the shape's
  // distribution and scale it to the wanted mass.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  const float mass = rec.rigidbody->mass();
  if (md.mass > 0) {
    md.I *= mass / md.mass;
  } else {
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = mass;
  b->SetMassData(&md);
}

void PhysicsScene::AddCollider(Collider2D& c) {
  if (m_colliders.contains(&c) || !c.gameObject()) return;
  BodyRecord& body = BodyFor(*c.gameObject());
  auto rec = std::make_unique<ColliderRecord>();
  rec->collider = &c;
  rec->id = m_nextId++;
  rec->body = &body;
  body.colliders.push_back(rec.get());
  BuildFixture(*rec);
  m_colliders[&c] = std::move(rec);
  ApplyMass(body);
}

void PhysicsScene::RemoveCollider(const Collider2D& c) {
  auto it = m_colliders.find(&c);
  if (it == m_colliders.end()) return;
  ColliderRecord& rec = *it->second;
  BodyRecord& body = *rec.body;
  DropFixture(rec);
  CollisionFilter::Forget(rec);
  std::erase(body.colliders, &rec);
  m_colliders.erase(it);
  ApplyMass(body);
  ReleaseIfUnused(body);
}

void PhysicsScene::RebuildCollider(const Collider2D& c) {
  auto it = m_colliders.find(&c);
  if (it == m_colliders.end()) return;
  DropFixture(*it->second);
  BuildFixture(*it->second);
  ApplyMass(*it->second->body);
}

const ColliderRecord* PhysicsScene::Find(const Collider2D* c) const {
  auto it = m_colliders.find(c);
  return it == m_colliders.end() ? nullptr : it->second.get();
}

ColliderRecord* PhysicsScene::Find(const Collider2D* c) {
  auto it = m_colliders.find(c);
  return it == m_colliders.end() ? nullptr : it->second.get();
}

bool PhysicsScene::StillIn(const Collider2D* c, uint64_t id) const {
  const ColliderRecord* rec = Find(c);
  return rec && rec->id == id;
}

void PhysicsScene::AttachRigidbody(Rigidbody2D& rb) {
  if (!rb.gameObject()) return;
  BodyRecord& rec = BodyFor(*rb.gameObject());
  if (rec.rigidbody && rec.rigidbody != &rb) {
    log::Warning("a second Rigidbody2D on " + rec.object->name() + " is ignored");
    return;
  }
  rec.rigidbody = &rb;
  ApplyRigidbody(rb);
}

void PhysicsScene::DetachRigidbody(const Rigidbody2D& rb) {
  auto it = m_bodies.find(rb.gameObject());
  if (it == m_bodies.end() || it->second->rigidbody != &rb) return;
  BodyRecord& rec = *it->second;
  rec.rigidbody = nullptr;
  rec.body->SetType(b2_staticBody);
  ReleaseIfUnused(rec);
}

void PhysicsScene::ApplyRigidbody(const Rigidbody2D& rb) {
  auto it = m_bodies.find(rb.gameObject());
  if (it == m_bodies.end() || it->second->rigidbody != &rb) return;
  BodyRecord& rec = *it->second;
  b2Body* b = rec.body;
  // Made kinematic to stop it: a kinematic body would otherwise keep its last velocity.
  const bool stops = b->GetType() == b2_dynamicBody && rb.bodyType() == RigidbodyType2D::Kinematic;
  b->SetType(ToBox2D(rb.bodyType()));
  if (stops) {
    b->SetLinearVelocity({0, 0});
    b->SetAngularVelocity(0);
  }
  b->SetGravityScale(rb.gravityScale());
  b->SetFixedRotation(rb.freezeRotation());
  ApplyMass(rec);
}

b2Body* PhysicsScene::BodyOf(const Rigidbody2D& rb) const {
  auto it = m_bodies.find(rb.gameObject());
  return it != m_bodies.end() && it->second->rigidbody == &rb ? it->second->body : nullptr;
}

void PhysicsScene::SetPairIgnored(const Collider2D& a, const Collider2D& b, bool ignore) {
  ColliderRecord* ra = Find(&a);
  ColliderRecord* rb = Find(&b);
  if (!ra || !rb) {
    log::Debug("IgnoreCollision on a collider outside the physics world has no effect");
    return;
  }
  CollisionFilter::SetPairIgnored(*ra, *rb, ignore);
  // Box2D keeps solid contacts until asked again.
  if (ra->fixture) ra->fixture->Refilter();
  if (rb->fixture) rb->fixture->Refilter();
}

void PhysicsScene::RefilterAll() {
  for (b2Body* b = m_world.GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsScene::PullFromObject(BodyRecord& rec) {
  const GameObject& o = *rec.object;
  const Vec2 scale = PlanarScale(o);
  if (scale != rec.scale) {
    rec.scale = scale;
    for (ColliderRecord* c : rec.colliders) {
      DropFixture(*c);
      BuildFixture(*c);
    }
    ApplyMass(rec);
  }
  if (o.layer() != rec.layer) {
    rec.layer = o.layer();
    for (ColliderRecord* c : rec.colliders)
      if (c->fixture) c->fixture->Refilter();
  }
  const Vec3 p = o.position();
  const float angle = o.eulerAngles().z;
  if (p.x == rec.objectPosition.x && p.y == rec.objectPosition.y && angle == rec.objectAngle) return;
  rec.body->SetTransform(ToMetres(p.xy()), angle * kDegToRad);
  rec.objectPosition = p;
  rec.objectAngle = angle;
  rec.bodyPosition = rec.body->GetPosition();
  rec.bodyAngle = rec.body->GetAngle();
}

void PhysicsScene::PushToObject(BodyRecord& rec) {
  const b2Vec2 bp = rec.body->GetPosition();
  const float ba = rec.body->GetAngle();
  if (bp == rec.bodyPosition && ba == rec.bodyAngle) return;
  GameObject& o = *rec.object;
  const Vec2 w = ToUnits(bp);
  o.SetPosition({w.x, w.y, o.position().z});
  if (ba != rec.bodyAngle) {
    Vec3 e = o.eulerAngles();
    e.z = ba * kRadToDeg;
    o.SetEulerAngles(e);
  }
  rec.bodyPosition = bp;
  rec.bodyAngle = ba;
  rec.objectPosition = o.position();
  rec.objectAngle = o.eulerAngles().z;
}

void PhysicsScene::Step(float dt, std::vector<TriggerEnter>& entered) {
  for (b2Body* b = m_world.GetBodyList(); b; b = b->GetNext()) PullFromObject(*RecordOf(b));
  m_world.Step(dt, kVelocityIterations, kPositionIterations);
  for (b2Body* b = m_world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody) PushToObject(*RecordOf(b));
  m_triggers.Update(m_filter, entered);
}

}  // namespace engine::physics_detail

#include "engine/physics/physics2d.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/module_slot.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/units.h"

namespace engine {

using physics_detail::PhysicsScene;
using physics_detail::TriggerEnter;

namespace {
constexpr Vec2 kDefaultGravity{0, -9.81f};

// The collider is still in the world as it was when the pair began, and its object is
// neither hidden nor about to be destroyed.
bool Live(const PhysicsScene& scene, const Handle<Collider2D>& h, uint64_t id) {
  const Collider2D* c = h.get();
  if (!c || !scene.StillIn(c, id) || !c->isActiveAndEnabled()) return false;
  for (const GameObject* g = c->gameObject(); g; g = g->parent())
    if (g->destroyRequested()) return false;
  return true;
}

// Every component of self's object hears of other's object, unless a callback takes
// either collider out of the world first. Like the rest of the contact callbacks this
// reaches disabled components too, so they can enable themselves in response.
void Deliver(const PhysicsScene& scene, const Handle<Collider2D>& self, uint64_t selfId,
             const Handle<Collider2D>& other, uint64_t otherId) {
  if (!Live(scene, self, selfId) || !Live(scene, other, otherId)) return;
  GameObject* me = self.get()->gameObject();
  GameObject* them = other.get()->gameObject();
  for (Component* c : me->GetComponents<Component>()) {
    if (!Live(scene, self, selfId) || !Live(scene, other, otherId)) return;
    c->OnTriggerEnter2D(them);
  }
}
}  // namespace

Physics2D::Physics2D() : m_scene(std::make_unique<PhysicsScene>()) {}

Physics2D::~Physics2D() { ModuleSlot<Physics2D>::Remove(this); }

Physics2D* Physics2D::Current() { return ModuleSlot<Physics2D>::Current(); }

Physics2D* Physics2D::Instance() {
  return ModuleSlot<Physics2D>::Install("Physics2D", [] { return std::unique_ptr<Physics2D>(new Physics2D()); });
}

Vec2 Physics2D::gravity() {
  if (Physics2D* p = Current()) return physics_detail::ToUnits(p->m_scene->world().GetGravity());
  return kDefaultGravity;
}

void Physics2D::SetGravity(Vec2 g) {
  if (Physics2D* p = Instance()) p->m_scene->world().SetGravity(physics_detail::ToMetres(g));
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!physics_detail::CollisionFilter::ValidLayer(a) || !physics_detail::CollisionFilter::ValidLayer(b)) {
    log::Warning("IgnoreLayerCollision: no layer " + std::to_string(a) + " or " + std::to_string(b));
    return;
  }
  Physics2D* p = Instance();
  if (!p) return;
  p->m_scene->filter().SetLayerIgnored(a, b, ignore);
  p->m_scene->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  Physics2D* p = Current();
  return p && p->m_scene->filter().LayerIgnored(a, b);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  if (!a || !b || a == b) return;
  if (Physics2D* p = Current()) p->m_scene->SetPairIgnored(*a, *b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
  const Physics2D* p = Current();
  if (!p || !a || !b) return false;
  const PhysicsScene& scene = *p->m_scene;
  const auto* ra = scene.Find(a);
  const auto* rb = scene.Find(b);
  return ra && rb && physics_detail::CollisionFilter::PairIgnored(*ra, *rb);
}

void Physics2D::FixedStep(float dt) {
  std::vector<TriggerEnter> entered;
  m_scene->Step(dt, entered);
  for (const TriggerEnter& e : entered) {
    Deliver(*m_scene, e.a, e.idA, e.b, e.idB);
    Deliver(*m_scene, e.b, e.idB, e.a, e.idA);
  }
}

}  // namespace engine

#include "engine/physics/trigger_tracker.h"

#include <box2d/b2_collision.h>

#include <algorithm>

#include "engine/physics/collider2d.h"

namespace engine::physics_detail {

namespace {
class CollectFixtures : public b2QueryCallback {
 public:
  explicit CollectFixtures(std::vector<b2Fixture*>& out) : m_out(out) {}
  bool ReportFixture(b2Fixture* f) override {
    m_out.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& m_out;
};
}  // namespace

void TriggerTracker::Probe(b2World& world, const CollisionFilter& filter, b2Fixture* trigger) {
  ColliderRecord* ra = RecordOf(trigger);
  const b2Body* bodyA = trigger->GetBody();
  m_candidates.clear();
  CollectFixtures collect(m_candidates);
  world.QueryAABB(&collect, trigger->GetAABB(0));
  for (b2Fixture* other : m_candidates) {
    const b2Body* bodyB = other->GetBody();
    if (bodyB == bodyA) continue;
    ColliderRecord* rb = RecordOf(other);
    // Two triggers find each other from both sides: the older one reports.
    if (other->IsSensor() && rb->id < ra->id) continue;
    // As with rigidbodies elsewhere, two static bodies never meet.
    if (bodyA->GetType() == b2_staticBody && bodyB->GetType() == b2_staticBody) continue;
    if (!filter.MayTouch(*ra, *rb)) continue;
    if (!b2TestOverlap(trigger->GetShape(), 0, other->GetShape(), 0, bodyA->GetTransform(), bodyB->GetTransform()))
      continue;
    if (ra->id < rb->id) m_now.push_back({PairKey::Of(ra->id, rb->id), ra, rb});
    else m_now.push_back({PairKey::Of(ra->id, rb->id), rb, ra});
  }
}

void TriggerTracker::Update(b2World& world, const CollisionFilter& filter, std::vector<TriggerEnter>& entered) {
  m_now.clear();
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (!b->IsEnabled()) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      if (f->IsSensor()) Probe(world, filter, f);
  }
  std::sort(m_now.begin(), m_now.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  for (const Touch& t : m_now)
    if (!std::binary_search(m_before.begin(), m_before.end(), t.key))
      entered.push_back({Handle<Collider2D>(t.a->collider), Handle<Collider2D>(t.b->collider), t.a->id, t.b->id});
  m_before.clear();
  for (const Touch& t : m_now) m_before.push_back(t.key);
}

}  // namespace engine::physics_detail

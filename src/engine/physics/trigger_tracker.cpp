#include "engine/physics/trigger_tracker.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>

#include <algorithm>

#include "engine/physics/collider2d.h"

namespace engine::physics_detail {

namespace {
// Exact answers for the battle's usual pairs (upright boxes, circles), which are most of
// them; Box2D's general test for the rest. Both count the polygon skin like Box2D does.
bool ShapesOverlap(const b2Fixture* a, const b2Fixture* b) {
  const b2Transform& xa = a->GetBody()->GetTransform();
  const b2Transform& xb = b->GetBody()->GetTransform();
  const b2Shape* sa = a->GetShape();
  const b2Shape* sb = b->GetShape();
  if (sa->GetType() == b2Shape::e_polygon && sb->GetType() == b2Shape::e_polygon && xa.q.s == 0 && xb.q.s == 0) {
    b2AABB ba, bb;
    sa->ComputeAABB(&ba, xa, 0);
    sb->ComputeAABB(&bb, xb, 0);
    return b2TestOverlap(ba, bb);
  }
  if (sa->GetType() == b2Shape::e_circle && sb->GetType() == b2Shape::e_circle) {
    const b2Vec2 d =
        b2Mul(xa, static_cast<const b2CircleShape*>(sa)->m_p) - b2Mul(xb, static_cast<const b2CircleShape*>(sb)->m_p);
    const float r = sa->m_radius + sb->m_radius;
    return b2Dot(d, d) < r * r;
  }
  return b2TestOverlap(sa, 0, sb, 0, xa, xb);
}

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
  // The exact box of the trigger where it is now, against the broad phase's fattened ones.
  b2AABB box;
  trigger->GetShape()->ComputeAABB(&box, bodyA->GetTransform(), 0);
  world.QueryAABB(&collect, box);
  for (b2Fixture* other : m_candidates) {
    const b2Body* bodyB = other->GetBody();
    if (bodyB == bodyA) continue;
    ColliderRecord* rb = RecordOf(other);
    // Two triggers find each other from both sides: the older one reports.
    if (other->IsSensor() && rb->id < ra->id) continue;
    // As with rigidbodies elsewhere, two static bodies never meet.
    if (bodyA->GetType() == b2_staticBody && bodyB->GetType() == b2_staticBody) continue;
    if (!filter.MayTouch(*ra, *rb)) continue;
    if (!ShapesOverlap(trigger, other)) continue;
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
  // Both lists are sorted: one merge pass finds the new pairs.
  auto before = m_before.begin();
  for (const Touch& t : m_now) {
    while (before != m_before.end() && *before < t.key) ++before;
    if (before != m_before.end() && *before == t.key) continue;
    entered.push_back({Handle<Collider2D>(t.a->collider), Handle<Collider2D>(t.b->collider), t.a->id, t.b->id});
  }
  m_before.clear();
  for (const Touch& t : m_now) m_before.push_back(t.key);
}

}  // namespace engine::physics_detail

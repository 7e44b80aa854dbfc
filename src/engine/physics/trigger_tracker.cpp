#include "engine/physics/trigger_tracker.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

namespace engine::physics_detail {

namespace {
// Boxes closer than this are swept as meeting, so that the exact tests' own tolerance
// (Box2D's overlap test counts shapes a few micrometres apart as touching) never falls
// outside the sweep.
constexpr float kSweepReach = 2 * b2_linearSlop;

// Past this many fixtures joined since the last call, one full sort beats inserting each.
constexpr size_t kFullSortAfter = 32;
}  // namespace

// Exact answers for the battle's usual pairs (upright boxes, circles), which are most of
// them; Box2D's general test for the rest.
bool ShapesOverlap(const b2Fixture* a, const b2AABB& boxA, const b2Fixture* b, const b2AABB& boxB) {
  const b2Transform& xa = a->GetBody()->GetTransform();
  const b2Transform& xb = b->GetBody()->GetTransform();
  const b2Shape* sa = a->GetShape();
  const b2Shape* sb = b->GetShape();
  if (sa->GetType() == b2Shape::e_polygon && sb->GetType() == b2Shape::e_polygon && xa.q.s == 0 && xb.q.s == 0)
    return b2TestOverlap(boxA, boxB);
  if (sa->GetType() == b2Shape::e_circle && sb->GetType() == b2Shape::e_circle) {
    const b2Vec2 d =
        b2Mul(xa, static_cast<const b2CircleShape*>(sa)->m_p) - b2Mul(xb, static_cast<const b2CircleShape*>(sb)->m_p);
    const float r = sa->m_radius + sb->m_radius;
    return b2Dot(d, d) < r * r;
  }
  return b2TestOverlap(sa, 0, sb, 0, xa, xb);
}

bool ShapesOverlap(const b2Fixture* a, const b2Fixture* b) {
  b2AABB boxA, boxB;
  a->GetShape()->ComputeAABB(&boxA, a->GetBody()->GetTransform(), 0);
  b->GetShape()->ComputeAABB(&boxB, b->GetBody()->GetTransform(), 0);
  return ShapesOverlap(a, boxA, b, boxB);
}

void TriggerTracker::Add(ColliderRecord& rec) {
  Proxy p;
  p.rec = &rec;
  m_proxies.push_back(p);
  ++m_addedSinceSort;
}

void TriggerTracker::Remove(const ColliderRecord& rec) {
  // Erasing keeps the order of the rest.
  auto it = std::find_if(m_proxies.begin(), m_proxies.end(), [&](const Proxy& p) { return p.rec == &rec; });
  if (it == m_proxies.end()) return;
  if (static_cast<size_t>(m_proxies.end() - it) <= m_addedSinceSort) --m_addedSinceSort;
  m_proxies.erase(it);
}

void TriggerTracker::RefreshBoxes() {
  for (Proxy& p : m_proxies) {
    const b2Fixture* f = p.rec->fixture;
    p.body = f->GetBody();
    p.type = p.body->GetType();
    p.layer = p.rec->body->object->layer();
    p.sensor = f->IsSensor();
    // A disabled body has left Box2D's broad phase, and so leaves this one.
    p.enabled = p.body->IsEnabled();
    if (p.enabled) f->GetShape()->ComputeAABB(&p.box, p.body->GetTransform(), 0);
  }
}

void TriggerTracker::Sort() {
  const auto byLeft = [](const Proxy& x, const Proxy& y) { return x.box.lowerBound.x < y.box.lowerBound.x; };
  if (m_addedSinceSort > kFullSortAfter) {
    std::sort(m_proxies.begin(), m_proxies.end(), byLeft);
  } else {
    for (size_t i = 1; i < m_proxies.size(); ++i) {
      if (!byLeft(m_proxies[i], m_proxies[i - 1])) continue;
      const Proxy moving = m_proxies[i];
      size_t j = i;
      for (; j > 0 && byLeft(moving, m_proxies[j - 1]); --j) m_proxies[j] = m_proxies[j - 1];
      m_proxies[j] = moving;
    }
  }
  m_addedSinceSort = 0;
}

bool TriggerTracker::TouchedBefore(const Proxy& p, const Proxy& q) const {
  const auto in = [this](const Proxy& owner, uint64_t id) {
    const auto from = m_touchedBefore.begin() + owner.touchedFrom;
    return std::binary_search(from, from + owner.touchedCount, id);
  };
  // Listed under the one that came first in the sweep then, usually the one first now.
  return in(p, q.rec->id) || in(q, p.rec->id);
}

void TriggerTracker::Consider(const CollisionFilter& filter, const Proxy& p, const Proxy& q) {
  if (p.body == q.body) return;
  // As with rigidbodies elsewhere, two static bodies never meet.
  if (p.type == b2_staticBody && q.type == b2_staticBody) return;
  // The trigger asks; of two triggers, the older one.
  const bool pAsks = p.sensor && (!q.sensor || p.rec->id < q.rec->id);
  const Proxy& a = pAsks ? p : q;
  const Proxy& b = pAsks ? q : p;
  if (!filter.MayTouch(a.layer, b.layer, *a.rec, *b.rec)) return;
  if (!ShapesOverlap(a.rec->fixture, a.box, b.rec->fixture, b.box)) return;
  m_touchedNow.push_back(q.rec->id);
  if (TouchedBefore(p, q)) return;
  if (a.rec->id < b.rec->id) m_began.push_back({PairKey::Of(a.rec->id, b.rec->id), a.rec, b.rec});
  else m_began.push_back({PairKey::Of(a.rec->id, b.rec->id), b.rec, a.rec});
}

void TriggerTracker::Update(const CollisionFilter& filter, std::vector<TriggerEnter>& entered) {
  RefreshBoxes();
  Sort();
  m_touchedNow.clear();
  m_began.clear();
  const size_t n = m_proxies.size();
  for (size_t i = 0; i < n; ++i) {
    Proxy& p = m_proxies[i];
    const size_t from = m_touchedNow.size();
    if (p.enabled) {
      const float reachX = p.box.upperBound.x + kSweepReach;
      const float reachTop = p.box.upperBound.y + kSweepReach;
      const float reachBottom = p.box.lowerBound.y - kSweepReach;
      for (size_t j = i + 1; j < n && m_proxies[j].box.lowerBound.x <= reachX; ++j) {
        const Proxy& q = m_proxies[j];
        if (!q.enabled || q.box.lowerBound.y > reachTop || q.box.upperBound.y < reachBottom) continue;
        if (p.sensor || q.sensor) Consider(filter, p, q);
      }
    }
    // Its old list is read no more: the later ones of this call look only at their own and
    // at those after them.
    std::sort(m_touchedNow.begin() + static_cast<std::ptrdiff_t>(from), m_touchedNow.end());
    p.touchedFrom = static_cast<uint32_t>(from);
    p.touchedCount = static_cast<uint32_t>(m_touchedNow.size() - from);
  }
  m_touchedBefore.swap(m_touchedNow);
  // Reported in the order of the pairs' ids, whatever the order of the sweep.
  std::sort(m_began.begin(), m_began.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  for (const Touch& t : m_began)
    entered.push_back({Handle<Collider2D>(t.a->collider), Handle<Collider2D>(t.b->collider), t.a->id, t.b->id});
}

}  // namespace engine::physics_detail

#include "engine/physics/collision_filter.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine::physics_detail {

CollisionFilter::CollisionFilter() { m_collides.fill(~0u); }

void CollisionFilter::SetLayerIgnored(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
  if (ignore) {
    m_collides[ua] &= ~(1u << ub);
    m_collides[ub] &= ~(1u << ua);
  } else {
    m_collides[ua] |= 1u << ub;
    m_collides[ub] |= 1u << ua;
  }
}

bool CollisionFilter::LayerIgnored(int a, int b) const {
  // An object on a number that names no layer collides with everything.
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (m_collides[static_cast<size_t>(a)] & (1u << static_cast<unsigned>(b))) == 0;
}

void CollisionFilter::SetPairIgnored(ColliderRecord& a, ColliderRecord& b, bool ignore) {
  if (&a == &b || PairIgnored(a, b) == ignore) return;
  if (ignore) {
    a.ignoring.push_back(&b);
    b.ignoring.push_back(&a);
  } else {
    std::erase(a.ignoring, &b);
    std::erase(b.ignoring, &a);
  }
}

bool CollisionFilter::PairIgnored(const ColliderRecord& a, const ColliderRecord& b) {
  return std::find(a.ignoring.begin(), a.ignoring.end(), &b) != a.ignoring.end();
}

void CollisionFilter::Forget(ColliderRecord& rec) {
  for (ColliderRecord* other : rec.ignoring) std::erase(other->ignoring, &rec);
  rec.ignoring.clear();
}

bool CollisionFilter::MayTouch(const ColliderRecord& a, const ColliderRecord& b) const {
  return MayTouch(a.body->object->layer(), b.body->object->layer(), a, b);
}

bool CollisionFilter::MayTouch(int layerA, int layerB, const ColliderRecord& a, const ColliderRecord& b) const {
  if (LayerIgnored(layerA, layerB)) return false;
  return a.ignoring.empty() || !PairIgnored(a, b);
}

bool CollisionFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (a->IsSensor() || b->IsSensor()) return false;
  const ColliderRecord* ra = RecordOf(a);
  const ColliderRecord* rb = RecordOf(b);
  return ra && rb && MayTouch(*ra, *rb);
}

}  // namespace engine::physics_detail

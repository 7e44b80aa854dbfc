#include "engine/physics/collision_filter.h"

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

void CollisionFilter::SetPairIgnored(uint64_t a, uint64_t b, bool ignore) {
  if (ignore) m_ignored.insert(PairKey::Of(a, b));
  else m_ignored.erase(PairKey::Of(a, b));
}

bool CollisionFilter::PairIgnored(uint64_t a, uint64_t b) const {
  return !m_ignored.empty() && m_ignored.contains(PairKey::Of(a, b));
}

void CollisionFilter::Forget(uint64_t id) {
  std::erase_if(m_ignored, [id](const PairKey& k) { return k.lo == id || k.hi == id; });
}

bool CollisionFilter::MayTouch(const ColliderRecord& a, const ColliderRecord& b) const {
  if (LayerIgnored(a.body->object->layer(), b.body->object->layer())) return false;
  return !PairIgnored(a.id, b.id);
}

bool CollisionFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (a->IsSensor() || b->IsSensor()) return false;
  const ColliderRecord* ra = RecordOf(a);
  const ColliderRecord* rb = RecordOf(b);
  return ra && rb && MayTouch(*ra, *rb);
}

}  // namespace engine::physics_detail

#pragma once
// Finds trigger overlaps after each step and reports those that began in it.
//
// Box2D makes contacts only when one side is a dynamic body, but the battle meets
// kinematic and static triggers that are moved by code (monsters walking into the hero,
// missiles flying into monsters). So overlaps are tested here for every trigger against
// the broad phase, whatever the body types, and compared with the previous step.
#include <box2d/b2_world.h>

#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/records.h"

namespace engine::physics_detail {

// A pair that began touching; a is the collider that joined the world first.
struct TriggerEnter {
  Handle<Collider2D> a, b;
  uint64_t idA = 0, idB = 0;
};

class TriggerTracker {
 public:
  // Appends the pairs touching now that were not touching at the previous call.
  void Update(b2World& world, const CollisionFilter& filter, std::vector<TriggerEnter>& entered);

 private:
  struct Touch {
    PairKey key;
    ColliderRecord* a;
    ColliderRecord* b;
  };
  void Probe(b2World& world, const CollisionFilter& filter, b2Fixture* trigger);

  std::vector<Touch> m_now;
  std::vector<PairKey> m_before;  // sorted
  std::vector<b2Fixture*> m_candidates;
};

}  // namespace engine::physics_detail

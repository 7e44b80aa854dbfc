#pragma once
// Finds trigger overlaps after each step and reports those that began in it.
//
// Box2D makes contacts only when one side is a dynamic body, but the battle meets
// kinematic and static triggers that are moved by code (monsters walking into the hero,
// missiles flying into monsters). So overlaps are found here for every trigger, whatever
// the body types, and compared with the previous step.
//
// The broad phase is a sort and sweep along x over every fixture's box. The order is kept
// from step to step: bodies move little between steps, so an insertion sort puts it right
// again in about one pass, and the sweep costs the fixtures plus the pairs whose x ranges
// meet. Each fixture keeps the ids it touched at the previous call, sorted, of the pairs in
// which it came first in the sweep; as the order changes little, telling a new pair from
// an old one is a search in a short list at hand, and only the new pairs are sorted.
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <cstdint>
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

// Whether two fixtures' shapes overlap where their bodies are now, the polygon skin
// counted as Box2D counts it. The boxes are the fixtures' exact boxes there.
bool ShapesOverlap(const b2Fixture* a, const b2AABB& boxA, const b2Fixture* b, const b2AABB& boxB);
bool ShapesOverlap(const b2Fixture* a, const b2Fixture* b);

class TriggerTracker {
 public:
  // The collider's fixture joined or left the Box2D world.
  void Add(ColliderRecord& rec);
  void Remove(const ColliderRecord& rec);

  // Appends the pairs touching now that were not touching at the previous call.
  void Update(const CollisionFilter& filter, std::vector<TriggerEnter>& entered);

 private:
  struct Proxy {
    b2AABB box;  // exact, where the body is now
    ColliderRecord* rec = nullptr;
    const b2Body* body = nullptr;
    b2BodyType type = b2_staticBody;
    int layer = 0;  // of its object
    bool sensor = false;
    bool enabled = false;
    // In m_touchedBefore: the ids of those it touched at the previous call, coming after it.
    uint32_t touchedFrom = 0, touchedCount = 0;
  };
  struct Touch {
    PairKey key;
    ColliderRecord* a;
    ColliderRecord* b;
  };
  void RefreshBoxes();
  void Sort();
  // Appends the id of q to m_touchedNow when the two touch, and the pair to m_began when
  // they did not touch before.
  void Consider(const CollisionFilter& filter, const Proxy& p, const Proxy& q);
  bool TouchedBefore(const Proxy& p, const Proxy& q) const;

  std::vector<Proxy> m_proxies;  // by the left of the box as of the last call; those added since at the end
  size_t m_addedSinceSort = 0;
  std::vector<uint64_t> m_touchedBefore, m_touchedNow;
  std::vector<Touch> m_began;
};

}  // namespace engine::physics_detail

#pragma once
// The Box2D world behind Physics2D and the records that tie its bodies to objects.
#include <box2d/b2_world.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/collision_filter.h"
#include "engine/physics/records.h"
#include "engine/physics/trigger_tracker.h"

namespace engine::physics_detail {

class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  b2World& world() { return m_world; }
  CollisionFilter& filter() { return m_filter; }

  void AddCollider(Collider2D& c);
  void RemoveCollider(const Collider2D& c);
  // Shape, trigger flag or material changed.
  void RebuildCollider(const Collider2D& c);
  const ColliderRecord* Find(const Collider2D* c) const;
  ColliderRecord* Find(const Collider2D* c);

  void AttachRigidbody(Rigidbody2D& rb);
  void DetachRigidbody(const Rigidbody2D& rb);
  // Body type, gravity scale, mass or rotation lock changed.
  void ApplyRigidbody(const Rigidbody2D& rb);
  // The body of an attached rigidbody, else null.
  b2Body* BodyOf(const Rigidbody2D& rb) const;

  void SetPairIgnored(const Collider2D& a, const Collider2D& b, bool ignore);
  // The layer matrix changed: every pair is asked again.
  void RefilterAll();

  // Moves bodies of objects moved by code, steps, writes moving bodies back to their
  // objects and appends the trigger pairs that began touching.
  void Step(float dt, std::vector<TriggerEnter>& entered);

  // The collider is still in the world as the entry that made an event.
  bool StillIn(const Collider2D* c, uint64_t id) const;

 private:
  BodyRecord& BodyFor(GameObject& obj);
  void ReleaseIfUnused(BodyRecord& rec);
  void BuildFixture(ColliderRecord& rec);
  void DropFixture(ColliderRecord& rec);
  void ApplyMass(BodyRecord& rec);
  void PullFromObject(BodyRecord& rec);
  void PushToObject(BodyRecord& rec);

  // The filter outlives the world that points at it.
  CollisionFilter m_filter;
  TriggerTracker m_triggers;
  b2World m_world;
  std::unordered_map<const GameObject*, std::unique_ptr<BodyRecord>> m_bodies;
  std::unordered_map<const Collider2D*, std::unique_ptr<ColliderRecord>> m_colliders;
  uint64_t m_nextId = 1;
};

}  // namespace engine::physics_detail

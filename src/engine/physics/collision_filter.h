#pragma once
// Which colliders may touch: the layer collision matrix and the ignored collider pairs.
// Box2D asks it about solid pairs; the trigger tracker asks it about trigger pairs.
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>

#include "engine/physics/layers.h"
#include "engine/physics/records.h"

namespace engine::physics_detail {

class CollisionFilter : public b2ContactFilter {
 public:
  CollisionFilter();

  // False for numbers outside 0..31.
  static bool ValidLayer(int layer) { return layer >= 0 && layer < Layers::kMaxLayers; }
  void SetLayerIgnored(int a, int b, bool ignore);
  bool LayerIgnored(int a, int b) const;

  static void SetPairIgnored(ColliderRecord& a, ColliderRecord& b, bool ignore);
  static bool PairIgnored(const ColliderRecord& a, const ColliderRecord& b);
  // The collider leaves the world: its ignored pairs go with it.
  static void Forget(ColliderRecord& rec);

  bool MayTouch(const ColliderRecord& a, const ColliderRecord& b) const;
  // The same, with the layers of their objects already at hand.
  bool MayTouch(int layerA, int layerB, const ColliderRecord& a, const ColliderRecord& b) const;

  // Solid pairs only; trigger overlaps are found by TriggerTracker, whatever the body types.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  std::array<uint32_t, Layers::kMaxLayers> m_collides;  // bit b of entry a: layers a and b collide
};

}  // namespace engine::physics_detail

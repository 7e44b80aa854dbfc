#pragma once
// MonsterMissile: one projectile a thrower threw at the hero. It stays hidden for its
// family's delay, then flies straight to the left until it leaves the screen or in an arc to
// where the hero stood; on touching the hero it flies on to the hit line, hurts the hero
// through the game-state object and removes itself. The thrower keeps it in its MissileList
// and destroys it when it goes; the projectile holds the thrower by a weak handle only.
#include <cstdint>

#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

class MonsterObject;

namespace engine {
class Collider2D;
}

class MonsterMissile : public engine::Component {
  QB_COMPONENT(MonsterMissile)

 public:
  // Takes the node and the trigger body (its circle, else its box).
  void Awake() override;
  // The hero's body starts the hit, once.
  void OnTriggerEnter2D(engine::GameObject* other) override;

  // Starts the flight of the type; positions are local under the thrower's parent.
  void shoot(engine::Vec3 startPosition, engine::Vec3 endPosition, float mTime, float gap,
             DefineEnum::MonsterMissileType MissileType, float WaitTime);
  engine::Routine ShootMissileStraight(float WaitTime);
  engine::Routine ShootMissileTime(engine::Vec3 startPosition, engine::Vec3 endPosition, float mTime, float gap,
                                   float WaitTime);
  // The family's turn at the start of an arc and in every flight frame.
  void startAngles();
  void Rotation(float percent);
  // The hit: on to the hit line, then the damage, the sword lock of its kind and the effect.
  engine::Routine MoreMove();
  void AttackDamage(float fDamage) { m_fDamage = fDamage; }

  // The arc's f: |hero x| + x / gap (the gap divides the projectile's x alone).
  static float ArcFactor(float heroX, float missileX, float gap);

  engine::GameObject* m_transform = nullptr;
  float m_fDamage = 0.f;
  DefineEnum::MonsterType eParentMonsterType = DefineEnum::MonsterType::Normal;
  bool whileEnd = true;
  engine::Handle<::MonsterObject> MonsterObject;
  engine::Handle<engine::Collider2D> collider;
  int32_t MonsterIndex = 0;

 private:
  // The hidden delay of both flights: the scale is 0 for the family's engine seconds (none
  // at all for a delay of 0), then x and y come back with a z of 0.
  engine::Vec3 Hide();
  void Show(engine::Vec3 scale);
  // Frame time x game speed, doubled while the hero walks.
  float FlightStep() const;
  bool m_bHitStarted = false;
};

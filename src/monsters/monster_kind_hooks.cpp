// Where each kind lives: its per-frame routine and its hooks, one row per kind. A new kind
// adds its row here (and its routine's name in monster_kinds.cpp). A row that names no
// place walks in on its lane.
#include <array>

#include "monsters/monster_object.h"

using DefineEnum::MonsterType;
using DefineEnum::ToInt;

namespace {

using M = MonsterObject;

constexpr int kFirstKind = ToInt(MonsterType::SmallDevils);
constexpr int kKindCount = ToInt(MonsterType::MAX) - kFirstKind;

constexpr M::KindHooks Melee{.routine = &M::NormalAttackMonster};
constexpr M::KindHooks Thrower{.routine = &M::LongAttackMonster};

// By kind, from -1.
const std::array<M::KindHooks, kKindCount> kHooks{{
    {.routine = &M::NormalAttackMonster, .place = nullptr},                           // -1 SmallDevils
    Melee,                                                                            // 0 Normal
    Thrower,                                                                          // 1 LongAttackArc
    Thrower,                                                                          // 2 LongAttackStraight
    {.routine = &M::GroundUpAttackMonster, .place = &M::RiseFromGround},              // 3 GroundUp
    {.routine = &M::SkyDownAttackMonster, .place = &M::DropFromSky},                  // 4 SkyDown
    {.routine = &M::DieWithFriendHealMonster},                                        // 5 DieWithFriendHeal
    {.routine = &M::NormalAttackMonster, .afterBlow = &M::PoisonHero},                // 6 Poison
    {.routine = &M::NormalAttackMonster, .afterBlow = &M::StunHero},                  // 7 Stun
    {.routine = &M::NormalAttackMonster, .turnsAway = &M::AbsorbProjectile},          // 8 SwordMissileAbsorb
    Thrower,                                                                          // 9 LongAttackYRandom
    {.routine = &M::HideNShowMonster, .turnsAway = &M::PassWhileFadingOut},           // 10 ShowNHide
    {.routine = &M::NormalAttackMonster, .reactToHit = &M::ReviveReaction},           // 11 Revival
    {.routine = &M::NormalAttackMonster, .reactToHit = &M::InvincibleReaction},       // 12 Invinchible
    {.routine = &M::RunnerMonster},                                                   // 13 Runner
    {.routine = &M::NormalAttackMonster, .chargeBlow = &M::SuperAttackBlow},          // 14 SuperAttack
    {.routine = &M::LongAttackMonster, .atStopLine = &M::Escape},                     // 15 Escape
    {.routine = &M::NormalAttackMonster, .landBlow = &M::AngryBlow},                  // 16 AngryMonster
    {.routine = &M::NormalAttackMonster, .chargeBlow = &M::EarthQuakeBlow},           // 17 EarthQuake
    {.routine = &M::NormalAttackMonster, .reactToHit = &M::BombReaction},             // 18 SuicideBombing
    {.routine = &M::HealMonster},                                                     // 19 Healer
    {.routine = &M::SmallDevilMonster},                                               // 20 SmallDevil
    {.routine = &M::NormalAttackMonster, .reactToHit = &M::SuperInvincibleReaction},  // 21 EarthQuakeUpgrade
    Thrower,                                                                          // 22 LongAttackSwordLock
    {.routine = &M::SwordClearMonster},                                               // 23 SwordClear
}};

}  // namespace

const MonsterObject::KindHooks& MonsterObject::HooksOf(MonsterType kind) {
  const int at = ToInt(kind) - kFirstKind;
  if (at < 0 || at >= kKindCount) return kHooks[static_cast<size_t>(ToInt(MonsterType::Normal) - kFirstKind)];
  return kHooks[static_cast<size_t>(at)];
}

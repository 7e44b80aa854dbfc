// Where each kind lives: its per-frame routine and its hooks, one row per kind. A new kind
// adds its row here (and its routine's name in monster_kinds.cpp).
#include <array>

#include "monsters/monster_object.h"

using DefineEnum::MonsterType;
using DefineEnum::ToInt;

namespace {

using M = MonsterObject;

constexpr int kFirstKind = ToInt(MonsterType::SmallDevils);
constexpr int kKindCount = ToInt(MonsterType::MAX) - kFirstKind;

constexpr M::KindHooks Melee{&M::NormalAttackMonster, nullptr, nullptr, nullptr};
constexpr M::KindHooks Thrower{&M::LongAttackMonster, nullptr, nullptr, nullptr};

// By kind, from -1.
const std::array<M::KindHooks, kKindCount> kHooks{{
    Melee,                                                                     // -1 SmallDevils
    Melee,                                                                     // 0 Normal
    Thrower,                                                                   // 1 LongAttackArc
    Thrower,                                                                   // 2 LongAttackStraight
    {&M::GroundUpAttackMonster, nullptr, nullptr, nullptr},                    // 3 GroundUp
    {&M::SkyDownAttackMonster, nullptr, nullptr, nullptr},                     // 4 SkyDown
    {&M::DieWithFriendHealMonster, nullptr, nullptr, nullptr},                 // 5 DieWithFriendHeal
    {&M::NormalAttackMonster, &M::PoisonHero, nullptr, nullptr},               // 6 Poison
    {&M::NormalAttackMonster, &M::StunHero, nullptr, nullptr},                 // 7 Stun
    {&M::NormalAttackMonster, nullptr, &M::AbsorbProjectile, nullptr},         // 8 SwordMissileAbsorb
    Thrower,                                                                   // 9 LongAttackYRandom
    {&M::HideNShowMonster, nullptr, &M::PassWhileFadingOut, nullptr},          // 10 ShowNHide
    {&M::NormalAttackMonster, nullptr, nullptr, &M::ReviveReaction},           // 11 Revival
    {&M::NormalAttackMonster, nullptr, nullptr, &M::InvincibleReaction},       // 12 Invinchible
    {&M::RunnerMonster, nullptr, nullptr, nullptr},                            // 13 Runner
    Melee,                                                                     // 14 SuperAttack
    Thrower,                                                                   // 15 Escape
    Melee,                                                                     // 16 AngryMonster
    Melee,                                                                     // 17 EarthQuake
    {&M::NormalAttackMonster, nullptr, nullptr, &M::BombReaction},             // 18 SuicideBombing
    {&M::HealMonster, nullptr, nullptr, nullptr},                              // 19 Healer
    {&M::SmallDevilMonster, nullptr, nullptr, nullptr},                        // 20 SmallDevil
    {&M::NormalAttackMonster, nullptr, nullptr, &M::SuperInvincibleReaction},  // 21 EarthQuakeUpgrade
    Thrower,                                                                   // 22 LongAttackSwordLock
    {&M::SwordClearMonster, nullptr, nullptr, nullptr},                        // 23 SwordClear
}};

}  // namespace

const MonsterObject::KindHooks& MonsterObject::HooksOf(MonsterType kind) {
  const int at = ToInt(kind) - kFirstKind;
  if (at < 0 || at >= kKindCount) return kHooks[static_cast<size_t>(ToInt(MonsterType::Normal) - kFirstKind)];
  return kHooks[static_cast<size_t>(at)];
}

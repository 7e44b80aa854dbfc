#include "monsters/monster_kinds.h"

#include <array>

namespace monster_kind {

using DefineEnum::MonsterType;
using DefineEnum::ToInt;

namespace {

constexpr int kFirstKind = ToInt(MonsterType::SmallDevils);
constexpr int kKindCount = ToInt(MonsterType::MAX) - kFirstKind;

// By kind, from -1.
constexpr std::array<Routine, kKindCount> kRoutines{
    Routine::NormalAttackMonster,       // -1 SmallDevils
    Routine::NormalAttackMonster,       // 0 Normal
    Routine::LongAttackMonster,         // 1 LongAttackArc
    Routine::LongAttackMonster,         // 2 LongAttackStraight
    Routine::GroundUpAttackMonster,     // 3 GroundUp
    Routine::SkyDownAttackMonster,      // 4 SkyDown
    Routine::DieWithFriendHealMonster,  // 5 DieWithFriendHeal
    Routine::NormalAttackMonster,       // 6 Poison
    Routine::NormalAttackMonster,       // 7 Stun
    Routine::NormalAttackMonster,       // 8 SwordMissileAbsorb
    Routine::LongAttackMonster,         // 9 LongAttackYRandom
    Routine::HideNShowMonster,          // 10 ShowNHide
    Routine::NormalAttackMonster,       // 11 Revival
    Routine::NormalAttackMonster,       // 12 Invinchible
    Routine::RunnerMonster,             // 13 Runner
    Routine::NormalAttackMonster,       // 14 SuperAttack
    Routine::LongAttackMonster,         // 15 Escape
    Routine::NormalAttackMonster,       // 16 AngryMonster
    Routine::NormalAttackMonster,       // 17 EarthQuake
    Routine::NormalAttackMonster,       // 18 SuicideBombing
    Routine::HealMonster,               // 19 Healer
    Routine::SmallDevilMonster,         // 20 SmallDevil
    Routine::NormalAttackMonster,       // 21 EarthQuakeUpgrade
    Routine::LongAttackMonster,         // 22 LongAttackSwordLock
    Routine::SwordClearMonster,         // 23 SwordClear
};

}  // namespace

bool Known(MonsterType kind) { return ToInt(kind) >= kFirstKind && ToInt(kind) < ToInt(MonsterType::MAX); }

Routine RoutineOf(MonsterType kind) {
  return Known(kind) ? kRoutines[static_cast<size_t>(ToInt(kind) - kFirstKind)] : Routine::None;
}

std::string_view RoutineName(Routine routine) {
  switch (routine) {
    case Routine::NormalAttackMonster: return "NormalAttackMonster";
    case Routine::LongAttackMonster: return "LongAttackMonster";
    case Routine::GroundUpAttackMonster: return "GroundUpAttackMonster";
    case Routine::SkyDownAttackMonster: return "SkyDownAttackMonster";
    case Routine::DieWithFriendHealMonster: return "DieWithFriendHealMonster";
    case Routine::HideNShowMonster: return "HideNShowMonster";
    case Routine::RunnerMonster: return "RunnerMonster";
    case Routine::HealMonster: return "HealMonster";
    case Routine::SmallDevilMonster: return "SmallDevilMonster";
    case Routine::SwordClearMonster: return "SwordClearMonster";
    case Routine::None: break;
  }
  return "";
}

bool MissileKind(MonsterType kind) { return RoutineOf(kind) == Routine::LongAttackMonster; }

bool MeleeKind(MonsterType kind) { return Known(kind) && !MissileKind(kind); }

}  // namespace monster_kind

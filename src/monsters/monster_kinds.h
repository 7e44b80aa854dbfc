#pragma once
// The monster kinds: which per-frame routine each kind runs, by name, and which of them throw
// (the end of an "attack" animation tells them apart).
#include <string_view>

#include "data/define_enum.h"

namespace monster_kind {

enum class Routine {
  None,
  NormalAttackMonster,
  LongAttackMonster,
  GroundUpAttackMonster,
  SkyDownAttackMonster,
  DieWithFriendHealMonster,
  HideNShowMonster,
  RunnerMonster,
  HealMonster,
  SmallDevilMonster,
  SwordClearMonster,
};

// A kind from SmallDevils (-1) to SwordClear (23).
bool Known(DefineEnum::MonsterType kind);
// The routine of a known kind; None for any other value.
Routine RoutineOf(DefineEnum::MonsterType kind);
std::string_view RoutineName(Routine routine);
// The throwers (1, 2, 9, 15, 22); every other known kind fights in melee.
bool MissileKind(DefineEnum::MonsterType kind);
bool MeleeKind(DefineEnum::MonsterType kind);

}  // namespace monster_kind

#pragma once
// Small terms the fighters share: the hero's skills as the battle reads them, the floor of
// an attack speed, and the death states.
#include "data/define_enum.h"

class DataManager;

namespace combat {

// The skill is in use now. Callers add the mode test where a skill counts in normal mode only.
bool SkillActive(const DataManager& dm, DefineEnum::SkillType skill);
// The skill's ability value; 0 for a skill without a row.
float SkillAbility(const DataManager& dm, DefineEnum::SkillType skill);
bool NormalMode(const DataManager& dm);

// An attack speed of 0 (or a negative or broken value) would stop the blow animation and
// make its wind-up endless, so speeds are never taken below this.
inline constexpr float kMinAttackSpeed = 0.1f;
float UsableAttackSpeed(float attackSpeed);

bool Dying(DefineEnum::CharacterState state);

}  // namespace combat

#include "battle/combat_terms.h"

#include <cmath>

#include "data/data_manager.h"

namespace combat {

namespace {
const DefineStruct::HeroSkillData* Skill(const DataManager& dm, DefineEnum::SkillType skill) {
  const auto index = static_cast<size_t>(DefineEnum::ToInt(skill));
  return index < dm.m_vHeroSkillData.size() ? dm.m_vHeroSkillData[index].get() : nullptr;
}
}  // namespace

bool SkillActive(const DataManager& dm, DefineEnum::SkillType skill) {
  const auto* s = Skill(dm, skill);
  return s && s->bSkillUseFlag;
}

float SkillAbility(const DataManager& dm, DefineEnum::SkillType skill) {
  const auto* s = Skill(dm, skill);
  return s ? s->fSkillAbility : 0.f;
}

bool NormalMode(const DataManager& dm) { return dm.eGameMode == DefineEnum::GameMode::Single; }

float UsableAttackSpeed(float attackSpeed) {
  return std::isfinite(attackSpeed) && attackSpeed > kMinAttackSpeed ? attackSpeed : kMinAttackSpeed;
}

bool Dying(DefineEnum::CharacterState state) {
  return state == DefineEnum::CharacterState::DYING || state == DefineEnum::CharacterState::DIE;
}

}  // namespace combat

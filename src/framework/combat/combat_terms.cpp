#include "framework/combat/combat_terms.h"

#include <cmath>

#include "data/data_manager.h"
#include "data/orv_status.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"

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

void PlayEffect(DefineEnum::EffectType type, engine::Vec3 localPosition) {
  const DataManager* dm = DataManager::instance();
  if (const auto effects = dm ? dm->BattlePorts.effects.lock() : nullptr) effects->PlayEffect(type, localPosition);
}

void AttachEffect(DefineEnum::EffectType type, engine::GameObject* fighter) {
  const DataManager* dm = DataManager::instance();
  if (const auto effects = dm ? dm->BattlePorts.effects.lock() : nullptr) effects->PlayEffect(type, fighter, fighter);
}

void ShowHp(engine::ui::Slider* slider, const OrvStatus& stat) {
  if (!slider) return;
  const float max = static_cast<float>(stat.HPMax());
  slider->SetValue(max > 0.f ? static_cast<float>(stat.HP()) / max : 0.f);
}

}  // namespace combat

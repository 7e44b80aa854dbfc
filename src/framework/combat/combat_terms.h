#pragma once
// What the hero and the monsters share: the hero's skills as the battle reads them, the
// floor of an attack speed, the death states, playing an effect, and an HP bar's value.
#include "data/define_enum.h"
#include "engine/core/math.h"

class DataManager;
class OrvStatus;

namespace engine {
class GameObject;
namespace ui {
class Slider;
}
}  // namespace engine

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

// An effect of the battle layer at a local position, through the effect manager the fighters
// use; none while it is absent.
void PlayEffect(DefineEnum::EffectType type, engine::Vec3 localPosition);
// An effect attached to a fighter (the hero's run dust, a monster's marks).
void AttachEffect(DefineEnum::EffectType type, engine::GameObject* fighter);
// An HP bar's value: HP / maximum (0 for no maximum); nothing without a slider.
void ShowHp(engine::ui::Slider* slider, const OrvStatus& stat);

}  // namespace combat

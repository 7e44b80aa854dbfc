// The button components that templates may name.
#include "engine/templates/component_registry.h"
#include "framework/buttons/button_animation_script.h"
#include "framework/buttons/orv_button.h"
#include "framework/buttons/pet_statup_button_anim.h"
#include "framework/buttons/skill_up_button_anim.h"
#include "framework/buttons/stat_up_button_anim.h"

using OrvViewController::OrvButton;

QB_REGISTER_COMPONENT(OrvButton) { r.Inherit<engine::ui::Button>(); }

QB_REGISTER_COMPONENT(ButtonAnimationScript) {}

QB_REGISTER_COMPONENT(StatUpButtonAnim) { r.Field("parentObject", &StatUpButtonAnim::parentObject); }

QB_REGISTER_COMPONENT(PetStatupButtonAnim) { r.Field("parentObject", &PetStatupButtonAnim::parentObject); }

QB_REGISTER_COMPONENT(SkillUpButtonAnim) { r.Field("parentObject", &SkillUpButtonAnim::parentObject); }

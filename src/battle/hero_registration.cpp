// The hero as its template names it.
#include "battle/hero_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/component_registry.h"

using battle::HeroObject;

QB_REGISTER_COMPONENT(HeroObject) {
  r.Field("AnimationObject", &HeroObject::AnimationObject);
  r.Field("SwordEffect1", &HeroObject::SwordEffect1);
  r.Field("SwordEffect2", &HeroObject::SwordEffect2);
  r.Field("HeadEffect", &HeroObject::HeadEffect);
  r.Field("BodyEffect", &HeroObject::BodyEffect);
  r.Field("ShieldEffect", &HeroObject::ShieldEffect);
}

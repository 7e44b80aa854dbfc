// The monster as its templates name it.
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/label.h"
#include "monsters/missiles/monster_missile.h"
#include "monsters/monster_object.h"

QB_REGISTER_COMPONENT(MonsterObject) {
  r.Field("AnimationObject", &MonsterObject::AnimationObject);
  r.Field("MonsterIndexLabel", &MonsterObject::MonsterIndexLabel);
}

QB_REGISTER_COMPONENT(MonsterMissile) {}
